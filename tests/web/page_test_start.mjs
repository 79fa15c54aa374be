// SPDX-License-Identifier: MIT
// How a test of the page in Chromium starts, with node's own modules alone, as the npm packages
// the harness needs may be missing: skipped where there is no Chromium, and the harness loaded.

import {existsSync} from 'node:fs';

import {CHROMIUM} from './chromium_path.mjs';

// Exits 77, which CTest counts as a skip, where there is no Chromium to run.
export function skipWithoutChromium() {
  if (!existsSync(CHROMIUM)) {
    console.log(
        `SKIPPED: no Chromium at ${CHROMIUM}; install Debian's chromium to run these tests`);
    process.exit(77);
  }
}

// The harness's exports, or a failure that says how to install the packages it needs.
export function harnessOrExit() {
  return import('./harness.mjs').catch((error) => {
    console.error(
        `FAILED: ${error.message}\n(make test installs the packages: npm ci in tests/web)`);
    process.exit(1);
  });
}
