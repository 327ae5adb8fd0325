// The site as a school hosts it: its own units beside the shipped ones, and the service worker
// that keeps the page working with no network and replaces it when a new build is put up.
// Runs on a copy of the built site, which the tests change as a school or a new build would.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { site, startSiteServer } from './site_server.mjs';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const copy = mkdtempSync(join(tmpdir(), 'kaznel-site-'));
const kSchoolUnit = '9. School unit';
let server;
let address;
let browser;

before(async () => {
  cpSync(site, copy, { recursive: true });
  mkdirSync(join(copy, 'units'));
  writeFileSync(join(copy, 'units/index.ind'), `${kSchoolUnit},school\r\n`);
  writeFileSync(join(copy, 'units/school.dat'), 'y=3x^2\r\n 0, 0\r\n 1, 3\r\n-99, 99\r\n');
  ({ server, address } = await startSiteServer(copy));
  browser = await chromium.launch({
    executablePath: process.env.KAZNEL_CHROMIUM ?? '/usr/lib/chromium/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
  rmSync(copy, { recursive: true, force: true });
});

async function ready(page) {
  await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
}

const optionTexts = (page, id) => page.locator(`#${id} [role="option"]`).allTextContents();

// The name of the page's one cache once it is not `old`.
async function onlyCache(page, old = null) {
  for (let tries = 0; tries < 200; ++tries) {
    const names = await page.evaluate(
      async () => (await caches.keys()).filter((name) => name.startsWith('kaznel-')));
    if (names.length === 1 && names[0] !== old) return names[0];
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error('the caches never settled');
}

describe('the hosted site', () => {
  test('a school\'s own units follow the shipped ones and load like them', async () => {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    await page.goto(address);
    await ready(page);
    const units = await optionTexts(page, 'lstTangen');
    assert.equal(units.at(-1), kSchoolUnit);
    assert.ok(units.length > 1, 'the shipped units come first');
    await page.locator('#lstTangen [role="option"]').last().click();
    assert.deepEqual(await optionTexts(page, 'lstShiki'), ['y=3x^2']);
    await context.close();
  });

  test('once visited it works with the network off, and a new build replaces it', async () => {
    const context = await browser.newContext({ viewport: { width: 1180, height: 820 } });
    const page = await context.newPage();
    await page.goto(address);
    await ready(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const firstBuild = await onlyCache(page);
    // The page hands the worker the unit files it fetched; it keeps them a moment later.
    await page.waitForFunction(async (name) => {
      const cache = await caches.open(name);
      return (await cache.match('units/index.ind')) && (await cache.match('units/school.dat'));
    }, firstBuild, { polling: 50, timeout: 10000 });

    await context.setOffline(true);
    await page.reload();
    await ready(page);
    assert.equal((await optionTexts(page, 'lstTangen')).at(-1), kSchoolUnit);
    await page.locator('#lstTangen [role="option"]').last().click();
    assert.deepEqual(await optionTexts(page, 'lstShiki'), ['y=3x^2']);
    const box = await page.locator('#pctCood').boundingBox();
    const scale = box.width / 323;
    await page.locator('#lstTangen [role="option"]').first().click();
    await page.click('#cmdAllClear');
    await page.locator('#msgBox[open] button', { hasText: 'はい' }).click();
    await page.mouse.click(box.x + (161 + 32.5) * scale, box.y + (161 - 16 + 0.5) * scale);
    assert.deepEqual(await optionTexts(page, 'lstShiki'), ['y=1/4x^2'], 'drawing works offline');

    // A new build: one changed file, and the worker written again as the build writes it.
    await context.setOffline(false);
    appendFileSync(join(copy, 'paper.css'), '\n/* next build */\n');
    execFileSync(process.execPath, [join(here, '../tools/precache.mjs'), join(here, '../sw.js'), copy]);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    // The old build's cache goes, and the school's units move into the new one.
    await onlyCache(page, firstBuild);
    await context.setOffline(true);
    await page.reload();
    await ready(page);
    const css = await page.evaluate(() => fetch('paper.css').then((r) => r.text()));
    assert.ok(css.includes('next build'), 'the new build is what works offline');
    // The unsaved formula of before the reload is offered back; this time it is refused.
    await page.locator('#msgBox[open] button', { hasText: 'いいえ' }).click();
    await page.locator('#lstTangen [role="option"]').last().click();
    assert.deepEqual(await optionTexts(page, 'lstShiki'), ['y=3x^2']);
    await context.close();
  });
});
