// SPDX-License-Identifier: MIT
// Writes the page's service worker from its template: the list of the page's files, the
// catalogues of its languages but Czech (catalogues/<language>.json), which a visitor keeps
// only in their own languages, the SHA-256 of each file, against which the worker checks what it
// keeps, and their version, a hash of all their contents, so that any change to any of them
// makes a new worker; without the template's comments, which the page's download need not carry.
//   node write_service_worker.mjs TEMPLATE SITE_DIR FILE...
// FILE paths are relative to SITE_DIR; "./" stands for the page itself (index.html).

import {createHash} from 'node:crypto';
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {withoutCommentsOf} from './page_script_joiner.mjs';

const [template, siteDir, ...files] = process.argv.slice(2);
if (!template || !siteDir || files.length === 0) {
  console.error('usage: node write_service_worker.mjs TEMPLATE SITE_DIR FILE...');
  process.exit(2);
}

const hash = createHash('sha256');
const digests = {};
for (const file of files) {
  const bytes = readFileSync(join(siteDir, file === './' ? 'index.html' : file));
  hash.update(`${file}\0`).update(bytes).update('\0');
  digests[file] = createHash('sha256').update(bytes).digest('base64');
}
const catalogue = /^catalogues\/([a-z_]+)\.json$/;
const catalogues = Object.fromEntries(
    files.filter((file) => catalogue.test(file)).map((file) => [file.match(catalogue)[1], file]));
const pageFiles = files.filter((file) => !catalogue.test(file));
const text = readFileSync(template, 'utf8')
                 .replace('{{version}}', hash.digest('hex').slice(0, 16))
                 .replace('{{files}}', JSON.stringify(pageFiles))
                 .replace('{{catalogues}}', JSON.stringify(catalogues))
                 .replace('{{digests}}', JSON.stringify(digests));
writeFileSync(join(siteDir, 'sw.js'), withoutCommentsOf(text));
