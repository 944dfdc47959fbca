#!/usr/bin/env python3
"""Holds the README's Layout to the tree as git tracks it.

The Layout is the first code block under "## Layout". Each line whose
indentation is 0, 2, 4 or 6 blanks is an entry: the names before the first
run of two blanks (several separated by ", "; a trailing ":" is dropped; a
name may hold "*"), each a file or a folder ("name/") inside the folder of
the entry above it at one level less. Deeper-indented lines go on with the
description of the entry above.

Fails, listing each case, when
  - an entry names a file or folder that is not tracked there, or
  - a folder holding sources (C++, shell, Python, COBOL, CMake) is not an
    entry; a folder named tests/ counts as named when the folder it sits in
    is, since the tests sit beside what they test.

  scripts/check-layout.py [ROOT [README]]   (README: another copy to read)
"""
import fnmatch
import subprocess
import sys
from pathlib import PurePosixPath

SOURCE_SUFFIXES = {".cpp", ".h", ".sh", ".py", ".cbl", ".cmake"}


def layout_lines(readme):
    lines = readme.splitlines()
    try:
        start = lines.index("## Layout")
    except ValueError:
        sys.exit("check-layout: README.md has no \"## Layout\"")
    fence = [i for i in range(start + 1, len(lines)) if lines[i].startswith("```")]
    if len(fence) < 2:
        sys.exit("check-layout: the Layout has no code block")
    return lines[fence[0] + 1:fence[1]]


def entries(block):
    """(path, line) of every name the Layout gives, folders ending in "/"."""
    parents = []  # the folder of each level, "" at the root
    out = []
    for line in block:
        text = line.lstrip(" ")
        indent = len(line) - len(text)
        if not text or indent % 2 or indent > 6:
            continue
        level = indent // 2
        if level > len(parents):
            continue  # deeper than an entry can go: a description
        del parents[level:]
        names = text.split("  ")[0].rstrip(":").split(", ")
        base = "/".join(parents)
        folder = None
        for name in names:
            name = name.strip().rstrip(",")
            if not name:
                continue
            out.append(((base + "/" if base else "") + name, line))
            if name.endswith("/"):
                folder = name.rstrip("/")
        if folder is not None:
            parents.append(folder)
        else:
            parents.append("\0")  # a file: nothing lies below it
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    files = subprocess.run(["git", "-C", root, "ls-files"], check=True, capture_output=True,
                           text=True).stdout.split("\n")
    files = [f for f in files if f]
    folders = set()
    for f in files:
        for parent in PurePosixPath(f).parents:
            if str(parent) != ".":
                folders.add(str(parent) + "/")
    readme_path = sys.argv[2] if len(sys.argv) > 2 else f"{root}/README.md"
    with open(readme_path, encoding="utf-8") as readme:
        named = entries(layout_lines(readme.read()))

    problems = []
    named_folders = set()
    for path, line in named:
        if "\0" in path:
            problems.append(f"an entry below a file: {line.strip()}")
            continue
        if path.endswith("/"):
            found = path in folders
            named_folders.add(path)
        else:
            found = any(fnmatch.fnmatchcase(f, path) for f in files)
        if not found:
            problems.append(f"names {path}, which is not in the tree")

    for folder in sorted(folders):
        has_sources = any(
            PurePosixPath(f).parent == PurePosixPath(folder) and
            (PurePosixPath(f).suffix in SOURCE_SUFFIXES or PurePosixPath(f).name ==
             "CMakeLists.txt") for f in files)
        if not has_sources or folder in named_folders:
            continue
        parent = str(PurePosixPath(folder).parent) + "/"
        if PurePosixPath(folder).name == "tests" and parent in named_folders:
            continue
        problems.append(f"does not name {folder}, which holds sources")

    if problems:
        print("check-layout: the README's Layout is not the tree:", file=sys.stderr)
        for problem in problems:
            print(f"  {problem}", file=sys.stderr)
        return 1
    print(f"check-layout: the Layout's {len(named)} names are in the tree, "
          f"and it names every folder with sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
