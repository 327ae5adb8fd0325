// Paper on the page, read back from outside as on the desktop: the printed PDF through
// pdftoppm (one grid unit 5 mm) and pdftotext (the worksheet's pages, no text overprinted),
// and the exported SVG and PNG.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { site, startSiteServer } from './site_server.mjs';
import { chromium } from 'playwright-core';

const browserPath = process.env.KAZNEL_CHROMIUM ?? '/usr/lib/chromium/chromium';
const kDpi = 300;
// The grid's lines at +-5 are navy on paper as on the screen.
const kFive = [0, 0, 128];

let server;
let address;
let browser;
const scratch = mkdtempSync(join(tmpdir(), 'kaznel-paper-'));

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no site in ${site}: build it first`);
  ({ server, address } = await startSiteServer());
  browser = await chromium.launch({
    executablePath: browserPath,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// The page with the first shipped unit's formulas, and window.print counting its calls (a
// test prints the print container itself, through page.pdf).
async function openPage({ withUnit = true } = {}) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  if (withUnit) {
    await page.locator('#lstTangen [role="option"]').first().click();
    assert.ok((await page.locator('#lstShiki [role="option"]').count()) > 0);
  }
  return { context, page, errors };
}

async function choose(page, id) {
  await page.click('#mnuFile');
  await page.click(`#${id}`);
}

// Prints through the menu item `id` and writes the print as a PDF; returns its path.
async function printToPdf(page, id, name) {
  await choose(page, id);
  await page.waitForFunction(() => window.printed > 0);
  assert.equal(await page.evaluate(() => window.printed), 1, 'window.print was called once');
  await page.emulateMedia({ media: 'print' });
  const path = join(scratch, name);
  writeFileSync(path, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  return path;
}

function pdfPages(path) {
  return Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [path]).toString())[1]);
}

// Page `number` of the PDF as pixels at kDpi: {width, height, pixels (RGB)}.
function rasterise(path, number) {
  const ppm = execFileSync('pdftoppm',
    ['-r', String(kDpi), '-f', String(number), '-l', String(number), path],
    { maxBuffer: 64 * 1024 * 1024 });
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 40).toString('latin1'));
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, pixels: ppm.subarray(header[0].length) };
}

function near(pixels, offset, colour) {
  return colour.every((c, i) => Math.abs(pixels[offset + i] - c) <= 40);
}

// The centres of the lines in `colour` that run at least `length` pixels along one direction:
// 'x' for vertical lines (their x), 'y' for horizontal ones.
function linesOf({ width, height, pixels }, colour, direction, length) {
  const across = direction === 'x' ? width : height;
  const along = direction === 'x' ? height : width;
  const hits = [];
  for (let a = 0; a < across; ++a) {
    let count = 0;
    for (let b = 0; b < along; ++b) {
      const [x, y] = direction === 'x' ? [a, b] : [b, a];
      if (near(pixels, 3 * (y * width + x), colour)) ++count;
    }
    hits.push(count >= length);
  }
  const centres = [];
  for (let a = 0; a < across;) {
    if (!hits[a]) { ++a; continue; }
    const start = a;
    while (a < across && hits[a]) ++a;
    centres.push((start + a - 1) / 2);
  }
  return centres;
}

// The word boxes of every page: [{page, text, xMin, yMin, xMax, yMax}].
function wordBoxes(path) {
  const html = execFileSync('pdftotext', ['-bbox', path, '-']).toString();
  const words = [];
  let page = 0;
  for (const line of html.split('\n')) {
    if (line.includes('<page ')) ++page;
    const word = /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/.exec(line);
    if (word) {
      const [, x0, y0, x1, y1, text] = word;
      // Chromium's PDF states its fonts' boxes about 2.6 em tall, so pdftotext's word boxes
      // reach far above and below the glyphs: the middle half of each box is where its glyphs
      // are, and two words printed over each other still share it.
      const quarter = (+y1 - +y0) / 4;
      words.push({ page, text, xMin: +x0, yMin: +y0 + quarter, xMax: +x1, yMax: +y1 - quarter });
    }
  }
  return words;
}

function overlapping(words) {
  const pairs = [];
  const kTouch = 0.2;
  for (let i = 0; i < words.length; ++i) {
    for (let j = i + 1; j < words.length; ++j) {
      const [a, b] = [words[i], words[j]];
      if (a.page === b.page && a.xMin < b.xMax - kTouch && b.xMin < a.xMax - kTouch &&
          a.yMin < b.yMax - kTouch && b.yMin < a.yMax - kTouch) {
        pairs.push(`${a.text} / ${b.text} (page ${a.page})`);
      }
    }
  }
  return pairs;
}

