// The page's start-up over a slowed network (`make bench`): Chromium opens the site from a plain
// static server (no HTTP compression) at full speed and with its network held to 10 Mbit/s and to
// 4 Mbit/s, 40 ms latency each, and clicks the start button as soon as the loading bar is full.
// Prints the bytes the page fetched before that click (the program, the title's assets and the
// library apart from the songs), when the program, main.pak and the library had arrived, the
// title showed and the bar was full, and how long after the click the title's song sounded, beside
// the goals. A missed goal is reported, not failed.
// Usage: node bench/page_load.mjs [SITE]   (SITE defaults to build/web). Skips, with the reason,
// when Chromium, Playwright or the site is missing.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = path.resolve(process.argv[2] || path.join(root, 'build/web'));
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
const playwrightPath = path.join(root, 'tests/web/node_modules/playwright-core/index.mjs');

const MB = 1e6;
const GOALS = { firstParty: 6 * MB, beforeClick: 9 * MB, libraryAt10: 6000 };
// A profile without a rate is the local server at full speed.
const PROFILES = [
  { name: 'full speed', bitsPerSecond: 0, latencyMs: 0 },
  { name: '10 Mbit/s', bitsPerSecond: 10e6, latencyMs: 40 },
  { name: '4 Mbit/s', bitsPerSecond: 4e6, latencyMs: 40 },
];
// The title screen logs this once its bar is full and its start button takes clicks.
const LOADED = "[INFO]: Loading complete; waiting for the player's click";
// The start button, in logical pixels of the 540 x 405 display area.
const START_BUTTON = { x: 268, y: 381 };

function skip(why) {
  console.log(`page start-up: skipped, ${why}`);
  process.exit(0);
}

if (!existsSync(chromiumPath)) skip(`no Chromium at ${chromiumPath} (scripts/install-deps.sh --web installs it)`);
if (!existsSync(path.join(site, 'hix.wasm'))) skip(`no web build in ${site} (make web builds it)`);
if (!existsSync(playwrightPath)) skip('Playwright is not installed (npm ci --prefix tests/web)');
const { chromium } = await import(playwrightPath);
const { serve } = await import(path.join(root, 'web/serve.mjs'));

// What a file of the site counts as.
function share(pathname) {
  if (pathname.startsWith('/data/music/')) return 'songs';
  if (pathname === '/data/resources.pak' || pathname === '/data/main.pak') return 'firstParty';
  if (/^\/(index\.html|hix\.js|hix\.wasm)?$/.test(pathname)) return 'firstParty';
  return 'other';
}

// Serves the site without compression and counts the body bytes sent per file.
async function countingServer() {
  const server = await serve(site, 0, { compress: false });
  const sent = new Map();
  server.prependListener('request', (request, response) => {
    const pathname = new URL(request.url, 'http://localhost').pathname;
    const write = response.write.bind(response);
    const end = response.end.bind(response);
    const count = (chunk) => {
      if (chunk && typeof chunk !== 'function') sent.set(pathname, (sent.get(pathname) || 0) + Buffer.byteLength(chunk));
    };
    response.write = (chunk, ...rest) => {
      count(chunk);
      return write(chunk, ...rest);
    };
    response.end = (chunk, ...rest) => {
      count(chunk);
      return end(chunk, ...rest);
    };
  });
  return { server, sent };
}

