// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The page in a real browser, used as a person does, with real clicks, taps and keys, and read
// back from its elements: one behaviour per run, named by the first argument, in the browser the
// second names (chromium or firefox). The build's facts of the window give the controls' names,
// places, captions and tab order, and the vacuum's rooms; the page's folder is served on
// 127.0.0.1 by the test itself, or the page is the one SWEEPLET_PAGE_URL names.
//
//   node page_test.js CHECK BROWSER PAGE_FOLDER FACTS [BROKEN_PAGE_FOLDER]
//   SWEEPLET_PAGE_URL=http://127.0.0.1:PORT/ node page_test.js CHECK BROWSER - FACTS
'use strict';
const fs = require('fs');
const path = require('path');
const b = require('./browser.js');

const [check, browserName, pageFolder, factsFile, brokenFolder] = process.argv.slice(2);
let failed = 0;
function expect(what, ok) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = 1;
}
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The window and its controls as the build's facts of it give them (window/window_facts.tsv, one
// tab-separated line each): class, place, caption, accessible name, whether they show and tab
// order, in the definition's order; and where the vacuum's picture stands in each room.
function readFacts(file) {
  const facts = { controls: [], rooms: {} };
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const [kind, ...f] = line.split('\t');
    if (kind === 'room') facts.rooms[f[0]] = Number(f[1]);
    if (kind !== 'window' && kind !== 'control') continue;
    const object = { name: f[0], type: f[1], Caption: f[2], AccessibleName: f[3], Left: Number(f[4]),
      Top: Number(f[5]), Width: Number(f[6]), Height: Number(f[7]), Visible: f[8] === 'yes',
      TabOrder: f[9] === '' ? undefined : Number(f[9]) };
    if (kind === 'window') facts.form = object;
    else facts.controls.push(object);
  }
  return facts;
}
const facts = readFacts(factsFile);
const designed = facts.form;
const byCaption = {};
for (const control of facts.controls) if (control.Caption) byCaption[control.Caption] = control.name;
const idOf = (caption) => {
  if (!byCaption[caption]) throw new Error(`the window has no control captioned ${caption}`);
  return byCaption[caption];
};
const pictures = facts.controls.filter((c) => c.type === 'TImage');
// The vacuum is the picture that moves between the rooms; the rubbish pictures are the hidden
// ones, left room first as the definition places them.
const vacuumId = pictures.find((c) => /vacuum/i.test(c.AccessibleName || '')).name;
const rubbish = pictures.filter((c) => c.Visible === false).sort((x, y) => x.Left - y.Left)
  .map((c) => c.name);
// The stops of the Tab key: the controls that take the focus, in tab order, the window's radio
// buttons one stop (the first of them while none is chosen).
const tabbable = facts.controls.filter((c) => c.TabOrder !== undefined)
  .sort((x, y) => x.TabOrder - y.TabOrder);
const tabStops = [];
for (const c of tabbable)
  if (c.type !== 'TRadioButton' || !tabStops.some((s) => s.type === 'TRadioButton')) tabStops.push(c);

// The eight cleaning runs, kept once beside the program for every test.
const runs = fs.readFileSync(path.join(__dirname, '..', 'data', 'cleaning_runs.txt'), 'utf8')
  .split('\n').filter((line) => line.trim() && !line.startsWith('#'))
  .map((line) => {
    const [room, left, right, log, end] = line.trim().split(/\s+/);
    return { room, left: left === 'yes', right: right === 'yes', log: log === '-' ? '' : log, end };
  });
// What the live region says after "clean": the log's steps and where the vacuum now is.
function said(log, room) {
  const steps = log.split('-').filter((s) => s);
  return `${steps.length ? steps.join(', ') : 'Nothing to clean'}. The vacuum is in the ${room} room.`;
}

// The window as the page shows it, read from its elements: where the vacuum stands (in the
// window's own pixels), which rubbish shows, the marks, the room choice, the log and the live
// region, and the window's box and scale.
async function look(page) {
  return page.evaluate((vacuumId, rubbish) => {
    const form = document.getElementById('Form1');
    if (!form) return null;
    const box = form.getBoundingClientRect();
    const scale = box.width / form.offsetWidth;
    // The window's inner box, where the controls are placed, within its frame if it has one.
    const inner = { x: box.left + form.clientLeft * scale, y: box.top + form.clientTop * scale };
    const shows = (e) => !!e && !e.hidden && e.getClientRects().length > 0 &&
      getComputedStyle(e).visibility !== 'hidden';
    const vacuum = document.getElementById(vacuumId);
    const checked = {};
    for (const e of form.querySelectorAll('input[type=checkbox], input[type=radio]'))
      checked[e.closest('[id]').id] = e.checked;
    return {
      vacuum: Math.round((vacuum.getBoundingClientRect().left - inner.x) / scale),
      vacuumSays: vacuum.getAttribute('aria-description'),
      rubbish: rubbish.map((id) => shows(document.getElementById(id))),
      rubbishHidden: rubbish.map((id) => document.getElementById(id).hidden),
      checked, log: document.getElementById('Edit1') && document.getElementById('Edit1').value,
      said: document.getElementById('sweeplet-said').textContent.trim(),
      box: { x: box.x, y: box.y, width: box.width, height: box.height }, scale,
      focus: document.activeElement && document.activeElement.closest('[id]') &&
        document.activeElement.closest('[id]').id,
      inWindow: form.contains(document.activeElement),
      loading: shows(document.getElementById('sweeplet-loading')),
      viewport: { width: document.documentElement.clientWidth, height: innerHeight,
        ratio: devicePixelRatio, scrollHeight: document.documentElement.scrollHeight },
    };
  }, vacuumId, rubbish);
}
const room = (left) => Object.keys(facts.rooms).find((name) => facts.rooms[name] === left) || `at ${left}`;

