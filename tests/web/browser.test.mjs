// The web build in Chromium: it opens the title screen from a local server, draws, takes input,
// keeps its save record in localStorage across a reload (a damaged one kept aside exactly, or left
// alone when storage is full), talks to a host page both ways with whole texts, and stays within
// its size.
// Usage: node browser.test.mjs [--check] [SITE]   (SITE defaults to build/web). Exits 77, with
// the reason, when it cannot run; --check only tells whether it can.
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  LOADED, STAGE_HEIGHT, STAGE_WIDTH, START_BUTTON, clickStage, enableCheats, meanColour, openPage as openPageIn,
  pictureOf, recordSound, site, stagePoint, useBrowser, waitForTitle, waitFrames,
} from './harness.mjs';

const SIZE_LIMIT = 3 * 1024 * 1024;

const context = useBrowser();
const openPage = () => openPageIn(context.browser);

test('the program and its script stay under 3 MB', () => {
  const size = statSync(path.join(site, 'hix.wasm')).size + statSync(path.join(site, 'hix.js')).size;
  console.log(`hix.wasm + hix.js: ${(size / 1024).toFixed(0)} KiB`);
  assert.ok(size < SIZE_LIMIT, `${size} bytes`);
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
