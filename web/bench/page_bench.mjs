// The page's figures, measured in headless Chromium in one run:
// - everything the first visit downloads (bytes, uncompressed), the service worker's copy of
//   the site included, as counted by the server;
// - the time from navigation to the first frame that shows the grid, beside a blank page that
//   draws a 323 x 323 canvas (medians of 11 visits each); and, for the page, until the module
//   has taken the window over and drawn it (the page answers from then on);
// - a redraw of 45 formulas at device pixel ratio 2, from the command to the canvas updated
//   (median of 25), and the same until the canvas's pixels can be read back (the browser's
//   own rasterisation of the strokes included);
// - saving those 45 formulas (the shared save flow, the bytes handed to the browser as a
//   download) and loading them back (read, checked, listed and drawn), medians of 9.
// Usage: node web/bench/page_bench.mjs   (after ./run --web or kaznel_build_web)
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.KAZNEL_WEB_SITE ?? join(here, '../../build-web/site'));

function serve(folder) {
  return new Promise((done) => {
    const server = spawn(process.execPath, [join(here, '../tools/serve.mjs'), folder, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
      env: { ...process.env, KAZNEL_SERVE_LOG: '1' },
    });
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => done({ server, address: line.trim() }));
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const blankFolder = mkdtempSync(join(tmpdir(), 'kaznel-blank-'));
writeFileSync(join(blankFolder, 'index.html'), `<!DOCTYPE html><canvas id="c" width="323" height="323"></canvas>
<script>const c = document.getElementById('c').getContext('2d');
c.fillStyle = '#fff'; c.fillRect(0, 0, 323, 323); c.strokeRect(0.5, 0.5, 322, 322);
requestAnimationFrame(() => performance.mark('kaznel-first-frame'));</script>`);

const kaznel = await serve(site);
const blank = await serve(blankFolder);
const browser = await chromium.launch({
  executablePath: process.env.KAZNEL_CHROMIUM ?? '/usr/lib/chromium/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Bytes the server has sent, from its log lines ("sent BYTES PATH").
const sent = { total: 0 };
function countSent(server) {
  let rest = '';
  server.stdout.on('data', (chunk) => {
    const lines = (rest + chunk).split('\n');
    rest = lines.pop();
    for (const line of lines) {
      const match = /^sent (\d+) /.exec(line);
      if (match) sent.total += Number(match[1]);
    }
  });
}
countSent(kaznel.server);

async function firstFrame(address, ready = null) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => performance.getEntriesByName('kaznel-first-frame').length > 0);
  const time = await page.evaluate(() => performance.getEntriesByName('kaznel-first-frame')[0].startTime);
  if (ready) {
    await page.waitForFunction(() => performance.getEntriesByName('kaznel-ready').length > 0);
    ready.push(await page.evaluate(() => performance.getEntriesByName('kaznel-ready')[0].startTime));
  }
  await context.close();
  return time;
}

// The first visit, until the service worker has kept the site.
async function firstVisitBytes(address) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  const before = sent.total;
  await page.goto(address);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  await page.waitForSelector('html[data-ready="true"]');
  await new Promise((done) => setTimeout(done, 500));
  const bytes = sent.total - before;
  await context.close();
  return bytes;
}

const bytes = { total: await firstVisitBytes(kaznel.address) };
const pageTimes = [];
const blankTimes = [];
const readyTimes = [];
for (let i = 0; i < 11; ++i) {
  blankTimes.push(await firstFrame(blank.address));
  pageTimes.push(await firstFrame(kaznel.address, readyTimes));
}

const context = await browser.newContext({
  viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, acceptDownloads: true,
});
const page = await context.newPage();
await page.goto(kaznel.address);
await page.waitForSelector('html[data-ready="true"]');
const box = await page.locator('#pctCood').boundingBox();
const scale = box.width / 323;
for (let i = 0; i < 45; ++i) {
  const gx = (i % 19) - 9 || 1;
  const gy = ((i * 7) % 19) - 9 || 2;
  await page.mouse.click(box.x + (1 + 160 + 16 * gx + 0.5) * scale, box.y + (1 + 160 - 16 * gy + 0.5) * scale);
}
const count = await page.locator('#lstShiki [role="option"]').count();
await page.evaluate(() => performance.clearMeasures('kaznel-command'));
for (let i = 0; i < 25; ++i) await page.click('#cmdDispAll');
const redraws = await page.evaluate(() => performance.getEntriesByName('kaznel-command').map((e) => e.duration));
// A command on `selector`, 25 times: its own measure (to the canvas updated), and the time
// until the canvas's pixels can be read back, the browser's own rasterisation of the strokes
// (otherwise done while it paints the next frame) included.
const timeCommand = (selector) => page.evaluate((target) => {
  const context = document.getElementById('pctCood').getContext('2d');
  const element = document.querySelector(target);
  performance.clearMeasures('kaznel-command');
  const readBack = [];
  for (let i = 0; i < 25; ++i) {
    const start = performance.now();
    element.click();
    context.getImageData(0, 0, 1, 1);
    readBack.push(performance.now() - start);
  }
  return { command: performance.getEntriesByName('kaznel-command').map((e) => e.duration), readBack };
}, selector);
const rasterised = await timeCommand('#cmdDispAll');
// Hiding and showing the first curve in turn: the picture changes at every click.
const toggles = await timeCommand('#lstShiki [role="option"]');
const lastCommand = () => page.evaluate(() => performance.getEntriesByName('kaznel-command').at(-1).duration);
const saves = [];
const loads = [];
for (let i = 0; i < 9; ++i) {
  await page.click('#cmdSave');
  await page.fill('#txtFileName', `list${i}`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdOK')]);
  saves.push(await lastCommand());
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#cmdLoad')]);
  await page.evaluate(() => performance.clearMeasures('kaznel-command'));
  await chooser.setFiles(await download.path());
  await page.waitForFunction(() => performance.getEntriesByName('kaznel-command').length > 0);
  loads.push(await lastCommand());
}
const loaded = await page.locator('#lstShiki [role="option"]').count();
await browser.close();
kaznel.server.kill();
blank.server.kill();

const pageFrame = median(pageTimes);
const blankFrame = median(blankTimes);
console.log(`first visit: ${bytes.total} bytes (${(bytes.total / 1048576).toFixed(2)} MB; budget 1.5 MB)`);
console.log(`first frame: page ${pageFrame.toFixed(1)} ms, blank canvas page ${blankFrame.toFixed(1)} ms, ratio ${(pageFrame / blankFrame).toFixed(2)} (budget 1.5); the module's first frame ${median(readyTimes).toFixed(1)} ms`);
console.log(`redraw of ${count} formulas at ratio 2: median ${median(redraws).toFixed(2)} ms (budget 2 ms); until its pixels read back: median ${median(rasterised.readBack).toFixed(2)} ms`);
console.log(`a curve of ${count} hidden or shown at ratio 2: median ${median(toggles.command).toFixed(2)} ms; until its pixels read back: median ${median(toggles.readBack).toFixed(2)} ms`);
console.log(`save of ${count} formulas: median ${median(saves).toFixed(2)} ms; load of ${loaded}: median ${median(loads).toFixed(2)} ms (budget 5 ms each)`);
