// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Starts the program in the page and keeps its window fitted to it. The program builds its window
// itself, as elements of #sweeplet, and says on the page when it cannot start or has ended; this
// script loads it, says why when it cannot be loaded, starts it again when asked, from the module
// it compiled once, and scales the window down on a page narrower than it.
'use strict';
(() => {
  const program = document.documentElement.dataset.program;
  const runs = location.protocol !== 'file:' && typeof WebAssembly === 'object' &&
    typeof WebAssembly.compile === 'function';
  // The program's code is asked for as soon as this script runs, before the page's style has
  // come and its text is read; a page that cannot load it does not ask.
  const code = runs ? compile(`${program}.wasm`) : null;
  if (code) code.catch(() => {}); // said on the page once it is read
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', begin);
  else begin();

  async function compile(name) {
    let response;
    try {
      response = await fetch(name);
    } catch (failure) {
      throw new Error(`${name} cannot be fetched (${failure.message})`);
    }
    if (!response.ok) throw new Error(`${name} is missing (${response.status} ${response.statusText})`);
    // The browser compiles the code as it arrives when the server names its type; a server that
    // does not gets it compiled once all has arrived.
    if (typeof WebAssembly.compileStreaming === 'function' &&
        /^application\/wasm\b/.test(response.headers.get('Content-Type') || ''))
      return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
  }

  // The rest waits for the page's text, which a script that comes first may not have.
  function begin() {
    const page = document.getElementById('sweeplet');
    const loading = document.getElementById('sweeplet-loading');
    const error = document.getElementById('sweeplet-error');
    const ended = document.getElementById('sweeplet-ended');
    let compiled; // the program's WebAssembly.Module, fetched and compiled once

    function stop(line) {
      loading.hidden = true;
      ended.hidden = true;
      error.textContent = line;
      error.hidden = false;
      console.error(line);
    }

    function loadScript(name) {
      return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = name;
        script.addEventListener('load', resolve);
        script.addEventListener('error', () => reject(new Error(`${name} is missing`)));
        document.head.append(script);
      });
    }

    // Each start is a new instance of the compiled module, with memory of its own: nothing of the
    // ended one stays, and nothing is fetched again.
    function start() {
      ended.hidden = true;
      loading.hidden = false;
      self.sweepletProgram({
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(compiled, imports).then(
            (instance) => receive(instance, compiled),
            (failure) => stop(`sweeplet could not be started: ${failure.message}`));
          return {};
        },
        printErr: (text) => console.error(text),
        onAbort: (what) => stop(`sweeplet stopped: ${what}`),
      }).catch(() => {}); // an abort has said why already
    }

    // The designed size of the window stands while the page is wide enough; on a narrower one, or
    // a phone turned, it is zoomed down to the page's width, and up again as the page widens.
    function fit() {
      const form = page.querySelector('.vcl-form');
      if (!form) return;
      const style = getComputedStyle(page);
      const room = page.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const scale = Math.min(1, room / parseFloat(form.style.width));
      if (scale < 1) form.style.setProperty('zoom', String(scale));
      else form.style.removeProperty('zoom');
    }
    new ResizeObserver(fit).observe(page);
    new MutationObserver(fit).observe(page, { childList: true });

    document.getElementById('sweeplet-again').addEventListener('click', start);

    if (location.protocol === 'file:') {
      stop(`sweeplet needs a web server: opened as a file, the page may not load ${program}.js ` +
        `and ${program}.wasm.`);
    } else if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
      stop('sweeplet cannot run in this browser: WebAssembly is not supported.');
    } else {
      Promise.all([loadScript(`${program}.js`), code]).then(
        ([, module]) => {
          compiled = module;
          start();
        },
        (failure) => stop(`sweeplet could not be loaded: ${failure.message}.`));
    }
  }
})();
