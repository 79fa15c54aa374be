// SPDX-License-Identifier: MIT
// The web page after Draw with the fields as they start, for the README:
//   node tests/web/screenshot.mjs SITE_DIR docs/web.png

import {launchChromium, loadPage, openPage, serveSite} from './harness.mjs';

const [siteDir, output] = process.argv.slice(2);
if (!siteDir || !output) {
  console.error('usage: node screenshot.mjs SITE_DIR OUTPUT.png');
  process.exit(2);
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const {page} = await openPage(browser);
  await loadPage(page, site.url);
  await page.click('#Button1');
  // The focus ring would show on the button just pressed.
  await page.evaluate(() => document.activeElement.blur());
  const form = await page.$('#Form1');
  await form.screenshot({path: output});
} finally {
  await browser.close();
  await site.close();
}