// The page from a server of this test's own, or from the one SWEEPLET_PAGE_URL names.
async function open(c, options = {}) {
  let url = process.env.SWEEPLET_PAGE_URL;
  if (!url || options.own) {
    c.server = await b.serve(options.folder || pageFolder, options);
    url = c.server.url;
  }
  c.url = url;
  await c.page.goto(url + (options.page || 'sweeplet.html'));
}

// Waits for the window: every control of the definition in the page, the loading indication gone.
async function running(c) {
  const ready = await b.eventually(async () => {
    const l = await look(c.page);
    return l && !l.loading && await c.page.evaluate((ids) =>
      ids.every((id) => document.getElementById(id)), facts.controls.map((x) => x.name));
  }, 400);
  if (!ready) throw new Error('the window never came');
  return look(c.page);
}

const act = (c, how, id) => (how === 'tap' ? c.page.tap(`#${id}`) : c.page.click(`#${id}`));

// The eight runs one after another in one window, each set up with "start", which says where the
// vacuum stands, a room and the marks, and run with "clean"; by mouse clicks or by taps on a phone.
async function eightRuns(c, how) {
  let stands = 'right';
  for (const run of runs) {
    const what = `${how} from the ${run.room} room, rubbish left: ${run.left}, right: ${run.right}`;
    await act(c, how, idOf('start'));
    const cleared = `Choices cleared. The vacuum is in the ${stands} room.`;
    await b.eventually(async () => (await look(c.page)).said === cleared);
    const started = await look(c.page);
    expect(`${what}: start says "${cleared}" ("${started.said}")`, started.said === cleared);
    stands = run.end;
    await act(c, how, idOf(run.room === 'left' ? 'Leftroom' : 'Rightroom'));
    if (run.left) await act(c, how, idOf('LAshghal'));
    if (run.right) await act(c, how, idOf('RAshghal'));
    const set = await look(c.page);
    expect(`${what}: the vacuum stands there (${room(set.vacuum)}, "${set.vacuumSays}")`,
      room(set.vacuum) === run.room && set.vacuumSays === `In the ${run.room} room`);
    expect(`${what}: the rubbish shows as marked (${set.rubbish})`,
      set.rubbish[0] === run.left && set.rubbish[1] === run.right);
    await act(c, how, idOf('clean'));
    const wanted = said(run.log, run.end);
    await b.eventually(async () => (await look(c.page)).said === wanted);
    const after = await look(c.page);
    expect(`${what}: the text box reads '${run.log}' (${after.log})`, after.log === run.log);
    expect(`${what}: the live region says "${wanted}" ("${after.said}")`, after.said === wanted);
    expect(`${what}: the vacuum ends in the ${run.end} room (${room(after.vacuum)}, "${after.vacuumSays}")`,
      room(after.vacuum) === run.end && after.vacuumSays === `In the ${run.end} room`);
    expect(`${what}: both rooms are clean, their pictures hidden (${after.rubbishHidden})`,
      !after.rubbish[0] && !after.rubbish[1] && after.rubbishHidden.every((h) => h));
  }
}

// The error line the page shows, once it shows one.
async function errorShown(c) {
  await b.eventually(() => c.page.evaluate(() => {
    const e = document.getElementById('sweeplet-error');
    return e && !e.hidden && e.getClientRects().length > 0 && e.textContent.trim() !== '';
  }), 400);
  return c.page.evaluate(() => {
    const e = document.getElementById('sweeplet-error');
    const loading = document.getElementById('sweeplet-loading');
    return { text: e.textContent.trim(), shown: !e.hidden && e.getClientRects().length > 0,
      loading: !!loading && !loading.hidden && loading.getClientRects().length > 0,
      window: !!document.getElementById('Form1') };
  });
}
// In the error cases the browser's own report of the failed load, and the page's line repeated
// as an error for a developer, are the console's errors expected; nothing else is.
function allowErrors(c, ...patterns) {
  c.allowed = patterns;
}

// Whether each control can be reached and hit where the page shows it: scrolled to, the element
// at the middle of its box is the control. A window cut off by the page fails here.
async function allReachable(c) {
  const missed = [];
  for (const control of facts.controls.filter((x) => x.Visible !== false)) {
    const hit = await c.page.evaluate((id) => {
      const e = document.getElementById(id);
      e.scrollIntoView({ block: 'center', inline: 'center' });
      const r = e.getBoundingClientRect();
      const x = r.left + r.width / 2, y = r.top + r.height / 2;
      const at = document.elementFromPoint(x, y);
      return x >= 0 && y >= 0 && x < document.documentElement.clientWidth && y < innerHeight &&
        !!at && (at === e || e.contains(at) || at.closest('label') === e);
    }, control.name);
    if (!hit) missed.push(control.name);
  }
  await c.page.evaluate(() => scrollTo(0, 0));
  return missed;
}

// The window fits the page's width, whole, at the scale the page's width gives: the designed
// size when the page is wide enough, else scaled down to the width, in its proportions.
// Once a change of the page's size has been laid out and the page has answered it: its resize
// observers and events run within the next frames.
async function settled(c) {
  await c.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await pause(100);
}

