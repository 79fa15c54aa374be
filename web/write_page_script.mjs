// SPDX-License-Identifier: MIT
// Writes the page's one script: the core's WebAssembly module as a base64 constant, then the
// page's scripts one after another.
//   node write_page_script.mjs CORE_WASM OUTPUT SCRIPT...

import {readFileSync, writeFileSync} from 'node:fs';

const [coreWasm, output, ...scripts] = process.argv.slice(2);
if (!coreWasm || !output || scripts.length === 0) {
  console.error('usage: node write_page_script.mjs CORE_WASM OUTPUT SCRIPT...');
  process.exit(2);
}

const core = readFileSync(coreWasm).toString('base64');
const parts = [
  '\'use strict\';\n',
  '// The graph core, compiled to WebAssembly; core_bridge.js below instantiates it.\n',
  `const GRAFOLIN_CORE_WASM = '${core}';\n`,
  ...scripts.map((script) => readFileSync(script, 'utf8')),
];
writeFileSync(output, parts.join('\n'));
