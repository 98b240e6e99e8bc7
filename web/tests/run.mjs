// The browser tests: the built web game served from a local server, played from outside in
// headless Chromium at a phone's size with real touch events.
//
//   node web/tests/run.mjs [--build-web DIR] [--screenshots DIR]
//
// The screenshots go to a temporary folder unless named; the README's are from
// `--screenshots docs/screenshots`.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { startServer } from '../server.mjs';
import {
  centre, colourVariety, control, launchBrowser, phone, phonePage, phoneShot, state,
  tapControl, waitForControl, waitForLine, waitForState,
} from './browser.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { values: options } = parseArgs({
  options: {
    'build-web': { type: 'string', default: path.join(repo, 'build-web') },
    screenshots: { type: 'string' },
  },
});
const root = path.resolve(options['build-web']);
const shots = path.resolve(options.screenshots ?? mkdtempSync(path.join(tmpdir(), 'tumbletot-web-')));

let browser;
let server;
let origin;

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await startServer(root, 0);
  origin = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchBrowser();
});

// Every test's pages close after it, passed or not: a game left running slows the next ones.
afterEach(async () => {
  for (const context of browser.browserContexts())
    if (context !== browser.defaultBrowserContext()) await context.close();
});

after(async () => {
  await browser?.close();
  server?.closeAllConnections();
  server?.close();
});

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const isIntro = (s) => s.gameState === 'GameIntroState';

async function open(query = '', viewport = phone) {
  const page = await phonePage(browser, viewport);
  await page.goto(`${origin}${query}`);
  return page;
}

async function intro(query = '?seed=7') {
  const page = await open(query);
  await waitForState(page, isIntro);
  return page;
}

// From the intro into a run: the start control, then, on a fresh store, out of the tutorial.
async function startRun(page) {
  await tapControl(page, 'tapToStartButton');
  const s = await waitForState(page,
    (x) => x.gameState === 'GamePlayingState' || x.gameState === 'GameBoardingState');
  if (s.gameState === 'GameBoardingState') {
    await tapControl(page, 'leaveBoardingButton');
    await waitForState(page, (x) => x.gameState === 'GamePlayingState');
  }
}

// The page drops out of sight as when another tab comes to the front, then comes back.
async function hide(page) {
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden');
  return async () => {
    await page.bringToFront();
    await other.close();
    await page.waitForFunction(() => document.visibilityState === 'visible');
  };
}

// The splash lies over the first seconds; the pictures are taken once it has gone.
const unveiled = "(s) => !s.screens.includes('splashCanvas')";

test('the intro appears, a touch starts a run and holding builds the tower', async () => {
  const page = await intro();
  assert.ok((await state(page)).screens.includes('introCanvas'));
  await waitForState(page, unveiled);
  await pause(300);  // the intro's panels ease in
  const png = await phoneShot(page, path.join(shots, 'web-intro.png'));
  assert.ok(await colourVariety(page, png) >= 5, 'the screenshot is nearly one colour');
  assert.ok(isIntro(await state(page)));
  // A ratio-3 phone gets a drawing buffer of at most two device pixels to a CSS pixel.
  const buffer = await page.evaluate(() => [canvas.width, canvas.clientWidth]);
  assert.ok(buffer[0] > buffer[1] && buffer[0] <= 2 * buffer[1], `drawing buffer ${buffer}`);
  await startRun(page);
  await page.touchscreen.touchStart(phone.width / 2, phone.height * 0.6);
  const held = await waitForState(page, (s) => s.palsActive > 2 || s.gameState !== 'GamePlayingState');
  assert.equal(held.gameState, 'GamePlayingState');
  await phoneShot(page, path.join(shots, 'web-run.png'));
  await page.touchscreen.touchEnd();
});

test('doing nothing in a run ends in the game-over state', async () => {
  const page = await intro();
  await startRun(page);
  await waitForState(page, (s) => s.gameState === 'GameOverState');
  await waitForState(page, unveiled);
  await pause(3000);  // the game-over panel eases in
  await phoneShot(page, path.join(shots, 'web-gameover.png'));
  assert.ok((await state(page)).screens.includes('gameOverCanvas'));
});

test('a second finger does nothing: only the first finger lifting presses the control', async () => {
  const page = await intro();
  const { x, y } = centre(await waitForControl(page, 'tapToStartButton'));
  const cdp = await page.createCDPSession();
  const first = { x, y, id: 0 };
  const second = { x: x + 20, y, id: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first, second] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [first] });
  await pause(400);
  assert.equal((await state(page)).gameState, 'GameIntroState');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitForState(page, (s) => s.gameState !== 'GameIntroState');
});

