// SPDX-License-Identifier: MIT
// The browser the tests drive: Debian's Chromium, never a downloaded one.
export const CHROMIUM = process.env.GRAFOLIN_CHROMIUM || '/usr/bin/chromium';
