// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// What the browser tests and the web benchmark share: a static server on 127.0.0.1, Debian's
// headless Chromium or Firefox ESR with a private profile, and the console's errors. Everything
// made here is removed again by close(), and by the end of the process if a test fails midway.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.bmp': 'image/bmp',
  '.ico': 'image/x-icon', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
  '.dfm': 'text/plain; charset=utf-8',
};
// What a server compresses: everything but the formats that are compressed already.
const compressed = new Set(['.png', '.jpg', '.zip', '.gz']);

// Serves folders as any static web server would: `roots` maps a path prefix to a folder (a
// single folder serves at "/"). gzip compresses as a server does by default (level 6) for a
// browser that accepts it; headers are added to every answer; missing names paths answered 404
// although their files exist. Counts the bytes of the bodies sent, each file's and in all, and
// logs each request.
function serve(roots, { gzip = false, headers = {}, missing = [], host = '127.0.0.1' } = {}) {
  if (typeof roots === 'string') roots = { '/': roots };
  const mounts = Object.entries(roots).map(([prefix, folder]) => [prefix, path.resolve(folder)])
    .sort((a, b) => b[0].length - a[0].length);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    server.requests.push(name);
    const mount = mounts.find(([prefix]) => name.startsWith(prefix));
    let file = null;
    if (mount && !missing.includes(name)) {
      const inside = name.slice(mount[0].length);
      file = path.join(mount[1], inside === '' || inside.endsWith('/') ? inside + 'index.html' : inside);
      if (!file.startsWith(mount[1]) || !fs.existsSync(file) || !fs.statSync(file).isFile()) file = null;
    }
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain', ...headers }).end('not found');
      return;
    }
    let body = fs.readFileSync(file);
    const answer = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store', Vary: 'Accept-Encoding', ...headers };
    if (gzip && !compressed.has(path.extname(file)) &&
        /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 6 });
      answer['Content-Encoding'] = 'gzip';
    }
    server.bytesSent += body.length;
    server.sent.push({ name, bytes: body.length });
    response.writeHead(200, answer).end(body);
  });
  server.bytesSent = 0;
  server.requests = [];
  server.sent = [];
  return new Promise((resolve) => server.listen(0, host, () =>
    resolve({ url: `http://${host}:${server.address().port}/`, server,
      close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }) })));
}

// Temporary folders go where the build says (SWEEPLET_SCRATCH), and all go at the end, also
// when the test is stopped by a signal, as by ctest's timeout.
const scratchRoot = process.env.SWEEPLET_SCRATCH || os.tmpdir();
const scratch = new Set();
function scratchFolder(name, root = scratchRoot) {
  fs.mkdirSync(root, { recursive: true });
  const folder = fs.mkdtempSync(path.join(root, `sweeplet-${name}-`));
  scratch.add(folder);
  return folder;
}
function removeScratch(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  scratch.delete(folder);
}
process.on('exit', () => { for (const folder of scratch) fs.rmSync(folder, { recursive: true, force: true }); });
for (const [signal, status] of [['SIGTERM', 143], ['SIGINT', 130], ['SIGHUP', 129]])
  process.on(signal, () => process.exit(status));
// Chromium makes its single-instance socket in its temporary folder, whose path a socket's
// address must hold (107 bytes); a build folder deep in the tree gets one in the system's.
const socketRoom = 60;

const browsers = {
  chromium: process.env.CHROMIUM || '/usr/bin/chromium',
  firefox: process.env.FIREFOX || '/usr/bin/firefox-esr',
};
const noSandbox = process.getuid && process.getuid() === 0; // Chromium refuses root otherwise

// Starts the browser itself, as launch() asks.
function start(name, { home, env, viewport, wasm, dark, forcedColors }) {
  if (name === 'chromium') {
    const args = [
      '--headless=new', `--window-size=${viewport.width},${viewport.height}`, '--no-first-run',
      '--no-default-browser-check', '--disable-background-networking', '--disable-component-update',
      '--disable-default-apps', '--disable-sync', '--disable-extensions', '--metrics-recording-only',
      '--mute-audio', '--password-store=basic', '--use-mock-keychain', '--disable-dev-shm-usage',
      '--disable-breakpad', '--disable-crash-reporter',
    ];
    if (noSandbox) args.push('--no-sandbox');
    return puppeteer.launch({ executablePath: browsers.chromium, headless: true, args,
      userDataDir: path.join(home, 'profile'), timeout: 60000, protocolTimeout: 120000, env,
      defaultViewport: viewport });
  }
  const prefs = { 'browser.shell.checkDefaultBrowser': false,
    'datareporting.policy.dataSubmissionEnabled': false };
  if (!wasm) prefs['javascript.options.wasm'] = false;
  if (dark) prefs['layout.css.prefers-color-scheme.content-override'] = 0;
  if (forcedColors) prefs['browser.display.document_color_use'] = 2;
  return puppeteer.launch({ browser: 'firefox', executablePath: browsers.firefox, headless: true,
    userDataDir: path.join(home, 'profile'), timeout: 60000, protocolTimeout: 120000, env,
    extraPrefsFirefox: prefs, defaultViewport: viewport });
}

// A headless browser ('chromium' or 'firefox') with a profile and temporary folder of its own,
// its page of the given size. What a user sets in the browser is set as that browser takes it:
// dark mode and forced colours by emulation in Chromium and by preference in Firefox; WebAssembly
// turned off by Firefox's preference, and in Chromium, whose engine has no such switch any more,
// by taking the WebAssembly object away before the page's scripts run.
async function launch(name, { width = 1024, height = 768, ratio = 1, mobile = false,
  wasm = true, dark = false, forcedColors = false } = {}) {
  if (!browsers[name]) throw new Error(`no browser named ${name}`);
  const home = scratchFolder(name);
  const temporary = home.length > socketRoom ? scratchFolder(name, os.tmpdir()) : home;
  const env = { ...process.env, TMPDIR: temporary, HOME: home, XDG_CONFIG_HOME: home,
    XDG_CACHE_HOME: home, XDG_RUNTIME_DIR: temporary };
  const viewport = { width, height, deviceScaleFactor: ratio, isMobile: mobile, hasTouch: mobile };
  const browser = await start(name, { home, env, viewport, wasm, dark, forcedColors }).catch((error) => {
    // A browser that did not start leaves its folders behind; they go here.
    removeScratch(home);
    if (temporary !== home) removeScratch(temporary);
    throw error;
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  // Firefox's first page does not take the default viewport; it is set again here.
  if (name === 'firefox') await page.setViewport(viewport);
  if (name === 'chromium') {
    const features = [];
    if (dark) features.push({ name: 'prefers-color-scheme', value: 'dark' });
    if (forcedColors) features.push({ name: 'forced-colors', value: 'active' });
    if (features.length) {
      const session = await page.createCDPSession();
      await session.send('Emulation.setEmulatedMedia', { features });
    }
    if (!wasm) await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  }
  const consoleErrors = [];
  const uncaught = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => uncaught.push(error.message || String(error)));
  page.setDefaultTimeout(30000);
  return {
    name, browser, page, consoleErrors, uncaught,
    close: async () => {
      await browser.close().catch(() => {});
      removeScratch(home);
      if (temporary !== home) removeScratch(temporary);
    },
  };
}

// Asks until the answer is true, for at most about `tries` times 50 ms.
async function eventually(test, tries = 100) {
  for (let i = 0; i < tries; i++) {
    if (await test().catch(() => false)) return true;
    await new Promise((r) => setTimeout(r, 50));
  }
  return false;
}

module.exports = { serve, launch, eventually, scratchFolder, removeScratch };
