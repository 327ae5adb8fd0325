// The page in headless Chromium, used as a pupil uses it: by mouse and by touch, at a
// Chromebook's and a tablet's size. It checks what the page shows: the controls by their
// names, the list texts, the canvas pixels in each formula's colour, units, delete, toggle and
// the boxes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { site, startSiteServer } from './site_server.mjs';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const browserPath = process.env.KAZNEL_CHROMIUM ?? '/usr/lib/chromium/chromium';
// The desktop build's tool that draws the desktop's grid picture (tools/grid_reference.cpp).
const gridReference = resolve(process.env.KAZNEL_GRID_REFERENCE ?? join(here, '../../build/grid_reference'));

const kChromebook = { width: 1366, height: 768 };
const kTablet = { width: 1180, height: 820 };
// Grid colours: the axes light red, the lines at +-5 navy, the others light grey.
const kAxis = [255, 0, 0];
const kFive = [0, 0, 128];
const kOther = [192, 192, 192];
const kWhite = [255, 255, 255];
// The colour of list index 0.
const kFirstFormula = [0, 0, 0];

const kControls = [
  'pctCood', 'pctShiki', 'pctColor', 'lstShiki', 'lstTangen', 'optZeniki', 'optChuou', 'optHanbun',
  'optChouten', 'lblZeniki', 'lblChuou', 'lblHanbun', 'lblChouten', 'cmdAllClear', 'cmdDelete',
  'cmdHelp', 'cmdLoad', 'cmdEnd', 'cmdSave', 'cmdDispAll', 'cmdSenClear', 'lblNline', 'lblCood',
  'lblFileName', 'imgFish', 'imgAllClear', 'imgHelp', 'imgEnd', 'imgDispAll', 'imgSenClear',
  'mnuFile', 'mnuRead', 'mnuSave', 'mnuEnd', 'mnuEdit', 'mnuDelete', 'mnuAllDelete', 'mnuDisplay',
  'mnuGraphDisplay', 'mnuErace', 'mnuHelp', 'mnuUsage', 'mnuAbout',
];

let server;
let address;
let browser;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no site in ${site}: build it first`);
  ({ server, address } = await startSiteServer());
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
  const context = await browser.newContext({ viewport: kChromebook, ...options });
  const page = await context.newPage();
  const requested = [];
  page.on('request', (request) => requested.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
  return { context, page, errors, requested };
}

// The colour at design pixel (x, y) of the grid's drawing area.
function pixelAt(page, x, y) {
  return page.evaluate(([px, py]) => {
    const canvas = document.getElementById('pctCood');
    const scale = canvas.width / canvas.clientWidth;
    const data = canvas.getContext('2d')
      .getImageData(Math.floor(px * scale * canvas.clientWidth / 321),
                    Math.floor(py * scale * canvas.clientWidth / 321), 1, 1).data;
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

// The page position of grid point (gx, gy).
async function gridPoint(page, gx, gy) {
  const box = await page.locator('#pctCood').boundingBox();
  const scale = box.width / 323;
  return { x: box.x + (1 + 160 + 16 * gx + 0.5) * scale, y: box.y + (1 + 160 - 16 * gy + 0.5) * scale };
}

async function press(page, gx, gy) {
  const at = await gridPoint(page, gx, gy);
  await page.mouse.click(at.x, at.y);
}

function listTexts(page, id = 'lstShiki') {
  return page.locator(`#${id} [role="option"]`).allTextContents();
}

// Answers the open box with the button whose caption starts with `caption`.
async function answer(page, caption) {
  const box = page.locator('#msgBox[open]');
  await box.waitFor();
  await box.locator('button', { hasText: caption }).click();
}

// y = x^2 / 4 through (2, 1) passes (2.5, 1.5625), design pixel (200, 135), away from every
// grid line.
const kOnCurve = [200, 135];

