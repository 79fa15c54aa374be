// SPDX-License-Identifier: MIT
// The web page after Draw with the fields as they start, for the README:
//   node tests/web/screenshot.mjs SITE_DIR docs/web.png
//   node tests/web/screenshot.mjs SITE_DIR docs/web-phone.png phone   (375x667, touch)

import {launchChromium, loadPage, openPage, serveSite} from './harness.mjs';

const [siteDir, output, screen] = process.argv.slice(2);
if (!siteDir || !output || (screen && screen !== 'phone')) {
  console.error('usage: node screenshot.mjs SITE_DIR OUTPUT.png [phone]');
  process.exit(2);
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const {page} = await openPage(browser);
  if (screen) {
    await page.setViewport(
        {width: 375, height: 667, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  }
  await loadPage(page, site.url);
  await page.click('#Button1');
  // The focus ring would show on the button just pressed.
  await page.evaluate(() => document.activeElement.blur());
  if (screen) {
    await page.screenshot({path: output});
  } else {
    const form = await page.$('#Form1');
    await form.screenshot({path: output});
  }
} finally {
  await browser.close();
  await site.close();
}
