// SPDX-License-Identifier: MIT
// Joins the page's scripts, ES modules each, into the one classic script the page loads. Every
// script says what it takes from the others (import {a, b} from './other.js';) and marks what it
// gives (export function, class, const or let). The join strips both, and the comments, and
// puts the scripts one after another in one scope, where every binding stays live. It fails,
// saying why, when a script imports a name its script does not export, imports from a script
// that is not before it, uses another script's top-level name without importing it, or declares
// a top-level name another script declares too: so a renamed or removed function fails the
// build, not a click.

import {Script} from 'node:vm';

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w.-]+)';[ \t]*\n?/gm;
const EXPORT = /^export\s+(?=(?:async\s+)?function\b|class\b|const\b|let\b)/gm;
const DECLARATION = '(?:(?:async\\s+)?function\\*?|class|const|let|var)\\s+([A-Za-z_$][\\w$]*)';
// Top-level declarations start their line: the scripts are formatted so.
const TOP_LEVEL_NAME = new RegExp(`^${DECLARATION}`, 'gm');
const EXPORTED_NAME = new RegExp(`^export\\s+${DECLARATION}`, 'gm');
const NAME = /[\w$]+/y;

// A script's code read as tokens: its identifiers, outside its comments, strings, template texts
// and regular expressions, with whether each is a property (after "." or "?."), and where its
// comments are ([start, end] each).
function scan(code) {
  const found = [];
  const comments = [];
  const templates = [];  // the brace depth at which each open template's ${ began
  let depth = 0;
  let last = '';  // the last significant token, to tell a regular expression from a division
  let i = 0;
  const skipQuoted = (quote) => {
    for (++i; i < code.length && code[i] !== quote; ++i) {
      if (code[i] === '\\') ++i;
    }
    ++i;
  };
  // From inside a template's text to its end or its next ${.
  const skipTemplateText = () => {
    for (; i < code.length; ++i) {
      if (code[i] === '\\') {
        ++i;
      } else if (code[i] === '`') {
        ++i;
        return;
      } else if (code[i] === '$' && code[i + 1] === '{') {
        i += 2;
        templates.push(depth++);
        return;
      }
    }
  };
  while (i < code.length) {
    const c = code[i];
    if (/\s/.test(c)) {
      ++i;
    } else if (code.startsWith('//', i)) {
      const start = i;
      i = code.indexOf('\n', i) === -1 ? code.length : code.indexOf('\n', i);
      comments.push([start, i]);
    } else if (code.startsWith('/*', i)) {
      const start = i;
      const end = code.indexOf('*/', i + 2);
      i = end === -1 ? code.length : end + 2;
      comments.push([start, i]);
    } else if (c === '\'' || c === '"') {
      skipQuoted(c);
      last = 'string';
    } else if (c === '`') {
      ++i;
      skipTemplateText();
      last = 'string';
    } else if (c === '/' && !/[\w$)\]]$/.test(last)) {
      let inClass = false;
      for (++i; i < code.length && (inClass || code[i] !== '/'); ++i) {
        if (code[i] === '\\') ++i;
        else if (code[i] === '[') inClass = true;
        else if (code[i] === ']') inClass = false;
      }
      for (++i; /\w/.test(code[i] ?? ''); ++i) {}
      last = 'string';
    } else if (/[A-Za-z_$]/.test(c)) {
      NAME.lastIndex = i;
      const name = NAME.exec(code)[0];
      const keyword = /^(return|typeof|case|of|in|await|yield|throw|new|delete|void)$/.test(name);
      found.push({name, property: last === '.'});
      i += name.length;
      last = keyword ? '' : name;
    } else if (c === '}' && templates.length > 0 && templates.at(-1) === depth - 1) {
      templates.pop();
      --depth;
      ++i;
      skipTemplateText();
      last = 'string';
    } else if (code.startsWith('...', i)) {
      i += 3;
      last = '';
    } else {
      if (c === '{') ++depth;
      if (c === '}') --depth;
      // After "." (or "?.") a name is a property; a digit is a value, as a name is.
      last = c;
      ++i;
    }
  }
  return {identifiers: found, comments};
}

