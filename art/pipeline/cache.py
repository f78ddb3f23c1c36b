"""Results kept under the hash of what they were made from."""

import hashlib
import os
import threading


def write_atomically(path, data):
    """Readers, and other builds that share the folder, see the whole file or none of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    partial.write_bytes(data)
    partial.replace(path)


class Cache:
    def __init__(self, folder):
        self._folder = folder

    def get(self, recipe, make):
        """The bytes that `make()` gives. The text `recipe` must hold everything that they depend on."""
        key = hashlib.sha256(recipe.encode()).hexdigest()
        path = self._folder / key[:2] / key[2:]
        if path.exists():
            return path.read_bytes()
        data = make()
        write_atomically(path, data)
        return data
