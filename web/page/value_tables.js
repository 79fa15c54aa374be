// SPDX-License-Identifier: MIT
import {showModalDialog} from './dialogs.js';
import {PAGE_TEXTS, tr} from './language.js';

// The table of values: a table a graph drawn since the last Clear, captioned by its line of the
// picture's caption, the values the core's own (the window's, digit for digit). All of it is
// copied as tab-separated text, which spreadsheets paste into cells, and downloaded as the
// renderer's CSV.

let downloadedTableUrl = null;

function downloadCsv(csv) {
  if (downloadedTableUrl) URL.revokeObjectURL(downloadedTableUrl);
  downloadedTableUrl = URL.createObjectURL(new Blob([csv], {type: 'text/csv'}));
  const link = document.createElement('a');
  link.href = downloadedTableUrl;
  link.download = tr(PAGE_TEXTS.tableFile);
  link.click();
}

// A refused write (no permission, an unfocused page) copies nothing and loses nothing.
function copyText(text) {
  navigator.clipboard?.writeText(text).catch(() => {});
}

function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

// The CSV's lines as fields. Its header ends in "<separator>x<separator>y", and no number holds
// the separator, which is never the decimal one.
function csvLines(csv) {
  const separator = csv[csv.indexOf('\n') - 2];
  return csv.split('\n').slice(0, -1).map((line) => line.split(separator));
}

// The rows (graph, x, y; the header first) as tables, the caption lines in the graphs' order.
function tablesOf(lines, captionLines) {
  const tables = new Map();
  for (const [number, x, y] of lines.slice(1)) {
    if (!tables.has(number)) {
      const table = document.createElement('table');
      table.append(cell('caption', captionLines[number - 1] ?? number),
                   document.createElement('tr'));
      table.lastChild.append(cell('th', 'x'), cell('th', 'y'));
      for (const header of table.querySelectorAll('th')) header.scope = 'col';
      tables.set(number, table);
    }
    const row = document.createElement('tr');
    row.append(cell('td', x), cell('td', y));
    tables.get(number).append(row);
  }
  return [...tables.values()];
}

export function setUpValueTables() {
  const dialog = document.getElementById('ValueTables');
  document.getElementById('ValueTablesCaption').textContent = tr(PAGE_TEXTS.valueTables);
  const copy = document.getElementById('ValueTablesCopy');
  const save = document.getElementById('ValueTablesSave');
  copy.textContent = tr(PAGE_TEXTS.copy);
  save.textContent = tr(PAGE_TEXTS.tableSave);
  let shown = {text: '', csv: ''};
  copy.addEventListener('click', () => copyText(shown.text));
  save.addEventListener('click', () => downloadCsv(shown.csv));
  // Ctrl+C copies what is selected in the tables, as the browser does, and all of them where
  // nothing is.
  dialog.addEventListener('keydown', (event) => {
    const command = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
    if (!command || event.key.toLowerCase() !== 'c') return;
    event.stopPropagation();
    if (!(document.getSelection()?.isCollapsed ?? true)) return;
    event.preventDefault();
    copyText(shown.text);
  });

  // Returns the core's fault message, with nothing shown, or null once the dialog has closed.
  return async (core) => {
    const result = core.valueTables();
    if (result.outcome === 'fault') return result.message;
    const lines = csvLines(result.csv);
    shown = {csv: result.csv, text: lines.map((fields) => `${fields.join('\t')}\n`).join('')};
    document.getElementById('ValueTablesList')
        .replaceChildren(...tablesOf(lines, core.pictureCaption.split('\n')));
    await showModalDialog(dialog, document.getElementById('ValueTablesClose'));
    return null;
  };
}