async function fits(c, what) {
  await settled(c);
  // A resize's layout and the page's refit come in their own time; a window at the scale the
  // page's width gives, or a while, whichever comes first.
  await b.eventually(async () => {
    const now = await look(c.page);
    const width = now.viewport.width;
    return width >= designed.Width + 2 * 16 ? Math.abs(now.scale - 1) < 0.001
      : now.scale < 1 && now.box.x + now.box.width <= width + 0.5;
  }, 20);
  const l = await look(c.page);
  const width = l.viewport.width;
  const where = `${Math.round(l.box.x)},${Math.round(l.box.y)} ${l.box.width.toFixed(1)}x${l.box.height.toFixed(1)} in a page ${width} wide`;
  expect(`${what}: the window lies within the page's width (${where})`,
    l.box.x >= -0.5 && l.box.x + l.box.width <= width + 0.5);
  expect(`${what}: in its designed proportions`,
    Math.abs(l.box.width / l.box.height - designed.Width / designed.Height) < 0.01);
  if (width >= designed.Width + 2 * 16)
    expect(`${what}: at its designed size, the page being wide enough (scale ${l.scale.toFixed(3)})`,
      Math.abs(l.scale - 1) < 0.001);
  else
    expect(`${what}: scaled down to fill most of the width (scale ${l.scale.toFixed(3)})`,
      l.scale < 1 && l.box.width >= 0.8 * width);
  const missed = await allReachable(c);
  expect(`${what}: every control can be reached and hit (missed: ${missed.join(' ') || 'none'})`,
    missed.length === 0);
  return l;
}

