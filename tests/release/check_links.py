#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Checks the README and the pages of docs/ in a source tree or an unpacked package.

    tests/release/check_links.py FOLDER

Every relative link of FOLDER/README.md, of each FOLDER/docs/*.md and of each page they link to
must name a file that is there, inside FOLDER; a link to a heading (page.md#heading, or #heading
in the same page) must name a heading the page has, as GitHub makes its anchor. Each page of
docs/ must be reached by a link, and the README must fit one screen. Links in code are not links,
and links with a scheme (https:, mailto:) lead out of the tree. Prints ok or FAILED for each
check.
"""
import os
import re
import sys

# The shared checks, imported from the source tree, which it leaves as it is: no byte code.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
from checks import check, status  # noqa: E402

README_LINES = 60
README_COLUMNS = 100
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s|$)")
CODE_SPAN = re.compile(r"(`+).*?\1")
HEADING = re.compile(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$")
def prose_lines(path):
    """The page's lines outside fenced code, each with its code spans taken out."""
    fence = None
    with open(path, encoding="utf-8") as page:
        for line in page:
            marker = re.match(r"^\s{0,3}(`{3,}|~{3,})", line)
            if marker and (fence is None or marker.group(1)[0] == fence[0]):
                fence = None if fence else marker.group(1)
                continue
            if fence is None:
                yield CODE_SPAN.sub("", line.rstrip("\n"))


def anchors(path):
    """The anchors of the page's headings, as GitHub writes them."""
    seen = {}
    for line in prose_lines(path):
        heading = HEADING.match(line)
        if not heading:
            continue
        text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading.group(1))
        slug = re.sub(r"[^\w\- ]", "", text.lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        yield slug if count == 0 else f"{slug}-{count}"


def links(path):
    for line in prose_lines(path):
        reference = REFERENCE.match(line)
        if reference:
            yield reference.group(1)
        yield from LINK.findall(line)


def main():
    root = os.path.realpath(sys.argv[1])
    readme = os.path.join(root, "README.md")
    docs = os.path.join(root, "docs")
    pages = [readme] + sorted(os.path.join(docs, name) for name in os.listdir(docs)
                              if name.endswith(".md")) if os.path.isdir(docs) else [readme]
    check("there is a README.md", os.path.isfile(readme))
    if not os.path.isfile(readme):
        return
    with open(readme, encoding="utf-8") as page:
        lines = page.read().splitlines()
    check(f"the README has at most {README_LINES} lines ({len(lines)})",
          len(lines) <= README_LINES)
    wide = [number for number, line in enumerate(lines, 1) if len(line) >= README_COLUMNS]
    check(f"each line of the README is under {README_COLUMNS} columns"
          + (f" (not line {', '.join(map(str, wide))})" if wide else ""), not wide)

    reached = {readme}
    queue = list(pages)
    done = set()
    while queue:
        page = queue.pop(0)
        if page in done:
            continue
        done.add(page)
        name = os.path.relpath(page, root)
        for link in sorted(set(links(page))):
            if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", link):
                continue
            target, _, anchor = link.partition("#")
            path = os.path.realpath(os.path.join(os.path.dirname(page), target)) if target \
                else page
            inside = path == root or path.startswith(root + os.sep)
            exists = inside and os.path.exists(path)
            page_heading = anchor and path.endswith(".md") and exists
            check(f"{name} links to {link}, "
                  + ("a heading that is there" if page_heading else "which is there"),
                  exists and (not page_heading or anchor in set(anchors(path))))
            if exists and path.endswith(".md") and os.path.isfile(path):
                reached.add(path)
                queue.append(path)
    for page in pages[1:]:
        check(f"a link leads to {os.path.relpath(page, root)}", page in reached)


if __name__ == "__main__":
    main()
    sys.exit(status())
