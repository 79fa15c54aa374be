#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes po/grafolin.pot, the catalogue's template, from the texts the sources mark: N_("...")
# or NC_("context", "...") where a text is named, Tr("...") or Translated("...") where it is
# looked up; and po/cs.po, the design's language, from the template and the translations it
# already gives. With --check it writes nothing and fails when either is not what the sources
# hold.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

sources() {
  find src tools web -name '*.cpp' -o -name '*.h' | grep -v '/builtin_font_table\.cpp$' | LC_ALL=C sort
}

# The sources' texts, then the launcher entry's (its Name, GenericName, Comment and Keywords)
# and the AppStream metainfo's (as gettext's rules for metainfo name them).
extract() {
  local template
  template=$(mktemp)
  sources | xgettext --files-from=- --from-code=UTF-8 --language=C++ --keyword= \
    --keyword=N_ --keyword=NC_:1c,2 --keyword=Tr --keyword=Translated \
    --add-comments=TRANSLATORS: --add-location=file --package-name=grafolin --sort-by-file \
    -o "$template"
  xgettext --join-existing --language=JavaScript --from-code=UTF-8 --keyword= --keyword=N_ \
    --add-location=file --package-name=grafolin --sort-by-file -o "$template" \
    web/page/language.js
  xgettext --join-existing --language=Desktop --from-code=UTF-8 --add-location=file \
    --package-name=grafolin \
    --sort-by-file -o "$template" data/grafolin.desktop.in
  xgettext --join-existing --its=/usr/share/gettext/its/metainfo.its --from-code=UTF-8 \
    --add-location=file --package-name=grafolin --sort-by-file -o "$template" \
    data/io.github.grafolin.Grafolin.metainfo.xml.in
  # The header's charset is filled in, as msgen and msgfmt need it; POT-Creation-Date is left
  # out, so that the template changes only when the texts do.
  sed -e 's/charset=CHARSET/charset=UTF-8/' -e '/^"POT-Creation-Date:/d' "$template"
  rm -f "$template"
}

# Czech is a translation like the others: a design's text is its own translation, one first
# written in English (the command line's, the metainfo's) has its Czech, and po/cs.po keeps what
# it gives. A new or changed text is left untranslated, not made its own translation, so that
# English never passes for Czech: catalogue_is_complete asks for it until it is given.
design_catalogue() {
  local template
  template=$(mktemp)
  cat >"$template"
  msgmerge --quiet --no-fuzzy-matching --no-location po/cs.po "$template" |
    msgattrib --no-obsolete |
    sed -e '/^#, fuzzy$/d' -e 's/^"Language: \\n"$/"Language: cs\\n"/' \
      -e 's/^"Language-Team: .*"$/"Language-Team: Czech\\n"/' \
      -e 's/^"PO-Revision-Date: .*"$/"PO-Revision-Date: 2027-01-03 16:00+0000\\n"/' \
      -e 's/^"Last-Translator: .*"$/"Last-Translator: Grafolin developers\\n"/'
  rm -f "$template"
}

if [[ "${1:-}" == --check ]]; then
  if ! diff -u po/grafolin.pot <(extract) || ! diff -u po/cs.po <(extract | design_catalogue); then
    echo "po/grafolin.pot or po/cs.po is not what the sources mark; run scripts/extract-texts.sh" >&2
    exit 1
  fi
else
  extract >po/grafolin.pot
  design_catalogue <po/grafolin.pot >po/cs.po.new
  mv po/cs.po.new po/cs.po
fi
