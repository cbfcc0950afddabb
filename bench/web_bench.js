// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The page's weight and first frame in headless Chromium against a plain HTML page with the
// same 13 controls (bench/plain_page.html), both served the same way from 127.0.0.1 by a server
// of this bench's own, gzipped as a server does. Each start is a fresh browser (an empty cache):
// the page, then the plain page, RUNS times after one warm-up pair; then fewer pairs over
// emulated slower links.
//
// The first frame is the first animation frame in which every control of the window definition
// is in the page's DOM, each one that shows laid out with a box and each picture that shows
// decoded, and the loading indication (#sweeplet-loading) is hidden or absent: timed by
// performance.now() inside that frame's requestAnimationFrame callback, from the start of the
// navigation.
//
//   node bench/web_bench.js WEB_BUILD_DIR [RUNS]
'use strict';
const fs = require('fs');
const path = require('path');
const b = require('../tests/web/browser.js');

const build = path.resolve(process.argv[2] || 'build-web');
const runs = Number(process.argv[3] || 20);
if (!Number.isInteger(runs) || runs < 1) throw new Error('RUNS is a whole number above 0');
const source = path.join(__dirname, '..');

// The controls' names, from the build's facts of the window definition that the page is made of.
const ids = fs.readFileSync(path.join(build, 'window', 'window_facts.tsv'), 'utf8').split('\n')
  .filter((line) => line.startsWith('control\t')).map((line) => line.split('\t')[1]);
if (ids.length !== 13) throw new Error(`the window definition has ${ids.length} controls, not 13`);

const pages = [
  { name: 'sweeplet', roots: build, page: 'sweeplet.html' },
  { name: 'plain page', roots: { '/': __dirname, '/assets/': path.join(source, 'assets') }, page: 'plain_page.html' },
];

// Runs in the page before its own scripts: looks at each animation frame until all is there.
function meter(ids) {
  const shows = (e) => !e.hidden && getComputedStyle(e).display !== 'none';
  const ready = () => {
    const loading = document.getElementById('sweeplet-loading');
    if (loading && shows(loading) && loading.getClientRects().length > 0) return false;
    return ids.every((id) => {
      const e = document.getElementById(id);
      if (!e) return false;
      if (e.hidden) return true;
      const box = e.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && (e.tagName !== 'IMG' || (e.complete && e.naturalWidth > 0));
    });
  };
  const frame = () => {
    if (ready()) window.firstFrame = performance.now();
    else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// One cold start: a fresh browser, the page over the given link; what it loaded and when all
// was there.
async function start(program, { gzip = true, megabits } = {}) {
  const server = await b.serve(program.roots, { gzip });
  const c = await b.launch('chromium');
  try {
    await c.page.evaluateOnNewDocument(meter, ids);
    if (megabits) {
      const link = await c.page.createCDPSession();
      const bytes = (megabits * 1e6) / 8;
      await link.send('Network.enable');
      await link.send('Network.emulateNetworkConditions',
        { offline: false, latency: 20, downloadThroughput: bytes, uploadThroughput: bytes });
    }
    await c.page.goto(server.url + program.page, { waitUntil: 'domcontentloaded', timeout: 180000 });
    await c.page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 180000, polling: 50 });
    const ms = await c.page.evaluate(() => window.firstFrame);
    if (c.uncaught.length || c.consoleErrors.length)
      throw new Error(`${program.name}: ${[...c.uncaught, ...c.consoleErrors].join('; ')}`);
    return { ms, bytes: server.server.bytesSent, sent: server.server.sent };
  } finally {
    await c.close();
    await server.close();
  }
}

const quartiles = (values) => {
  const v = [...values].sort((x, y) => x - y);
  const at = (p) => {
    const position = (v.length - 1) * p;
    const low = Math.floor(position);
    return low + 1 < v.length ? v[low] + (position - low) * (v[low + 1] - v[low]) : v[low];
  };
  return [at(0.5), at(0.25), at(0.75)];
};
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
const spread = (values, digits = 1) => {
  const [m, q1, q3] = quartiles(values);
  return `${m.toFixed(digits)} [${q1.toFixed(digits)}-${q3.toFixed(digits)}]`;
};

