// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The page in headless Chromium, used as a person does, with real mouse clicks and keys: one
// behaviour per run, named by the first argument; the page's folder and the broken test window's
// folder follow. Points are in the window's client area, as in the desktop's end-to-end tests.
//
//   node page_test.js CHECK PAGE_FOLDER TEST_FOLDER
//   SWEEPLET_PAGE_URL=http://127.0.0.1:PORT/ node page_test.js CHECK
'use strict';
const b = require('./browser.js');

const [check, pageFolder, testFolder] = process.argv.slice(2);
let failed = 0;
function expect(what, ok) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = 1;
}

// The window's places and the eight cleaning runs, each kept once beside the program: the
// window's definition and the runs' table that every test reads.
const fs = require('fs');
const path = require('path');
const source = path.join(__dirname, '..', '..');
function designedPlaces() {
  const places = {};
  let place = {};
  for (const line of fs.readFileSync(path.join(source, 'window', 'Form1.dfm.in'), 'utf8').split('\n')) {
    const object = line.match(/^\s*object (\w+):/);
    const property = line.match(/^\s*(Left|Top|Width|Height|Caption) = '?([^']*)'?$/);
    if (object) places[object[1]] = place = {};
    else if (property) place[property[1]] = property[1] === 'Caption' ? property[2] : Number(property[2]);
  }
  return places;
}
const places = designedPlaces();
const designed = places.Form1;
// Each control by its caption, the text box by its name: the middle of its place.
const controls = { textBox: places.Edit1 };
for (const [name, place] of Object.entries(places))
  if (name !== 'Form1' && place.Caption) controls[place.Caption.toLowerCase()] = place;
const runs = fs.readFileSync(path.join(source, 'tests', 'data', 'cleaning_runs.txt'), 'utf8')
  .split('\n').filter((line) => line.trim() && !line.startsWith('#'))
  .map((line) => {
    const [room, left, right, log, end] = line.trim().split(/\s+/);
    return [room, left === 'yes', right === 'yes', log === '-' ? '' : log, end];
  });
const inRoom = (c, w, room) => b.dark(c.page, w, 10, 10, room === 'left' ? 117 : 317, 121);
const dot = (c, w, x, y) => b.black(c.page, w, 4, 4, x, y);

// A window fitted to a small page is drawn smaller, its controls with it.
async function click(c, w, name) {
  const { Left, Top, Width, Height } = controls[name];
  const [x, y] = [Left + Width / 2, Top + Height / 2];
  const scale = w.width / designed.Width;
  await c.page.mouse.click(w.x + x * scale, w.y + y * scale);
}

// What the live region says once it has settled on a text.
async function liveSays(c, text) {
  return b.eventually(async () => (await b.liveText(c.page)) === text);
}

// What Ctrl+A, Ctrl+C copy from the text box, read back from the browser's clipboard.
async function copied(c, w) {
  await c.page.evaluate(() => navigator.clipboard.writeText('(nothing)'));
  await click(c, w, 'textBox');
  await c.page.keyboard.down('Control');
  await c.page.keyboard.press('KeyA');
  await c.page.keyboard.press('KeyC');
  await c.page.keyboard.up('Control');
  await new Promise((r) => setTimeout(r, 100));
  return c.page.evaluate(() => navigator.clipboard.readText());
}

// The page from a server of this test's own, or from the one SWEEPLET_PAGE_URL names.
async function open(c, folder, page) {
  let url = process.env.SWEEPLET_PAGE_URL;
  if (!url) {
    c.server = await b.serve(folder);
    url = c.server.url;
  }
  await c.browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await c.page.goto(url + page);
}

async function lacking(c, what) {
  await open(c, pageFolder, 'sweeplet.html');
  await b.waitState(c.page, 'error', 30000).catch(() => {});
  expect('the page is in its error state', await b.state(c.page) === 'error');
  const text = await b.messageText(c.page);
  expect(`it says the browser lacks ${what} (${text})`,
    text === `sweeplet cannot run in this browser: ${what} is not supported.`);
  expect('it offers no start again', await c.page.$eval('#again', (e) => getComputedStyle(e).display === 'none'));
  // Qt's loader writes the same on the console, as an error: the one expected here.
  const said = c.consoleErrors.indexOf(`Error: ${what} is not supported`);
  expect('and the console says it too', said >= 0);
  if (said >= 0) c.consoleErrors.splice(said, 1);
}