describe('the page', () => {
  test('loads from its own site only and shows every control by its name', async () => {
    const { context, page, errors, requested } = await openPage();
    for (const id of kControls) assert.equal(await page.locator(`#${id}`).count(), 1, id);
    assert.deepEqual(await pixelAt(page, 160, 40), kAxis);
    assert.deepEqual(await pixelAt(page, 40, 160), kAxis);
    assert.deepEqual(await pixelAt(page, 80, 8), kFive);
    assert.deepEqual(await pixelAt(page, 16, 100), kOther);
    assert.deepEqual(await pixelAt(page, 8, 8), kWhite);
    assert.equal((await listTexts(page, 'lstTangen')).length > 0, true, 'the shipped units');
    assert.deepEqual(await listTexts(page), []);
    assert.deepEqual(errors, []);
    assert.ok(requested.every((url) => url.startsWith(address)), requested.join('\n'));
    await context.close();
  });

  for (const [name, viewport] of [['Chromebook', kChromebook], ['tablet', kTablet]]) {
    test(`fills a ${name}'s screen with a square grid drawn at the device's pixels`, async () => {
      const { context, page } = await openPage({ viewport, deviceScaleFactor: 2 });
      const grid = await page.locator('#pctCood').boundingBox();
      const form = await page.locator('#frmKaku').boundingBox();
      assert.ok(Math.abs(grid.width - grid.height) < 1);
      assert.ok(form.width > viewport.width - 2 || form.y + form.height > viewport.height - 40);
      const canvasWidth = await page.evaluate(() => document.getElementById('pctCood').width);
      assert.ok(Math.abs(canvasWidth - 2 * (grid.width - 2 * grid.width / 323)) <= 2,
                `${canvasWidth} device pixels for ${grid.width} CSS pixels`);
      await context.close();
    });
  }

  test('the window stands whole, with its empty grid, before the module has loaded', async () => {
    const context = await browser.newContext({ viewport: kChromebook });
    const page = await context.newPage();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/kaznel.wasm', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(address);
    await page.waitForFunction(() => performance.getEntriesByName('kaznel-first-frame').length > 0);
    const box = await page.locator('#pctCoodFirst').boundingBox();
    assert.deepEqual(box, await page.locator('#pctCood').boundingBox());
    assert.equal(await page.locator('#pctCoodFirst text').count(), 7, 'the axis labels');
    // On screen: the y axis, the line x = 5 and an empty square, at design pixel centres.
    const at = ([x, y]) => [(1 + x + 0.5) * box.width / 323, (1 + y + 0.5) * box.height / 323];
    const shot = await page.screenshot({ clip: box });
    const [axis, five, empty] = await page.evaluate(async ([png, points]) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)]);
    }, [shot.toString('base64'), [at([160, 40]), at([240, 100]), at([8, 8])]]);
    assert.deepEqual(axis, kAxis);
    assert.deepEqual(five, kFive);
    assert.deepEqual(empty, kWhite);
    release();
    await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
    assert.equal(await page.locator('#pctCoodFirst').count(), 0);
    assert.deepEqual(await page.locator('#pctCood').boundingBox(), box, 'the grid did not move');
    assert.deepEqual(await pixelAt(page, 160, 40), kAxis);
    await context.close();
  });

  test('a click in mode 全域 adds the formula and draws its curve', async () => {
    const { context, page } = await openPage();
    const at = await gridPoint(page, 2, 1);
    await page.mouse.move(at.x, at.y);
    assert.equal(await page.locator('#lblCood').textContent(), '( 2, 1)');
    await page.mouse.down();
    await page.mouse.up();
    assert.deepEqual(await listTexts(page), ['y=1/4x^2']);
    assert.equal(await page.locator('#lblNline').textContent(), ' 1');
    assert.equal(await colourNear(page, ...kOnCurve, kFirstFormula), true);
    await context.close();
  });

  test('a finger shows the point it moves over and presses where it lifts', async () => {
    const { context, page } = await openPage({ viewport: kTablet, hasTouch: true });
    const touch = await context.newCDPSession(page);
    const from = await gridPoint(page, -1, -1);
    const to = await gridPoint(page, 2, 1);
    const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(to) });
    assert.equal(await page.locator('#lblCood').textContent(), '( 2, 1)');
    assert.deepEqual(await listTexts(page), [], 'nothing pressed while the finger is down');
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.deepEqual(await listTexts(page), ['y=1/4x^2']);
    await page.touchscreen.tap(...Object.values(await gridPoint(page, -2, 2)));
    assert.deepEqual(await listTexts(page), ['y=1/4x^2', 'y=1/2x^2']);
    await context.close();
  });

  test('終了 asks about unsaved formulas; いいえ returns the page to its start', async () => {
    const { context, page } = await openPage();
    await press(page, 2, 1);
    await page.click('#cmdEnd');
    await answer(page, 'キャンセル');
    assert.deepEqual(await listTexts(page), ['y=1/4x^2']);
    await page.click('#imgEnd');
    await Promise.all([page.waitForEvent('load'), answer(page, 'いいえ')]);
    await page.waitForSelector('html[data-ready="true"]');
    assert.deepEqual(await listTexts(page), []);
    await context.close();
  });

  test('at a scale of 1 the grid is the desktop\'s, pixel for pixel but the axis labels', { skip: !existsSync(gridReference) && 'no desktop build' }, async () => {
    const folder = mkdtempSync(join(tmpdir(), 'kaznel-grid-'));
    const desktopFile = join(folder, 'desktop.ppm');
    const withoutTextFile = join(folder, 'without-text.ppm');
    execFileSync(gridReference, [desktopFile, withoutTextFile], { stdio: 'ignore' });
    const readPpm = (file) => {
      const bytes = readFileSync(file);
      const header = bytes.toString('latin1', 0, 20).match(/^P6\n(\d+) (\d+)\n255\n/);
      return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
    };
    const desktop = readPpm(desktopFile);
    const withoutText = readPpm(withoutTextFile);
    // The window's design size: one CSS pixel a design pixel.
    const { context, page } = await openPage({ viewport: { width: 632, height: 440 } });
    await press(page, 2, 1);
    await page.click('#lblChuou');
    await press(page, 1, 1);
    await press(page, -2, 0);
    await press(page, 3, 0);
    await page.click('#cmdDispAll');
    const canvas = await page.evaluate(() => {
      const grid = document.getElementById('pctCood');
      const data = grid.getContext('2d').getImageData(0, 0, grid.width, grid.height).data;
      return { width: grid.width, height: grid.height, rgba: Array.from(data) };
    });
    await context.close();
    assert.deepEqual([canvas.width, canvas.height], [desktop.width, desktop.height]);
    // The labels' pixels on the desktop, widened by 6 pixels: the page's fonts draw there.
    const { width, height } = desktop;
    const label = new Uint8Array(width * height);
    for (let i = 0; i < width * height; ++i) {
      if (desktop.rgb.subarray(3 * i, 3 * i + 3).join() === withoutText.rgb.subarray(3 * i, 3 * i + 3).join()) continue;
      const x = i % width;
      const y = Math.floor(i / width);
      for (let dy = -6; dy <= 6; ++dy) {
        for (let dx = -6; dx <= 6; ++dx) {
          if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height) label[(y + dy) * width + x + dx] = 1;
        }
      }
    }
    const differing = [];
    for (let i = 0; i < width * height; ++i) {
      if (label[i]) continue;
      const page = canvas.rgba.slice(4 * i, 4 * i + 3).join();
      const expected = desktop.rgb.subarray(3 * i, 3 * i + 3).join();
      if (page !== expected) differing.push(`(${i % width}, ${Math.floor(i / width)}) ${page} != ${expected}`);
    }
    assert.deepEqual(differing.slice(0, 10), []);
  });

  test('formulas of a tab that was closed unsaved are offered at the next visit', async () => {
    const { context, page } = await openPage();
    await press(page, 2, 1);
    await press(page, 1, 2);
    await page.close();
    const next = await context.newPage();
    await next.goto(address);
    await next.locator('#msgBox[open]').waitFor();
    assert.equal(await next.locator('#msgText').textContent(),
                 '前回保存されなかった式があります。復元しますか');
    await answer(next, 'はい');
    await next.waitForSelector('html[data-ready="true"]');
    assert.deepEqual(await listTexts(next), ['y=1/4x^2', 'y=2x^2']);
    await next.close();
    // The restored list was still unsaved when its tab closed; refused, it is gone for good.
    const third = await context.newPage();
    await third.goto(address);
    await answer(third, 'いいえ');
    const fourth = await context.newPage();
    await fourth.goto(address);
    await fourth.waitForSelector('html[data-ready="true"]');
    assert.equal(await fourth.locator('#msgBox[open]').count(), 0);
    assert.deepEqual(await listTexts(fourth), []);
    await context.close();
  });

  test('保存 downloads the bytes the desktop writes, and 読込 reads them back', async () => {
    const { context, page } = await openPage({ acceptDownloads: true });
    await press(page, 2, 1);
    await page.click('#cmdSave');
    await page.fill('#txtFileName', 'lesson');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdOK')]);
    assert.equal(download.suggestedFilename(), 'lesson.usd');
    const saved = readFileSync(await download.path());
    assert.equal(saved.toString('latin1'), 'y=1/4x^2\r\n 0, 0\r\n 2, 1\r\n-99, 99\r\n');
    assert.equal(await page.locator('#lblFileName').textContent(), 'lesson.usd');
    await page.click('#cmdAllClear');
    await answer(page, 'はい');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#cmdLoad')]);
    await chooser.setFiles({ name: 'back.usd', mimeType: 'application/octet-stream', buffer: saved });
    await page.waitForFunction(() => document.querySelectorAll('#lstShiki [role="option"]').length === 1);
    assert.deepEqual(await listTexts(page), ['y=1/4x^2']);
    assert.equal(await page.locator('#lblFileName').textContent(), 'back.usd');
    await context.close();
  });

  // The save name follows the desktop's rule: trimmed, .usd added to another type, and a name
  // the rule changes is asked about first (No goes back to the dialog).
  test('保存 names: the shared rule, with a question for a changed name', async () => {
    const { context, page } = await openPage({ acceptDownloads: true });
    await press(page, 2, 1);
    await page.click('#cmdSave');
    await page.fill('#txtFileName', '  b.txt ');
    let [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdOK')]);
    assert.equal(download.suggestedFilename(), 'b.txt.usd');
    await page.click('#cmdSave');
    await page.fill('#txtFileName', '../evil');
    await page.click('#cmdOK');
    const box = page.locator('#msgBox[open]');
    await box.waitFor();
    assert.match(await box.textContent(), /「_evil\.usd」の名前にします/);
    await answer(page, 'いいえ');
    await page.locator('#frmSave[open]').waitFor();
    await page.fill('#txtFileName', '../evil');
    await page.click('#cmdOK');
    [download] = await Promise.all([page.waitForEvent('download'), answer(page, 'はい')]);
    assert.equal(download.suggestedFilename(), '_evil.usd');
    assert.equal(await page.locator('#lblFileName').textContent(), '_evil.usd');
    await context.close();
  });

  // A school's unit of two formulas (units/), served beside the shipped material; its index
  // is Shift-JIS, so its title is plain ASCII here.
  async function withPracticeUnit(page) {
    const unit = 'y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n' +
      'y=2(x+3)^2-4\r\n-3,-4\r\n-2,-2\r\n-99, 99\r\n';
    await page.route('**/units/index.ind', (route) => route.fulfill({ body: '"Practice",p1\r\n' }));
    await page.route('**/units/p1.dat', (route) => route.fulfill({ body: unit }));
  }

  test('practice on a unit: feedback, the working, the summary and the results file', async () => {
    const context = await browser.newContext({ viewport: kChromebook, acceptDownloads: true });
    const page = await context.newPage();
    await withPracticeUnit(page);
    await page.goto(address);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
    await page.locator('#lstTangen [role="option"]').last().click();
    const list = await listTexts(page);
    assert.deepEqual(list, ['y=x^2', 'y=2(x+3)^2-4']);

    await page.click('#mnuPracticeMenu');
    await page.click('#mnuPractice');
    await page.fill('#txtPupilName', '花子');
    await page.click('#cmdPupilOK');
    // The name box's close event, which starts the practice, comes after the click.
    const feedback = page.locator('#lblFeedback');
    await feedback.waitFor({ state: 'visible' });
    assert.equal(await feedback.getAttribute('role'), 'status');
    assert.match(await feedback.textContent(), /^問題 1\/2/);
    assert.ok(await page.locator('#pctDerivation').isVisible());
    // Below the designed area, which ends with the grid.
    const grid = await page.locator('#pctCood').boundingBox();
    assert.ok((await feedback.boundingBox()).y >= grid.y + grid.height);
    assert.ok(!(await page.locator('#lstShiki').isVisible()), 'the list would give the answers');

    await press(page, 1, 2);
    assert.match(await feedback.textContent(), /^(?!正解).+/);
    await press(page, 2, 4);
    assert.equal(await feedback.textContent(), '正解');
    assert.match(await page.locator('#txtDerivation').textContent(), /a=1\n/);

    await page.click('#cmdPracticeNext');
    assert.ok(await page.locator('#optChouten').isChecked());
    await press(page, -3, -4);
    await press(page, -2, -6);  // on the mirrored curve
    assert.match(await feedback.textContent(), /^(?!正解).+/);
    await page.click('#cmdPracticeAnswer');
    assert.equal(await feedback.textContent(), '答え y=2(x+3)^2-4');
    assert.match(await page.locator('#txtDerivation').textContent(), /a=2\n/);

    await page.click('#cmdPracticeNext');
    assert.match(await page.locator('#msgText').textContent(), /正解数 1\/問題数 2/);
    const [download] = await Promise.all([page.waitForEvent('download'), answer(page, 'はい')]);
    // The page reads the machine's clock: the date is only a date.
    assert.match(download.suggestedFilename(), /^練習結果_\d+_花子_\d{8}\.csv$/);
    const csv = readFileSync(await download.path()).toString('utf8');
    assert.ok(csv.startsWith('\uFEFF名前,単元,日時,番号,問題,答えた式,正誤,回数,秒\r\n'), csv);
    const when = 'Practice,\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d';
    assert.match(csv, new RegExp(`花子,${when},1,y=x\\^2,y=x\\^2,正,2,\\d+\\r\\n`));
    assert.match(csv, new RegExp(`花子,${when},2,y=2\\(x\\+3\\)\\^2-4,[^,]*,誤,1,\\d+\\r\\n`));

    assert.ok(!(await feedback.isVisible()));
    assert.ok(!(await page.locator('#pctDerivation').isVisible()));
    assert.deepEqual(await listTexts(page), list);
    assert.equal(await page.locator('#lstShiki').getAttribute('aria-disabled'), 'false');
    assert.ok(await page.locator('#lstShiki').isVisible());
    await context.close();
  });

  test('表示 → 導出 shows the working of the selected formula, kept for the next visit', async () => {
    const { context, page } = await openPage();
    await press(page, 2, 1);
    await page.click('#mnuDisplay');
    await page.click('#mnuDerivation');
    assert.equal(await page.locator('#mnuDerivation').getAttribute('aria-checked'), 'true');
    assert.ok(await page.locator('#pctDerivation').isVisible());
    const text = await page.locator('#txtDerivation').textContent();
    assert.match(text, /a=1\/4\n/);
    assert.match(text, /yの変域 y≧0\n/);
    // The panel's canvas holds ink below the window's designed area.
    const ink = await page.evaluate(() => {
      const canvas = document.getElementById('pctDerivation');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let dark = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] < 128) ++dark;
      return dark;
    });
    assert.ok(ink > 50, `ink ${ink}`);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await answer(page, 'いいえ');  // the unsaved formula of the first visit
    assert.ok(await page.locator('#pctDerivation').isVisible());
    await page.click('#mnuDisplay');
    await page.click('#mnuDerivation');
    assert.ok(!(await page.locator('#pctDerivation').isVisible()));
    await context.close();
  });

  test('help and version windows open from the menu', async () => {
    const { context, page } = await openPage();
    await page.click('#cmdHelp');
    assert.ok((await page.locator('#txtHelp').textContent()).length > 20);
    await page.click('#cmdReturn');
    await page.click('#mnuHelp');
    await page.click('#mnuAbout');
    assert.equal(await page.locator('#lblVersion').textContent(), 'Version 1.50 04/03/01');
    await context.close();
  });

  test('help stays open beside the grid while an input goes on', async () => {
    const { context, page } = await openPage();
    await page.click('#optChuou');
    await press(page, 2, 2);
    assert.ok(await page.locator('#cmdSave').isDisabled(), 'an input of three presses is under way');
    assert.ok(await page.locator('#cmdHelp').isEnabled());
    await page.click('#cmdHelp');
    const help = await page.locator('#frmHelp').boundingBox();
    const grid = await page.locator('#pctCood').boundingBox();
    assert.ok(help.x + help.width <= grid.x, 'the help window leaves the grid free');
    await press(page, 1, 0);
    await press(page, 5, 0);
    assert.equal((await listTexts(page)).length, 1, 'the input ended with help open');
    await page.locator('#txtHelp').focus();
    await page.keyboard.press('Escape');
    assert.ok(!(await page.locator('#frmHelp').isVisible()));
    await context.close();
  });
});

