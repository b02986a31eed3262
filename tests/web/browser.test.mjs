// The web build in Chromium: it boots from a local server, draws, takes input, keeps its store
// in localStorage across a reload, talks to a host page both ways, and stays within its size.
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
const GREETING = '[INFO]: The garden is waking up.';
const SIZE_LIMIT = 3 * 1024 * 1024;

// The boot screen's text button, "Play a sound", in display pixels (x 40, y 330, 160 x 36).
const BOOT_BUTTON = { x: 120, y: 348 };
// What the test does to the boot screen and expects to change the picture: it clicks the button,
// which lights up under the pointer and plays the click sound.
const activateBootControl = (page) => clickStage(page, BOOT_BUTTON.x, BOOT_BUTTON.y);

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

// Waits until the game has entered its boot state and drawn `frames` more pictures.
async function waitForBoot(target, frames = 5) {
  await target.waitForFunction((greeting) => window.Module?.hixLog?.some((l) => l.line === greeting), GREETING);
  const now = await target.evaluate(() => Module.hixFrames);
  await target.waitForFunction((n) => Module.hixFrames >= n, now + frames);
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

// Clicks a point of the display area, given in its logical pixels.
async function clickStage(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + (x * box.width) / STAGE_WIDTH, box.y + (y * box.height) / STAGE_HEIGHT);
}

test('the program and its script stay under 3 MB', () => {
  const size = statSync(path.join(site, 'hix.wasm')).size + statSync(path.join(site, 'hix.js')).size;
  console.log(`hix.wasm + hix.js: ${(size / 1024).toFixed(0)} KiB`);
  assert.ok(size < SIZE_LIMIT, `${size} bytes`);
});

test('the page boots from the local server alone, scales the picture, reacts to input and plays after a gesture', async () => {
  const page = await openPage();
  await enableCheats(page);
  await recordSound(page);
  await page.goto(`${origin}/index.html`);
  await waitForBoot(page);
  assert.deepEqual(await page.evaluate(() => hixPlayed), { sounds: 0, songs: [] }, 'silent until a gesture');
  const boot = await page.evaluate((greeting) => Math.round(Module.hixLog.find((l) => l.line === greeting).time), GREETING);
  console.log(`boot state reached ${boot} ms after the page began to load`);

  assert.equal(await page.locator('#loading').isVisible(), false, 'the loading bar is gone');
  for (const url of page.requests) assert.ok(url.startsWith(`${origin}/`) || url.startsWith('data:'), url);
  // 800 x 600 keeps 4:3 exactly; the canvas's backing store is in device pixels.
  const box = await page.locator('#screen').boundingBox();
  assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, 800, 600]);

  await clickStage(page, STAGE_WIDTH / 2, STAGE_HEIGHT / 2);
  // The boot song has been playing silently since the start: it goes on from where it stands.
  const [song] = await page.evaluate(() => hixPlayed.songs);
  assert.match(song.url, /\/data\/music\/[^/]+\.mp3$/);
  assert.ok(song.at > 0, `the song starts at ${song.at} s`);
  await page.keyboard.press('F3'); // freezes the updates: the moving sun stands still
  await waitFrames(page, 3);
  const frozen = await pictureOf(page);
  await waitFrames(page, 10);
  assert.equal(await pictureOf(page), frozen, 'the frozen picture stays the same');

  await activateBootControl(page);
  await waitFrames(page, 3);
  assert.notEqual(await pictureOf(page), frozen, 'the picture changed');
  assert.equal(await page.evaluate(() => hixPlayed.sounds), 1, 'the click sound played');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a hidden page draws nothing until it shows again', async () => {
  const page = await openPage();
  await page.goto(`${origin}/index.html`);
  await waitForBoot(page, 1);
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

test('what the game stores is in localStorage after a reload', async () => {
  const page = await openPage();
  await page.goto(`${origin}/index.html`);
  await waitForBoot(page, 1);
  const value = `kept-${Date.now()}`;
  // The page calls the game's callback, which saves the text in the game's save record.
  await page.evaluate((text) => window.bootEcho(text), value);
  await page.waitForFunction((text) => (localStorage.getItem('hix/hix') || '').includes(text), value);
  await page.reload();
  await waitForBoot(page, 1);
  const stored = JSON.parse(await page.evaluate(() => localStorage.getItem('hix/hix')));
  assert.equal(stored.saveData.echo, value);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the test host page and the game call each other through the bridge', async () => {
  const page = await openPage();
  await page.goto(`${origin}/testhost.html`);
  const frame = page.frame({ url: /index\.html$/ });
  await waitForBoot(frame, 1);
  const button = page.locator('#callbacks button[data-callback="bootEcho"]');
  await button.waitFor();

  await page.fill('#argument', 'round trip');
  const answer = page.evaluate(() => testHost.waitForCall('toPage', 'bootEchoed'));
  await button.click();
  assert.deepEqual(await answer, { direction: 'toPage', name: 'bootEchoed', argument: 'round trip', args: 1 });
  const log = await page.locator('#log').innerText();
  assert.match(log, /page → game\s+bootEcho\("round trip"\)/);
  assert.match(log, /game → page\s+bootEchoed\("round trip"\)/);
  assert.deepEqual(page.problems, []);
  await page.close();
});