const checks = {
  // The loader shows while the program arrives, then gives way to the window at its designed
  // place and size; the page has its name, icon and sentence, and no Qt logo.
  async 'first-frame'(c) {
    await open(c, pageFolder, 'sweeplet.html');
    const w = await b.firstFrame(c.page);
    expect('the loader is gone', await c.page.$eval('#loading', (e) => getComputedStyle(e).display === 'none'));
    expect(`the window stands at its designed place and size (${w.x},${w.y} ${w.width}x${w.height})`,
      w.x === designed.Left && w.y === designed.Top && w.width === designed.Width && w.height === designed.Height);
    expect('the vacuum starts in the right room', await inRoom(c, w, 'right'));
    expect('the left room is empty', await b.white(c.page, w, 65, 57, 100, 88));
    const head = await c.page.evaluate(() => ({
      title: document.title, icon: document.querySelector('link[rel=icon]').href,
      about: document.getElementById('about').textContent,
      logo: [...document.images].some((i) => /qtlogo/.test(i.src)),
    }));
    expect(`the page is named sweeplet (${head.title})`, head.title === 'sweeplet');
    const icon = await c.page.evaluate((url) => fetch(url).then((r) => r.ok && r.headers.get('content-type')), head.icon);
    expect(`its icon is served (${icon})`, icon === 'image/png');
    expect('it says what sweeplet is', /vacuum/.test(head.about));
    expect('it shows no Qt logo', !head.logo);
    const canvas = await c.page.$eval('#window', (e) => ({
      name: e.getAttribute('aria-label'),
      description: document.getElementById(e.getAttribute('aria-describedby')).textContent,
    }));
    expect(`the canvas has an accessible name (${canvas.name})`, /sweeplet/.test(canvas.name));
    expect('and a description of the window', /two rooms/.test(canvas.description));
    const tree = await c.page.accessibility.snapshot({ interestingOnly: false });
    const names = JSON.stringify(tree);
    expect('the accessibility tree holds the window by its name', names.includes('sweeplet window'));
  },

  // The eight starting states, each set up with "start", a room and the marks and run with
  // "clean": the log read back from the clipboard, the vacuum's room, both rooms clean.
  async 'starting-states'(c) {
    await open(c, pageFolder, 'sweeplet.html');
    const w = await b.firstFrame(c.page);
    for (const [room, left, right, log, end] of runs) {
      await click(c, w, 'start');
      await click(c, w, room === 'left' ? 'leftroom' : 'rightroom');
      if (left) await click(c, w, 'lashghal');
      if (right) await click(c, w, 'rashghal');
      const what = `from the ${room} room, rubbish left: ${left}, right: ${right}`;
      expect(`${what}: the vacuum stands there`, await b.eventually(() => inRoom(c, w, room)));
      await click(c, w, 'clean');
      expect(`${what}: the live region reads '${log}'`, await liveSays(c, log));
      // Qt's wasm clipboard hands the browser what it copied last when nothing is selected, so
      // only a log with text in it is read back from the clipboard.
      if (log) {
        const text = await copied(c, w);
        expect(`${what}: Ctrl+C copies '${log}' from the text box (${text})`, text === log);
      }
      expect(`${what}: the vacuum ends in the ${end} room`, await b.eventually(() => inRoom(c, w, end)));
      expect(`${what}: the left room is clean`, await b.white(c.page, w, 41, 33, 160, 208));
      expect(`${what}: the right room is clean`, await b.white(c.page, w, 41, 33, 296, 208));
    }
    // "start" takes back marks already shown.
    await click(c, w, 'start');
    await click(c, w, 'lashghal');
    await click(c, w, 'rashghal');
    expect('both marks show rubbish', await b.eventually(() => b.black(c.page, w, 41, 33, 296, 208)) &&
      await b.black(c.page, w, 41, 33, 160, 208));
    await click(c, w, 'start');
    expect('start takes the rubbish away from both rooms',
      await b.eventually(() => b.white(c.page, w, 41, 33, 160, 208)) &&
      await b.white(c.page, w, 41, 33, 296, 208));
  },

  // The keyboard alone: Tab to the room choice, the arrows, Space on a mark, Tab to "clean" and
  // Enter, Enter in the text box, Shift+Tab back to "exit" and Enter.
  async keyboard(c) {
    await open(c, pageFolder, 'sweeplet.html');
    const w = await b.firstFrame(c.page);
    const key = (k) => c.page.keyboard.press(k);
    await key('Tab'); // from "clean", which has the focus at start, to the room choice
    await key('ArrowDown');
    expect('Down with no room chosen chooses Rightroom', await b.eventually(() => dot(c, w, 293, 298)));
    await key('ArrowUp');
    expect('Up chooses Leftroom, and the vacuum goes there', await b.eventually(() => inRoom(c, w, 'left')));
    await key('ArrowRight');
    expect('Right chooses Rightroom', await b.eventually(() => inRoom(c, w, 'right')));
    await key('ArrowLeft');
    expect('Left chooses Leftroom', await b.eventually(() => inRoom(c, w, 'left')));
    await key('Tab'); // to LAshghal
    await key('Space');
    expect('Space marks the left room', await b.eventually(() => b.black(c.page, w, 41, 33, 160, 208)));
    await key('Enter');
    await new Promise((r) => setTimeout(r, 300));
    expect('Enter on the mark neither clears it nor presses a button', await b.black(c.page, w, 41, 33, 160, 208));
    for (let i = 0; i < 5; i++) await key('Tab'); // past RAshghal, exit, the text box, start
    await key('Enter');
    expect('Enter on clean cleans the left room', await b.eventually(() => b.white(c.page, w, 41, 33, 160, 208)));
    expect('and the log says clean-', await liveSays(c, 'clean-'));
    await c.page.keyboard.down('Shift');
    await key('Tab'); // back to "start"
    await key('Tab'); // the text box
    await c.page.keyboard.up('Shift');
    await key('End');
    await c.page.keyboard.type('typed');
    expect('typing edits the text box', await liveSays(c, 'clean-typed'));
    await key('Enter');
    await new Promise((r) => setTimeout(r, 300));
    expect('Enter in the text box presses nothing', await b.state(c.page) === 'running');
    await c.page.keyboard.down('Shift');
    await key('Tab'); // back to "exit"
    await c.page.keyboard.up('Shift');
    await key('Enter');
    expect('Enter on exit ends the program', await b.eventually(async () => await b.state(c.page) === 'ended'));
  },

  // "exit" ends the program: the page says so, hides the window and starts it again on request.
  async exit(c) {
    await open(c, pageFolder, 'sweeplet.html');
    const w = await b.firstFrame(c.page);
    await click(c, w, 'exit');
    await b.waitState(c.page, 'ended', 20000).catch(() => {});
    expect('the page is in its ended state', await b.state(c.page) === 'ended');
    const text = await b.messageText(c.page);
    expect(`it says sweeplet has ended (${text})`, /sweeplet has ended/.test(text));
    expect('the window is no longer shown', await c.page.$eval('#window', (e) => getComputedStyle(e).visibility === 'hidden'));
    const again = await c.page.$('#again');
    expect('it offers to start again, with the focus on it',
      await c.page.evaluate(() => document.activeElement.id === 'again'));
    await Promise.all([c.page.waitForNavigation(), again.click()]);
    const back = await b.firstFrame(c.page);
    expect('starting again shows the window again', back.width === designed.Width && back.height === designed.Height);
  },

  // A window whose definition cannot be read says why, in one line, on the page and the console.
  async 'broken-window'(c) {
    await open(c, testFolder, 'broken_window.html');
    await b.waitState(c.page, 'error', 60000).catch(() => {});
    const line = 'broken_window: cannot create the window TTestForm: no resource :/window/Form1.dfm';
    expect('the page is in its error state', await b.state(c.page) === 'error');
    const text = await b.messageText(c.page);
    expect(`the page shows the one line (${text})`, text === line);
    expect('the console has it as an error', c.consoleErrors.includes(line));
    c.consoleErrors.splice(c.consoleErrors.indexOf(line), 1);
  },

  // A browser without WebGL, which Qt draws with, or without WebAssembly: the page says which
  // instead of loading.
  async 'no-webgl'(c) { await lacking(c, 'WebGL'); },
  async 'no-webassembly'(c) { await lacking(c, 'WebAssembly'); },

  // The page opened as a file, which browsers do not let load the program: it says what to do.
  async 'from-file'(c) {
    await c.page.goto(`file://${require('path').resolve(pageFolder)}/sweeplet.html`);
    await b.waitState(c.page, 'error', 30000).catch(() => {});
    const text = await b.messageText(c.page);
    expect(`it says sweeplet needs a web server (${text})`, /^sweeplet needs a web server/.test(text));
    // The browser's own refusals, and the loader's, are the errors expected here.
    c.consoleErrors.length = 0;
  },

  // A 640x480 page, whose canvas is lower than the window: as on a small screen the window is
  // fitted to it, whole and in its proportions, and moved the least distance onto it.
  async 'small-page'(c) {
    await c.page.setViewport({ width: 640, height: 480 });
    await open(c, pageFolder, 'sweeplet.html');
    const w = await b.firstFrame(c.page);
    const canvas = w.canvas;
    const where = `${w.x - canvas.x},${w.y - canvas.y} ${w.width}x${w.height} in ${canvas.width}x${canvas.height}`;
    expect(`the window lies whole on the canvas (${where})`, w.x >= canvas.x && w.y >= canvas.y &&
      w.x + w.width <= canvas.x + canvas.width && w.y + w.height <= canvas.y + canvas.height);
    expect('as high as the canvas, at its top', w.height === canvas.height && w.y === canvas.y);
    expect('in the designed proportions', Math.abs(w.width / w.height - designed.Width / designed.Height) < 0.01);
    expect('at its right edge, the least move from its designed place',
      w.x + w.width === canvas.x + canvas.width);
    await click(c, w, 'leftroom');
    await click(c, w, 'lashghal');
    await click(c, w, 'clean');
    expect('and it works there: clean logs clean-', await liveSays(c, 'clean-'));
  },

  // At device pixel ratio 2 the window is drawn with two device pixels to a CSS pixel.
  async 'ratio-2'(c) {
    await c.page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 2 });
    await open(c, pageFolder, 'sweeplet.html');
    const w = await b.firstFrame(c.page);
    expect(`the window keeps its size in CSS pixels (${w.width}x${w.height})`, w.width === designed.Width && w.height === designed.Height);
    const backing = await c.page.$eval('#window', (e) => [e.width, e.clientWidth]);
    expect(`the canvas holds two device pixels to a CSS pixel (${backing})`, backing[0] === 2 * backing[1]);
    // A sharp edge: the text box's frame is one thin line, with no blurred grey beside it.
    const edge = await b.analyse(c.page, { x: w.x + 30, y: w.y + 42, width: 20, height: 1 }, (data, width) => {
      const row = [];
      for (let x = 0; x < width; x++) row.push(Math.round((data[4 * x] + data[4 * x + 1] + data[4 * x + 2]) / 3));
      return row;
    });
    const greys = edge.filter((v) => v > 40 && v < 200).length;
    expect(`the text box's left edge is sharp (${edge.join(' ')})`, greys <= 2);
    await click(c, w, 'lashghal');
    expect('clicks land where the controls are drawn', await b.eventually(() => b.black(c.page, w, 41, 33, 160, 208)));
  },

  // After "clean" the live region says what the vacuum did, for a screen reader to read out.
  async 'live-region'(c) {
    await open(c, pageFolder, 'sweeplet.html');
    const w = await b.firstFrame(c.page);
    const region = await c.page.$eval('#log', (e) => [e.getAttribute('aria-live'), e.textContent]);
    expect(`the region is polite and empty at start (${region})`, region[0] === 'polite' && region[1] === '');
    await click(c, w, 'leftroom');
    await click(c, w, 'lashghal');
    await click(c, w, 'rashghal');
    await click(c, w, 'clean');
    expect('after clean it reads clean-Right-clean-', await liveSays(c, 'clean-Right-clean-'));
    const heard = JSON.stringify(await c.page.accessibility.snapshot({ interestingOnly: false }));
    expect('and the accessibility tree holds that text', heard.includes('clean-Right-clean-'));
  },
};

(async () => {
  if (!checks[check]) throw new Error(`no check named ${check}`);
  const c = await b.launch({ webgl: check !== 'no-webgl', wasm: check !== 'no-webassembly' });
  try {
    await checks[check](c);
    expect(`no error on the console (${JSON.stringify(c.consoleErrors)})`, c.consoleErrors.length === 0);
  } finally {
    await c.close();
    if (c.server) await c.server.close();
  }
  process.exit(failed);
})().catch((error) => {
  console.log(`FAILED: ${error.stack}`);
  process.exit(1);
});
