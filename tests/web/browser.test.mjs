// The web build in Chromium: it opens the title screen from a local server, draws, takes input,
// keeps its save record in localStorage across a reload (a damaged one kept aside exactly, or left
// alone when storage is full), talks to a host page both ways with whole texts, stays within its
// size and its start-up's byte budgets, and shows no blank canvas on a slow network.
// Usage: node browser.test.mjs [--check] [SITE]   (SITE defaults to build/web). Exits 77, with
// the reason, when it cannot run; --check only tells whether it can.
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { get } from 'node:http';
import path from 'node:path';
import { test } from 'node:test';
import { gunzipSync } from 'node:zlib';

import {
  LOADED, STAGE_HEIGHT, STAGE_WIDTH, START_BUTTON, clickStage, enableCheats, meanColour, openPage as openPageIn,
  pictureOf, recordSound, site, stagePoint, useBrowser, waitForTitle, waitFrames,
} from './harness.mjs';

const SIZE_LIMIT = 3 * 1024 * 1024;
// What the page may fetch before the player's first click, counted in the files' own bytes: the
// program, the title's assets and the library, and all of that with the songs and the rest.
const FIRST_PARTY_BUDGET = 6e6;
const BEFORE_CLICK_BUDGET = 9e6;
const SONGS = 10;

const context = useBrowser();
const openPage = () => openPageIn(context.browser);

test('the program and its script stay under 3 MB', () => {
  const size = statSync(path.join(site, 'hix.wasm')).size + statSync(path.join(site, 'hix.js')).size;
  console.log(`hix.wasm + hix.js: ${(size / 1024).toFixed(0)} KiB`);
  assert.ok(size < SIZE_LIMIT, `${size} bytes`);
});

// The site's file that a URL of the page names.
function siteFile(url) {
  const pathname = new URL(url).pathname;
  return path.join(site, pathname.endsWith('/') ? `${pathname}index.html` : pathname);
}