// The whole grid canvas: its size, device pixels per design pixel and its RGBA bytes (handed
// over as base64: a plain array of millions of numbers takes the page seconds).
async function gridImage(page) {
  const image = await page.evaluate(() => {
    const grid = document.getElementById('pctCood');
    const data = grid.getContext('2d').getImageData(0, 0, grid.width, grid.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    }
    return { width: grid.width, ratio: grid.width / 321, rgba: btoa(text) };
  });
  return { ...image, rgba: Buffer.from(image.rgba, 'base64') };
}

// The RGB of the device pixel that shows design position (x, y), whose block is centred on it.
function rgbAt(image, x, y) {
  const i = 4 * (Math.floor((y + 0.5) * image.ratio) * image.width + Math.floor((x + 0.5) * image.ratio));
  return [...image.rgba.subarray(i, i + 3)];
}

describe('the grid above a scale of 1', () => {
  test('curves are smooth and wide, continuations dotted, hidden curves gone as on pixels', async () => {
    const { context, page } = await openPage({ viewport: kTablet, deviceScaleFactor: 2 });
    const blank = await gridImage(page);
    assert.ok(blank.ratio > 3, `${blank.ratio} device pixels a design pixel`);
    await press(page, 2, 1);
    await page.click('#lblHanbun');
    await press(page, 2, 2);
    await press(page, 2, 9);
    await press(page, 7, 0);
    assert.deepEqual(await listTexts(page), ['y=1/4x^2', 'y=1/2x^2 (x≧2)']);
    const drawn = await gridImage(page);

    // y = x^2 / 4 crosses the device column through x = 2.5 with slope 1.25, between the grid
    // lines at y = 1 and y = 2: its ink down that column, times the cosine of its slope, is
    // its width across.
    const column = [];
    for (let y = Math.ceil(130 * drawn.ratio); y < 141 * drawn.ratio; ++y) {
      const i = 4 * (y * drawn.width + Math.floor(200.5 * drawn.ratio));
      const [r, g, b] = drawn.rgba.subarray(i, i + 3);
      assert.ok(r === g && g === b, `grey on the first formula's black, not (${r}, ${g}, ${b})`);
      column.push(1 - r / 255);
    }
    const width = column.reduce((sum, ink) => sum + ink, 0) * Math.cos(Math.atan(1.25));
    assert.ok(width >= 3, `${width.toFixed(2)} device pixels wide`);
    assert.ok(Math.max(...column) > 0.95, 'a solid middle');
    assert.ok(column.filter((ink) => ink > 0.05 && ink < 0.95).length >= 2, 'anti-aliased edges');

    // Along y = x^2 / 2: a dotted continuation left of the bound x = 2, the curve solid right
    // of it. Ink is the second formula's navy; the grid lines crossed are grey or red.
    const inkRuns = (from, to, image = drawn) => {
      let runs = 0;
      let inInk = false;
      for (let x = from; x <= to; x += 0.005) {
        const [r, , b] = rgbAt(image, 160 + 16 * x, 160 - 16 * (x * x / 2));
        const ink = b - r > 60;
        if (ink && !inInk) ++runs;
        inInk = ink;
      }
      return runs;
    };
    assert.ok(inkRuns(-3, 1.6) >= 10, `${inkRuns(-3, 1.6)} dots`);
    assert.equal(inkRuns(2.2, 4.2), 1, 'the curve itself is one line');

    // Hidden, the solid curves go; the bounded one's end marker and dotted continuation stay,
    // drawn with the copy pen, exactly as the pixels at a scale of 1 keep them. Shown, they
    // return.
    const rows = page.locator('#lstShiki [role="option"]');
    await rows.nth(0).click();
    await rows.nth(1).click();
    const hidden = await gridImage(page);
    const [cx, cy] = [200, 160 - 16 * (2.5 * 2.5 / 4)];
    assert.deepEqual(rgbAt(hidden, cx, cy), rgbAt(blank, cx, cy), 'the first curve is gone');
    assert.ok(inkRuns(-3, 1.6, hidden) >= 10, 'the dotted continuation stays');
    await rows.nth(0).click();
    await rows.nth(1).click();
    assert.ok((await gridImage(page)).rgba.equals(drawn.rgba), 'the same picture again');
    await context.close();
  });

  test('the input under way shows its dotted parabola, marker and vertex ring smooth', async () => {
    const { context, page } = await openPage({ viewport: kTablet, deviceScaleFactor: 2 });
    const blank = await gridImage(page);
    await page.click('#lblChuou');
    await press(page, 1, 1);
    await press(page, -2, 4);
    // The marker at the bound (-2, 4) is a disc in the colour of the formula to come (black).
    const image = await gridImage(page);
    assert.deepEqual(rgbAt(image, 160 - 32 + 1, 160 - 64 + 0.5), [0, 0, 0]);
    assert.deepEqual(rgbAt(blank, 160 - 32 + 1, 160 - 64 + 0.5), [255, 255, 255]);
    await page.click('#cmdDelete');  // gives the input up
    await page.click('#lblChouten');
    await press(page, 3, 3);
    // A ring of radius 4 around the vertex (3, 3): ink on it, the grid's white inside.
    const ring = await gridImage(page);
    const [cx, cy] = [160 + 48, 160 - 48];
    assert.notDeepEqual(rgbAt(ring, cx + 4, cy + 0.5), rgbAt(blank, cx + 4, cy + 0.5));
    assert.deepEqual(rgbAt(ring, cx + 2, cy - 2), rgbAt(blank, cx + 2, cy - 2));
    await context.close();
  });

  test('at a scale of 1 the grid stays the raster: curves one pixel wide, unblended', async () => {
    const { context, page } = await openPage({ viewport: { width: 632, height: 440 } });
    await press(page, 2, 1);
    const image = await gridImage(page);
    assert.equal(image.width, 321);
    // The column through x = 2.5 between the lines at y = 1 and y = 2 (see above).
    const column = [];
    for (let y = 130; y < 141; ++y) column.push(rgbAt(image, 200, y).join());
    assert.ok(column.every((c) => c === kWhite.join() || c === kFirstFormula.join()), column.join(' '));
    const ink = column.filter((c) => c === kFirstFormula.join()).length;
    assert.ok(ink >= 1 && ink <= 2, `${ink} pixels`);
    await context.close();
  });
});