test('progress survives a reload: the next level and the score after a completed level', async () => {
  const page = await open('?seed=1&autoplay=1');
  const first = await waitForState(page, () => true);
  const done = await waitForState(page,
    `(s) => s.nextLevelStored > ${first.nextLevelStored} && s.score > ${first.score}`, 90000);
  await pause(1000);  // the store's copy in the browser's database is written after the commit
  await page.goto(`${origin}?seed=1`);
  const reloaded = await waitForState(page, isIntro);
  assert.ok(reloaded.nextLevelStored >= done.nextLevelStored, JSON.stringify(reloaded));
  assert.ok(reloaded.score >= done.score, JSON.stringify(reloaded));
});

// The states of the game's audio outputs (emscripten's OpenAL keeps them in its global AL).
function audioStates(page) {
  return page.evaluate(() => [...new Set(Object.values(AL.contexts).map((c) => c.audioCtx.state))]);
}

test('a hidden page pauses the run and schedules the notification; shown again it goes on', async () => {
  const page = await intro();
  await startRun(page);
  const show = await hide(page);
  await waitForLine(page, /^\d+\.\d{3} info Focus lost\. Scheduling notification$/);
  const hidden = await state(page);
  await pause(1000);
  const later = await state(page);
  assert.equal(later.gameState, 'GamePlayingState');
  assert.deepEqual(later.boy.pos, hidden.boy.pos, 'the Boy ran on behind a hidden page');
  assert.deepEqual(await audioStates(page), ['suspended'], 'the sound went on behind a hidden page');
  await show();
  await waitForLine(page, / info Focus gained\. Cancelling notification$/);
  await page.waitForFunction(() => Object.values(AL.contexts).every((c) => c.audioCtx.state === 'running'));
  const z = later.boy.pos[2];
  await waitForState(page, `(s) => s.gameState !== 'GamePlayingState' || s.boy.pos[2] > ${z}`);
});

test('after one visit the game loads with the network off', async (t) => {
  // A server of its own, stopped before the reload: nothing can come from the network.
  const own = await startServer(root, 0);
  const stop = () => new Promise((resolve) => {
    own.closeAllConnections();
    own.close(resolve);
  });
  t.after(() => own.listening && stop());
  const page = await phonePage(browser);
  await page.goto(`http://127.0.0.1:${own.address().port}/?seed=3`);
  await waitForState(page, isIntro);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    // Controlled: the worker's install, which caches every file, has finished.
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
  });
  await stop();
  await page.setOfflineMode(true);
  await page.reload();
  await waitForState(page, isIntro);
  await startRun(page);
});

for (const [query, named] of [['?seed=7&no-such-option=1', 'no-such-option'], ['?seed=abc', 'seed']]) {
  test(`a bad option (${query}) shows the one-line error on the page and the game does not start`, async () => {
    const page = await open(query);
    const message = await page.waitForSelector('#message:not([hidden])');
    const text = (await message.evaluate((e) => e.textContent)).trim();
    assert.ok(text.length > 0 && !text.includes('\n'), text);
    assert.ok(text.includes(named), text);
    assert.ok(page.lines.includes(text), `the console has it too: ${page.lines.join(' | ')}`);
    await pause(500);
    assert.equal(await state(page), null);
    assert.ok(!page.lines.some((line) => line.includes('Entering GameIntroState')));
    });
}

test('a browser without WebGL2 gets one clear message instead of a black canvas', async () => {
  const page = await phonePage(browser);
  await page.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
    };
  });
  await page.goto(origin);
  const message = await page.waitForSelector('#message:not([hidden])');
  assert.match(await message.evaluate((e) => e.textContent), /WebGL2/);
  assert.equal(await page.evaluate(() => !!document.querySelector('script[src="tumbletot.js"]')), false);
});

test('a phone held sideways shows the turn card and the game waits; upright, it plays on', async () => {
  const page = await intro();
  await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
  await page.waitForSelector('#turn:not([hidden])');
  const sideways = await state(page);
  await pause(500);
  assert.equal((await state(page)).t, sideways.t, 'the game ran on behind the card');
  await page.setViewport(phone);
  await page.waitForSelector('#turn', { hidden: true });
  await waitForState(page, `(s) => s.t > ${sideways.t}`);
  // The splash takes every tap until it has gone; then the start control is there to touch.
  assert.ok(await waitForControl(page, 'tapToStartButton'));
});

test('storage refused: the game plays and says once that progress will not be kept', async () => {
  const page = await phonePage(browser);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get: () => { throw new DOMException('refused', 'SecurityError'); } });
  });
  await page.goto(`${origin}?seed=7`);
  await waitForState(page, isIntro);
  const notice = await page.waitForSelector('#notice:not([hidden])');
  assert.ok((await notice.evaluate((e) => e.textContent)).length > 0);
  assert.ok(!page.lines.some((line) => line.startsWith('pageerror')), page.lines.join(' | '));
  await startRun(page);
});