describe('paper on the page', () => {
  test('印刷 prints the graph at 5 mm a grid unit on A4, with its formulas', async () => {
    const { context, page, errors } = await openPage();
    const path = await printToPdf(page, 'mnuPrint', 'print.pdf');
    assert.equal(pdfPages(path), 1);
    assert.match(execFileSync('pdfinfo', [path]).toString(), /Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/);
    const raster = rasterise(path, 1);
    // The lines at +-5 are 10 units apart and 10 units long: at least 40 mm of each.
    const minimum = Math.round(40 / 25.4 * kDpi);
    for (const direction of ['x', 'y']) {
      const lines = linesOf(raster, kFive, direction, minimum);
      assert.equal(lines.length, 2, `${direction}: ${lines}`);
      const unitMm = (lines[1] - lines[0]) / kDpi * 25.4 / 10;
      assert.ok(Math.abs(unitMm - 5) <= 0.1, `${direction}: a grid unit is ${unitMm} mm`);
    }
    const text = execFileSync('pdftotext', [path, '-']).toString().replace(/\s/g, '');
    assert.ok(text.includes('二次関数のグラフ'), text);
    assert.ok(text.includes('名前'), text);
    assert.ok((text.match(/y=/g) ?? []).length >= 1, text);
    assert.deepEqual(overlapping(wordBoxes(path)), []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('ワークシート prints 問題 and 解答, with no text overprinted', async () => {
    const { context, page, errors } = await openPage();
    const path = await printToPdf(page, 'mnuWorksheet', 'worksheet.pdf');
    assert.equal(pdfPages(path), 2);
    const first = execFileSync('pdftotext', ['-f', '1', '-l', '1', path, '-']).toString();
    const second = execFileSync('pdftotext', ['-f', '2', '-l', '2', path, '-']).toString();
    assert.ok(first.includes('問題') && !first.includes('解答'), first);
    assert.ok(second.includes('解答'), second);
    assert.ok(second.replace(/\s/g, '').includes('y='), second);
    assert.deepEqual(overlapping(wordBoxes(path)), []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('ワークシート of an empty list is refused with the desktop\'s box', async () => {
    const { context, page } = await openPage({ withUnit: false });
    await choose(page, 'mnuWorksheet');
    await page.locator('#msgBox[open]').waitFor();
    assert.equal(await page.locator('#msgText').textContent(), 'ワークシートにする式が、ありません。');
    assert.equal(await page.evaluate(() => window.printed), 0);
    await context.close();
  });

  test('画像として保存 offers SVG with the formulas, and PNG at 4x', async () => {
    const { context, page } = await openPage();
    const formulas = await page.locator('#lstShiki [role="option"]').count();
    await choose(page, 'mnuExportImage');
    const [svgDownload] = await Promise.all([page.waitForEvent('download'), page.click('#cmdExportsvg')]);
    assert.equal(svgDownload.suggestedFilename(), 'グラフ.svg');
    const svg = readFileSync(await svgDownload.path()).toString('utf8');
    const reading = await page.evaluate((text) => {
      const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
      return {
        error: doc.querySelector('parsererror')?.textContent ?? null,
        width: doc.documentElement.getAttribute('width'),
        viewBox: doc.documentElement.getAttribute('viewBox'),
        text: [...doc.querySelectorAll('text')].map((t) => t.textContent).join('').replace(/\s/g, ''),
      };
    }, svg);
    assert.equal(reading.error, null);
    assert.match(reading.width, /mm$/);
    assert.equal((reading.text.match(/y=/g) ?? []).length, formulas, reading.text);

    await choose(page, 'mnuExportImage');
    const [pngDownload] = await Promise.all([page.waitForEvent('download'), page.click('#cmdExportpng')]);
    assert.equal(pngDownload.suggestedFilename(), 'グラフ.png');
    const png = readFileSync(await pngDownload.path());
    assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
    const [, , viewWidth, viewHeight] = reading.viewBox.split(' ').map(Number);
    assert.equal(png.readUInt32BE(16), Math.ceil(viewWidth * 4));
    assert.equal(png.readUInt32BE(20), Math.ceil(viewHeight * 4));
    // A grid unit prints 5 mm: 4 x 3200 dots a metre, as the desktop's PNG states.
    const physical = png.indexOf('pHYs');
    assert.ok(physical > 0, 'the PNG states its resolution');
    assert.deepEqual([png.readUInt32BE(physical + 4), png.readUInt32BE(physical + 8), png[physical + 12]],
      [12800, 12800, 1]);
    await context.close();
  });
});