async function run(browser, origin, sent, profile) {
  sent.clear();
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (profile.bitsPerSecond) {
    const bytesPerSecond = profile.bitsPerSecond / 8;
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: profile.latencyMs, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
    });
  }
  await page.addInitScript(() => {
    // When the page's loader gave way to the program's pictures, and when a picture first was
    // more than blank white: a small copy of the canvas is looked at on every animation frame.
    window.hixShown = { picture: null, drawn: null };
    const probe = document.createElement('canvas');
    probe.width = 27;
    probe.height = 20;
    const look = () => {
      const shown = window.hixShown;
      if (window.Module && Module.hixFrames > 0) {
        if (shown.picture === null) shown.picture = performance.now();
        const context = probe.getContext('2d', { willReadFrequently: true });
        context.drawImage(Module.canvas, 0, 0, probe.width, probe.height);
        const data = context.getImageData(0, 0, probe.width, probe.height).data;
        let white = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] > 250 && data[i + 1] > 250 && data[i + 2] > 250) white++;
        if (white < (data.length / 4) * 0.9) shown.drawn = performance.now();
      }
      if (shown.drawn === null) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
    // When the first song began to sound after the click.
    window.hixSongPlaying = null;
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      this.addEventListener('playing', () => { window.hixSongPlaying ??= performance.now(); }, { once: true });
      return play.call(this);
    };
  });
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction((line) => window.Module?.hixLog?.some((l) => l.line === line), LOADED,
                             { timeout: 300000, polling: 50 });
  const bytes = { firstParty: 0, songs: 0, other: 0 };
  for (const [pathname, n] of sent) bytes[share(pathname)] += n;
  const times = await page.evaluate((line) => {
    const arrived = (suffix) => {
      const entry = performance.getEntriesByType('resource').find((e) => new URL(e.name).pathname.endsWith(suffix));
      return entry ? entry.responseEnd : NaN;
    };
    return {
      program: arrived('/hix.wasm'), title: arrived('/main.pak'), library: arrived('/resources.pak'),
      picture: window.hixShown.picture ?? NaN, drawn: window.hixShown.drawn ?? NaN, barFull: Module.hixLog.find((l) => l.line === line).time,
    };
  }, LOADED);
  const box = await page.locator('#screen').boundingBox();
  const clickedAt = await page.evaluate(() => performance.now());
  await page.mouse.click(box.x + (START_BUTTON.x * box.width) / 540, box.y + (START_BUTTON.y * box.height) / 405);
  await page.waitForFunction(() => window.hixSongPlaying !== null, null, { timeout: 120000, polling: 20 });
  times.song = (await page.evaluate(() => window.hixSongPlaying)) - clickedAt;
  await context.close();
  return { bytes, times };
}

const mb = (n) => `${(n / MB).toFixed(2)} MB`;
const s = (ms) => `${(ms / 1000).toFixed(1)} s`;
const mark = (ok) => (ok ? '' : '  ABOVE GOAL');

const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
});
const { server, sent } = await countingServer();
const origin = `http://127.0.0.1:${server.address().port}`;
try {
  for (const profile of PROFILES) {
    const { bytes, times } = await run(browser, origin, sent, profile);
    const all = bytes.firstParty + bytes.songs + bytes.other;
    const arrived = Math.max(times.program, times.title, times.library);
    console.log(`page start-up at ${profile.name}${profile.latencyMs ? `, ${profile.latencyMs} ms latency` : ' (local server)'}:`);
    console.log(`  fetched before the first click ${mb(all)} (goal <= ${mb(GOALS.beforeClick)})${mark(all <= GOALS.beforeClick)}: ` +
                `program, title assets and library ${mb(bytes.firstParty)} (goal <= ${mb(GOALS.firstParty)})` +
                `${mark(bytes.firstParty <= GOALS.firstParty)}, songs ${mb(bytes.songs)}, other ${mb(bytes.other)}`);
    const libraryGoal = profile.bitsPerSecond === 10e6 ? ` (goal <= ${s(GOALS.libraryAt10)})${mark(times.library <= GOALS.libraryAt10)}` : '';
    console.log(`  arrived: program ${s(times.program)}, main.pak ${s(times.title)}, library ${s(times.library)}${libraryGoal}, ` +
                `all ${s(arrived)}`);
    console.log(`  the page's loader gave way at ${s(times.picture)}, the title showed at ${s(times.drawn)} ` +
                `(blank between them ${s(times.drawn - times.picture)}), loading bar full ${s(times.barFull)}; ` +
                `the title's song sounded ${Math.round(times.song)} ms after the click`);
  }
} finally {
  await browser.close();
  server.close();
}