test('before the first click the page fetches at most 6 MB for the program, the title and the library and 9 MB in all; the songs wait for the library', async () => {
  const page = await openPage();
  // Every request and every finished download, in the order the browser reports them.
  const events = [];
  page.on('request', (request) => events.push({ kind: 'request', url: request.url() }));
  page.on('requestfinished', (request) => events.push({ kind: 'finished', url: request.url() }));
  await page.goto(`${context.origin}/index.html`);
  await waitForTitle(page, 1);
  const isSong = (url) => new URL(url).pathname.startsWith('/data/music/');
  const songsRequested = () => new Set(events.filter((e) => e.kind === 'request' && isSong(e.url)).map((e) => e.url)).size;
  for (let tries = 0; songsRequested() < SONGS && tries < 200; tries++) await waitFrames(page, 1);
  assert.equal(songsRequested(), SONGS, 'every song streams once the library is in');

  const files = new Set(events.filter((e) => e.kind === 'request').map((e) => siteFile(e.url)));
  const size = (file) => statSync(file).size;
  const firstParty = ['index.html', 'hix.js', 'hix.wasm', 'data/main.pak', 'data/resources.pak'].map((f) => path.join(site, f));
  for (const file of firstParty) assert.ok(files.has(file), `${file} was fetched`);
  const firstPartyBytes = firstParty.reduce((sum, f) => sum + size(f), 0);
  const allBytes = [...files].reduce((sum, f) => sum + size(f), 0);
  console.log(`before the first click: program, title and library ${(firstPartyBytes / 1e6).toFixed(2)} MB, ` +
              `all ${(allBytes / 1e6).toFixed(2)} MB in ${files.size} files`);
  assert.ok(firstPartyBytes <= FIRST_PARTY_BUDGET, `${firstPartyBytes} bytes`);
  assert.ok(allBytes <= BEFORE_CLICK_BUDGET, `${allBytes} bytes`);

  // No song asks for a byte before the library has arrived whole.
  const libraryDone = events.findIndex((e) => e.kind === 'finished' && e.url.endsWith('/data/resources.pak'));
  const firstSong = events.findIndex((e) => e.kind === 'request' && isSong(e.url));
  assert.ok(libraryDone >= 0 && firstSong > libraryDone, `library finished at event ${libraryDone}, first song at ${firstSong}`);
  // The title's own assets are asked for beside the program, not after it.
  const mainPak = events.findIndex((e) => e.kind === 'request' && e.url.endsWith('/data/main.pak'));
  const program = events.findIndex((e) => e.kind === 'finished' && e.url.endsWith('/hix.wasm'));
  assert.ok(mainPak >= 0 && mainPak < program, 'main.pak is asked for before the program has arrived');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("on a 4 Mbit/s network every frame from the first shows the page's loader or the title, never a blank canvas", async () => {
  const page = await openPage();
  const cdp = await context.browser.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 40, downloadThroughput: 4e6 / 8, uploadThroughput: 4e6 / 8 });
  // On every animation frame from the start: whether the loader shows, how many pictures the
  // program has shown, and a small copy of the canvas's upper part (the title picture and logo,
  // above the loading bar and its sprouts).
  await page.addInitScript(() => {
    window.hixSamples = [];
    const probe = document.createElement('canvas');
    probe.width = 54;
    probe.height = 25;
    const sample = () => {
      const loader = document.getElementById('loading');
      const canvas = document.getElementById('screen');
      if (loader && canvas) {
        const context = probe.getContext('2d', { willReadFrequently: true });
        context.drawImage(canvas, 0, 0, canvas.width, (canvas.height * 250) / 405, 0, 0, probe.width, probe.height);
        const data = context.getImageData(0, 0, probe.width, probe.height).data;
        let white = 0;
        let hash = 2166136261;
        for (let i = 0; i < data.length; i += 4) {
          if (data[i] > 240 && data[i + 1] > 240 && data[i + 2] > 240) white++;
          hash = Math.imul(hash ^ data[i] ^ (data[i + 1] << 8) ^ (data[i + 2] << 16), 16777619) >>> 0;
        }
        window.hixSamples.push({
          loader: getComputedStyle(loader).display !== 'none',
          pictures: window.Module?.hixFrames ?? 0,
          white: white / (data.length / 4),
          hash,
        });
      }
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
  await page.goto(`${context.origin}/index.html`);
  await page.waitForFunction(() => (window.Module?.hixFrames ?? 0) >= 20, null, { timeout: 60000 });
  const samples = await page.evaluate(() => window.hixSamples);
  const title = samples[samples.length - 1];
  assert.ok(!title.loader && title.white < 0.5, 'the title shows at the end');
  const loaderSamples = samples.filter((s) => s.loader);
  assert.ok(loaderSamples.length > 0, "the page's loader showed first");
  for (const [i, s] of samples.entries()) {
    if (s.loader) assert.equal(s.pictures, 0, `sample ${i}: the program shows nothing under the loader`);
    else assert.equal(s.hash, title.hash, `sample ${i} (picture ${s.pictures}) is the title's picture`);
  }
  assert.ok(samples.findIndex((s) => !s.loader) > samples.findLastIndex((s) => s.loader), 'the loader never comes back');
  console.log(`${loaderSamples.length} frames of the page's loader, then ${samples.length - loaderSamples.length} of the title`);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The raw response of the local server to a GET with the given headers.
function fetchRaw(url, headers) {
  return new Promise((resolve, reject) => {
    get(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('the server sends the program and the page gzip-compressed when asked, the packages and songs as they are', async () => {
  const wasm = readFileSync(path.join(site, 'hix.wasm'));
  const zipped = await fetchRaw(`${context.origin}/hix.wasm`, { 'Accept-Encoding': 'gzip, deflate' });
  assert.equal(zipped.headers['content-encoding'], 'gzip');
  assert.equal(Number(zipped.headers['content-length']), zipped.body.length);
  assert.ok(zipped.body.length < wasm.length * 0.6, `${zipped.body.length} of ${wasm.length} bytes`);
  assert.deepEqual(gunzipSync(zipped.body), wasm);
  for (const file of ['index.html', 'hix.js']) {
    const r = await fetchRaw(`${context.origin}/${file}`, { 'Accept-Encoding': 'gzip' });
    assert.equal(r.headers['content-encoding'], 'gzip', file);
  }
  const plain = await fetchRaw(`${context.origin}/hix.wasm`, {});
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.deepEqual(plain.body, wasm);
  const library = await fetchRaw(`${context.origin}/data/resources.pak`, { 'Accept-Encoding': 'gzip' });
  assert.equal(library.headers['content-encoding'], undefined);
  assert.equal(library.body.length, statSync(path.join(site, 'data/resources.pak')).size);
  const song = await fetchRaw(`${context.origin}/data/music/ridaridoz.mp3`, { 'Accept-Encoding': 'gzip', Range: 'bytes=100-199' });
  assert.equal(song.status, 206);
  assert.equal(song.body.length, 100);
});

test('the page opens the title screen from the local server alone, scales it and answers the pointer', async () => {
  const page = await openPage();
  await enableCheats(page);
  await recordSound(page);
  await page.goto(`${context.origin}/index.html`);
  await waitForTitle(page);
  const loaded = await page.evaluate((line) => Math.round(Module.hixLog.find((l) => l.line === line).time), LOADED);
  console.log(`the title screen was ready ${loaded} ms after the page began to load`);

  assert.equal(await page.locator('#loading').isVisible(), false, 'the loading bar is gone');
  for (const url of page.requests) assert.ok(url.startsWith(`${context.origin}/`) || url.startsWith('data:'), url);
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
  await page.goto(`${context.origin}/index.html`);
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
  await page.goto(`${context.origin}/index.html`);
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

const DEFAULT_RECORD = { level: 1, puzzleLocked: true, survivalLocked: true, soundOn: true, musicOn: true };

// Stores `text` as the only item of localStorage, then `prepare` (a function of the page) runs,
// and the game starts again on it. Texts cross to the page as JSON, which keeps a lone surrogate.
async function restartOn(page, text, prepare = () => {}) {
  await page.evaluate(([json, prepareSource]) => {
    localStorage.clear();
    localStorage.setItem('hix/hix', JSON.parse(json));
    (0, eval)(prepareSource)();
  }, [JSON.stringify(text), `(${prepare})`]);
  await page.reload();
  await waitForTitle(page, 1);
}
const storedJson = (page, key) => page.evaluate((k) => JSON.stringify(localStorage.getItem(k)), key);

test('a damaged record is kept aside exactly as it was stored; a sound one keeps every character', async () => {
  const page = await openPage();
  await page.goto(`${context.origin}/index.html`);
  await waitForTitle(page, 1);
  const damaged = [
    ['text after a NUL', '{"saveData":{"level":5}}\u0000{"saveData":{"level":14}}'],
    ['a NUL inside a text', '{"saveData":{"level":5,"note":"before\u0000 and what comes after it"}}'],
    ['lone surrogates', '{"saveData":{"level":5,"note":"\uD800x and \uDC00y"}}'],
  ];
  for (const [name, text] of damaged) {
    page.problems = [];
    await restartOn(page, text);
    assert.equal(await storedJson(page, 'hix/hix.corrupt'), JSON.stringify(text), `${name}: kept as stored`);
    assert.deepEqual(JSON.parse(JSON.parse(await storedJson(page, 'hix/hix'))).saveData, DEFAULT_RECORD, name);
    assert.equal(page.problems.length, 1, `${name}: ${page.problems.join('; ')}`);
    assert.match(page.problems[0], /\[ERROR\]: Store hix\/hix: corrupt .*; kept as hix\/hix\.corrupt$/);
  }
  page.problems = [];
  const note = 'é, ✓ and 😀';
  await restartOn(page, JSON.stringify({ saveData: { level: 3, note } }));
  assert.deepEqual(JSON.parse(JSON.parse(await storedJson(page, 'hix/hix'))).saveData, { ...DEFAULT_RECORD, level: 3, note });
  assert.equal(await storedJson(page, 'hix/hix.corrupt'), 'null');
  assert.deepEqual(page.problems, []);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test('a damaged record that full storage cannot keep aside stays, and the run plays with saving off', async () => {
  const page = await openPage();
  await page.goto(`${context.origin}/index.html`);
  await waitForTitle(page, 1);
  // Longer than the record the game would write in its place, which would still fit.
  const damaged = `{"saveData":{"level":9,"note":"${'x'.repeat(400)}`;
  await restartOn(page, damaged, () => {
    // Fills the origin's quota: each filler halves until not one more character fits.
    for (let size = 1 << 20, n = 0; size >= 1;) {
      try {
        localStorage.setItem(`filler${n}`, 'x'.repeat(size));
        n++;
      } catch {
        size >>= 1;
      }
    }
  });
  assert.equal(await storedJson(page, 'hix/hix'), JSON.stringify(damaged), 'the damaged record stays');
  assert.equal(await storedJson(page, 'hix/hix.corrupt'), 'null');
  assert.equal(page.problems.length, 1, page.problems.join('; '));
  assert.match(page.problems[0], /could not keep it aside \(QuotaExceededError.*this run plays with saving off$/);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

// The game inside the test host page, on its title screen, once the host offers `callback`.
async function openTestHost(callback) {
  const page = await openPage();
  await page.goto(`${context.origin}/testhost.html`);
  const frame = page.frame({ url: /index\.html$/ });
  await waitForTitle(frame, 1);
  await page.locator(`#callbacks button[data-callback="${callback}"]`).waitFor();
  return { page, frame };
}

test('the test host page hears the loading, the click and the session start in order', async () => {
  const { page, frame } = await openTestHost('onSessionStart');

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

test("the page's callback texts reach the game whole: a NUL does not end them", async () => {
  const { page, frame } = await openTestHost('onGamePause');
  const brightness = async () => {
    const [r, g, b] = await meanColour(frame, 0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    return r + g + b;
  };
  const shown = await brightness();
  // "on" followed by more is not "on": the game goes on. The plain "on" pauses, and the pause
  // screen darkens the picture.
  for (const [argument, pauses] of [['on\u0000off', false], ['on', true]]) {
    await page.evaluate((a) => testHost.invoke('onGamePause', a), argument);
    await waitFrames(frame, 5);
    const now = await brightness();
    assert.equal(now < shown * 0.8, pauses, `onGamePause(${JSON.stringify(argument)}): ${now} against ${shown}`);
  }
  await page.evaluate(() => testHost.invoke('onGamePause', 'off'));
  assert.deepEqual(page.problems, []);
  await page.close();
});
