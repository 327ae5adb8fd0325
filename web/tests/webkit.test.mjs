// iPads run WebKit: the page loads in WebKitGTK's MiniBrowser through WebDriver
// (Debian's webkit2gtk-driver) and takes a formula from a click. Needs a display (xvfb-run).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { site, startSiteServer } from './site_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const driverPath = '/usr/bin/WebKitWebDriver';
const browserPath = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const driverPort = 4000 + (process.pid % 1000);
const driver = `http://127.0.0.1:${driverPort}`;

let server;
let address;
let webDriver;

// One WebDriver command; its value, or an exception with the driver's error.
async function call(method, path, body) {
  const response = await fetch(driver + path, {
    method, headers: { 'content-type': 'application/json' },
    body: body ? JSON.stringify(body) : undefined,
  });
  const { value } = await response.json();
  if (value?.error) throw new Error(`${value.error}: ${value.message}`);
  return value;
}

async function waitFor(check, what) {
  for (let i = 0; i < 150; ++i) {
    if (await check()) return;
    await new Promise((done) => setTimeout(done, 200));
  }
  assert.fail(`timed out waiting for ${what}`);
}

const usable = existsSync(driverPath) && existsSync(browserPath) && !!process.env.DISPLAY;

before(async () => {
  if (!usable) return;
  ({ server, address } = await startSiteServer());
  webDriver = spawn(driverPath, [`--port=${driverPort}`], { stdio: 'ignore' });
  await waitFor(async () => {
    try {
      return (await call('GET', '/status')).ready;
    } catch {
      return false;
    }
  }, 'WebKitWebDriver');
});

after(() => {
  webDriver?.kill();
  server?.kill();
});

test('WebKit loads the page and enters a formula with a click', { skip: !usable && 'no WebKitWebDriver or display' }, async () => {
  const session = await call('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: browserPath, args: ['--automation'] } } },
  });
  const id = session.sessionId;
  try {
    const run = (script) => call('POST', `/session/${id}/execute/sync`, { script, args: [] });
    await call('POST', `/session/${id}/url`, { url: address });
    await waitFor(() => run('return document.documentElement.dataset.ready === "true"'), 'the page');
    const grid = await call('POST', `/session/${id}/element`, { using: 'css selector', value: '#pctCood' });
    const rect = await call('GET', `/session/${id}/element/${Object.values(grid)[0]}/rect`);
    const scale = rect.width / 323;
    // Grid point (2, 1).
    const x = Math.round(rect.x + (1 + 160 + 32 + 0.5) * scale);
    const y = Math.round(rect.y + (1 + 160 - 16 + 0.5) * scale);
    await call('POST', `/session/${id}/actions`, {
      actions: [{
        type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', origin: 'viewport', x, y },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
      }],
    });
    const texts = await run('return [...document.querySelectorAll("#lstShiki [role=option]")].map((e) => e.textContent)');
    assert.deepEqual(texts, ['y=1/4x^2']);
  } finally {
    await call('DELETE', `/session/${id}`);
  }
});
