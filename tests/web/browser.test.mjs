// The web build in Chromium: it opens the title screen from a local server, draws, takes input,
// keeps its save record in localStorage across a reload, talks to a host page both ways, and stays
// within its size.
// Usage: node browser.test.mjs [--check] [SITE]   (SITE defaults to build/web). Exits 77, with
// the reason, when it cannot run; --check only tells whether it can.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const checkOnly = process.argv.includes('--check');
const siteArgument = process.argv.slice(2).find((a) => a !== '--check');
const site = path.resolve(siteArgument || path.join(here, '../../build/web'));
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

function skip(why) {
  console.log(`${checkOnly ? 'The browser test (web.browser) will be skipped' : 'SKIPPED'}: ${why}`);
  process.exit(77);
}

if (!existsSync(chromiumPath)) skip(`no Chromium at ${chromiumPath} (scripts/install-deps.sh --web installs it)`);
if (!existsSync(path.join(site, 'hix.wasm'))) skip(`no web build in ${site} (make web builds it)`);
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  skip('Playwright is not installed (npm ci --prefix tests/web)');
}
if (checkOnly) process.exit(0);
const { serve } = await import(path.join(here, '../../web/serve.mjs'));

const STAGE_WIDTH = 540;
const STAGE_HEIGHT = 405;
// The title screen logs this once its bar is full and its start button takes clicks.
const LOADED = "[INFO]: Loading complete; waiting for the player's click";
const SIZE_LIMIT = 3 * 1024 * 1024;

// The title screen's start button, under the loading bar (x 162, y 364.5, 211.95 x 33.7).
const START_BUTTON = { x: 268, y: 381 };

let server;
let origin;
let browser;
let userData;

