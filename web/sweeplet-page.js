// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Loads the program into the page through Qt's loader and shows what becomes of it: loading,
// running, ended by "exit", or stopped with the one line that says why.
'use strict';
(function () {
  const program = document.documentElement.dataset.program;
  const canvas = document.getElementById('window');
  const loadingText = document.getElementById('loading-text');
  const messageText = document.getElementById('message-text');
  const log = document.getElementById('log');
  let reason; // the line the program gave for stopping, if it gave one

  function show(state, message) {
    document.body.dataset.state = state;
    if (message !== undefined) messageText.textContent = message;
  }

  window.addEventListener('sweeplet-text', (event) => { log.textContent = event.detail; });
  window.addEventListener('sweeplet-error', (event) => { reason = event.detail; });
  window.addEventListener('sweeplet-ended', () => {
    show('ended', 'sweeplet has ended.');
    // Once the key or click that ended it is over, so that it does not press this button too.
    setTimeout(() => document.getElementById('again').focus(), 0);
  });
  document.getElementById('again').addEventListener('click', () => location.reload());

  const loader = QtLoader({
    canvasElements: [canvas],
    stdoutEnabled: true,
    stderrEnabled: true,
    showLoader(state) {
      show('loading');
      loadingText.textContent = state === 'Compiling' ? 'Starting sweeplet…' : 'Loading sweeplet…';
    },
    showError(text) {
      const what = String(text).replace(/^Error: /, '');
      if (/ is not supported$/.test(what))
        show('error', `sweeplet cannot run in this browser: ${what}.`);
      else if (location.protocol === 'file:')
        show('error', 'sweeplet needs a web server: opened as a file, the page may not load ' +
          'sweeplet.js and sweeplet.wasm.');
      else
        show('error', `sweeplet could not be loaded: ${what}`);
    },
    showExit(crashed, exitCode) {
      if (reason !== undefined)
        show('error', reason);
      else if (crashed)
        show('error', `sweeplet stopped: ${loader.exitText}`);
      else
        show('ended', `sweeplet has ended (status ${exitCode}).`);
    },
    showCanvas() {
      show('running');
      canvas.focus();
    },
  });
  // The runtime's end: "exit" (status 0) or a program that could not start. Qt's loader would
  // return from here, where emscripten expects the runtime to stop by the exception it is given,
  // and the program would run on past its end.
  self.moduleConfig.quit = (status, exception) => {
    if (status === 0)
      show('ended', 'sweeplet has ended.');
    else
      show('error', reason !== undefined ? reason : `sweeplet stopped with status ${status}.`);
    throw exception;
  };
  // Standard error goes to the console as errors, where a developer looks for them. (Qt's loader
  // keeps the emscripten module's settings in the page's global moduleConfig.)
  self.moduleConfig.printErr = (text) => console.error(text);
  loader.loadEmscriptenModule(program);
})();
