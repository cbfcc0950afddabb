// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// What the browser tests and the web benchmark share: a static server on 127.0.0.1, Debian's
// headless Chromium with a private profile, the page's state, and the window's pixels read back
// from screenshots. Everything made here is removed again by close().
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

// Serves a folder as any static web server would, gzipped when asked for; counts the bytes sent.
function serve(root, { gzip = false } = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store' };
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    server.bytesSent += body.length;
    response.writeHead(200, headers).end(body);
  });
  server.bytesSent = 0;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, server,
      close: () => new Promise((done) => server.close(done)) })));
}

const noSandbox = process.getuid && process.getuid() === 0; // Chromium refuses root otherwise

// A headless Chromium with a profile and temporary folder of its own and WebGL from SwiftShader,
// with a page of the given size and device pixel ratio; or one without WebGL or WebAssembly.
async function launch({ width = 1024, height = 768, ratio = 1, webgl = true, wasm = true } = {}) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'sweeplet-chromium-'));
  const args = [
    '--headless=new', `--window-size=${width},${height}`, '--no-first-run',
    '--no-default-browser-check', '--disable-background-networking', '--disable-component-update',
    '--disable-default-apps', '--disable-sync', '--disable-extensions', '--metrics-recording-only',
    '--mute-audio', '--password-store=basic', '--use-mock-keychain', '--disable-dev-shm-usage',
    '--disable-breakpad', '--disable-crash-reporter',
    webgl ? '--enable-unsafe-swiftshader' : '--disable-webgl',
  ];
  if (!webgl) args.push('--disable-3d-apis');
  if (noSandbox) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args,
    userDataDir: path.join(home, 'profile'), timeout: 60000, protocolTimeout: 120000,
    env: { ...process.env, TMPDIR: home, HOME: home, XDG_CONFIG_HOME: home, XDG_CACHE_HOME: home },
    defaultViewport: { width, height, deviceScaleFactor: ratio },
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(`page error: ${error.message}`));
  page.setDefaultTimeout(60000);
  // A browser whose WebAssembly is turned off (as by a policy) has no WebAssembly object.
  if (!wasm) await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  return {
    browser, page, consoleErrors,
    close: async () => {
      await browser.close().catch(() => {});
      fs.rmSync(home, { recursive: true, force: true });
    },
  };
}

const state = (page) => page.evaluate(() => document.body.dataset.state);
const waitState = (page, wanted, timeout = 60000) =>
  page.waitForFunction((w) => document.body.dataset.state === w, { timeout }, wanted);
const messageText = (page) => page.$eval('#message-text', (e) => e.textContent);
const liveText = (page) => page.$eval('#log', (e) => e.textContent);

// The page's pixels in a rectangle of CSS pixels, as the screen shows them, given to an
// analysis that runs in a blank page beside it: (data, width, height, scale) => result.
async function analyse(page, clip, analysis) {
  const png = await page.screenshot({ clip, encoding: 'base64', captureBeyondViewport: false });
  const scratch = await page.browser().newPage();
  try {
    return await scratch.evaluate(async (png, source) => {
      const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const context = canvas.getContext('2d');
      context.drawImage(picture, 0, 0);
      const { data } = context.getImageData(0, 0, picture.width, picture.height);
      return (0, eval)(`(${source})`)(data, picture.width, picture.height);
    }, png, analysis.toString());
  } finally {
    await scratch.close();
  }
}

// Where the window stands on the page: the box of pixels unlike the page's own background
// around it, in CSS pixels; null while nothing but background is drawn.
async function findWindow(page) {
  const area = await page.$eval('#window', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, ratio: devicePixelRatio };
  });
  const box = await analyse(page, { x: area.x, y: area.y, width: area.width, height: area.height },
    (data, width, height) => {
      const at = (x, y) => (y * width + x) * 4;
      const base = data.slice(0, 3);
      let left = width, top = height, right = -1, bottom = -1;
      for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
          const i = at(x, y);
          if (Math.abs(data[i] - base[0]) + Math.abs(data[i + 1] - base[1]) +
              Math.abs(data[i + 2] - base[2]) > 24) {
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < top) top = y;
            if (y > bottom) bottom = y;
          }
        }
      }
      return right < 0 ? null : { left, top, right, bottom, width, height };
    });
  if (!box) return null;
  const scale = box.width / area.width; // device pixels per CSS pixel in the screenshot
  return {
    x: area.x + box.left / scale, y: area.y + box.top / scale,
    width: (box.right - box.left + 1) / scale, height: (box.bottom - box.top + 1) / scale,
    canvas: area, scale,
  };
}

// The lowest brightness (0 to 255) in a WxH+X+Y area of the window's client, and how sharp the
// screenshot is there (device pixels per CSS pixel).
async function darkest(page, window, w, h, x, y) {
  return analyse(page, { x: window.x + x, y: window.y + y, width: w, height: h }, (data) => {
    let low = 255;
    for (let i = 0; i < data.length; i += 4)
      low = Math.min(low, Math.round((data[i] + data[i + 1] + data[i + 2]) / 3));
    return low;
  });
}
const dark = async (...a) => (await darkest(...a)) < 200;
const black = async (...a) => (await darkest(...a)) < 60;
const white = async (...a) => (await darkest(...a)) === 255;

// Waits for the first frame: the loader gone and the window drawn.
async function firstFrame(page) {
  await waitState(page, 'running');
  for (let tries = 0; tries < 600; tries++) {
    const window = await findWindow(page);
    if (window) return window;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the window was never drawn');
}

async function eventually(test, tries = 100) {
  for (let i = 0; i < tries; i++) {
    if (await test()) return true;
    await new Promise((r) => setTimeout(r, 50));
  }
  return false;
}

module.exports = { serve, launch, state, waitState, messageText, liveText, analyse, findWindow,
  darkest, dark, black, white, firstFrame, eventually };
