// SPDX-License-Identifier: MIT
// The join of the page's scripts: the page's own scripts join, a renamed export fails the join
// with a message that names it, and each rule of the join holds on small scripts.
//   node --test tests/web/page_script_joiner_test.mjs

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {basename, dirname, join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {joinPageScripts} from '../../web/page_script_joiner.mjs';

const WEB = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');

// The page's scripts in the web build's order, with the files the build writes (the core's
// module, the languages, the shared rules) as the build writes them.
function pageScripts() {
  const cmake = readFileSync(join(WEB, 'CMakeLists.txt'), 'utf8');
  const list = cmake.match(/set\(GRAFOLIN_PAGE_SCRIPTS([^)]*)\)/)[1];
  const written = {
    'languages.js': 'export const GRAFOLIN_LANGUAGES = ["cs", "en"];\n',
    'page_rules.js': 'export const FIELD_CONTROLS = ["Edit1", "Edit2", "Edit4", "Edit5"];\n' +
        'export const DRAW_OUTCOMES = ["drawn", "rejected", "fault"];\n' +
        'export const LARGEST_DENSITY = 3;\n',
  };
  const names = {GRAFOLIN_PAGE_CATALOGUES: 'languages.js', GRAFOLIN_PAGE_RULES: 'page_rules.js'};
  const scripts = list.trim().split(/\s+/).map((entry) => {
    const variable = entry.match(/^\$\{(\w+)\}$/);
    if (variable) return {name: names[variable[1]], text: written[names[variable[1]]]};
    const file = entry.replace('${CMAKE_CURRENT_SOURCE_DIR}', WEB);
    return {name: basename(file), text: readFileSync(file, 'utf8')};
  });
  return [{name: 'core_module.js', text: 'export const GRAFOLIN_CORE_WASM = \'AGFzbQ==\';\n'},
          ...scripts];
}

test('the page\'s scripts join, and a renamed export fails the join', () => {
  const scripts = pageScripts();
  const joined = joinPageScripts(scripts);
  assert.doesNotMatch(joined, /^(import|export)\b/m);
  assert.match(joined, /^function tr\(text\)/m);

  const renamed = scripts.map(({name, text}) => ({
    name,
    text: name === 'language.js' ? text.replace('export function tr(', 'export function tx(') :
                                   text,
  }));
  assert.throws(() => joinPageScripts(renamed),
                /[a-z_]+\.js imports tr from language\.js, which does not export it/);
});

test('the join leaves out the comments and nothing else', () => {
  const text = '// A note.\nconst url = \'http://x\';  // after code\n' +
      'const t = `a\n// in a template\n`; /* between */ const r = /\\/\\//;\n' +
      '/* a block\n   of lines */\nconst after = 1;\n';
  const body = joinPageScripts([{name: 'a.js', text}]).split('\'use strict\';\n')[1];
  assert.equal(body,
               'const url = \'http://x\';\n' +
                   'const t = `a\n// in a template\n`;   const r = /\\/\\//;\n' +
                   'const after = 1;\n');
});

test('each rule of the join fails with a message that says which', () => {
  const a = {name: 'a.js', text: 'export function give() {}\nfunction own() {}\n'};
  const cases = [
    {
      scripts: [a, {name: 'b.js', text: 'import {give} from \'./a.js\';\ngive();\n'}],
      problem: null,
    },
    {
      scripts: [{name: 'b.js', text: 'import {give} from \'./a.js\';\ngive();\n'}, a],
      problem: /b\.js imports from a\.js, which is joined after it: list a\.js before b\.js/,
    },
    {
      scripts: [a, {name: 'b.js', text: 'import {give} from \'./c.js\';\n'}],
      problem: /b\.js imports from c\.js, which is not one of the page's scripts/,
    },
    {
      scripts: [a, {name: 'b.js', text: 'import {own} from \'./a.js\';\n'}],
      problem: /b\.js imports own from a\.js, which does not export it \(it exports give\)/,
    },
    {
      scripts: [a, {name: 'b.js', text: 'const x = () => own();\n'}],
      problem: /b\.js uses own, which a\.js declares, without importing it/,
    },
    {
      scripts: [a, {name: 'b.js', text: 'const s = `${give()}`;\n'}],
      problem: /b\.js uses give, which a\.js declares, without importing it/,
    },
    {
      scripts: [a, {name: 'b.js', text: 'let give = 1;\n'}],
      problem: /b\.js and a\.js both declare give at their top level/,
    },
    {
      scripts: [a, {name: 'b.js', text: 'export default 1;\n'}],
      problem: /b\.js: "export default 1;" is not a form the join knows/,
    },
    // Another script's name as a property, in a comment, a string, a template's text or a
    // regular expression is not a use of it.
    {
      scripts: [a, {
        name: 'b.js',
        text: '// give\n/* own */\nconst s = [\'give\', "own", `own ${1 / 2} give`, /own/g];\n' +
            'const o = {}; o.give = s?.own;\n',
      }],
      problem: null,
    },
    {
      scripts: [a, {name: 'b.js', text: 'const broken = ;\n'}],
      problem: /the joined script does not compile/,
    },
  ];
  for (const {scripts, problem} of cases) {
    const join = () => joinPageScripts(scripts);
    if (problem) {
      assert.throws(join, problem);
    } else {
      assert.doesNotThrow(join);
    }
  }
});
