// SPDX-License-Identifier: MIT
// The web page's Lighthouse scores, for a desktop and a phone: performance, accessibility, best
// practices and SEO, and every audit that did not pass. Lighthouse drives the same headless
// Chromium as the page's test.   node bench/lighthouse_scores.mjs SITE_DIR   (make web-bench)

import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import {launchChromium, serveSite} from '../tests/web/harness.mjs';

const siteDir = process.argv[2];
if (!siteDir) {
  console.error('usage: node bench/lighthouse_scores.mjs SITE_DIR');
  process.exit(2);
}

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const FORM_FACTORS = {desktop: desktopConfig, mobile: undefined};

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const port = Number(new URL(browser.wsEndpoint()).port);
  for (const [formFactor, config] of Object.entries(FORM_FACTORS)) {
    const result = await lighthouse(
        site.url, {port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES}, config);
    const {categories, audits} = result.lhr;
    const scores = CATEGORIES.map((id) => `${id} ${Math.round(categories[id].score * 100)}`);
    console.log(`Lighthouse ${result.lhr.lighthouseVersion}, ${formFactor}: ${scores.join(', ')}`);
    const failing = new Set(CATEGORIES.flatMap(
        (id) => categories[id].auditRefs.filter((ref) => ref.weight > 0).map((ref) => ref.id)));
    for (const id of failing) {
      const audit = audits[id];
      if (audit.score === null || audit.score >= 0.9) continue;
      const value = audit.displayValue ? ` (${audit.displayValue})` : '';
      console.log(`  failing: ${id}: ${audit.title}${value}`);
    }
  }
} finally {
  await browser.close();
  await site.close();
}
