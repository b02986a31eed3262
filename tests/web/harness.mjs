// What the browser tests share: the checks that they can run, the local server and Chromium, and
// helpers to drive the game and watch what it draws and plays.
// A test file imports this first; with --check on its command line it only tells whether it can
// run. It exits 77, with the reason, when it cannot.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const checkOnly = process.argv.includes('--check');
const siteArgument = process.argv.slice(2).find((a) => a !== '--check');
export const site = path.resolve(siteArgument || path.join(here, '../../build/web'));
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

function skip(why) {
  console.log(`${checkOnly ? 'The browser tests (web.*) will be skipped' : 'SKIPPED'}: ${why}`);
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

export const STAGE_WIDTH = 540;
export const STAGE_HEIGHT = 405;
// The title screen logs this once its bar is full and its start button takes clicks.
export const LOADED = "[INFO]: Loading complete; waiting for the player's click";
// The title screen's start button, under the loading bar (x 162, y 364.5, 211.95 x 33.7).
export const START_BUTTON = { x: 268, y: 381 };

// Starts the server and a Chromium for the tests of one file, and stops them after; the returned
// object gets `origin` and `browser` before the first test runs.
export function useBrowser() {
  const context = {};
  let server;
  let userData;
  before(async () => {
    server = await serve(site, 0);
    context.origin = `http://127.0.0.1:${server.address().port}`;
    userData = mkdtempSync(path.join(os.tmpdir(), 'hix-chromium-'));
    // A persistent profile in a fresh folder: localStorage must survive a reload.
    context.browser = await chromium.launchPersistentContext(userData, {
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
    await context.browser?.close();
    server?.close();
    if (userData) rmSync(userData, { recursive: true, force: true });
  });
  return context;
}

// A page that fails the test on any script error or error line in the console, and records
// every request it makes.
export async function openPage(browser) {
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

// The shipped configuration, changed by each of `edits` (functions of its text) in turn, for this
// page only.
export async function editConfig(page, ...edits) {
  await page.route('**/data/data.xml', async (route) => {
    const response = await route.fetch();
    const text = edits.reduce((xml, edit) => edit(xml), await response.text());
    await route.fulfill({ response, body: text });
  });
}

// Edits of the configuration: the cheats on, and the host page interface off.
export function cheatsOn(text) {
  const xml = text.replace(/<cheats>\s*<enabled>false<\/enabled>/, '<cheats><enabled>true</enabled>');
  assert.match(xml, /<cheats><enabled>true<\/enabled>/);
  return xml;
}

export function hostInterfaceOff(text) {
  const xml = text.replace(/<Qel>\s*<enabled>true<\/enabled>/, '<Qel><enabled>false</enabled>');
  assert.match(xml, /<Qel><enabled>false<\/enabled>/);
  return xml;
}

// The shipped configuration with the cheats switched on, for this page only.
export function enableCheats(page) {
  return editConfig(page, cheatsOn);
}

// Records what each frame of the page plays: each sound started, and each song with its
// position then (window.hixPlayed), and the volume each sound started at (window.hixSoundVolumes);
// window.hixAudible() tells how many sounds and songs can be heard at this moment (playing, at a
// volume above 0).
export function recordSound(page) {
  return page.addInitScript(() => {
    const played = (window.hixPlayed = { sounds: 0, songs: [] });
    const volumes = (window.hixSoundVolumes = []);
    const gainOf = new WeakMap();
    const liveSounds = new Set();
    const songElements = new Set();
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target, ...rest) {
      if (this instanceof AudioBufferSourceNode && target instanceof GainNode) gainOf.set(this, target);
      return connect.call(this, target, ...rest);
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      played.sounds++;
      volumes.push(gainOf.get(this)?.gain.value ?? 1);
      liveSounds.add(this);
      this.addEventListener('ended', () => liveSounds.delete(this));
      return start.apply(this, args);
    };
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      played.songs.push({ url: this.src, at: this.currentTime });
      songElements.add(this);
      return play.call(this);
    };
    window.hixAudible = () => ({
      sounds: [...liveSounds].filter((s) => (gainOf.get(s)?.gain.value ?? 1) > 0).length,
      songs: [...songElements].filter((e) => !e.paused && e.getAttribute('src') && !e.muted && e.volume > 0).length,
    });
  });
}

// Waits until the title screen has loaded and the game has drawn `frames` more pictures.
export async function waitForTitle(target, frames = 5) {
  await target.waitForFunction((line) => window.Module?.hixLog?.some((l) => l.line === line), LOADED,
                               { timeout: 60000 });
  await waitFrames(target, frames);
}

export async function waitFrames(target, frames) {
  const now = await target.evaluate(() => Module.hixFrames);
  await target.waitForFunction((n) => Module.hixFrames >= n, now + frames);
}

// A digest of the canvas's pixels.
export function pictureOf(target) {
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

// The mean colour [r, g, b] of a rectangle of the display area, given in its logical pixels.
export function meanColour(target, x, y, width, height) {
  return target.evaluate(({ x, y, width, height, stage }) => {
    const canvas = Module.canvas;
    const sx = canvas.width / stage.width;
    const sy = canvas.height / stage.height;
    const w = Math.max(1, Math.round(width * sx));
    const h = Math.max(1, Math.round(height * sy));
    const data = canvas.getContext('2d').getImageData(Math.round(x * sx), Math.round(y * sy), w, h).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < data.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += data[i + c];
    return sum.map((s) => Math.round(s / (w * h)));
  }, { x, y, width, height, stage: { width: STAGE_WIDTH, height: STAGE_HEIGHT } });
}

// Moves to, or clicks, a point of the display area, given in its logical pixels; `target` is the
// page or the frame that holds the game.
export async function stagePoint(page, target, x, y) {
  const box = await target.locator('#screen').boundingBox();
  return [box.x + (x * box.width) / STAGE_WIDTH, box.y + (y * box.height) / STAGE_HEIGHT];
}

export async function clickStage(page, x, y, target = page) {
  const [px, py] = await stagePoint(page, target, x, y);
  await page.mouse.click(px, py);
}

// Holds the pointer over a point until the game shows its hand there, the sign that a visible,
// enabled button lies under it; wiggles by a pixel so that the game hears the pointer move.
export async function hoverUntilHand(page, target, x, y, timeout = 20000) {
  const [px, py] = await stagePoint(page, target, x, y);
  const end = Date.now() + timeout;
  for (let n = 0; ; n++) {
    await page.mouse.move(px + (n % 2), py);
    if ((await target.evaluate(() => Module.canvas.style.cursor)) === 'pointer') return;
    if (Date.now() > end) throw new Error(`no button takes the pointer at (${x}, ${y})`);
    await waitFrames(target, 2);
  }
}
