#!/usr/bin/env python3
"""Fails on an include that points up a floor, or that takes an outside library out of its one folder."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Each library, by the prefix of its includes, with the libraries that it stands on directly.
STANDS_ON = {
    "base": [],
    "engine": ["base"],
    "realtime": ["base"],
    "phone": ["base"],
    "core/runtime": ["base"],
    "model": ["core/runtime"],
    "server": ["model", "realtime"],
    "core/device": ["model", "engine"],
    "toolkit": ["core/device"],
    "services": ["core/device", "phone"],
    "app/client": ["toolkit", "services", "realtime"],
    "scenes/battle": ["app/client"],
    "windows": ["app/client"],
    "scenes/title": ["windows"],
    "tutorial": ["scenes/battle", "scenes/title"],
    "app/launch": ["tutorial"],
    "desktop": ["app/launch"],
}

WALLED_IN = {
    r"SDL|GLES|EGL|curl/": "engine/backend/",
    r"enet/": "realtime/",
    r"sqlite3|httplib": "server/",
}


def library_of(path):
    return next((library for library in STANDS_ON if path.startswith(library + "/")), None)


def reach(library):
    return {library}.union(*(reach(below) for below in STANDS_ON[library]))


def sources():
    for folder, include_root in (("platform", "platform"), ("Classes", "Classes"), ("server", ""), ("desktop", "")):
        for file in sorted((ROOT / folder).rglob("*")):
            if file.suffix in (".h", ".cpp", ".inl"):
                yield file, file.relative_to(ROOT / include_root).as_posix()


def breaches():
    for file, path in sources():
        library = library_of(path)
        if library is None:
            yield f"{path}: belongs to no library"
            continue
        allowed = reach(library)
        for include in re.findall(r'^#include [<"](.+?)[>"]', file.read_text(), flags=re.M):
            if (library_of(include) or library) not in allowed:
                yield f"{path}: {include} is not on a floor below {library}"
            for pattern, folder in WALLED_IN.items():
                if re.match(pattern, include) and not path.startswith(folder):
                    yield f"{path}: only {folder} may include {include}"


if __name__ == "__main__":
    found = list(breaches())
    for breach in found:
        print(breach)
    sys.exit(1 if found else 0)