const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const expanded = (page) => page.evaluate(
  () => [...document.querySelectorAll('.menu > button[aria-expanded="true"]')].map((t) => t.id));

describe('the menus, written from the program\'s menu table', () => {
  test('the bar holds the desktop\'s menus in its order, 終了 last, the page\'s own texts none', async () => {
    const { context, page } = await openPage();
    const items = await page.evaluate(() => [...document.querySelectorAll('#menus [role="menu"]')]
      .map((menu) => [...menu.children].map((item) => item.id || item.tagName)));
    assert.deepEqual(items, [
      ['mnuRead', 'mnuSave', 'HR', 'mnuExportImage', 'mnuPrint', 'mnuWorksheet', 'mnuSpace', 'mnuEnd'],
      ['mnuDelete', 'mnuAllDelete'],
      ['mnuGraphDisplay', 'mnuErace', 'mnuDerivation'],
      ['mnuUsage', 'mnuAbout'],
      ['mnuPractice', 'mnuPracticeReading', 'mnuPracticeShuffle', 'HR', 'mnuPracticeEnd'],
    ]);
    assert.equal(await page.locator('#mnuFile').innerHTML(), 'ﾌｧｲﾙ(<u>F</u>)');
    assert.equal(await page.locator('#mnuSave').getAttribute('aria-keyshortcuts'), 'Control+S');
    for (const id of ['mnuDerivation', 'mnuPracticeShuffle']) {
      assert.equal(await page.locator(`#${id}`).getAttribute('role'), 'menuitemcheckbox', id);
      assert.equal(await page.locator(`#${id}`).getAttribute('aria-checked'), 'false', id);
    }
    // The captions and the label of two spaces, as the desktop shows them.
    assert.equal(await page.locator('#lblHanbun').textContent(), '変域(x≧a  x≦a)');
    assert.equal(await page.locator('#cmdEnd').textContent(), '終 了');
    assert.equal(await page.locator('#hsbTangen').getAttribute('max'), '2815');
    const template = readFileSync(join(here, '../index.html'), 'utf8');
    for (const text of ['読み込み', '全削除', '変域', '終 了', '答えを見る', 'ﾓｰﾄﾞ']) {
      assert.ok(!template.includes(text), `index.html writes ${text} itself`);
    }
    await context.close();
  });

  test('Alt+F opens ﾌｧｲﾙ, ↓ moves, Enter runs 保存; its box closes with the focus back', async () => {
    const { context, page } = await openPage();
    await press(page, 2, 1);
    await page.focus('#cmdDispAll');
    await page.keyboard.press('Alt+f');
    assert.deepEqual(await expanded(page), ['mnuFile']);
    assert.equal(await focused(page), 'mnuRead');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'mnuSave');
    await page.keyboard.press('Enter');
    await page.locator('#frmSave[open]').waitFor();
    assert.deepEqual(await expanded(page), []);
    await page.keyboard.press('Escape');
    await page.locator('#frmSave:not([open])').waitFor({ state: 'attached' });
    assert.equal(await focused(page), 'cmdDispAll');
    await context.close();
  });

  test('arrows go round and across the menus; Escape closes with the focus back', async () => {
    const { context, page } = await openPage();
    await page.focus('#lstShiki');
    await page.keyboard.press('Alt+e');
    assert.equal(await focused(page), 'mnuDelete');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focused(page), 'mnuAllDelete', '↑ from the first item goes to the last');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await expanded(page), ['mnuDisplay']);
    assert.equal(await focused(page), 'mnuGraphDisplay');
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await expanded(page), ['mnuPracticeMenu'], '← from the first menu goes to the last');
    await page.keyboard.press('Escape');
    assert.deepEqual(await expanded(page), []);
    assert.equal(await focused(page), 'lstShiki');
    await context.close();
  });

  test('導出 by keys shows its check mark; the focus stays on the grid', async () => {
    const { context, page } = await openPage();
    await page.focus('#pctCood');
    await page.keyboard.press('Alt+v');
    await page.keyboard.press('End');
    assert.equal(await focused(page), 'mnuDerivation');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#mnuDerivation').getAttribute('aria-checked'), 'true');
    assert.ok(await page.locator('#pctDerivation').isVisible());
    assert.equal(await focused(page), 'pctCood');
    const mark = () => page.locator('#mnuDerivation')
      .evaluate((item) => getComputedStyle(item, '::before').content);
    assert.match(await mark(), /✓/, 'the check shows');
    // The item's letter runs it too.
    await page.keyboard.press('Alt+v');
    await page.keyboard.press('w');
    assert.equal(await page.locator('#mnuDerivation').getAttribute('aria-checked'), 'false');
    assert.doesNotMatch(await mark(), /✓/);
    await context.close();
  });

  test('F1 opens help and Ctrl+S 保存 from anywhere; the browser keeps its zoom keys', async () => {
    const { context, page } = await openPage();
    await press(page, 2, 1);
    await page.focus('#lstShiki');
    await page.keyboard.press('F1');
    await page.locator('#frmHelp[open]').waitFor();
    await page.focus('#txtHelp');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#frmHelp[open]').count(), 0);
    assert.equal(await focused(page), 'lstShiki');
    await page.keyboard.press('Control+s');
    await page.locator('#frmSave[open]').waitFor();
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), 'lstShiki');
    const zoomKept = await page.evaluate(() => {
      const event = new KeyboardEvent('keydown', { key: '0', ctrlKey: true, cancelable: true });
      document.getElementById('pctCood').dispatchEvent(event);
      return !event.defaultPrevented;
    });
    assert.ok(zoomKept);
    await context.close();
  });

  test('a menu command by the mouse and its window give the focus back, never to the body', async () => {
    const { context, page } = await openPage();
    await page.focus('#cmdSenClear');
    await page.click('#mnuHelp');
    await page.click('#mnuAbout');
    await page.locator('#frmAbout[open]').waitFor();
    await page.click('#Command1');
    assert.equal(await focused(page), 'cmdSenClear');
    await page.click('#mnuDisplay');
    await page.click('#mnuGraphDisplay');
    assert.equal(await focused(page), 'cmdSenClear');
    await context.close();
  });
});
