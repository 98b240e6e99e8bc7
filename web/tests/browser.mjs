// Headless Chromium for the browser tests and the bench: Debian's chromium (or the one a setting
// names) driven through puppeteer-core, with a phone's screen and touch.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import puppeteer from 'puppeteer-core';

export const phone = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  isLandscape: false,
};

const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
  '(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36';

function findChromium() {
  const named = process.env.TUMBLETOT_CHROMIUM;
  if (named) return named;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH under this name
    }
  }
  if (existsSync('/usr/bin/chromium')) return '/usr/bin/chromium';
  throw new Error('no chromium found: put it on PATH or name it in TUMBLETOT_CHROMIUM');
}

export function launchBrowser() {
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required',
    // The machine's network is closed: no background connections to refuse.
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
  ];
  // Chromium will not start as root without it; it stays on for everyone else.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    protocolTimeout: 60000,
  });
}

// A page at the phone's size, with the console lines kept in `page.lines`: given the browser,
// in a browser context of its own (its own storage); given a context, in that one.
export async function phonePage(owner, viewport = phone) {
  const context = owner.createBrowserContext ? await owner.createBrowserContext() : owner;
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: phoneAgent });
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push(`pageerror ${error.message}`));
  return page;
}

export function state(page) {
  return page.evaluate(() => window.tumbletot?.state() ?? null);
}

export function control(page, name) {
  return page.evaluate((n) => window.tumbletot?.control(n) ?? null, name);
}

// Waits until the predicate holds for the game's state; the predicate runs in the page. A game
// that stopped (its message on the page) ends the wait at once.
export async function waitForState(page, predicate, timeout = 30000) {
  const stopped = () => page.evaluate(() => {
    const message = document.getElementById('message');
    return message && !message.hidden ? message.textContent : null;
  });
  try {
    await page.waitForFunction(
      `(() => { const m = document.getElementById('message'); if (m && !m.hidden) return true;
        const s = window.tumbletot && window.tumbletot.state(); return !!s && (${predicate})(s); })()`,
      { timeout, polling: 50 });
  } catch (error) {
    const last = await state(page).catch(() => null);
    throw new Error(`waited ${timeout} ms for ${predicate}; state ${JSON.stringify(last)}; ` +
      `last lines: ${page.lines.slice(-5).join(' | ')}`, { cause: error });
  }
  const message = await stopped();
  if (message !== null) throw new Error(`the game stopped: ${message}`);
  return state(page);
}

// Waits for a console line that matches the pattern.
export async function waitForLine(page, pattern, timeout = 15000) {
  const deadline = Date.now() + timeout;
  while (!page.lines.some((line) => pattern.test(line))) {
    if (Date.now() > deadline)
      throw new Error(`no line ${pattern} in ${timeout} ms; last: ${page.lines.slice(-5).join(' | ')}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export async function waitForControl(page, name, timeout = 15000) {
  await page.waitForFunction((n) => !!window.tumbletot?.control(n), { timeout, polling: 50 }, name);
  return control(page, name);
}

export function centre(rect) {
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

export async function tapControl(page, name) {
  const { x, y } = centre(await waitForControl(page, name));
  await page.touchscreen.tap(x, y);
}

// The number of distinct colours in a screenshot, sampled on a grid; a blank page has one.
export async function colourVariety(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const colours = new Set();
    for (let y = 0; y < bitmap.height; y += 7)
      for (let x = 0; x < bitmap.width; x += 7) {
        const i = (y * bitmap.width + x) * 4;
        colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      }
    return colours.size;
  }, Buffer.from(png).toString('base64'));
}

// A screenshot of the whole screen at one image pixel per CSS pixel.
export function phoneShot(page, path) {
  return page.screenshot({
    path,
    clip: { x: 0, y: 0, width: phone.width, height: phone.height, scale: 1 / phone.deviceScaleFactor },
  });
}
