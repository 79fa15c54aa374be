#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Every relative link in the README and in docs/ leads to a file of the tree, and a link to a
# heading (#...) to a heading the page has, so that moving or renaming a file or a section
# cannot leave a reader at a dead end. Names each broken link.
# Usage: docs_links_test.py CHECKOUT_DIR
import pathlib
import re
import sys

LINK = re.compile(r'!?\[[^\]]*\]\(([^)\s]+)\)')
HEADING = re.compile(r'^#{1,6}\s+(.*?)\s*$', re.MULTILINE)
FENCE = re.compile(r'^```.*?^```', re.MULTILINE | re.DOTALL)


def anchors(page):
    # As GitHub makes them: lower case, punctuation but hyphens dropped, spaces as hyphens.
    text = FENCE.sub('', page.read_text(encoding='utf-8'))
    return {re.sub(r'[^\w\- ]', '', h.lower()).replace(' ', '-') for h in HEADING.findall(text)}


def broken_links(root):
    pages = [root / 'README.md', *sorted((root / 'docs').glob('*.md'))]
    for page in pages:
        text = FENCE.sub('', page.read_text(encoding='utf-8'))
        for target in LINK.findall(text):
            if re.match(r'[a-z]+:', target):
                continue
            path, _, anchor = target.partition('#')
            linked = (page.parent / path).resolve() if path else page
            if not linked.exists():
                yield f'{page.relative_to(root)}: {target}: no such file'
            elif anchor and linked.suffix == '.md' and anchor not in anchors(linked):
                yield f'{page.relative_to(root)}: {target}: no such heading'


def main():
    broken = list(broken_links(pathlib.Path(sys.argv[1]).resolve()))
    for line in broken:
        print(line, file=sys.stderr)
    return 1 if broken else 0


if __name__ == '__main__':
    sys.exit(main())
