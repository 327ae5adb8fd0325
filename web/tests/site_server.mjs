// The built site, served on 127.0.0.1 for the page's tests (web/tools/serve.mjs on a free port).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.KAZNEL_WEB_SITE ?? join(here, '../../build-web/site'));

// Starts the server on `folder` (the built site unless told); resolves to {server, address}
// once it prints its address.
export function startSiteServer(folder = site) {
  return new Promise((resolveServer, reject) => {
    const server = spawn(process.execPath, [join(here, '../tools/serve.mjs'), folder, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolveServer({ server, address: line.trim() }));
  });
}

// The built site served and Debian's Chromium (or KAZNEL_CHROMIUM) started, for one test file:
// resolves to {server, address, browser}; `close` ends both.
export async function siteInChromium() {
  assert.ok(existsSync(join(site, 'index.html')), `no site in ${site}: build it first`);
  const { server, address } = await startSiteServer();
  const browser = await chromium.launch({
    executablePath: process.env.KAZNEL_CHROMIUM ?? '/usr/lib/chromium/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  return { server, address, browser, close: async () => { await browser.close(); server.kill(); } };
}
