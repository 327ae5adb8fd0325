// Paper on the page, read back from outside as on the desktop: the options dialog, the printed
// PDF through pdftoppm (the grid unit's length, the colours) and pdftotext (the pages and their
// text), the printed text's boxes as the browser lays them out (none overprinted), and the
// exported SVG and PNG.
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

// The page with the formulas of shipped unit `withUnit` (the first for true, none for false),
// and window.print counting its calls (a test prints the print container itself, through
// page.pdf).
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
  if (withUnit !== false) {
    await page.locator('#lstTangen [role="option"]').nth(withUnit === true ? 0 : withUnit).click();
    assert.ok((await page.locator('#lstShiki [role="option"]').count()) > 0);
  }
  return { context, page, errors };
}

// A press on grid point (gx, gy).
async function press(page, gx, gy) {
  const box = await page.locator('#pctCood').boundingBox();
  const scale = box.width / 323;
  await page.mouse.click(box.x + (1 + 160 + 16 * gx + 0.5) * scale, box.y + (1 + 160 - 16 * gy + 0.5) * scale);
}

async function choose(page, id) {
  await page.click('#mnuFile');
  await page.click(`#${id}`);
}

// Opens the options dialog of menu item `id`, on the screen again after a print.
async function openOptions(page, id) {
  await page.emulateMedia({ media: 'screen' });
  await choose(page, id);
  await page.locator('#frmPaperOptions[open]').waitFor();
}

// Answers the open options dialog with OK after setting `set`, {id: value}: a check box or
// radio button true or false, a list the index of its item, other controls their text.
async function answer(page, set = {}) {
  for (const [id, value] of Object.entries(set)) {
    const control = page.locator(`#${id}`);
    const type = await control.evaluate((element) => element.type);
    if (type === 'checkbox' || type === 'radio') await control.setChecked(value);
    else if (type === 'select-one') await control.selectOption({ index: value });
    else await control.fill(String(value));
  }
  await page.click('#cmdPaperOK');
}

// Prints through the menu item `id` with the options `set` and writes the print as a PDF;
// returns its path.
async function printToPdf(page, id, name, set = {}) {
  await page.evaluate(() => { window.printed = 0; });
  await openOptions(page, id);
  await answer(page, set);
  await page.waitForFunction(() => window.printed > 0);
  assert.equal(await page.evaluate(() => window.printed), 1, 'window.print was called once');
  await page.emulateMedia({ media: 'print' });
  const path = join(scratch, name);
  writeFileSync(path, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  return path;
}

// Exports through 画像として保存 with the options `set`; resolves to the download.
async function exportImage(page, set) {
  await openOptions(page, 'mnuExportImage');
  const [download] = await Promise.all([page.waitForEvent('download'), answer(page, set)]);
  return download;
}

function pdfPages(path) {
  return Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [path]).toString())[1]);
}

// Page `number` of the PDF as pixels at `dpi`: {width, height, pixels (RGB)}.
function rasterise(path, number, dpi = kDpi) {
  const ppm = execFileSync('pdftoppm',
    ['-r', String(dpi), '-f', String(number), '-l', String(number), path],
    { maxBuffer: 128 * 1024 * 1024 });
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 40).toString('latin1'));
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, pixels: ppm.subarray(header[0].length) };
}

// The grid unit on the first page of the PDF at `path`, in millimetres, across and down: a
// tenth of the distance between the lines at +-5, each at least 8 units long.
function gridUnits(path, unitMm) {
  const raster = rasterise(path, 1);
  const minimum = Math.round(8 * unitMm / 25.4 * kDpi);
  return ['x', 'y'].map((direction) => {
    const lines = linesOf(raster, kFive, direction, minimum);
    assert.equal(lines.length, 2, `${direction}: ${lines}`);
    return (lines[1] - lines[0]) / kDpi * 25.4 / 10;
  });
}

