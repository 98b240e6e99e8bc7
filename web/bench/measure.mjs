// The browser's figures for scripts/bench, measured in headless Chromium (SwiftShader) against
// the built page served locally; prints one JSON object.
//
//   node web/bench/measure.mjs --build-web DIR
//
// startup: navigation start to the end of the first animation frame whose state is the intro,
// in a fresh browser context each time (no cache, no service worker), and again warm with the
// network off. frames: the main thread's time inside each animation-frame callback during an
// autoplayed run (the game's whole frame: input, physics steps, update, GL submission).
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { startServer } from '../server.mjs';
import { launchBrowser, phonePage, waitForState } from '../tests/browser.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { values: options } = parseArgs({
  options: {
    'build-web': { type: 'string', default: path.join(repo, 'build-web') },
    loads: { type: 'string', default: '5' },
    'frame-seconds': { type: 'string', default: '20' },
  },
});
const root = path.resolve(options['build-web']);
const loads = Number(options.loads);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(p * sorted.length) - 1)];
};

// Times every animation-frame callback and notes when the first intro frame has run.
function timeFrames() {
  window.benchFrames = { durations: [], introAt: null };
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((now) => {
    const begin = performance.now();
    callback(now);
    const end = performance.now();
    const frames = window.benchFrames;
    frames.durations.push(end - begin);
    if (frames.introAt === null && window.tumbletot?.state()?.gameState === 'GameIntroState')
      frames.introAt = end;
  });
}

async function timedPage(owner) {
  const page = await phonePage(owner);
  await page.evaluateOnNewDocument(timeFrames);
  return page;
}

async function introAt(page) {
  await page.waitForFunction(() => window.benchFrames?.introAt !== null, { timeout: 60000, polling: 20 });
  return page.evaluate(() => window.benchFrames.introAt);
}

// Cold loads, each in a fresh context. The first one, untimed (it also starts the browser's own
// processes), lists every file the visit fetched, the service worker's copies included.
async function coldStarts(browser, origin) {
  const times = [];
  let files = new Set();
  for (let i = 0; i <= loads; ++i) {
    const page = await timedPage(browser);
    const fetched = new Set();
    page.on('response', (response) => fetched.add(new URL(response.url()).pathname));
    await page.goto(`${origin}?seed=1`);
    const at = await introAt(page);
    if (i > 0) times.push(at);
    if (i === 0) {
      const cached = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
        const names = await caches.keys();
        const urls = [];
        for (const name of names)
          for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
        return urls;
      });
      for (const url of cached) fetched.add(new URL(url).pathname);
      files = fetched;
    }
    await page.browserContext().close();
  }
  const list = [...files].map((p) => (p.endsWith('/') ? `${p}index.html` : p).slice(1));
  return { times, files: [...new Set(list)].sort() };
}

async function warmOfflineStarts(browser, origin) {
  const context = await browser.createBrowserContext();
  const first = await timedPage(context);
  await first.goto(`${origin}?seed=1`);
  await introAt(first);
  await first.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
  });
  await first.close();
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const page = await timedPage(context);
    await page.setOfflineMode(true);
    await page.goto(`${origin}?seed=1`);
    times.push(await introAt(page));
    await page.close();
  }
  await context.close();
  return times;
}

async function frameWork(browser, origin) {
  const page = await timedPage(browser);
  await page.goto(`${origin}?seed=1&autoplay=1`);
  await waitForState(page, (s) => s.gameState === 'GamePlayingState', 60000);
  await page.evaluate(() => (window.benchFrames.durations = []));
  await new Promise((resolve) => setTimeout(resolve, Number(options['frame-seconds']) * 1000));
  const durations = await page.evaluate(() => window.benchFrames.durations);
  await page.browserContext().close();
  return { count: durations.length, median: median(durations), p99: percentile(durations, 0.99) };
}

// The step bench runs on the page's main thread and blocks it: its result is read from the
// console rather than by asking the page.
async function stepBench(browser, origin) {
  const page = await phonePage(browser);
  const line = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('stepbench: no result in 240 s')), 240000);
    page.on('console', (message) => {
      if (message.text().startsWith('stepbench ')) {
        clearTimeout(timer);
        resolve(message.text());
      }
    });
    page.on('pageerror', (error) => reject(new Error(`stepbench: ${error.message}`)));
  });
  page.goto(`${origin}stepbench.html`).catch(() => {});
  const text = await line;
  await page.browserContext().close();
  const value = (name) => Number(text.match(new RegExp(`${name}=([0-9.]+)`))[1]);
  return { median_us: value('median_us'), p99_us: value('p99_us') };
}

const server = await startServer(root, 0);
const origin = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
try {
  const cold = await coldStarts(browser, origin);
  const result = {
    files: cold.files,
    coldStartMs: cold.times,
    warmOfflineStartMs: await warmOfflineStarts(browser, origin),
    frameMs: await frameWork(browser, origin),
    step: await stepBench(browser, origin),
  };
  result.coldStartMedianMs = median(result.coldStartMs);
  result.warmOfflineStartMedianMs = median(result.warmOfflineStartMs);
  process.stdout.write(`${JSON.stringify(result)}\n`);
} finally {
  await browser.close();
  server.close();
}