before(async () => {
  server = await serve(site, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  userData = mkdtempSync(path.join(os.tmpdir(), 'hix-chromium-'));
  // A persistent profile in a fresh folder: localStorage must survive the reload.
  browser = await chromium.launchPersistentContext(userData, {
    executablePath: chromiumPath,
    headless: true,
    // Chromium's sandbox cannot run as root; Playwright then passes --no-sandbox itself.
    chromiumSandbox: process.getuid?.() !== 0,
    viewport: { width: 800, height: 600 },
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (userData) rmSync(userData, { recursive: true, force: true });
});

// A page that fails the test on any script error or error line in the console, and records
// every request it makes.
async function openPage() {
  const page = await browser.newPage();
  page.problems = [];
  page.requests = [];
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  page.on('request', (request) => page.requests.push(request.url()));
  return page;
}

// The shipped configuration with the cheats switched on, for this page only.
async function enableCheats(page) {
  await page.route('**/data/data.xml', async (route) => {
    const response = await route.fetch();
    const xml = (await response.text()).replace(/<cheats>\s*<enabled>false<\/enabled>/, '<cheats><enabled>true</enabled>');
    assert.match(xml, /<cheats><enabled>true<\/enabled>/);
    await route.fulfill({ response, body: xml });
  });
}

// Records what the page plays: each sound started, and each song with its position then.
function recordSound(page) {
  return page.addInitScript(() => {
    const played = (window.hixPlayed = { sounds: 0, songs: [] });
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      played.sounds++;
      return start.apply(this, args);
    };
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      played.songs.push({ url: this.src, at: this.currentTime });
      return play.call(this);
    };
  });
}

// Waits until the title screen has loaded and the game has drawn `frames` more pictures.
async function waitForTitle(target, frames = 5) {
  await target.waitForFunction((line) => window.Module?.hixLog?.some((l) => l.line === line), LOADED,
                               { timeout: 60000 });
  await waitFrames(target, frames);
}

async function waitFrames(target, frames) {
  const now = await target.evaluate(() => Module.hixFrames);
  await target.waitForFunction((n) => Module.hixFrames >= n, now + frames);
}

// A digest of the canvas's pixels.
function pictureOf(target) {
  return target.evaluate(() => {
    const canvas = Module.canvas;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 2166136261;
    for (let i = 0; i < data.length; i += 4) {
      hash = Math.imul(hash ^ data[i] ^ (data[i + 1] << 8) ^ (data[i + 2] << 16), 16777619) >>> 0;
    }
    return `${canvas.width}x${canvas.height}:${hash}`;
  });
}

// Moves to, or clicks, a point of the display area, given in its logical pixels; `target` is the
// page or the frame that holds the game.
async function stagePoint(page, target, x, y) {
  const box = await target.locator('#screen').boundingBox();
  return [box.x + (x * box.width) / STAGE_WIDTH, box.y + (y * box.height) / STAGE_HEIGHT];
}

async function clickStage(page, x, y, target = page) {
  const [px, py] = await stagePoint(page, target, x, y);
  await page.mouse.click(px, py);
}

test('the program and its script stay under 3 MB', () => {
  const size = statSync(path.join(site, 'hix.wasm')).size + statSync(path.join(site, 'hix.js')).size;
  console.log(`hix.wasm + hix.js: ${(size / 1024).toFixed(0)} KiB`);
  assert.ok(size < SIZE_LIMIT, `${size} bytes`);
});

test('the page opens the title screen from the local server alone, scales it and answers the pointer', async () => {
  const page = await openPage();
  await enableCheats(page);
  await recordSound(page);
  await page.goto(`${origin}/index.html`);
  await waitForTitle(page);
  const loaded = await page.evaluate((line) => Math.round(Module.hixLog.find((l) => l.line === line).time), LOADED);
  console.log(`the title screen was ready ${loaded} ms after the page began to load`);

  assert.equal(await page.locator('#loading').isVisible(), false, 'the loading bar is gone');
  for (const url of page.requests) assert.ok(url.startsWith(`${origin}/`) || url.startsWith('data:'), url);
  // 800 x 600 keeps 4:3 exactly; the canvas's backing store is in device pixels.
  const box = await page.locator('#screen').boundingBox();
  assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, 800, 600]);

  await page.keyboard.press('F3'); // freezes the updates; drawing and input go on
  await waitFrames(page, 3);
  const frozen = await pictureOf(page);
  await waitFrames(page, 10);
  assert.equal(await pictureOf(page), frozen, 'the frozen picture stays the same');

  // The start button lights up under the pointer.
  const [x, y] = await stagePoint(page, page, START_BUTTON.x, START_BUTTON.y);
  await page.mouse.move(x, y);
  await waitFrames(page, 3);
  assert.notEqual(await pictureOf(page), frozen, 'the picture changed');
  assert.deepEqual(await page.evaluate(() => hixPlayed), { sounds: 0, songs: [] }, 'the title screen is silent');
  // Without a host page the session starts at once: the main menu rolls in.
  await page.keyboard.press('F4');
  await page.mouse.click(x, y);
  await waitFrames(page, 30);
  assert.notEqual(await pictureOf(page), frozen, 'the main menu came');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a hidden page draws nothing until it shows again', async () => {
  const page = await openPage();
  await page.goto(`${origin}/index.html`);
  await waitForTitle(page, 1);
  const setHidden = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  await setHidden(true);
  const frames = await page.evaluate(() => Module.hixFrames);
  // The browser's animation frames go on here (the hiding is faked); the runtime skips them.
  await page.evaluate(() => new Promise((done) => {
    let left = 10;
    const step = () => (--left ? requestAnimationFrame(step) : done());
    requestAnimationFrame(step);
  }));
  assert.equal(await page.evaluate(() => Module.hixFrames), frames);
  await setHidden(false);
  await waitFrames(page, 3);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the save record lives in localStorage; a tampered one starts with defaults and a warning', async () => {
  const page = await openPage();
  await page.goto(`${origin}/index.html`);
  await waitForTitle(page, 1);
  const record = () => page.evaluate(() => JSON.parse(localStorage.getItem('hix/hix')).saveData);
  assert.deepEqual(await record(), { level: 1, puzzleLocked: true, survivalLocked: true, soundOn: true, musicOn: true });

  await page.evaluate(() => localStorage.setItem('hix/hix', JSON.stringify({ saveData: { level: 7, musicOn: false } })));
  await page.reload();
  await waitForTitle(page, 1);
  assert.deepEqual(await record(), { level: 7, puzzleLocked: true, survivalLocked: true, soundOn: true, musicOn: false });

  await page.evaluate(() => localStorage.setItem('hix/hix', JSON.stringify({ saveData: { level: 'abc', soundOn: 0 } })));
  await page.reload();
  await waitForTitle(page, 1);
  assert.deepEqual(await record(), { level: 1, puzzleLocked: true, survivalLocked: true, soundOn: false, musicOn: true });
  const warnings = await page.evaluate(() => Module.hixLog.filter((l) => l.line.startsWith('[WARN]: The save record')).length);
  assert.equal(warnings, 1);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the test host page hears the loading, the click and the session start in order', async () => {
  const page = await openPage();
  await page.goto(`${origin}/testhost.html`);
  const frame = page.frame({ url: /index\.html$/ });
  await waitForTitle(frame, 1);
  await page.locator('#callbacks button[data-callback="onSessionStart"]').waitFor();

  const answered = page.evaluate(() => testHost.waitForCall('toGame', 'onSessionStart'));
  await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
  await answered;
  await waitFrames(frame, 3);
  const all = await page.evaluate(() => testHost.calls.map((c) => `${c.direction} ${c.name} ${c.argument ?? ''}`.trim()));
  // Up to the page's answer; the main menu's own calls may follow it.
  const calls = all.slice(0, all.indexOf('toGame onSessionStart') + 1);
  const load = (percent) => `toPage LoadBroadcast <data><percentcomplete>${percent}</percentcomplete></data>`;
  assert.deepEqual(calls.slice(0, 2), ['toPage isProxyReady', 'toPage setSWFIsReady']);
  const broadcasts = calls.slice(2, -3);
  assert.ok(broadcasts.length >= 1, 'a load broadcast every 3 s while loading');
  for (const call of broadcasts) assert.match(call, /^toPage LoadBroadcast <data><percentcomplete>\d+<\/percentcomplete><\/data>$/);
  assert.deepEqual(calls.slice(-3), [load(100), 'toPage SessionReady <data></data>', 'toGame onSessionStart']);
  const log = await page.locator('#log').innerText();
  assert.match(log, /game → page\s+SessionReady\("<data><\/data>"\)/);
  assert.match(log, /page → game\s+onSessionStart\(\)/);
  assert.deepEqual(page.problems, []);
  await page.close();
});
