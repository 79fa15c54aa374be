// SPDX-License-Identifier: MIT
// Writes the page's one script: the core's WebAssembly module as a constant of hexadecimal
// digits, which core_bridge.js imports from './core_module.js', then the page's scripts, ES
// modules joined in the order given (page_script_joiner.mjs), each after every script it imports
// from. Hexadecimal, not base64: a byte is always two digits, so the module's repeated runs of
// bytes stay repeated in the text and gzip finds them, where base64 writes a run three ways over,
// by where it starts. The page's download is 11 KB smaller for it, and decoding is as quick.
//   node write_page_script.mjs CORE_WASM OUTPUT SCRIPT...

import {readFileSync, writeFileSync} from 'node:fs';
import {basename} from 'node:path';

import {joinPageScripts} from './page_script_joiner.mjs';

const [coreWasm, output, ...scripts] = process.argv.slice(2);
if (!coreWasm || !output || scripts.length === 0) {
  console.error('usage: node write_page_script.mjs CORE_WASM OUTPUT SCRIPT...');
  process.exit(2);
}

const core = readFileSync(coreWasm).toString('hex');
const modules = [
  {
    name: 'core_module.js',
    text: '// The graph core, compiled to WebAssembly, in hexadecimal.\n' +
        `export const GRAFOLIN_CORE_WASM = '${core}';\n`,
  },
  ...scripts.map((script) => ({name: basename(script), text: readFileSync(script, 'utf8')})),
];
try {
  writeFileSync(output, joinPageScripts(modules));
} catch (error) {
  console.error(`write_page_script.mjs: ${error.message}`);
  process.exit(1);
}
