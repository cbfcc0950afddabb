#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Zips a folder so that the same files give the same zip, byte for byte.

    tools/reproducible_zip.py ZIP FOLDER

The zip holds FOLDER under its own name, every folder and file in it in the order of their names'
bytes (a folder's ending in a slash), each with the time SOURCE_DATE_EPOCH (in UTC, as zip's DOS
times have no time zone), mode 755 for folders and programs and 644 for other files, whatever the
times, modes, owners and order that the file system gives them, and no extra fields. Links are refused: a zip holds files.
"""
import os
import stat
import sys
import time
import zipfile


def entries(folder):
    """The paths under folder, relative to its parent, sorted by the bytes of their names in the
    zip, where a folder's name ends in a slash."""
    base = os.path.dirname(os.path.abspath(folder))
    found = []
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                sys.exit(f"reproducible_zip: {path} is a link, which a zip does not hold")
            found.append(path)
    found.append(folder)
    named = []
    for path in found:
        name = os.path.relpath(os.path.abspath(path), base)
        named.append((name + "/" if os.path.isdir(path) else name, path))
    return sorted(named, key=lambda entry: entry[0].encode())


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    output, folder = sys.argv[1], sys.argv[2].rstrip("/")
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch or not epoch.isdigit():
        sys.exit("reproducible_zip: SOURCE_DATE_EPOCH must be set to the seconds since 1970")
    # Zip's times begin in 1980 and are kept to two seconds.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]
    temporary = output + ".part"
    with zipfile.ZipFile(temporary, "w") as archive:
        for name, path in entries(folder):
            mode = os.stat(path).st_mode
            if stat.S_ISDIR(mode):
                info = zipfile.ZipInfo(name, stamp)
                info.external_attr = (stat.S_IFDIR | 0o755) << 16 | 0x10
                archive.writestr(info, b"")
                continue
            info = zipfile.ZipInfo(name, stamp)
            permissions = 0o755 if mode & stat.S_IXUSR else 0o644
            info.external_attr = (stat.S_IFREG | permissions) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            with open(path, "rb") as data:
                archive.writestr(info, data.read(), compresslevel=9)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