// The cores this process may run on, as the kernel gives them (its CPU affinity), not the
// machine's count.
function cores() {
  const status = fs.readFileSync('/proc/self/status', 'utf8');
  const list = (status.match(/^Cpus_allowed_list:\s*(.+)$/m) || [, '?'])[1].trim();
  let count = 0;
  for (const part of list.split(',')) {
    const [low, high] = part.split('-').map(Number);
    count += high === undefined ? 1 : high - low + 1;
  }
  return `${count} core${count === 1 ? '' : 's'} (${list}, from this process's CPU affinity)`;
}

(async () => {
  const version = await (async () => {
    const c = await b.launch('chromium');
    try { return await c.browser.version(); } finally { await c.close(); }
  })();
  for (const program of pages) await start(program); // warm-up: the disk cache
  const times = [[], []];
  const loaded = [];
  for (let run = 0; run < runs; run++)
    for (const [index, program] of pages.entries()) {
      const result = await start(program);
      times[index].push(result.ms);
      loaded[index] = result;
    }
  const raw = [];
  for (const program of pages) raw.push(await start(program, { gzip: false }));

  console.log(`The page against a plain HTML page with the same ${ids.length} controls, in headless ` +
    `${version}, each served on 127.0.0.1 by the bench's server, gzip level 6 as a server does: ` +
    `${runs} cold starts of each in turn after one warm-up pair; on ${cores()}; ` +
    `${new Date().toISOString().slice(0, 16)} UTC`);
  console.log('First frame: the first animation frame with every control in the DOM and laid out ' +
    '(pictures that show decoded) and the loading indication hidden, from navigation.');
  for (const [index, program] of pages.entries()) {
    console.log('');
    console.log(`${program.name} loads:`);
    for (const file of loaded[index].sent)
      console.log(`  ${file.name.padEnd(28)} ${kb(file.bytes).padStart(10)} gzipped  ` +
        `${kb((raw[index].sent.find((f) => f.name === file.name) || { bytes: 0 }).bytes).padStart(10)} raw`);
    console.log(`  ${'all'.padEnd(28)} ${kb(loaded[index].bytes).padStart(10)} gzipped  ` +
      `${kb(raw[index].bytes).padStart(10)} raw`);
  }
  console.log('');
  console.log('page         first frame from navigation, ms: median [IQR]');
  for (const [index, program] of pages.entries())
    console.log(`${program.name.padEnd(12)} ${spread(times[index])} n=${times[index].length}`);
  const ratios = times[0].map((t, i) => t / times[1][i]);
  const [ratio] = quartiles(ratios);
  console.log('');
  console.log(`sweeplet / plain page, first frame, median of ${ratios.length} pairwise ratios: ` +
    `${spread(ratios, 2)}x`);
  console.log(`goal: first frame at most 1.5x the plain page's: ${ratio.toFixed(2)}x, ` +
    `${ratio <= 1.5 ? 'holds' : 'does not hold'}`);
  console.log(`goal: everything the page loads at most 100 KB gzipped: ${kb(loaded[0].bytes)}, ` +
    `${loaded[0].bytes <= 100e3 ? 'holds' : 'does not hold'}`);
  // Over slower links, fewer pairs, each one longer.
  const slowRuns = Math.min(runs, 5);
  for (const megabits of [10, 1.6]) {
    const slow = [[], []];
    for (let run = 0; run < slowRuns; run++)
      for (const [index, program] of pages.entries())
        slow[index].push((await start(program, { megabits })).ms);
    const slowRatios = slow[0].map((t, i) => t / slow[1][i]);
    const [slowRatio] = quartiles(slowRatios);
    console.log(`over an emulated ${megabits} Mbit/s link (20 ms latency): sweeplet ` +
      `${spread(slow[0], 0)} ms, plain page ${spread(slow[1], 0)} ms; ratio ${spread(slowRatios, 2)}x, ` +
      `n=${slowRuns}: goal at most 1.5x ${slowRatio <= 1.5 ? 'holds' : 'does not hold'}`);
  }
})().catch((error) => {
  console.error(`web bench failed: ${error.stack}`);
  process.exit(1);
});
