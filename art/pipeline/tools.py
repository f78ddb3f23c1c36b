"""Runs the outside programs."""

import os
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor

from .errors import ArtError

CORES = os.cpu_count() or 1
_free_cores = threading.Semaphore(CORES)


def run(command, data=b"", subject="", folder=None):
    """Feeds `data` to the command and returns what it prints."""
    try:
        with _free_cores:
            result = subprocess.run(command, input=data, cwd=folder, capture_output=True, check=False)
    except FileNotFoundError:
        raise ArtError(f"{command[0]} is not installed; see tools/packages.txt") from None
    if result.returncode != 0:
        raise ArtError(f"{subject}: {command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def in_parallel(function, items):
    with ThreadPoolExecutor(CORES) as pool:
        return list(pool.map(function, items))