const checks = {
  // The window as built from the definition: each control at its place and size, with its
  // caption or accessible name and element, in tab order, the pictures from the program's bytes,
  // the focus on "clean", the loading indication gone; the page's own parts as agreed.
  async window(c) {
    await open(c);
    const l = await running(c);
    expect('the loading indication is hidden', !l.loading);
    const client = await c.page.evaluate(() => {
      const form = document.getElementById('Form1');
      return [form.clientWidth, form.clientHeight];
    });
    expect(`the window's inner box has its designed size (${client.join('x')}, scale ${l.scale})`,
      client[0] === designed.Width && client[1] === designed.Height && l.scale === 1);
    const controls = await c.page.evaluate((names) => names.map((name) => {
      const e = document.getElementById(name);
      const form = document.getElementById('Form1');
      const r = e.getBoundingClientRect(), box = form.getBoundingClientRect();
      const f = { left: box.left + form.clientLeft, top: box.top + form.clientTop };
      const input = e.querySelector('input');
      return { name, inWindow: form.contains(e), tag: e.tagName.toLowerCase(), type: e.type,
        inner: input && input.type, group: input && input.name, className: e.className,
        text: e.textContent.trim(), alt: e.getAttribute('alt'), label: e.getAttribute('aria-label'),
        hidden: e.hidden, src: e.getAttribute('src'), decoded: e.complete && e.naturalWidth > 0,
        place: [Math.round(r.left - f.left), Math.round(r.top - f.top), Math.round(r.width), Math.round(r.height)] };
    }), facts.controls.map((x) => x.name));
    const elements = { TButton: ['button', 'button'], TEdit: ['input', 'text'],
      TImage: ['img', undefined], TCheckBox: ['label', undefined], TRadioButton: ['label', undefined] };
    const inner = { TCheckBox: 'checkbox', TRadioButton: 'radio' };
    for (const [i, d] of facts.controls.entries()) {
      const e = controls[i];
      // The vacuum's picture starts where the program puts it, checked below.
      const place = [d.name === vacuumId ? e.place[0] : d.Left, d.Top, d.Width, d.Height];
      expect(`${d.name} is in the window as ${elements[d.type][0]} (${e.tag} ${e.type || ''} ${e.inner || ''})`,
        e.inWindow && e.tag === elements[d.type][0] && (!elements[d.type][1] || e.type === elements[d.type][1]) &&
        (!inner[d.type] || e.inner === inner[d.type]));
      if (d.Visible !== false)
        expect(`${d.name} stands at its designed place ${place} (${e.place})`, e.place.join() === place.join());
      if (d.Caption) expect(`${d.name} reads '${d.Caption}' (${e.text})`, e.text === d.Caption);
      if (d.type === 'TImage') {
        expect(`${d.name} is named '${d.AccessibleName}' (${e.alt})`, e.alt === d.AccessibleName);
        expect(`${d.name} is shown from the program's bytes (${(e.src || '').slice(0, 22)}, decoded: ${e.decoded})`,
          /^data:image\/(jpeg|bmp);base64,/.test(e.src || '') && (d.Visible === false || e.decoded));
        expect(`${d.name} ${d.Visible === false ? 'is hidden' : 'shows'}`, e.hidden === (d.Visible === false));
      }
      if (d.type === 'TEdit') expect(`${d.name} is named '${d.AccessibleName}' (${e.label})`, e.label === d.AccessibleName);
      if (d.type === 'TRadioButton') expect(`${d.name} is in the window's one group (${e.group})`, e.group === 'Form1');
    }
    const order = await c.page.evaluate(() => [...document.querySelectorAll('#Form1 button, #Form1 input')]
      .filter((e) => e.tabIndex >= 0).map((e) => e.closest('[id]').id));
    const wanted = tabbable.map((x) => x.name);
    expect(`the controls come in tab order (${order.join(' ')})`, order.join() === wanted.join());
    expect(`the focus starts on "clean" (${l.focus})`, l.focus === tabStops[0].name);
    expect(`the vacuum starts in the right room (${room(l.vacuum)}, "${l.vacuumSays}")`,
      l.vacuum === facts.rooms.right && l.vacuumSays === 'In the right room');
    const head = await c.page.evaluate(() => ({
      title: document.title,
      viewport: (document.querySelector('meta[name=viewport]') || {}).content || '',
      scheme: (document.querySelector('meta[name=color-scheme]') || {}).content || '',
      form: document.getElementById('Form1').tagName + ' ' + document.getElementById('Form1').getAttribute('aria-label'),
      live: document.getElementById('sweeplet-said').getAttribute('aria-live'),
    }));
    expect(`the page is named sweeplet (${head.title})`, head.title === 'sweeplet');
    expect(`the page lets people zoom (${head.viewport})`, /width=device-width/.test(head.viewport) &&
      !/user-scalable\s*=\s*(no|0)|maximum-scale/.test(head.viewport));
    expect(`the page follows light and dark (${head.scheme})`, /light/.test(head.scheme) && /dark/.test(head.scheme));
    expect(`the window is a section named sweeplet (${head.form})`, head.form === 'SECTION sweeplet');
    if (c.name === 'chromium') {
      // What a screen reader is given: each control by its role, name and state.
      const tree = await c.page.accessibility.snapshot({ interestingOnly: true });
      const nodes = [];
      const walk = (n) => { nodes.push(n); (n.children || []).forEach(walk); };
      walk(tree);
      const roles = { TButton: 'button', TCheckBox: 'checkbox', TRadioButton: 'radio', TEdit: 'textbox', TImage: 'image' };
      for (const d of facts.controls.filter((x) => x.Visible !== false)) {
        const name = d.Caption || d.AccessibleName;
        const node = nodes.find((n) => n.role === roles[d.type] && n.name === name);
        expect(`the accessibility tree holds ${roles[d.type]} "${name}"`, !!node);
      }
      for (const id of rubbish) {
        const name = facts.controls.find((x) => x.name === id).AccessibleName;
        expect(`but not "${name}", which does not show`, !nodes.some((n) => n.name === name));
      }
      const vacuum = nodes.find((n) => n.name === facts.controls.find((x) => x.name === vacuumId).AccessibleName);
      expect(`the vacuum says where it is (${vacuum && vacuum.description})`,
        !!vacuum && vacuum.description === 'In the right room');
    }
  },

  // The eight starting states by mouse clicks.
  async clicks(c) {
    await open(c);
    await running(c);
    await eightRuns(c, 'click');
  },

  // The eight starting states by taps on a phone held upright, whose marks and room choice are
  // big enough for a finger.
  async taps(c) {
    await open(c);
    const l = await running(c);
    expect(`the window fits the phone's width (${l.box.width.toFixed(1)} in ${l.viewport.width})`,
      l.box.x >= 0 && l.box.x + l.box.width <= l.viewport.width + 0.5);
    const sizes = await c.page.evaluate(() => [...document.querySelectorAll('#Form1 input[type=checkbox], #Form1 input[type=radio]')]
      .map((e) => [e.offsetWidth, e.offsetHeight]));
    const coarse = await c.page.evaluate(() => matchMedia('(pointer: coarse)').matches);
    if (coarse)
      expect(`on a coarse pointer each mark and room is a target of at least 24x24 px (${sizes.join(' ')})`,
        sizes.every(([w, h]) => w >= 24 && h >= 24));
    else console.log(`(this browser does not emulate a coarse pointer: the marks' targets, ${sizes.join(' ')}, go unchecked)`);
    await eightRuns(c, 'tap');
  },

  // "start" clears both marks, each cleared mark hiding its room's rubbish, and the room choice,
  // and leaves the vacuum where it is: here where "clean" took it, away from the room chosen,
  // which a cleared radio button that fired its handler would move it back to.
  async start(c) {
    await open(c);
    await running(c);
    const click = (caption) => c.page.click(`#${idOf(caption)}`);
    await click('Rightroom');
    await click('LAshghal');
    await click('clean');
    await b.eventually(async () => (await look(c.page)).said === said('Left-Clean-', 'left'));
    await click('RAshghal');
    await click('LAshghal');
    await click('LAshghal');
    const before = await look(c.page);
    expect(`the vacuum is in the left room, Rightroom chosen, both marks ticked, both rooms showing rubbish (${room(before.vacuum)}, ${JSON.stringify(before.checked)}, ${before.rubbish})`,
      before.vacuum === facts.rooms.left && before.checked[idOf('Rightroom')] && before.checked[idOf('LAshghal')] &&
      before.checked[idOf('RAshghal')] && before.rubbish.every((s) => s));
    await click('start');
    const after = await look(c.page);
    const marks = facts.controls.filter((x) => x.type === 'TCheckBox' || x.type === 'TRadioButton');
    expect(`start clears every mark and the room choice (${JSON.stringify(after.checked)})`,
      marks.every((x) => after.checked[x.name] === false));
    expect(`and hides the rubbish in both rooms (${after.rubbish}, hidden: ${after.rubbishHidden})`,
      after.rubbish.every((s) => !s) && after.rubbishHidden.every((h) => h));
    expect(`the vacuum stays in the left room (${room(after.vacuum)}, "${after.vacuumSays}")`,
      after.vacuum === facts.rooms.left && after.vacuumSays === 'In the left room');
    await click('clean');
    expect('after it, clean has nothing to clean', await b.eventually(async () =>
      (await look(c.page)).said === said('', 'left')));
  },

  // The keyboard alone: the focus on "clean" at start, Tab through the controls in the
  // definition's tab order and out of the window at either end, the arrows in the room choice,
  // Space on a mark, Enter on a mark doing nothing, Space and Enter on buttons.
  async keyboard(c) {
    await open(c);
    await running(c);
    // Space by its character, which both protocols know.
    const key = (k) => c.page.keyboard.press(k === 'Space' ? ' ' : k);
    const focus = async () => (await look(c.page)).focus;
    const shiftTab = async () => {
      await c.page.keyboard.down('Shift');
      await key('Tab');
      await c.page.keyboard.up('Shift');
    };
    expect(`the focus starts on ${tabStops[0].name} (${await focus()})`, await focus() === tabStops[0].name);
    const walk = [await focus()];
    for (let i = 1; i < tabStops.length; i++) {
      await key('Tab');
      walk.push(await focus());
    }
    expect(`Tab walks the tab order, the room choice one stop (${walk.join(' ')})`,
      walk.join() === tabStops.map((s) => s.name).join());
    await key('Tab');
    let l = await look(c.page);
    expect(`Tab after the last control leaves the window (${l.focus}, in the window: ${l.inWindow})`, !l.inWindow);
    await shiftTab();
    expect(`Shift+Tab comes back to the last control (${await focus()})`,
      await focus() === tabStops[tabStops.length - 1].name);
    const back = [await focus()];
    for (let i = 1; i < tabStops.length; i++) {
      await shiftTab();
      back.push(await focus());
    }
    expect(`Shift+Tab walks it backwards (${back.join(' ')})`,
      back.join() === tabStops.map((s) => s.name).reverse().join());
    await shiftTab();
    l = await look(c.page);
    expect(`Shift+Tab before the first control leaves the window too (in the window: ${l.inWindow})`, !l.inWindow);
    await key('Tab');
    expect(`and Tab comes back to ${tabStops[0].name} (${await focus()})`, await focus() === tabStops[0].name);

    // The room choice, reached by Tab from "clean".
    const radios = tabbable.filter((x) => x.type === 'TRadioButton').map((x) => x.name);
    const rooms = { [idOf('Leftroom')]: facts.rooms.left, [idOf('Rightroom')]: facts.rooms.right };
    await key('Tab');
    const steps = [['ArrowDown', radios[1]], ['ArrowUp', radios[0]], ['ArrowRight', radios[1]], ['ArrowLeft', radios[0]]];
    for (const [arrow, wanted] of steps) {
      await key(arrow);
      l = await look(c.page);
      const chosen = Object.keys(l.checked).filter((id) => radios.includes(id) && l.checked[id]);
      expect(`${arrow} chooses ${wanted} and the vacuum goes to its room (${chosen}, ${room(l.vacuum)})`,
        chosen.join() === wanted && l.vacuum === rooms[wanted]);
    }
    // Space and Enter, which press what has the focus. Keys sent through WebDriver BiDi move the
    // focus and the room choice in headless Firefox ESR but press nothing there, so these steps
    // are Chromium's.
    if (c.name !== 'chromium') {
      console.log('(Space and Enter go unchecked in Firefox: its driven keys press no control)');
      return;
    }
    // The first mark.
    await key('Tab');
    const mark = idOf('LAshghal');
    expect(`Tab from the room choice reaches ${mark} (${await focus()})`, await focus() === mark);
    await key('Space');
    l = await look(c.page);
    expect(`Space ticks the mark and the left room shows rubbish (${l.checked[mark]}, ${l.rubbish})`,
      l.checked[mark] && l.rubbish[0]);
    await key('Enter');
    await pause(200);
    l = await look(c.page);
    expect(`Enter on the mark does nothing (${l.checked[mark]}, ${l.rubbish}, log '${l.log}')`,
      l.checked[mark] && l.rubbish[0] && l.log === '' && l.focus === mark);
    // Back to "clean", Enter: it cleans.
    await shiftTab();
    await shiftTab();
    expect(`Shift+Tab twice is back on clean (${await focus()})`, await focus() === idOf('clean'));
    await key('Enter');
    await b.eventually(async () => (await look(c.page)).log !== '');
    l = await look(c.page);
    expect(`Enter on clean cleans the left room (log '${l.log}', ${l.rubbish})`, l.log === 'clean-' && !l.rubbish[0]);
    expect(`the focus stays on clean (${l.focus})`, l.focus === idOf('clean'));
    // The second mark, ticked, then "start" by Space clears it.
    const right = idOf('RAshghal');
    for (let i = 0; i < tabStops.length && (await focus()) !== right; i++) await key('Tab');
    await key('Space');
    l = await look(c.page);
    expect(`Space ticks ${right} (${l.checked[right]}, ${l.rubbish})`, l.checked[right] && l.rubbish[1]);
    const last = tabStops[tabStops.length - 1].name;
    for (let i = 0; i < tabStops.length && (await focus()) !== last; i++) await key('Tab');
    expect(`Tab reaches the last control, ${last} (${await focus()})`, await focus() === last);
    await key('Space');
    l = await look(c.page);
    expect(`Space on start clears the mark and hides the rubbish (${l.checked[right]}, ${l.rubbish})`,
      !l.checked[right] && !l.rubbish[1]);
    // Space on clean, with nothing to clean: it still says so.
    for (let i = 0; i < tabStops.length + 1 && (await focus()) !== idOf('clean'); i++) await shiftTab();
    await key('Space');
    expect('Space on clean runs it (nothing to clean)', await b.eventually(async () =>
      (await look(c.page)).said === said('', 'left')));
  },

  // Turning a phone and resizing a desktop browser: the window refits each time, whole, never
  // left at an old scale, and still works.
  async resize(c) {
    await open(c);
    await running(c);
    const phone = await fits(c, 'phone upright, 390x844');
    await c.page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true });
    const turned = await fits(c, 'phone turned, 844x390');
    expect(`turning the phone changes the scale (${phone.scale.toFixed(3)} to ${turned.scale.toFixed(3)})`,
      turned.scale > phone.scale);
    await c.page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await fits(c, 'phone upright again');
    await c.page.setViewport({ width: 1280, height: 800 });
    await fits(c, 'a desktop browser, 1280x800');
    await c.page.setViewport({ width: 420, height: 700 });
    await fits(c, 'the browser made narrow, 420x700');
    await c.page.setViewport({ width: 1024, height: 768 });
    await fits(c, 'and wide again, 1024x768');
    await c.page.click(`#${idOf('LAshghal')}`);
    await c.page.click(`#${idOf('clean')}`);
    expect('it works there: clean cleans the marked room', await b.eventually(async () =>
      (await look(c.page)).said === said('Left-Clean-', 'left')));
  },

  // Browser zoom 200%: a screen of 1280x800 seen at twice the pixels per CSS pixel. The window
  // is twice as big on the screen, the page scrolls, nothing is cut off.
  async zoom(c) {
    await open(c);
    const normal = await running(c);
    await c.page.setViewport({ width: 640, height: 400, deviceScaleFactor: 2 });
    await settled(c);
    const screen = (l) => l.box.width * l.viewport.ratio;
    const zoomed = await look(c.page);
    expect(`the window is twice as big on the screen (${screen(normal)} to ${screen(zoomed)} device px)`,
      Math.abs(screen(zoomed) - 2 * screen(normal)) <= 1);
    expect(`the page scrolls to show it (${zoomed.viewport.scrollHeight} px high in ${zoomed.viewport.height})`,
      zoomed.viewport.scrollHeight > zoomed.viewport.height && zoomed.box.y + zoomed.box.height <= zoomed.viewport.scrollHeight + 0.5);
    const missed = await allReachable(c);
    expect(`every control can be reached and hit (missed: ${missed.join(' ') || 'none'})`, missed.length === 0);
    await c.page.click(`#${idOf('RAshghal')}`);
    await c.page.click(`#${idOf('clean')}`);
    expect('and it works: clean cleans the right room', await b.eventually(async () =>
      (await look(c.page)).said === said('Clean-', 'right')));
  },

  // Served with the strict policy of hosts that set one: nothing is refused, and the page works.
  async 'strict-policy'(c) {
    const policy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
      "img-src 'self' blob: data:; connect-src 'self'";
    await c.page.evaluateOnNewDocument(() => {
      window.refused = [];
      document.addEventListener('securitypolicyviolation', (e) => window.refused.push(`${e.violatedDirective} ${e.blockedURI}`));
    });
    await open(c, { own: true, headers: { 'Content-Security-Policy': policy } });
    await running(c);
    await c.page.click(`#${idOf('LAshghal')}`);
    await c.page.click(`#${idOf('RAshghal')}`);
    await c.page.click(`#${idOf('clean')}`);
    expect('the page works: clean cleans both rooms', await b.eventually(async () =>
      (await look(c.page)).said === said('Clean-Left-Clean-', 'left')));
    const decoded = await c.page.evaluate(() => [...document.querySelectorAll('#Form1 img:not([hidden])')]
      .every((i) => i.complete && i.naturalWidth > 0));
    expect('its pictures show', decoded);
    const refused = await c.page.evaluate(() => window.refused);
    expect(`the policy refused nothing of the page (${refused.join('; ')})`, refused.length === 0);
    // Last, that the policy was in force: an inline script, which it forbids, does not run.
    const before = c.consoleErrors.length;
    const inForce = await c.page.evaluate(() => {
      const probe = document.createElement('script');
      probe.textContent = 'window.inlineRan = true;';
      document.head.append(probe);
      return !window.inlineRan;
    });
    expect('the policy is in force: an inline script is refused', inForce);
    // The browser reports the refusal of that probe on the console: that report is expected.
    c.consoleErrors.splice(before, c.consoleErrors.length - before,
      ...c.consoleErrors.slice(before).filter((e) => !/inline/i.test(e)));
  },

  // "exit" ends the program and the page says so; "Start sweeplet again" starts it again in
  // place, with the network gone; twice.
  async exit(c) {
    await open(c);
    await running(c);
    for (const time of ['first', 'second']) {
      await c.page.click(`#${idOf('exit')}`);
      const ended = await b.eventually(() => c.page.evaluate(() => {
        const e = document.getElementById('sweeplet-ended');
        return e && !e.hidden && e.getClientRects().length > 0;
      }));
      const state = await c.page.evaluate(() => ({
        text: document.getElementById('sweeplet-ended').textContent,
        window: !!document.getElementById('Form1'),
        again: document.getElementById('sweeplet-again').textContent.trim(),
      }));
      expect(`${time} exit: the page says sweeplet has ended (${ended}, ${state.text.replace(/\s+/g, ' ').trim()})`,
        ended && /sweeplet has ended\./.test(state.text));
      expect(`${time} exit: the window is gone`, !state.window);
      expect(`${time} exit: it offers "Start sweeplet again" (${state.again})`, state.again === 'Start sweeplet again');
      await c.page.setOfflineMode(true);
      const asked = c.server ? c.server.server.requests.length : 0;
      const url = c.page.url();
      await c.page.click('#sweeplet-again');
      const l = await running(c);
      expect(`${time} start again, offline: the window is back, the vacuum in the right room (${room(l.vacuum)})`,
        l.vacuum === facts.rooms.right && l.rubbish.every((s) => !s));
      expect(`in place, the page not loaded again (${c.page.url()})`, c.page.url() === url);
      if (c.server)
        expect(`with no request to the server (${c.server.server.requests.slice(asked).join(' ') || 'none'})`,
          c.server.server.requests.length === asked);
      expect(`and the focus on clean again (${l.focus})`, l.focus === tabStops[0].name);
      await c.page.click(`#${idOf('LAshghal')}`);
      await c.page.click(`#${idOf('clean')}`);
      expect(`${time} start again: it works (${(await look(c.page)).log})`, await b.eventually(async () =>
        (await look(c.page)).said === said('Left-Clean-', 'left')));
      await c.page.setOfflineMode(false);
    }
  },

  // Embedded in a course's page on another origin: Tab reaches the course's links before and
  // after the window, both ways, and the window works there.
  async iframe(c) {
    let url = process.env.SWEEPLET_PAGE_URL;
    if (!url) {
      c.server = await b.serve(pageFolder);
      url = c.server.url;
    }
    const course = b.scratchFolder('course');
    c.cleanUp = () => b.removeScratch(course);
    fs.writeFileSync(path.join(course, 'index.html'), '<!doctype html><html lang="en"><head><meta charset="utf-8">' +
      '<title>A course</title><link rel="icon" href="data:,"></head><body><p><a id="before" href="#before">Before the vacuum</a></p>' +
      `<iframe id="frame" title="sweeplet" src="${url}sweeplet.html" width="520" height="560"></iframe>` +
      '<p><a id="after" href="#after">After the vacuum</a></p></body></html>');
    c.outer = await b.serve(course, { host: 'localhost' });
    await c.page.goto(c.outer.url);
    const frame = await (async () => {
      for (let i = 0; i < 200; i++) {
        const f = c.page.frames().find((x) => x.url().startsWith(url));
        if (f) return f;
        await pause(50);
      }
      throw new Error('the frame never came');
    })();
    const built = await b.eventually(() => frame.evaluate((ids) => ids.every((id) => document.getElementById(id)),
      facts.controls.map((x) => x.name)), 400);
    expect('the window is built in the frame', built);
    expect(`the window is from another origin (${new URL(url).origin} in ${new URL(c.outer.url).origin})`,
      new URL(url).origin !== new URL(c.outer.url).origin);
    const where = async () => {
      const outer = await c.page.evaluate(() => document.activeElement.id);
      if (outer !== 'frame') return outer;
      return `frame:${await frame.evaluate(() => {
        const e = document.activeElement;
        return e && e.closest('[id]') ? e.closest('[id]').id : '';
      })}`;
    };
    await c.page.focus('#before');
    const walk = [await where()];
    for (let i = 0; i < tabStops.length + 4 && walk[walk.length - 1] !== 'after'; i++) {
      await c.page.keyboard.press('Tab');
      walk.push(await where());
    }
    const inside = walk.filter((w) => w.startsWith('frame:')).map((w) => w.slice(6));
    expect(`Tab from the course's first link goes through the window to its last link (${walk.join(' ')})`,
      walk[walk.length - 1] === 'after' && tabStops.every((s) => inside.includes(s.name)));
    const back = [await where()];
    for (let i = 0; i < tabStops.length + 4 && back[back.length - 1] !== 'before'; i++) {
      await c.page.keyboard.down('Shift');
      await c.page.keyboard.press('Tab');
      await c.page.keyboard.up('Shift');
      back.push(await where());
    }
    expect(`and Shift+Tab back again (${back.join(' ')})`, back[back.length - 1] === 'before');
    await frame.click(`#${idOf('LAshghal')}`);
    await frame.click(`#${idOf('clean')}`);
    expect('the window works in the frame', await b.eventually(() => frame.evaluate((w) =>
      document.getElementById('sweeplet-said').textContent.trim() === w, said('Left-Clean-', 'left'))));
  },

  // After "clean" the polite live region says what the vacuum did and where it is, also when it
  // did nothing, and again when it says the same as the last time.
  async 'live-region'(c) {
    await open(c);
    await running(c);
    const region = await c.page.evaluate(() => {
      const e = document.getElementById('sweeplet-said');
      window.heard = [];
      new MutationObserver(() => window.heard.push(e.textContent.trim()))
        .observe(e, { childList: true, characterData: true, subtree: true });
      return { live: e.getAttribute('aria-live'), text: e.textContent.trim(),
        inTree: e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden' && !e.hidden };
    });
    expect(`the region is polite and silent at start (${region.live}, '${region.text}')`,
      region.live === 'polite' && region.text === '');
    expect('it is rendered, for the accessibility tree, though not seen', region.inTree);
    const heardAfter = async (id, wanted) => {
      await c.page.evaluate(() => { window.heard = []; });
      await c.page.click(`#${id}`);
      await b.eventually(async () => (await look(c.page)).said === wanted);
      await pause(300);
      return c.page.evaluate(() => window.heard);
    };
    await c.page.click(`#${idOf('Leftroom')}`);
    await c.page.click(`#${idOf('LAshghal')}`);
    await c.page.click(`#${idOf('RAshghal')}`);
    const first = said('clean-Right-clean-', 'right');
    let heard = await heardAfter(idOf('clean'), first);
    expect(`after clean it says "${first}" (${JSON.stringify(heard)})`, heard[heard.length - 1] === first);
    const nothing = said('', 'right');
    heard = await heardAfter(idOf('clean'), nothing);
    expect(`with nothing to clean it says "${nothing}" (${JSON.stringify(heard)})`, heard[heard.length - 1] === nothing);
    // A screen reader keeps quiet when a live region's new text equals its last: the region's
    // text must change, though what is heard stays the same.
    const before = await c.page.$eval('#sweeplet-said', (e) => e.textContent);
    heard = await heardAfter(idOf('clean'), nothing);
    const after = await c.page.$eval('#sweeplet-said', (e) => e.textContent);
    expect(`said again, the same message is announced again: the region changes (${JSON.stringify([before, after])})`,
      heard.length >= 1 && heard[heard.length - 1] === nothing && after !== before);
    if (c.name === 'chromium') {
      const tree = JSON.stringify(await c.page.accessibility.snapshot({ interestingOnly: false }));
      expect('the accessibility tree holds the message', tree.includes(nothing));
    }
  },

  // A browser with WebAssembly turned off: the page says so instead of loading.
  async 'no-webassembly'(c) {
    await open(c);
    const e = await errorShown(c);
    expect(`the page says this browser cannot run it, lacking WebAssembly (${e.text})`,
      e.shown && /\bbrowser\b/.test(e.text) && /WebAssembly/.test(e.text));
    expect('no loading indication, no window', !e.loading && !e.window);
    allowErrors(c, /WebAssembly/);
  },

  // The page opened as a file, from which browsers do not let it load the program.
  async 'from-file'(c) {
    await c.page.goto(`file://${path.resolve(pageFolder)}/sweeplet.html`);
    const e = await errorShown(c);
    expect(`it says sweeplet needs a web server (${e.text})`, e.shown && /web server/.test(e.text));
    expect('no loading indication, no window', !e.loading && !e.window);
    allowErrors(c, /web server/, /file:|CORS|Cross.Origin|fetch|NetworkError|not allowed|security/i);
  },

  // A server that lacks sweeplet.wasm.
  async 'missing-wasm'(c) {
    await open(c, { own: true, missing: ['/sweeplet.wasm'] });
    const e = await errorShown(c);
    expect(`it says sweeplet.wasm could not be loaded (${e.text})`, e.shown && /sweeplet\.wasm/.test(e.text));
    expect('no loading indication, no window', !e.loading && !e.window);
    allowErrors(c, /sweeplet\.wasm|404|Failed to load resource/);
  },

  // A program whose window definition cannot be built says why in one line.
  async 'broken-window'(c) {
    await open(c, { own: true, folder: brokenFolder, page: 'broken_window.html' });
    const e = await errorShown(c);
    expect(`the page shows why the window cannot be made (${e.text})`,
      e.shown && /: cannot create the window T\w+: /.test(e.text) && !e.text.includes('\n'));
    expect('no loading indication, no window', !e.loading && !e.window);
    allowErrors(c, /cannot create the window/);
  },

  // Dark mode, as the user's system or browser sets it: the window's colours follow.
  async dark(c) {
    const colours = async (page) => page.evaluate(() => {
      const of = (id) => {
        const s = getComputedStyle(document.getElementById(id));
        return [s.backgroundColor, s.color];
      };
      return { form: of('Form1'), button: of('Button1'), edit: of('Edit1'), page: getComputedStyle(document.body).backgroundColor,
        dark: matchMedia('(prefers-color-scheme: dark)').matches };
    });
    await open(c);
    await running(c);
    const light = await colours(c.page);
    const other = await b.launch(c.name, { dark: true });
    try {
      await other.page.goto(c.url + 'sweeplet.html');
      await running({ page: other.page });
      const dark = await colours(other.page);
      expect(`the browser is in dark mode (${dark.dark}; light: ${light.dark})`, dark.dark && !light.dark);
      const brightness = (rgb) => {
        const [r, g, bl] = rgb.match(/[\d.]+/g).map(Number);
        return (r + g + bl) / 3;
      };
      for (const part of ['form', 'button', 'edit']) {
        expect(`the ${part}'s colours change (${light[part].join(' / ')} to ${dark[part].join(' / ')})`,
          light[part].join() !== dark[part].join());
        expect(`in the dark the ${part} is dark with light text (${dark[part].join(' / ')})`,
          brightness(dark[part][0]) < 128 && brightness(dark[part][1]) > 128);
      }
      c.consoleErrors.push(...other.consoleErrors);
      c.uncaught.push(...other.uncaught);
    } finally {
      await other.close();
    }
  },

  // Forced colours (a high-contrast theme): the window takes the system's colours, not its own.
  async 'forced-colors'(c) {
    await open(c);
    await running(c);
    const seen = await c.page.evaluate(() => {
      const probe = (css) => {
        const e = document.createElement('span');
        e.style.cssText = css;
        document.body.append(e);
        const s = getComputedStyle(e);
        const v = [s.backgroundColor, s.color];
        e.remove();
        return v;
      };
      const of = (id) => {
        const s = getComputedStyle(document.getElementById(id));
        return [s.backgroundColor, s.color, s.forcedColorAdjust];
      };
      return { active: matchMedia('(forced-colors: active)').matches,
        system: { Canvas: probe('background: Canvas')[0], CanvasText: probe('color: CanvasText')[1],
          ButtonFace: probe('background: ButtonFace')[0], ButtonText: probe('color: ButtonText')[1] },
        form: of('Form1'), button: of('Button1') };
    });
    expect(`the browser is in forced colours (${seen.active})`, seen.active);
    const system = Object.values(seen.system);
    for (const part of ['form', 'button']) {
      expect(`the ${part} is not kept out of forced colours (forced-color-adjust: ${seen[part][2]})`, seen[part][2] !== 'none');
      expect(`the ${part}'s text is a system colour (${seen[part][1]} of ${system.join(' ')})`, system.includes(seen[part][1]));
    }
    expect(`the window's background is a system colour or none (${seen.form[0]})`,
      system.includes(seen.form[0]) || seen.form[0] === 'rgba(0, 0, 0, 0)');
  },
};

// What each check needs of the browser.
const setUp = {
  taps: { width: 390, height: 844, mobile: true },
  resize: { width: 390, height: 844, mobile: true },
  'no-webassembly': { wasm: false },
  'forced-colors': { forcedColors: true },
};

(async () => {
  if (!checks[check]) throw new Error(`no check named ${check}`);
  const c = await b.launch(browserName, setUp[check] || {});
  c.allowed = [];
  try {
    await checks[check](c);
    const unexpected = c.consoleErrors.filter((e) => !c.allowed.some((p) => p.test(e)));
    expect(`no error on the console (${JSON.stringify(unexpected)})`, unexpected.length === 0);
    expect(`nothing uncaught (${JSON.stringify(c.uncaught)})`, c.uncaught.length === 0);
  } finally {
    await c.close();
    if (c.server) await c.server.close();
    if (c.outer) await c.outer.close();
    if (c.cleanUp) c.cleanUp();
  }
  process.exit(failed);
})().catch((error) => {
  console.log(`FAILED: ${error.stack}`);
  process.exit(1);
});
