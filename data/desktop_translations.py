#!/usr/bin/env python3
"""The desktop entry's and the AppStream metadata's texts in every language.

The English texts are written once, in data/*.desktop.in and
data/*.metainfo.xml.in; their translations are in the program's translation
sources, translations/pennaru_<language>.ts, beside the window's texts, in
the contexts pennaru::DesktopEntry and pennaru::Metainfo.

  desktop_translations.py extract FILE...
      prints the translatable texts of the files as marks lupdate reads
      (scripts/update-translations.sh)
  desktop_translations.py apply IN OUT TS...
      writes IN to OUT with each translatable text followed by its
      translations: Key[de]=... in a desktop entry, <summary xml:lang="de">
      and <p xml:lang="de"> in the metadata (data/CMakeLists.txt)
"""
import html
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

DESKTOP_CONTEXT = "pennaru::DesktopEntry"
METAINFO_CONTEXT = "pennaru::Metainfo"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
DESKTOP_COMMENTS = {
    "Name": "The program's name in the desktop's menu",
    "GenericName": "What the program is, in the desktop's menu",
    "Comment": "The menu entry's tooltip",
    "Keywords": "Search words for the desktop's menu: each ends with a semicolon, the last too",
}
# An element of the metadata that holds a text: the summary, and the
# paragraphs of the component's description (not those of its releases).
METAINFO_TEXT = re.compile(r"^([ \t]*)<(summary|p)>(.*?)</\2>", re.S | re.M)


def is_desktop(path):
    return ".desktop" in os.path.basename(path)


def flowed(text):
    return " ".join(text.split())


def desktop_texts(text):
    """(key, value, line index) of each translatable line."""
    for index, line in enumerate(text.split("\n")):
        key, _, value = line.partition("=")
        if key in DESKTOP_KEYS and value:
            yield key, value, index


def metainfo_texts(text):
    """(element, English text, match) of each translatable element."""
    releases = text.find("<releases>")
    for match in METAINFO_TEXT.finditer(text):
        if releases != -1 and match.start() > releases:
            break
        yield match.group(2), flowed(html.unescape(match.group(3))), match


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def extract(paths):
    print("// The desktop entry's and the metadata's texts (data/desktop_translations.py).")
    for path in paths:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        if is_desktop(path):
            for key, value, _ in desktop_texts(text):
                print(f"//: {DESKTOP_COMMENTS[key]}")
                print(f"QT_TRANSLATE_NOOP({c_string(DESKTOP_CONTEXT)}, {c_string(value)});")
        else:
            for element, english, _ in metainfo_texts(text):
                what = "a summary of one line" if element == "summary" else "a paragraph"
                print(f"//: The program's description in software centres: {what}")
                print(f"QT_TRANSLATE_NOOP({c_string(METAINFO_CONTEXT)}, {c_string(english)});")


def read_translations(ts_path):
    """language, {(context, source): translation} of the finished entries."""
    root = ElementTree.parse(ts_path).getroot()
    language = root.get("language") or re.sub(r"^pennaru_|\.ts$", "", os.path.basename(ts_path))
    table = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if translation.text:
                table[(name, message.findtext("source"))] = translation.text
    return language, table


def apply(source, target, ts_paths):
    with open(source, encoding="utf-8") as file:
        text = file.read()
    languages = sorted(read_translations(path) for path in ts_paths)
    if is_desktop(source):
        lines = text.split("\n")
        for key, value, index in reversed(list(desktop_texts(text))):
            added = [
                f"{key}[{language}]={table[(DESKTOP_CONTEXT, value)]}"
                for language, table in languages
                if (DESKTOP_CONTEXT, value) in table
            ]
            lines[index + 1:index + 1] = added
        text = "\n".join(lines)
    else:
        for element, english, match in reversed(list(metainfo_texts(text))):
            indent = match.group(1)
            added = "".join(
                f"\n{indent}<{element} xml:lang=\"{language}\">"
                f"{html.escape(table[(METAINFO_CONTEXT, english)], quote=False)}</{element}>"
                for language, table in languages
                if (METAINFO_CONTEXT, english) in table
            )
            text = text[:match.end()] + added + text[match.end():]
    with open(target, "w", encoding="utf-8") as file:
        file.write(text)


def main(argv):
    if len(argv) >= 2 and argv[1] == "extract":
        extract(argv[2:])
    elif len(argv) >= 4 and argv[1] == "apply":
        apply(argv[2], argv[3], argv[4:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
