#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The texts' catalogue against the sources: the template holds what the sources mark, every
language translates all of it, and no text a user reads is left in the sources unmarked.

A text left unmarked is found among every string the sources hold (xgettext --extract-all):
one in another script than ASCII (the design's Czech) or one that reads as a sentence (three
words or more, or words ending in a full stop) is a user's text, unless the list below says why
it is not."""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Strings that read like words but no user sees as a sentence of the program.
NOT_USER_TEXTS = {
    # The fonts the windows and the PDF ask for by name.
    "MS Sans Serif", "Liberation Sans", "DejaVu Sans",
    # The compiler's messages to a developer (static_assert, constant evaluation).
    "the x87 engine needs long double to be the 80-bit type",
    "too many code points for a byte's index", "two hex digits a byte",
    "not an upper-case hex digit",
}

# Texts whose Czech is the English itself: the program's name and the fields' names, a point's
# readout in the notation of both, and the platform's captions and fault messages, which the
# design keeps in English.
WRITTEN_ALIKE_IN_CZECH_AND_ENGLISH = {
    "Grafolin", "Xmin", "Xmax", "x = %1; y = %2",
    "Confirm", "&Yes", "&No", "OK",
    "Floating point division by zero", "Floating point overflow",
    "Invalid floating point operation",
}

# The developers' tools and the page generator's own complaints at build time, which only a
# developer reads, and the notes it writes into generated files.
DEVELOPER_TOOLS = ("tools/font_generator/", "tools/page_generator/page_template.cpp",
                   "tools/page_generator/design_json.cpp",
                   "tools/page_generator/page_rules_script.cpp")


def run(*command, **kwargs):
    return subprocess.run(command, cwd=ROOT, capture_output=True, text=True, **kwargs)


def Unescaped(quoted):
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r'\\(.)', lambda match: escapes.get(match.group(1), match.group(0)), quoted)


def entries(po_text):
    """A catalogue's entries, each its msgctxt, msgid and msgstr (those it has), unescaped."""
    found, current, field = [], {}, None
    for line in po_text.splitlines() + [""]:
        match = re.match(r'^(msgctxt|msgid|msgstr)\s+"(.*)"$', line)
        if match:
            field = match.group(1)
            current[field] = match.group(2)
        elif line.startswith('"') and field:
            current[field] += line[1:-1]
        else:
            if current:
                found.append({key: Unescaped(value) for key, value in current.items()})
            current, field = {}, None
    return found


def msgids(pot_text):
    """The texts of a catalogue's entries: their msgids and contexts."""
    return [entry[key] for entry in entries(pot_text) for key in ("msgctxt", "msgid")
            if entry.get(key)]


def english_left_in_czech():
    """The texts English gives as themselves, its sources' own, that Czech gives in English too,
    apart from those the two languages write alike."""
    def own_translations(language):
        text = (ROOT / f"po/{language}.po").read_text(encoding="utf-8")
        return {(entry.get("msgctxt"), entry["msgid"]) for entry in entries(text)
                if entry.get("msgid") and entry.get("msgstr") == entry["msgid"]}
    both = own_translations("en") & own_translations("cs")
    return sorted(msgid for _, msgid in both if msgid not in WRITTEN_ALIKE_IN_CZECH_AND_ENGLISH)


def reads_as_user_text(text):
    if text in NOT_USER_TEXTS:
        return False
    if any(ord(character) > 127 for character in text):
        return True
    words = re.findall(r"[A-Za-z]{2,}", text)
    return len(re.findall(r"[A-Za-z]+ [A-Za-z]+ [A-Za-z]+", text)) > 0 or \
        (len(words) >= 2 and text.rstrip().endswith("."))


def main():
    failures = []

    check = run("scripts/extract-texts.sh", "--check")
    if check.returncode != 0:
        failures.append(check.stdout + check.stderr)

    languages = [line.strip() for line in (ROOT / "po/LINGUAS").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    for language in languages:
        po = f"po/{language}.po"
        compiled = run("msgfmt", "--check", "--statistics", "-o", "/dev/null", po)
        statistics = compiled.stderr.strip()
        print(f"{po}: {statistics}")
        if compiled.returncode != 0 or "untranslated" in statistics or "fuzzy" in statistics:
            failures.append(f"{po} is not complete: {statistics}")
        # Every text the sources look up has its entry in the translation.
        compared = run("msgcmp", po, "po/grafolin.pot")
        if compared.returncode != 0:
            failures.append(f"{po} lacks texts of po/grafolin.pot:\n{compared.stderr}")

    for text in english_left_in_czech():
        failures.append(f"po/cs.po gives an English text as its own Czech: {text!r}")

    sources = sorted(
        str(path.relative_to(ROOT)) for folder in ("src", "tools", "web")
        for path in (ROOT / folder).rglob("*") if path.suffix in (".cpp", ".h")
        and path.name not in ("builtin_font_table.cpp", "catalogue.h")
        and not str(path.relative_to(ROOT)).startswith(DEVELOPER_TOOLS))
    every_string = run("xgettext", "--extract-all", "--from-code=UTF-8", "--language=C++",
                       "--no-location", "--keyword=N_", "--keyword=NC_:1c,2",
                       "--keyword=Tr", "--keyword=Translated", "-o", "-", *sources,
                       env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
    if every_string.returncode != 0:
        failures.append(every_string.stderr)
    marked = set(msgids((ROOT / "po/grafolin.pot").read_text(encoding="utf-8")))
    stray = [text for text in msgids(every_string.stdout)
             if text not in marked and reads_as_user_text(text)]
    for text in stray:
        failures.append(f"a text not in the catalogue (mark it N_ or Tr): {text!r}")

    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
