// The page around the web build: the game's options from the query string, the Module that the
// game's script reads, window.tumbletot for tests from outside, and what a phone page must keep
// (no scrolling, zooming or selecting, a card when the phone is held sideways, the offline copy).
'use strict';

(() => {
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const turn = document.getElementById('turn');
  const notice = document.getElementById('notice');

  // Options the command line takes without a value.
  const flags = new Set(['autoplay', 'offline', 'trace']);
  const remoteConfigFile = '/tmp/remote-config.json';

  // ?seed=7&autoplay=1&remote-config={...} becomes --seed 7 --autoplay --remote-config FILE.
  // Unknown names go through as they are, so the game refuses them with its own message.
  function argumentsFrom(search) {
    const argv = [];
    let remoteConfig = null;
    for (const [name, value] of new URLSearchParams(search)) {
      if (flags.has(name)) {
        if (['', '1', 'true'].includes(value)) argv.push(`--${name}`);
        else if (!['0', 'false'].includes(value)) argv.push(`--${name}`, value);
      } else if (name === 'remote-config' && value.trim().startsWith('{')) {
        remoteConfig = value;
        argv.push('--remote-config', remoteConfigFile);
      } else {
        argv.push(`--${name}`);
        if (value !== '') argv.push(value);
      }
    }
    return { argv, remoteConfig };
  }

  function show(text) {
    message.textContent = text;
    message.hidden = false;
  }

  // A short line over the game that fades after a few seconds and never takes a touch.
  function tell(text) {
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(() => notice.classList.add('fading'), 6000);
    setTimeout(() => (notice.hidden = true), 7000);
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch {
      return false;
    }
  }

  function keepStill() {
    const stop = (event) => event.preventDefault();
    for (const name of ['gesturestart', 'gesturechange', 'gestureend', 'contextmenu',
      'selectstart', 'dblclick'])
      document.addEventListener(name, stop);
    // Touch starts are left alone: the game and the audio unlock listen to them.
    document.addEventListener('touchmove', stop, { passive: false });
  }

  // A phone's full pixel ratio (3 and more) would have each frame fill over twice the pixels
  // of ratio 2 for little to see, and drop the frame rate on a weak GPU: the game draws at most
  // two device pixels to a CSS pixel. SDL reads the ratio through window.devicePixelRatio.
  const maxPixelRatio = 2;
  function limitPixelRatio() {
    const own = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
      Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
    if (!own || !own.get || !own.configurable) return;
    Object.defineProperty(window, 'devicePixelRatio', {
      get: () => Math.min(own.get.call(window), maxPixelRatio),
      configurable: true,
    });
  }

  function registerOfflineCopy() {
    if (!('serviceWorker' in navigator)) return;
    addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn(`no offline copy: ${error.message}`);
      });
    });
  }

  let running = false;
  let lastError = '';

  function call(name, ...args) {
    const ccall = window.Module.ccall || window.ccall;
    if (!running || !ccall) return null;
    return ccall(name, 'string', args.map(() => 'string'), args) || null;
  }

  window.tumbletot = {
    state() {
      const text = call('tumbletot_state');
      return text ? JSON.parse(text) : null;
    },
    // The control's rectangle in the page's CSS pixels, ready for a touch at its centre.
    control(name) {
      const text = call('tumbletot_control', String(name));
      const rect = text ? JSON.parse(text) : null;
      if (!rect) return null;
      const box = canvas.getBoundingClientRect();
      return { x: box.left + rect.x, y: box.top + rect.y, width: rect.width, height: rect.height };
    },
  };

  function stopped(code) {
    running = false;
    if (code !== 0) show(lastError || `The game stopped (exit status ${code}).`);
  }

  // Held sideways on a touch screen the game waits behind a card, as a phone app locked to
  // portrait would: its animation frames are held back, as a hidden page's are, and run on
  // once the phone is upright again.
  function watchOrientation() {
    const sideways = matchMedia('(orientation: landscape) and (pointer: coarse)');
    const request = window.requestAnimationFrame.bind(window);
    let held = [];
    window.requestAnimationFrame = (callback) => {
      if (!sideways.matches) return request(callback);
      held.push(callback);
      return 0;
    };
    const apply = () => {
      turn.hidden = !sideways.matches;
      if (sideways.matches) return;
      const waiting = held;
      held = [];
      for (const callback of waiting) request(callback);
    };
    sideways.addEventListener('change', apply);
    apply();
  }

  function start() {
    const { argv, remoteConfig } = argumentsFrom(location.search);
    let storageWarning = null;
    window.Module = {
      arguments: argv,
      canvas,
      print: (text) => console.log(text),
      printErr: (text) => {
        // Emscripten's own note about the runtime staying up is not the game's message.
        if (!text.startsWith('program exited')) lastError = text;
        console.error(text);
      },
      preRun: [() => {
        if (remoteConfig !== null) (window.Module.FS || window.FS).writeFile(remoteConfigFile, remoteConfig);
      }],
      onRuntimeInitialized: () => (running = true),
      onExit: stopped,
      // Without EXIT_RUNTIME, exit() reaches the page only through quit.
      quit: (code, toThrow) => {
        stopped(code);
        throw toThrow;
      },
      onAbort: () => stopped(1),
    };
    // The game sets this when the browser refuses storage: say it once, then let it play.
    Object.defineProperty(window.Module, 'storageWarning', {
      get: () => storageWarning,
      set: (text) => {
        if (storageWarning === null && text) tell(String(text));
        storageWarning = text;
      },
    });
    const script = document.createElement('script');
    script.src = 'tumbletot.js';
    script.onerror = () => show('The game could not be loaded. Check the connection and reload.');
    document.body.appendChild(script);
  }

  keepStill();
  registerOfflineCopy();
  if (hasWebGl2()) {
    limitPixelRatio();
    watchOrientation();
    start();
  } else {
    const text = 'Tumbletot needs WebGL2, which this browser does not offer or has turned off. ' +
      'Open it in a current Chrome, Firefox or Safari.';
    console.error(text);
    show(text);
  }
})();
