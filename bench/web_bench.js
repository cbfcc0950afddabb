// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The web build's first frame in headless Chromium against the Qt floor built with the same Qt for
// WebAssembly and served the same way, and what the page transfers. Each run starts a fresh
// browser (an empty cache) and opens the page from a server on 127.0.0.1: sweeplet, then the
// floor, RUNS times after one warm-up pair. The first frame is the end of the first animation
// frame in which Qt drew onto the canvas, timed from the start of the navigation.
//
//   node bench/web_bench.js WEB_BUILD_DIR [RUNS]
'use strict';
const path = require('path');
const b = require('../tests/web/browser.js');

const build = path.resolve(process.argv[2] || 'build-web');
const runs = Number(process.argv[3] || 20);
if (!Number.isInteger(runs) || runs < 1) throw new Error('RUNS is a whole number above 0');
const programs = [
  { name: 'sweeplet', folder: build, page: 'sweeplet.html' },
  { name: 'Qt floor', folder: path.join(build, 'bench'), page: 'qt_floor.html' },
];

// Counts WebGL draws; at the first animation frame after one, notes the time.
function meter() {
  window.firstFrame = undefined;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (context && /webgl/.test(args[0]) && !context.metered) {
      context.metered = true;
      for (const draw of ['drawArrays', 'drawElements']) {
        const original = context[draw];
        context[draw] = function (...drawArgs) {
          if (window.firstFrame === undefined && !window.drawn) {
            window.drawn = true;
            requestAnimationFrame(() => { window.firstFrame = performance.now(); });
          }
          return original.apply(this, drawArgs);
        };
      }
    }
    return context;
  };
}

async function firstFrame(program, { gzip = false, megabits } = {}) {
  const server = await b.serve(program.folder, { gzip });
  const c = await b.launch();
  try {
    await c.page.evaluateOnNewDocument(meter);
    if (megabits) {
      const bytes = (megabits * 1e6) / 8;
      await c.page.emulateNetworkConditions({ download: bytes, upload: bytes, latency: 20 });
    }
    await c.page.goto(server.url + program.page, { waitUntil: 'domcontentloaded' });
    await c.page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 120000 });
    const ms = await c.page.evaluate(() => window.firstFrame);
    return { ms, bytes: server.server.bytesSent };
  } finally {
    await c.close();
    await server.close();
  }
}

const median = (values) => {
  const v = [...values].sort((x, y) => x - y);
  const middle = (v.length - 1) / 2;
  return (v[Math.floor(middle)] + v[Math.ceil(middle)]) / 2;
};
const quartiles = (values) => {
  const v = [...values].sort((x, y) => x - y);
  const at = (p) => {
    const position = (v.length - 1) * p;
    const low = Math.floor(position);
    return low + 1 < v.length ? v[low] + (position - low) * (v[low + 1] - v[low]) : v[low];
  };
  return [at(0.5), at(0.25), at(0.75)];
};

(async () => {
  for (const program of programs) await firstFrame(program); // warm-up: the disk cache
  const times = [[], []];
  for (let run = 0; run < runs; run++)
    for (const [index, program] of programs.entries())
      times[index].push((await firstFrame(program)).ms);
  const sizes = [];
  for (const program of programs) sizes.push((await firstFrame(program, { gzip: true })).bytes);

  console.log(`Web build in headless Chromium (${await chromiumVersion()}), page served on ` +
    `127.0.0.1: ${runs} cold starts of each program in turn after one warm-up pair; ` +
    `${require('os').cpus().length} cores; ${new Date().toISOString().slice(0, 16)} UTC`);
  console.log('');
  console.log('program     first frame from navigation, ms: median [IQR]   transfer, gzipped');
  for (const [index, program] of programs.entries()) {
    const [m, q1, q3] = quartiles(times[index]);
    console.log(`${program.name.padEnd(11)} ${m.toFixed(1).padStart(7)} [${q1.toFixed(1)}-` +
      `${q3.toFixed(1)}] n=${times[index].length}`.padEnd(49) +
      `${(sizes[index] / 1e6).toFixed(2)} MB`);
  }
  const ratios = times[0].map((t, i) => t / times[1][i]);
  const [rm, rq1, rq3] = quartiles(ratios);
  console.log('');
  console.log(`sweeplet / Qt floor, pairwise: first frame ${rm.toFixed(3)}x [${rq1.toFixed(3)}-` +
    `${rq3.toFixed(3)}], ${ratios.length} pairs`);
  console.log(`target: first frame at most 1.05x the Qt floor: ${rm.toFixed(3)}x, ` +
    `${rm <= 1.05 ? 'holds' : 'does not hold'}`);
  console.log(`target: at most 4.0 MB transferred, gzipped: ${(sizes[0] / 1e6).toFixed(2)} MB, ` +
    `${sizes[0] <= 4.0e6 ? 'holds' : 'does not hold'}`);
  // Over a slower link, gzipped as a server would send it; fewer runs, each one long.
  const slowRuns = Math.min(runs, 3);
  for (const megabits of [50, 10]) {
    const slow = [];
    for (let run = 0; run < slowRuns; run++)
      slow.push((await firstFrame(programs[0], { gzip: true, megabits })).ms);
    console.log(`sweeplet over an emulated ${megabits} Mbit/s link (20 ms latency), gzip: first ` +
      `frame ${(median(slow) / 1000).toFixed(2)} s, median of ${slowRuns}`);
  }
})().catch((error) => {
  console.error(`web bench failed: ${error.stack}`);
  process.exit(1);
});

async function chromiumVersion() {
  const c = await b.launch();
  try {
    return await c.browser.version();
  } finally {
    await c.close();
  }
}