// The code without its comments, which the page's download need not carry: a line that is only
// a comment goes whole, a comment after code goes with the spaces before it, and one between
// tokens leaves a space.
function withoutComments(code, comments) {
  let kept = '';
  let at = 0;
  for (const [start, end] of comments) {
    const lineStart = code.lastIndexOf('\n', start - 1) + 1;
    const lineEnd = code.indexOf('\n', end) === -1 ? code.length : code.indexOf('\n', end);
    const before = code.slice(Math.max(at, lineStart), start);
    const after = code.slice(end, lineEnd);
    if (lineStart >= at && !before.trim() && !after.trim()) {
      kept += code.slice(at, lineStart);
      at = Math.min(lineEnd + 1, code.length);
    } else if (!after.trim()) {
      kept += code.slice(at, start).trimEnd();
      at = end;
    } else {
      kept += `${code.slice(at, start)} `;
      at = end;
    }
  }
  return kept + code.slice(at);
}

// A script without its comments, as the join leaves each: for the service worker, which is a
// script of its own.
export function withoutCommentsOf(code) {
  return withoutComments(code, scan(code).comments);
}

// scripts: [{name, text}] in the order they are joined. Returns the joined text; throws an Error
// whose message says what is wrong, and where.
export function joinPageScripts(scripts) {
  const modules = scripts.map(({name, text}) => {
    const imports = [...text.matchAll(IMPORT)].map(([, names, from]) => ({
      from,
      names: names.split(',').map((part) => part.trim()).filter(Boolean),
    }));
    const code = text.replace(IMPORT, '').replace(EXPORT, '');
    const {identifiers, comments} = scan(code);
    const body = withoutComments(code, comments);
    const leftOver = body.match(/^(?:import|export)\b.*$/m);
    if (leftOver) {
      throw new Error(`${name}: "${leftOver[0]}" is not a form the join knows; write ` +
                      `import {name, ...} from './script.js'; or export before a declaration`);
    }
    const exports = new Set([...text.matchAll(EXPORTED_NAME)].map((match) => match[1]));
    const declared = new Set([...body.matchAll(TOP_LEVEL_NAME)].map((match) => match[1]));
    return {name, imports, body, identifiers, exports, declared};
  });

  const declaredBy = new Map();
  for (const module of modules) {
    for (const declared of module.declared) {
      if (declaredBy.has(declared)) {
        throw new Error(`${module.name} and ${declaredBy.get(declared)} both declare ` +
                        `${declared} at their top level, which the joined script cannot hold`);
      }
      declaredBy.set(declared, module.name);
    }
  }

  modules.forEach((module, position) => {
    const imported = new Set();
    for (const {from, names} of module.imports) {
      const source = modules.findIndex((other) => other.name === from);
      if (source === -1) {
        throw new Error(`${module.name} imports from ${from}, which is not one of the page's ` +
                        `scripts (${modules.map((other) => other.name).join(', ')})`);
      }
      if (source >= position) {
        throw new Error(`${module.name} imports from ${from}, which is joined after it: ` +
                        `list ${from} before ${module.name}`);
      }
      const {exports} = modules[source];
      for (const name of names) {
        if (!exports.has(name)) {
          throw new Error(`${module.name} imports ${name} from ${from}, which does not export ` +
                          `it (it exports ${[...exports].join(', ') || 'nothing'})`);
        }
        imported.add(name);
      }
    }
    for (const {name, property} of module.identifiers) {
      const owner = declaredBy.get(name);
      if (property || !owner || owner === module.name || imported.has(name)) continue;
      throw new Error(`${module.name} uses ${name}, which ${owner} declares, without importing it`);
    }
  });

  // The magic comment asks V8 (Chromium 136 on) to compile every function as the script
  // streams in, off the main thread, rather than each on its first call: the page calls most
  // of them before its first graph shows. Other browsers read a comment.
  const joined = [
    '// SPDX-License-Identifier: MIT\n' +
        `// Joined from ${modules.map((module) => module.name).join(', ')}.\n` +
        `//# allFunctionsCalledOnLoad\n'use strict';`,
    ...modules.map((module) => module.body),
  ].join('\n');
  try {
    new Script(joined);
  } catch (error) {
    throw new Error(`the joined script does not compile: ${error.message}`);
  }
  return joined;
}