function pdfText(path, first = 1, last = 99) {
  return execFileSync('pdftotext', ['-f', String(first), '-l', String(last), path, '-']).toString();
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

// The boxes of the printed text on each sheet, in CSS pixels, as the browser lays it out: from
// the first character to the last that is not a space (the strip sets each character with
// its space after it), the font's em down.
function textBoxes(page) {
  return page.evaluate(() => {
    const boxes = [];
    const sheets = document.querySelectorAll('#paperPrint .paperSheet');
    sheets.forEach((sheet, index) => {
      for (const text of sheet.querySelectorAll('text')) {
        const last = text.textContent.trimEnd().length - 1;
        if (last < 0) continue;
        const first = text.getExtentOfChar(0);
        const end = text.getExtentOfChar(last);
        const m = text.getCTM();
        boxes.push({
          page: index + 1, text: text.textContent,
          left: m.a * first.x + m.e, right: m.a * (end.x + end.width) + m.e,
          top: m.d * first.y + m.f, bottom: m.d * (first.y + first.height) + m.f,
        });
      }
    });
    return boxes;
  });
}

// Pairs of boxes that overlap, as the desktop's layout test reads them: across by more than a
// touch, and down within the middle half of their heights, where the ink is (a fraction's
// numerator, bar and denominator are stacked closer than their whole line heights).
function overlapping(boxes) {
  const pairs = [];
  // A tenth of a point of contact is rounding, not overprint.
  const kTouch = 0.13;
  const core = (b) => [b.top + (b.bottom - b.top) / 4, b.bottom - (b.bottom - b.top) / 4];
  for (let i = 0; i < boxes.length; ++i) {
    for (let j = i + 1; j < boxes.length; ++j) {
      const [a, b] = [boxes[i], boxes[j]];
      const [aTop, aBottom] = core(a);
      const [bTop, bBottom] = core(b);
      if (a.page === b.page && a.left < b.right - kTouch && b.left < a.right - kTouch &&
          aTop < bBottom && bTop < aBottom) {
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
    for (const unitMm of gridUnits(path, 5)) {
      assert.ok(Math.abs(unitMm - 5) <= 0.1, `a grid unit is ${unitMm} mm`);
    }
    const text = execFileSync('pdftotext', [path, '-']).toString().replace(/\s/g, '');
    const unitTitle = await page.locator('#lstTangen [role="option"]').first().textContent();
    assert.ok(text.includes(unitTitle.replace(/\s/g, '')), `the unit's title in ${text}`);
    assert.ok(text.includes('名前'), text);
    assert.ok((text.match(/y=/g) ?? []).length >= 1, text);
    assert.deepEqual(overlapping(await textBoxes(page)), []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  // The first unit's short list fits on one sheet each; the last unit's longest formulas
  // (vertex form, fractions) are the most crowded. The units between show nothing more.
  test('ワークシート prints 問題 and 解答 for a short and a crowded unit, with no text overprinted', async (t) => {
    const { context, page } = await openPage({ withUnit: false });
    const units = await page.locator('#lstTangen [role="option"]').count();
    await context.close();
    assert.ok(units > 0);
    for (const unit of new Set([0, units - 1])) {
      await t.test(`unit ${unit + 1}`, async () => {
        const { context: unitContext, page: unitPage, errors } = await openPage({ withUnit: unit });
        const path = await printToPdf(unitPage, 'mnuWorksheet', `worksheet-${unit + 1}.pdf`);
        // A long list goes on onto a further page, for the questions and the answers alike.
        const pages = pdfPages(path);
        assert.ok(pages === 2 || pages === 4, `${pages} pages`);
        const first = execFileSync('pdftotext', ['-f', '1', '-l', '1', path, '-']).toString();
        const answers = String(pages / 2 + 1);
        const second = execFileSync('pdftotext', ['-f', answers, '-l', answers, path, '-']).toString();
        assert.ok(first.includes('問題') && !first.includes('解答'), first);
        assert.ok(second.includes('解答'), second);
        assert.ok(second.replace(/\s/g, '').includes('y='), second);
        assert.deepEqual(overlapping(await textBoxes(unitPage)), []);
        assert.deepEqual(errors, []);
        await unitContext.close();
      });
    }
  });

  test('a full list of 45 formulas prints and makes a worksheet with no text overprinted', async () => {
    const { context, page, errors } = await openPage({ withUnit: false });
    // Each by its vertex and a point of it, spread over the grid.
    await page.click('#lblChouten');
    for (let i = 0; i < 45; ++i) {
      const [vx, vy] = [(i % 9) - 4, (i % 7) - 3];
      const side = i % 2 === 0 ? 1 : -1;
      await press(page, vx, vy);
      await press(page, vx + 1 + (i % 3), vy + side * ((i % 4) + 1));
    }
    assert.equal(await page.locator('#lstShiki [role="option"]').count(), 45);
    const printed = await printToPdf(page, 'mnuPrint', 'full-print.pdf');
    assert.deepEqual(overlapping(await textBoxes(page)), []);
    const worksheet = await printToPdf(page, 'mnuWorksheet', 'full-worksheet.pdf');
    const pages = pdfPages(worksheet);
    assert.ok(pages >= 2 && pages % 2 === 0, `${pages} pages`);
    const answers = String(pages / 2 + 1);
    assert.ok(execFileSync('pdftotext', ['-f', answers, '-l', answers, worksheet, '-']).toString().includes('解答'));
    assert.deepEqual(overlapping(await textBoxes(page)), []);
    assert.ok(pdfPages(printed) >= 1);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('ワークシート of an empty list is refused with the desktop\'s box', async () => {
    const { context, page } = await openPage({ withUnit: false });
    await choose(page, 'mnuWorksheet');
    await page.locator('#msgBox[open]').waitFor();
    assert.equal(await page.locator('#frmPaperOptions').count(), 0, 'refused before it asks');
    assert.equal(await page.locator('#msgText').textContent(), 'ワークシートにする式が、ありません。');
    assert.equal(await page.evaluate(() => window.printed), 0);
    await context.close();
  });

  test('ワークシート with a title the page\'s fonts cannot draw is refused with the desktop\'s box', async () => {
    const { context, page } = await openPage();
    await openOptions(page, 'mnuWorksheet');
    await answer(page, { txtTitle: '小テスト\uF8FF' });
    await page.locator('#msgBox[open]').waitFor();
    assert.equal(await page.locator('#msgText').textContent(), '題に印刷できない文字があります: \uF8FF');
    assert.equal(await page.evaluate(() => window.printed), 0);
    await context.close();
  });

  test('画像として保存 gives SVG with the formulas, and PNG at the chosen scale', async () => {
    const { context, page } = await openPage();
    const formulas = await page.locator('#lstShiki [role="option"]').count();
    const svgDownload = await exportImage(page, { cboImageType: 1 });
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

    const pngDownload = await exportImage(page, { cboImageType: 0, spnScale: 2 });
    assert.equal(pngDownload.suggestedFilename(), 'グラフ.png');
    const png = readFileSync(await pngDownload.path());
    assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
    const [, , viewWidth, viewHeight] = reading.viewBox.split(' ').map(Number);
    assert.equal(png.readUInt32BE(16), Math.ceil(viewWidth * 2));
    assert.equal(png.readUInt32BE(20), Math.ceil(viewHeight * 2));
    // A grid unit prints 5 mm: 2 x 3200 dots a metre, as the desktop's PNG states.
    const physical = png.indexOf('pHYs');
    assert.ok(physical > 0, 'the PNG states its resolution');
    assert.deepEqual([png.readUInt32BE(physical + 4), png.readUInt32BE(physical + 8), png[physical + 12]],
      [6400, 6400, 1]);

    // Without the list the picture is the graph alone; the scale chosen last is offered again.
    await openOptions(page, 'mnuExportImage');
    assert.equal(await page.inputValue('#spnScale'), '2');
    const [bare] = await Promise.all([page.waitForEvent('download'), answer(page, { chkWithList: false, cboImageType: 1 })]);
    const bareText = await page.evaluate((text) => [...new DOMParser().parseFromString(text, 'image/svg+xml')
      .querySelectorAll('text')].map((t) => t.textContent).join(''), readFileSync(await bare.path()).toString('utf8'));
    assert.ok(!bareText.includes('y='), bareText);
    await context.close();
  });

  // Each control as "id label=value" in the dialog's order: the desktop's controls by their
  // names and texts, with the page's paper and image type.
  const kDialogs = [
    { id: 'mnuPrint', caption: '印刷', controls: [
      'cboPaper 用紙=A4（210×297 mm）', 'spnUnit 1目盛りの長さ=5.0 mm',
      'lblUnitLimit A4 縦の用紙に入るのは 9.0 mm までです。', 'chkWithList 式の一覧を付ける=on',
      'optColour カラー=on', 'optMono 白黒（線の種類と番号で区別）=off'] },
    { id: 'mnuWorksheet', caption: 'ワークシート', controls: [
      'txtTitle 題名=(unit)', 'cboPaper 用紙=A4（210×297 mm）', 'chkWithWorking 導出を付ける=off',
      'optColour カラー=on', 'optMono 白黒（線の種類と番号で区別）=off'] },
    { id: 'mnuExportImage', caption: '画像として保存', controls: [
      'cboImageType 形式=PNG 画像 (*.png)', 'spnScale 大きさ（PNG）=4 倍',
      'chkWithList 式の一覧を付ける=on', 'optColour カラー=on',
      'optMono 白黒（線の種類と番号で区別）=off'] },
  ];
  test('each paper command asks the desktop\'s options in a modal dialog, and キャンセル makes nothing', async (t) => {
    const { context, page, errors } = await openPage();
    const unitTitle = (await page.locator('#lstTangen [role="option"]').first().textContent()).trim();
    for (const row of kDialogs) {
      await t.test(row.id, async () => {
        await openOptions(page, row.id);
        const seen = await page.evaluate(() => {
          const dialog = document.getElementById('frmPaperOptions');
          const controls = [...dialog.querySelectorAll('input, select, p')].map((control) => {
            if (control.tagName === 'P') return `${control.id} ${control.textContent}`;
            const label = control.labels[0].textContent.trim();
            const suffix = document.getElementById(`${control.id}Suffix`)?.textContent ?? '';
            const value = control.type === 'checkbox' || control.type === 'radio'
              ? (control.checked ? 'on' : 'off')
              : control.tagName === 'SELECT' ? control.selectedOptions[0].textContent : control.value + suffix;
            return `${control.id} ${label}=${value}`;
          });
          return {
            modal: dialog.matches(':modal'),
            caption: document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
            focused: dialog.contains(document.activeElement),
            controls,
          };
        });
        assert.deepEqual(seen, {
          modal: true, caption: row.caption, focused: true,
          controls: row.controls.map((c) => c.replace('(unit)', unitTitle)),
        });
        await page.click('#cmdPaperCancel');
        await page.locator('#frmPaperOptions').waitFor({ state: 'detached' });
        assert.equal(await page.evaluate(() => window.printed), 0);
      });
    }
    // The paper sets the largest grid unit offered.
    await openOptions(page, 'mnuPrint');
    await page.fill('#spnUnit', '9');
    await page.selectOption('#cboPaper', { index: 1 });
    assert.deepEqual(
      await page.evaluate(() => [document.getElementById('spnUnit').max, document.getElementById('spnUnit').value,
        document.getElementById('lblUnitLimit').textContent]),
      ['7.5', '7.5', 'B5 縦の用紙に入るのは 7.5 mm までです。']);
    await page.keyboard.press('Escape');
    await page.locator('#frmPaperOptions').waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => window.printed), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the dialog is used by keyboard alone: Enter is OK, Escape cancels, the focus comes back', async () => {
    const { context, page } = await openPage();
    // The File menu's 印刷 from its title, by keys.
    const openPrint = async () => {
      await page.focus('#mnuFile');
      await page.keyboard.press('Enter');
      await page.focus('#mnuPrint');
      await page.keyboard.press('Enter');
      await page.locator('#frmPaperOptions[open]').waitFor();
    };
    await openPrint();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'spnUnit');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('7');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'chkWithList');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.printed === 1);
    assert.equal(await page.locator('#frmPaperOptions').count(), 0);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuFile');

    await openPrint();
    assert.equal(await page.inputValue('#spnUnit'), '7.0', 'the last choice is offered again');
    await page.keyboard.press('Escape');
    await page.locator('#frmPaperOptions').waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuFile');
    assert.equal(await page.evaluate(() => window.printed), 1, 'Escape prints nothing');
    await context.close();
  });

  const kPapers = [
    { name: 'B5', index: 1, unitMm: 7, size: /Page size:\s+51[56](\.\d+)? x 72[89](\.\d+)? pts/ },
    { name: 'A3', index: 2, unitMm: 10, size: /Page size:\s+84[12](\.\d+)? x 119[01](\.\d+)? pts \(A3\)/ },
  ];
  for (const paper of kPapers) {
    test(`印刷 on ${paper.name} at ${paper.unitMm} mm a grid unit`, async () => {
      const { context, page } = await openPage();
      const path = await printToPdf(page, 'mnuPrint', `print-${paper.name}.pdf`,
        { cboPaper: paper.index, spnUnit: paper.unitMm });
      assert.equal(pdfPages(path), 1);
      assert.match(execFileSync('pdfinfo', [path]).toString(), paper.size);
      for (const unitMm of gridUnits(path, paper.unitMm)) {
        assert.ok(Math.abs(unitMm - paper.unitMm) <= 0.1, `a grid unit is ${unitMm} mm`);
      }
      await context.close();
    });
  }

  test('白黒 prints and makes worksheets with no coloured pixel, カラー has them', async () => {
    const { context, page } = await openPage();
    const coloured = (path) => {
      const { pixels } = rasterise(path, 1, 100);
      let count = 0;
      for (let i = 0; i < pixels.length; i += 3) {
        const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
        if (Math.max(r, g, b) - Math.min(r, g, b) > 40) ++count;
      }
      return count;
    };
    assert.ok(coloured(await printToPdf(page, 'mnuPrint', 'colour.pdf')) > 1000);
    assert.equal(coloured(await printToPdf(page, 'mnuPrint', 'mono.pdf', { optMono: true })), 0);
    assert.equal(coloured(await printToPdf(page, 'mnuWorksheet', 'mono-worksheet.pdf', { optMono: true })), 0);
    await context.close();
  });

  test('ワークシート with its working and a typed title, which printing keeps', async () => {
    const { context, page } = await openPage();
    const plain = await printToPdf(page, 'mnuWorksheet', 'plain.pdf');
    assert.ok(!pdfText(plain).includes('よって'));
    const worked = await printToPdf(page, 'mnuWorksheet', 'worked.pdf',
      { txtTitle: '小テスト 第1回', chkWithWorking: true });
    assert.equal(pdfPages(worked), pdfPages(plain) + 1);
    const working = pdfText(worked, pdfPages(worked), pdfPages(worked));
    assert.ok(working.includes('解答') && working.includes('を通るので') && working.includes('よって'), working);
    assert.ok(pdfText(worked, 1, 1).includes('小テスト 第1回'));
    const printed = await printToPdf(page, 'mnuPrint', 'titled.pdf');
    assert.ok(pdfText(printed).includes('小テスト 第1回'), 'the printed page carries the typed title');
    await openOptions(page, 'mnuWorksheet');
    assert.equal(await page.inputValue('#txtTitle'), '小テスト 第1回');
    assert.equal(await page.isChecked('#chkWithWorking'), true);
    await context.close();
  });
});
