// SPDX-License-Identifier: MIT
// Writes the page's catalogues: for each language of po/LINGUAS but Czech, the translations of
// the texts the page shows (those the core, the windows' design, the page's generator and its
// scripts hold) as OUTPUT_DIR/catalogues/<language>.json, which the page fetches only in that
// language; and the list of languages, GRAFOLIN_LANGUAGES, into the script LANGUAGES_SCRIPT.
// Czech, the design's, needs no catalogue: its texts are the keys.
//   node write_catalogues.mjs PO_DIR OUTPUT_DIR LANGUAGES_SCRIPT

import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [poDir, outputDir, languagesScript] = process.argv.slice(2);
if (!poDir || !outputDir || !languagesScript) {
  console.error('usage: node write_catalogues.mjs PO_DIR OUTPUT_DIR LANGUAGES_SCRIPT');
  process.exit(2);
}

// The sources whose texts a page shows: the core's, the windows' design, the boxes' buttons and
// the page's own, and the table of values' CSV. The window's Qt code, the command lines, the launcher entry and the metainfo
// are not the page's.
const PAGE_SOURCES = new RegExp(
    '^(src/core/|src/platform/(extended|widgets/message_boxes)|src/design/|' +
    'src/writers/value_table_csv|tools/page_generator/|web/)');

function unquoted(line) {
  return JSON.parse(line.slice(line.indexOf('"')));
}

// The entries of a PO file: {locations, context, id, translation}.
function entries(text) {
  const found = [];
  let entry = {locations: [], context: null, id: null, translation: null};
  let field = null;
  const finish = () => {
    if (entry.id !== null) found.push(entry);
    entry = {locations: [], context: null, id: null, translation: null};
    field = null;
  };
  for (const line of text.split('\n')) {
    if (line.startsWith('#:')) {
      if (entry.id !== null) finish();
      entry.locations.push(...line.slice(2).trim().split(/\s+/));
    } else if (/^msgctxt /.test(line)) {
      if (entry.id !== null) finish();
      field = 'context';
      entry.context = unquoted(line);
    } else if (/^msgid /.test(line)) {
      if (entry.id !== null) finish();
      field = 'id';
      entry.id = unquoted(line);
    } else if (/^msgstr /.test(line)) {
      field = 'translation';
      entry.translation = unquoted(line);
    } else if (line.startsWith('"') && field) {
      entry[field] += unquoted(line);
    } else if (line.trim() === '') {
      finish();
    }
  }
  finish();
  return found;
}

const languages = readFileSync(join(poDir, 'LINGUAS'), 'utf8').split('\n')
    .map((line) => line.trim()).filter((line) => line && !line.startsWith('#'));
mkdirSync(join(outputDir, 'catalogues'), {recursive: true});
for (const language of languages.filter((language) => language !== 'cs')) {
  const catalogue = {};
  for (const {locations, context, id, translation} of
       entries(readFileSync(join(poDir, `${language}.po`), 'utf8'))) {
    if (!id || !translation || !locations.some((place) => PAGE_SOURCES.test(place))) continue;
    const key = context === null ? id : `${context}\u0004${id}`;
    // A text that is its own translation needs no entry: the key is shown.
    if (translation !== id) catalogue[key] = translation;
  }
  writeFileSync(join(outputDir, 'catalogues', `${language}.json`), JSON.stringify(catalogue));
}
writeFileSync(languagesScript,
              `export const GRAFOLIN_LANGUAGES = ${JSON.stringify(languages)};\n`);
