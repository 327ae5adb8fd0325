// The page without a mouse and without sight, in headless Chromium: the keyboard cursor over
// the canvas, the Tab order with its focus ring, and what Chromium's own accessibility tree
// gives a screen reader (roles, names, the live region). The grid's keys in every mode are
// scenarios (tests/scenarios/keys.json).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { site, startSiteServer } from './site_server.mjs';
import { chromium } from 'playwright-core';

const browserPath = process.env.KAZNEL_CHROMIUM ?? '/usr/lib/chromium/chromium';
// The keyboard cursor's colour.
const kCursor = [230, 80, 0];

let server;
let browser;
let siteAddress;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no site in ${site}: build it first`);
  let address;
  ({ server, address } = await startSiteServer());
  siteAddress = address;
  browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

async function open() {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.goto(siteAddress);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
  return { context, page };
}

// "r", "l", "u", "d": an arrow key; upper case: with Shift; "h": Home; "e": Enter; " ": Space.
async function type(page, keys) {
  const names = { r: 'ArrowRight', l: 'ArrowLeft', u: 'ArrowUp', d: 'ArrowDown', h: 'Home', e: 'Enter', ' ': 'Space' };
  for (const key of keys) {
    const name = names[key.toLowerCase()];
    assert.ok(name, `no key ${key}`);
    await page.keyboard.press(key !== key.toLowerCase() ? `Shift+${name}` : name);
  }
}

// The grid canvas's colour at the middle of grid point (gx, gy).
function colourAt(page, gx, gy) {
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById('pctCood');
    const ratio = canvas.width / 321;
    const data = canvas.getContext('2d').getImageData(
      Math.floor((160 + 16 * x + 0.5) * ratio), Math.floor((160 - 16 * y + 0.5) * ratio), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, [gx, gy]);
}

// Whether the cursor is drawn around grid point (gx, gy): its right-hand tick runs from five
// to ten design pixels right of the point, two design pixels wide, on the cursor's canvas.
async function cursorAt(page, gx, gy) {
  const tick = await page.evaluate(([x, y]) => {
    const canvas = document.getElementById('pctCoodCursor');
    const ratio = canvas.width / 321;
    return [...canvas.getContext('2d').getImageData(
      Math.floor((160 + 16 * x + 0.5 + 7.5) * ratio), Math.floor((160 - 16 * y + 0.5) * ratio), 1, 1).data];
  }, [gx, gy]);
  return tick.join() === [...kCursor, 255].join();
}

function listTexts(page) {
  return page.locator('#lstShiki [role="option"]').allTextContents();
}

// Chromium's accessibility tree, as a screen reader gets it: {role, name, description} of
// every node that is not ignored.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
  }));
}

describe('the page by keys and for screen readers', () => {
  test('the grid has the focus; the cursor follows the keys over the pixels and leaves no trace', async () => {
    const { context, page } = await open();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'pctCood');
    // A vertex marker is drawn by toggling pixels: the cursor over it must leave it whole.
    await page.check('#optChouten');
    await page.focus('#pctCood');
    await type(page, 'rue');
    const box = await page.locator('#pctCood').boundingBox();
    await page.mouse.move(box.x + 20, box.y + 20);
    const marker = await colourAt(page, 1, 1);
    const bare = await page.evaluate(() => document.getElementById('pctCood').toDataURL());
    await type(page, 'RruH');
    assert.equal(await page.locator('#lblCood').textContent(), '( 0, 0)');
    assert.equal(await page.locator('#speech').textContent(), '(0, 0)、通過点を指定してください。');
    assert.equal(await cursorAt(page, 0, 0), true);
    await type(page, 'ru');
    assert.equal(await cursorAt(page, 0, 0), false);
    assert.equal(await cursorAt(page, 1, 1), true);
    assert.deepEqual(await colourAt(page, 1, 1), marker);
    assert.equal(await page.evaluate(() => document.getElementById('pctCood').toDataURL()), bare,
                 'the grid itself is never drawn on');
    // The pointer takes over: the cursor goes, and the canvas is as it was before the keys.
    await page.mouse.move(box.x + 21, box.y + 21);
    assert.equal(await cursorAt(page, 1, 1), false);
    assert.equal(await page.evaluate(() => document.getElementById('pctCood').toDataURL()), bare);
    await context.close();
  });

  test('Tab visits grid, modes, formula list, commands and units, each with a ring', async () => {
    const { context, page } = await open();
    const visited = [];
    for (let i = 0; i < 16; ++i) {
      const focus = await page.evaluate(() => {
        const element = document.activeElement;
        const style = getComputedStyle(element);
        return { id: element.id, ring: style.outlineStyle === 'solid' && parseFloat(style.outlineWidth) >= 2 };
      });
      visited.push(focus.id);
      if (i > 0) assert.equal(focus.ring, true, `${focus.id} shows no ring`);
      await page.keyboard.press('Tab');
    }
    // An exclusive group of options is one stop: the checked option stands for it.
    assert.deepEqual(visited, [
      'pctCood', 'optZeniki', 'pctShiki', 'lstShiki', 'pctColor', 'hsbShiki', 'cmdDispAll',
      'cmdSenClear', 'cmdDelete', 'cmdAllClear', 'cmdLoad', 'cmdSave', 'cmdHelp', 'cmdEnd',
      'lstTangen', 'hsbTangen',
    ]);
    await context.close();
  });

  test('Chromium gives every control its role and name, and reads entries and prompts', async () => {
    const { context, page } = await open();
    const tree = await axTree(page);
    const has = (role, name) => tree.some((node) => node.role === role && node.name === name);
    for (const [role, name] of [
      ['application', 'グラフ'], ['listbox', '式'], ['listbox', '単元'], ['image', '色の凡例'],
      ['radio', '全域'], ['radio', '変域(a≦x≦b)'], ['radio', '頂点が原点以外'],
      ['button', '全削除'], ['button', '使い方'], ['button', '終了'], ['button', '表示'],
      ['button', '消去'], ['image', '通過点を指定してください。'], ['status', ''],
    ]) {
      assert.ok(has(role, name), `no ${role} named ${name}: ${JSON.stringify(tree.filter((n) => n.name === name))}`);
    }
    await page.focus('#pctCood');
    await type(page, 'rrUe');
    await page.click('#cmdDispAll');
    await page.click('#lstShiki-0');
    const after = await axTree(page);
    assert.ok(after.some((node) => node.role === 'option' && node.name === 'y イコール 4分の5 x の2乗、非表示'),
              'the hidden entry says so');
    assert.ok(after.some((node) => node.role === 'image' && node.name === 'y=5/4x^2' &&
                                   node.description === 'y イコール 4分の5 x の2乗'),
              'the strip gives the formula and its reading');
    await context.close();
  });

  test('a box the grid raises is an alert dialog with its text', async () => {
    const { context, page } = await open();
    await page.focus('#pctCood');
    await type(page, 'e');
    await page.locator('#msgBox[open]').waitFor();
    const tree = await axTree(page);
    const refusal = '線が引けません。x 軸や y 軸の上の点は、通過点にできません。軸の上にない点を指定してください。';
    assert.ok(tree.some((node) => node.role === 'alertdialog' && node.description === refusal),
              JSON.stringify(tree.filter((node) => node.role === 'alertdialog')));
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#speech').textContent(), `(0, 0)、${refusal}通過点を指定してください。`);
    await context.close();
  });
});
