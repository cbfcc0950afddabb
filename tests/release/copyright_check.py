#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Checks that debian/copyright gives each file the licence that REUSE finds for it.

    tests/release/copyright_check.py SOURCE_CLONE

REUSE reads each file's licence from its header or from .reuse/dep5; debian/copyright, in
Debian's machine-readable format, names the licences by Debian's short names (Expat is SPDX's
MIT) for patterns of files, the last paragraph that matches a file giving its licence.
"""
import re
import subprocess
import sys

DEBIAN_NAMES = {"Expat": "MIT"}


def paragraphs(path):
    """The Files paragraphs of a machine-readable copyright file: (patterns, licence)."""
    with open(path, encoding="utf-8") as data:
        text = "\n".join(line for line in data.read().splitlines() if not line.startswith("#"))
    found = []
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += " " + line.strip()
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if "Files" in fields:
            found.append((fields["Files"].split(), fields["License"].split("\n")[0].strip()))
    return found


def matches(pattern, path):
    # In Debian's format * and ? match any character, a slash too.
    expression = "".join(".*" if c == "*" else "." if c == "?" else re.escape(c) for c in pattern)
    return re.fullmatch(expression, path) is not None


def main():
    source = sys.argv[1]
    declared = paragraphs(f"{source}/debian/copyright")
    report = subprocess.run(["reuse", "--root", source, "spdx"], check=True, capture_output=True,
                            text=True, timeout=300).stdout
    files = {}
    name = None
    for line in report.splitlines():
        if line.startswith("FileName: "):
            name = line[len("FileName: "):].removeprefix("./")
            files[name] = set()
        elif line.startswith("LicenseInfoInFile: ") and name is not None:
            files[name].add(line[len("LicenseInfoInFile: "):])
    wrong = []
    for path, licences in sorted(files.items()):
        licence = None
        for patterns, named in declared:
            if any(matches(pattern, path) for pattern in patterns):
                licence = named
        if {DEBIAN_NAMES.get(licence, licence)} != licences:
            wrong.append(f"{path}: REUSE finds {' and '.join(sorted(licences)) or 'none'}, "
                         f"debian/copyright says {licence}")
    print("\n".join(wrong))
    print(f"{len(files)} files, {len(wrong)} whose licence debian/copyright gives otherwise")
    return 1 if wrong or not files else 0


if __name__ == "__main__":
    sys.exit(main())
