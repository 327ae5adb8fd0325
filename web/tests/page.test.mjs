// The page in headless Chromium: it loads, shows the grid drawn by the C++ raster, and turns
// a click or a tap on the grid into a formula in lstShiki and a curve on the canvas.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.KAZNEL_WEB_SITE ?? join(here, '../../build-web/site'));
const browserPath = process.env.KAZNEL_CHROMIUM ?? '/usr/lib/chromium/chromium';
const screenshot = process.env.KAZNEL_WEB_SCREENSHOT;

// Grid colours: the axes light red, the lines at +-5 navy, the others light grey.
const kAxis = [255, 0, 0];
const kFive = [0, 0, 128];
const kOther = [192, 192, 192];
const kWhite = [255, 255, 255];
const kFirstFormula = [0, 0, 0];

let server;
let address;
let browser;
const requested = [];

function startServer() {
  return new Promise((resolveAddress, reject) => {
    server = spawn(process.execPath, [join(here, '../tools/serve.mjs'), site, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolveAddress(line.trim()));
  });
}

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no site in ${site}: build it first`);
  address = await startServer();
  // Playwright starts the browser headless on a fresh profile of its own.
  browser = await chromium.launch({
    executablePath: browserPath,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

async function openPage(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, ...options });
  const page = await context.newPage();
  page.on('request', (request) => requested.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
  return { context, page, errors };
}

// The colour at design pixel (x, y) of the grid canvas.
function pixelAt(page, x, y) {
  return page.evaluate(([px, py]) => {
    const canvas = document.getElementById('pctCood');
    const scale = canvas.width / canvas.clientWidth;
    const data = canvas.getContext('2d').getImageData(Math.floor(px * scale), Math.floor(py * scale), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, [x, y]);
}

// Whether any pixel of the 5 x 5 block around design pixel (x, y) has the colour.
async function colourNear(page, x, y, colour) {
  for (let dy = -2; dy <= 2; ++dy) {
    for (let dx = -2; dx <= 2; ++dx) {
      if ((await pixelAt(page, x + dx, y + dy)).join() === colour.join()) return true;
    }
  }
  return false;
}

// The page position of design pixel (x, y) of the grid, inside its frame.
async function gridPoint(page, x, y) {
  const box = await page.locator('#pctCood').boundingBox();
  return { x: box.x + 1 + x + 0.5, y: box.y + 1 + y + 0.5 };
}

function listTexts(page) {
  return page.locator('#lstShiki option').allTextContents();
}

// Grid point (2, 1) is pixel (192, 144); the curve y = x^2 / 4 passes (2.5, 1.5625), pixel
// (200, 135), away from every grid line.
const kPress = [192, 144];
const kOnCurve = [200, 135];

describe('page', () => {
  test('loads from its own site only and shows the grid', async () => {
    const { context, page, errors } = await openPage();
    assert.deepEqual(await pixelAt(page, 160, 40), kAxis);
    assert.deepEqual(await pixelAt(page, 40, 160), kAxis);
    assert.deepEqual(await pixelAt(page, 80, 8), kFive);
    assert.deepEqual(await pixelAt(page, 8, 240), kFive);
    assert.deepEqual(await pixelAt(page, 16, 100), kOther);
    assert.deepEqual(await pixelAt(page, 8, 8), kWhite);
    assert.equal(await colourNear(page, ...kOnCurve, kFirstFormula), false);
    assert.deepEqual(await listTexts(page), []);
    if (screenshot) await page.screenshot({ path: screenshot });
    assert.deepEqual(errors, []);
    assert.ok(requested.every((url) => url.startsWith(address)), requested.join('\n'));
    await context.close();
  });

  test('a click in mode 全域 adds the formula and draws its curve', async () => {
    const { context, page } = await openPage();
    assert.equal(await page.isChecked('#optZeniki'), true);
    const at = await gridPoint(page, ...kPress);
    await page.mouse.move(at.x, at.y);
    assert.equal(await page.locator('#lblCood').textContent(), '( 2, 1)');
    await page.mouse.down();
    await page.mouse.up();
    assert.deepEqual(await listTexts(page), ['y=1/4x^2']);
    assert.equal(await page.locator('#lblNline').textContent(), ' 1');
    assert.equal(await colourNear(page, ...kOnCurve, kFirstFormula), true);
    await context.close();
  });

  test('a tap on a touch screen does the same', async () => {
    const { context, page } = await openPage({ hasTouch: true });
    const at = await gridPoint(page, ...kPress);
    await page.touchscreen.tap(at.x, at.y);
    assert.deepEqual(await listTexts(page), ['y=1/4x^2']);
    assert.equal(await colourNear(page, ...kOnCurve, kFirstFormula), true);
    await context.close();
  });

  test('every mode takes its clicks, at a device-pixel ratio of 2 as well', async () => {
    const { context, page } = await openPage({ deviceScaleFactor: 2 });
    assert.equal(await page.evaluate(() => document.getElementById('pctCood').width), 642);
    assert.deepEqual(await pixelAt(page, 160, 40), kAxis);
    const press = async (gx, gy) => {
      const at = await gridPoint(page, 160 + 16 * gx, 160 - 16 * gy);
      await page.mouse.click(at.x, at.y);
    };
    await press(2, 1);
    await page.click('#lblChuou');
    await press(1, 1);
    await press(-2, 4);
    await press(3, 9);
    await page.click('#lblHanbun');
    await press(2, 2);
    await press(2, 9);
    await press(7, 0);
    await page.click('#lblChouten');
    await press(1, 1);
    await press(3, 3);
    assert.deepEqual(await listTexts(page), [
      'y=1/4x^2', 'y=x^2 (-2≦x≦3)', 'y=1/2x^2 (x≧2)', 'y=1/2(x-1)^2+1',
    ]);
    assert.equal(await colourNear(page, ...kOnCurve, kFirstFormula), true);
    await context.close();
  });
});
