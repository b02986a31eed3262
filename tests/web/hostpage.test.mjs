// The game inside the test host page (web/testhost.html), driven through the page bridge both
// ways: a game start from the main menu, score broadcasts over a known span of game time, the
// page's pause and mute during play, the game's end through the options, a pause across the game
// start, the advert break after a level, the save record after the menu's switches, each mode's
// game start, the game with the interface switched off or refused by the page, and page functions
// that throw when they are looked up.
// Usage: node hostpage.test.mjs [--check] [SITE]   (SITE defaults to build/web). Exits 77, with
// the reason, when it cannot run; --check only tells whether it can.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  START_BUTTON, cheatsOn, clickStage, editConfig, hostInterfaceOff, hoverUntilHand, meanColour,
  openPage as openPageIn, pictureOf, recordSound, stagePoint, useBrowser, waitForTitle, waitFrames,
} from './harness.mjs';

const context = useBrowser();
const openPage = () => openPageIn(context.browser);

// Points of the display area (logical pixels), from the main menu's and the board's layout.
const ADVENTURE_BUTTON = { x: 380, y: 82 };
const SURVIVAL_BUTTON = { x: 400, y: 140 };
const PUZZLE_BUTTON = { x: 400, y: 197 };
const SOUND_BOX = { x: 434, y: 366 };
const MUSIC_BOX = { x: 501, y: 365 };
const SEED_PACKET = { x: 98, y: 40 };
// The board's menu button, enabled only while the level is played; the options dialog's button
// back to the main menu, and the leave button of the dialog that asks.
const BOARD_MENU_BUTTON = { x: 505, y: 15 };
const OPTIONS_MAIN_MENU = { x: 262, y: 277 };
const LEAVE_BUTTON = { x: 205, y: 276 };
// The award cheat's seed packet comes to rest within this box on the first level (it falls from
// (200, 200) on the board with a random drift); the award screen's button to the next level.
const AWARD_PACKET_BOX = { left: 180, right: 310, top: 235, bottom: 285 };
const NEXT_LEVEL_BUTTON = { x: 269, y: 352 };
// Two rows of bare earth on the first level's lawn, from the first picture of its intro on; on
// the main menu the same place shows sky, the post and the signs.
const EARTH = { x: 250, y: 90, width: 250, height: 100 };

const SAVE_KEY = 'hix/hix';
const FASTEST = 30; // update passes per step, the most the speed cheat gives

// Sets (or, given null, removes) the save record before the game starts: from an empty page of
// the site's origin, so that no game writes its own record in between.
async function storeRecord(page, data) {
  const blank = `${context.origin}/blank.html`;
  await page.route(blank, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<link rel="icon" href="data:,">' }));
  await page.goto(blank);
  await page.evaluate(([key, value]) => {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  }, [SAVE_KEY, data && JSON.stringify({ saveData: data })]);
}
const savedRecord = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)).saveData, SAVE_KEY);

const gameFrame = (page) => page.frame({ url: /index\.html$/ });
const calls = (page) =>
  page.evaluate(() => testHost.calls.map((c) => `${c.direction} ${c.name} ${c.argument ?? ''}`.trim()));
const argumentsOf = (page, name) =>
  page.evaluate((n) => testHost.calls.filter((c) => c.name === n).map((c) => c.argument), name);
const invoke = (page, name, argument) =>
  page.evaluate(([n, a]) => testHost.invoke(n, a ?? undefined), [name, argument]);
// The test host answers requests by itself unless told not to; set without a click, so the game
// keeps the keyboard.
const setAutoAnswer = (page, on, delay = 0) =>
  page.evaluate(([o, d]) => {
    document.getElementById('autoAnswer').checked = o;
    document.getElementById('answerDelay').value = String(d);
  }, [on, delay]);
// Waits on the log, not on the next call: a call made before the wait began counts.
const waitForCall = (page, direction, name) =>
  page.waitForFunction(([d, n]) => testHost.calls.some((c) => c.direction === d && c.name === n), [direction, name]);

async function press(page, key, times = 1) {
  for (let i = 0; i < times; i++) await page.keyboard.press(key);
}

// The cheat keys: the fastest speed, and n single update steps (F3 freezes the updates and then
// steps once per press; each step is FASTEST passes of 10 ms of game time).
const fastest = (page) => press(page, 'F6', FASTEST + 2);
async function steps(page, frame, n) {
  for (let i = 0; i < n; i++) {
    await page.keyboard.press('F3');
    // A step is taken in the next update of a frame; two frames make sure it was.
    await waitFrames(frame, 2);
  }
}

function looksLikeBareEarth([r, g, b]) {
  return r > g && g > b && r - b > 40;
}

async function waitForLawn(frame, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const colour = await meanColour(frame, EARTH.x, EARTH.y, EARTH.width, EARTH.height);
    if (looksLikeBareEarth(colour)) return;
    if (Date.now() > end) throw new Error(`the lawn of the level intro did not show; its place reads ${colour}`);
    await waitFrames(frame, 2);
  }
}

// Waits until the picture changes, or fails after `frames` pictures.
async function waitForChange(frame, from, frames = 60) {
  for (let i = 0; i < frames; i++) {
    await waitFrames(frame, 1);
    if ((await pictureOf(frame)) !== from) return;
  }
  assert.fail(`the picture stayed the same for ${frames} frames`);
}

// The first point of a box, in steps of 10 pixels, where the game shows its hand: something
// there takes clicks. Searches the box again until `timeout` ms have passed.
async function findHand(page, frame, box, timeout = 10000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    for (let y = box.top; y <= box.bottom; y += 10) {
      for (let x = box.left; x <= box.right; x += 10) {
        const [px, py] = await stagePoint(page, frame, x, y);
        await page.mouse.move(px, py);
        await waitFrames(frame, 2);
        if ((await frame.evaluate(() => Module.canvas.style.cursor)) === 'pointer') return { x, y };
      }
    }
  }
  throw new Error(`nothing takes clicks in ${JSON.stringify(box)}`);
}

// Drops the level's award with its cheat and collects it, until the award screen's button takes
// the pointer; a sun the search finds first is collected on the way.
async function collectAward(page, frame) {
  await press(page, 'Digit5');
  for (let tries = 1; ; tries++) {
    const point = await findHand(page, frame, AWARD_PACKET_BOX);
    await clickStage(page, point.x, point.y, frame);
    try {
      await hoverUntilHand(page, frame, NEXT_LEVEL_BUTTON.x, NEXT_LEVEL_BUTTON.y, 3000);
      return;
    } catch (error) {
      if (tries === 3) throw error;
    }
  }
}

// Opens the test host on a fresh save record with the configuration edited by `config`,
// optionally recording the sound, with its handshake answer switched to false when `refuse` is
// set, and with `pageScript` run in the host page after its own script, before the game asks
// anything of it.
async function openHost({ config = [cheatsOn], sound = false, refuse = false, pageScript = '' } = {}) {
  const page = await openPage();
  await storeRecord(page, null);
  await editConfig(page, ...config);
  if (sound) await recordSound(page);
  if (refuse || pageScript) {
    await page.route('**/testhost.html', async (route) => {
      const response = await route.fetch();
      let html = await response.text();
      if (refuse) {
        html = html.replace('id="proxyReady" checked', 'id="proxyReady"');
        assert.match(html, /id="proxyReady">/);
      }
      html = html.replace('</body>', `<script>${pageScript}</script></body>`);
      await route.fulfill({ response, body: html });
    });
  }
  await page.goto(`${context.origin}/testhost.html`);
  const frame = gameFrame(page);
  await waitForTitle(frame, 1);
  return { page, frame };
}

// The game of the first flow, which the next three play on.
const session = {};

test('a game starts from the main menu through the page: the game-ready request, its answer and the lawn', async () => {
  const { page, frame } = await openHost({ sound: true });
  Object.assign(session, { page, frame });
  await setAutoAnswer(page, true, 0);
  await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
  await waitForCall(page, 'toGame', 'onSessionStart');
  await fastest(page);

  // The main menu: its buttons take the pointer once they have rolled in. It starts nothing alone.
  await hoverUntilHand(page, frame, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y);
  assert.deepEqual(await argumentsOf(page, 'GameReady'), []);
  await setAutoAnswer(page, false);
  await clickStage(page, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y, frame);

  // After the adventure's intro on the menu, one game-ready request with the mode and the level.
  await waitForCall(page, 'toPage', 'GameReady');
  assert.deepEqual(await argumentsOf(page, 'GameReady'), ['<data><mode>0</mode><startlevel>1</startlevel></data>']);
  // Until the page answers, the menu waits: no lawn, no second request, no score clock (twenty
  // pictures at this speed are some 10 s of game time).
  await waitFrames(frame, 20);
  assert.ok(!looksLikeBareEarth(await meanColour(frame, EARTH.x, EARTH.y, EARTH.width, EARTH.height)));
  const all = await calls(page);
  assert.deepEqual(all.slice(all.indexOf('toGame onSessionStart')),
                   ['toGame onSessionStart', 'toPage GameReady <data><mode>0</mode><startlevel>1</startlevel></data>']);

  // The answer comes with the updates frozen, so that the score clock starts at a known moment.
  await press(page, 'F3');
  const menu = await pictureOf(frame);
  await invoke(page, 'onGameStart');
  await waitForLawn(frame);
  assert.notEqual(await pictureOf(frame), menu);
  assert.deepEqual(page.problems, []);
});

test('score broadcasts go out every 5 s of game time from the game start, and not while paused', async () => {
  const { page, frame } = session;
  assert.ok(page, 'the game of the previous flow runs');
  const score = (seconds) => `<game><score>0</score><time>${seconds}</time></game>`;
  const broadcasts = () => argumentsOf(page, 'ScoreBroadcast');
  // Each step is 300 ms; the spans end away from the multiples of 5 s.
  assert.deepEqual(await broadcasts(), []);
  await steps(page, frame, 20); // 6 s
  assert.deepEqual(await broadcasts(), [score(5)]);

  // Paused by the page, which also stops the score clock itself, and by the pause key of the
  // cheats, which only pauses the game: the clock stands either way. The page's menu call only
  // stops the clock, and a resume starts it again though nothing was paused.
  const pauseKey = () => press(page, 'Backquote');
  for (const [pause, resume] of [[() => invoke(page, 'onPauseOn'), () => invoke(page, 'onPauseOff')],
                                 [pauseKey, pauseKey],
                                 [() => invoke(page, 'onGameMenu'), () => invoke(page, 'onPauseOff')]]) {
    await pause();
    await waitFrames(frame, 2);
    await steps(page, frame, 20);
    assert.deepEqual(await broadcasts(), [score(5)]);
    await resume();
    await waitFrames(frame, 2);
  }

  await steps(page, frame, 20); // 12 s
  assert.deepEqual(await broadcasts(), [score(5), score(10)]);
  await steps(page, frame, 14); // 16.2 s
  assert.deepEqual(await broadcasts(), [score(5), score(10), score(15)]);
  assert.deepEqual(page.problems, []);
});

test('the page pauses and resumes the game during play, and mutes and unmutes its sound and music', async () => {
  const { page, frame } = session;
  assert.ok(page, 'the game of the previous flow runs');
  await press(page, 'F4'); // the updates run again, at the fastest speed through the intro
  // In play the board's menu button takes the pointer; then back to the normal speed.
  await hoverUntilHand(page, frame, BOARD_MENU_BUTTON.x, BOARD_MENU_BUTTON.y);
  await press(page, 'F5', FASTEST + 2);
  const audible = () => frame.evaluate(() => hixAudible());
  await frame.waitForFunction(() => hixAudible().songs > 0);

  for (const [pause, resume] of [[['onPauseOn'], ['onPauseOff']], [['onGamePause', 'on'], ['onGamePause', 'off']],
                                 [['onGamePause', 'on'], ['onGamePause', 'anything']]]) {
    const playing = await pictureOf(frame);
    await waitForChange(frame, playing);
    await invoke(page, ...pause);
    await waitFrames(frame, 3);
    const paused = await pictureOf(frame);
    await waitFrames(frame, 20);
    assert.equal(await pictureOf(frame), paused, `${pause}: the picture stands still`);
    assert.equal((await audible()).songs, 0, `${pause}: the music stopped`);
    await invoke(page, ...resume);
    await waitForChange(frame, paused);
    await frame.waitForFunction(() => hixAudible().songs > 0);
  }

  // Each click on the packet picks the seed up or drops it again, with a sound; the game plays
  // one kind of sound at most once in 100 ms, so the clicks are further apart.
  let lastClick = 0;
  const clickPacket = async () => {
    await frame.waitForFunction((t) => performance.now() - t > 150, lastClick);
    const before = await frame.evaluate(() => hixSoundVolumes.length);
    await clickStage(page, SEED_PACKET.x, SEED_PACKET.y, frame);
    lastClick = await frame.evaluate(() => performance.now());
    await frame.waitForFunction((n) => hixSoundVolumes.length > n, before);
    return frame.evaluate((n) => hixSoundVolumes.slice(n), before);
  };
  for (const [mute, unmute] of [[['onMuteOn'], ['onMuteOff']], [['onGameMute', 'on'], ['onGameMute', 'off']]]) {
    await invoke(page, ...mute);
    await frame.waitForFunction(() => hixAudible().songs === 0 && hixAudible().sounds === 0);
    for (const volume of await clickPacket()) assert.equal(volume, 0, `${mute}: a sound played while muted`);
    assert.deepEqual(await audible(), { sounds: 0, songs: 0 }, `${mute}: silent`);
    await invoke(page, ...unmute);
    await frame.waitForFunction(() => hixAudible().songs > 0);
    assert.ok((await clickPacket()).every((v) => v > 0), `${unmute}: the sound is back`);
  }
  assert.deepEqual(page.problems, []);
});

test('leaving the game through the options ends it with the page once: its score, its time, then the game end', async () => {
  const { page, frame } = session;
  assert.ok(page, 'the game of the previous flow runs');
  for (const button of [BOARD_MENU_BUTTON, OPTIONS_MAIN_MENU, LEAVE_BUTTON]) {
    await hoverUntilHand(page, frame, button.x, button.y);
    await clickStage(page, button.x, button.y, frame);
  }
  await waitForCall(page, 'toPage', 'GameEnd');
  // The menu comes back and waits for the next game; it ends nothing more.
  await hoverUntilHand(page, frame, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y);
  await waitFrames(frame, 10);
  const toPage = (await calls(page)).filter((c) => c.startsWith('toPage'));
  const end = toPage.slice(toPage.findLastIndex((c) => c.startsWith('toPage ScoreBroadcast')));
  assert.equal(end.length, 3, end.join('\n'));
  // Whole seconds of game time: at or after the last broadcast's, before the next one's.
  const [, last] = end[0].match(/<time>(\d+)<\/time>/);
  const [, score, time] = end[1].match(/^toPage ScoreSubmit <game><score>(\d+)<\/score><time>(\d+)<\/time><\/game>$/) ?? [];
  assert.equal(score, '0');
  assert.ok(Number(time) >= Number(last) && Number(time) < Number(last) + 5, `${time} s after a broadcast at ${last} s`);
  assert.equal(end[2], 'toPage GameEnd <gamedata></gamedata>');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("a pause of the page across the game's start holds the new level still and silent until the page resumes", async () => {
  const { page, frame } = await openHost({ sound: true });
  await setAutoAnswer(page, true, 0);
  await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
  await waitForCall(page, 'toGame', 'onSessionStart');
  await fastest(page);
  await hoverUntilHand(page, frame, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y);
  await setAutoAnswer(page, false);
  await clickStage(page, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y, frame);
  await waitForCall(page, 'toPage', 'GameReady');

  // The page pauses for its advert, then starts the game, then resumes.
  await invoke(page, 'onPauseOn');
  await waitFrames(frame, 3);
  const menu = await pictureOf(frame);
  await invoke(page, 'onGameStart');
  await waitForChange(frame, menu);
  await waitFrames(frame, 3);
  const held = await pictureOf(frame);
  // Twenty pictures at this speed are some 10 s of game time.
  await waitFrames(frame, 20);
  assert.equal(await pictureOf(frame), held, 'the level intro waits under the pause');
  assert.deepEqual(await argumentsOf(page, 'ScoreBroadcast'), [], 'the score clock stands');
  assert.deepEqual(await frame.evaluate(() => hixAudible()), { sounds: 0, songs: 0 }, 'no music over the advert');
  await invoke(page, 'onPauseOff');
  await waitForLawn(frame);
  await frame.waitForFunction(() => hixAudible().songs > 0);
  await waitForCall(page, 'toPage', 'ScoreBroadcast');
  assert.deepEqual(await argumentsOf(page, 'ScoreBroadcast'), ['<game><score>0</score><time>5</time></game>']);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the award screen asks the page for a break with its count; its answer opens the next level and saves it", async () => {
  const { page, frame } = await openHost({ sound: true });
  await setAutoAnswer(page, true, 0);
  await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
  await waitForCall(page, 'toGame', 'onSessionStart');
  await fastest(page);
  await hoverUntilHand(page, frame, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y);
  await clickStage(page, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y, frame);
  await hoverUntilHand(page, frame, BOARD_MENU_BUTTON.x, BOARD_MENU_BUTTON.y);

  // The award cheat drops the level's award; collecting it leads to the award screen.
  await setAutoAnswer(page, false);
  await collectAward(page, frame);
  await clickStage(page, NEXT_LEVEL_BUTTON.x, NEXT_LEVEL_BUTTON.y, frame);
  await waitForCall(page, 'toPage', 'GameBreak');
  assert.deepEqual(await argumentsOf(page, 'GameBreak'), ['<data><breakpoint>1</breakpoint></data>']);

  // During the break: silence, the score clock stands (twenty pictures are some 10 s of game
  // time here), and the level is not saved yet.
  const broadcasts = (await argumentsOf(page, 'ScoreBroadcast')).length;
  await frame.waitForFunction(() => hixAudible().songs === 0 && hixAudible().sounds === 0);
  await waitFrames(frame, 20);
  assert.equal((await argumentsOf(page, 'ScoreBroadcast')).length, broadcasts, 'the score clock stands');
  assert.equal((await savedRecord(frame)).level, 1);

  await invoke(page, 'onGameContinue');
  await frame.waitForFunction((key) => JSON.parse(localStorage.getItem(key)).saveData.level === 2, SAVE_KEY);
  await waitForLawn(frame);
  await frame.waitForFunction(() => hixAudible().songs > 0);
  await page.waitForFunction((n) => testHost.calls.filter((c) => c.name === 'ScoreBroadcast').length > n, broadcasts);

  // The next level's break carries the next count.
  await hoverUntilHand(page, frame, BOARD_MENU_BUTTON.x, BOARD_MENU_BUTTON.y);
  await collectAward(page, frame);
  await clickStage(page, NEXT_LEVEL_BUTTON.x, NEXT_LEVEL_BUTTON.y, frame);
  await page.waitForFunction(() => testHost.calls.filter((c) => c.name === 'GameBreak').length === 2);
  assert.deepEqual(await argumentsOf(page, 'GameBreak'),
                   ['<data><breakpoint>1</breakpoint></data>', '<data><breakpoint>2</breakpoint></data>']);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the main menu's sound and music switches are stored in the save record at once and hold after a reload", async () => {
  const page = await openPage();
  await recordSound(page);
  const record = () => savedRecord(page);
  const boxColour = (box) => meanColour(page, box.x - 15, box.y - 10, 30, 20);
  const toMenu = async () => {
    await waitForTitle(page, 1);
    await clickStage(page, START_BUTTON.x, START_BUTTON.y);
    await hoverUntilHand(page, page, SOUND_BOX.x, SOUND_BOX.y);
  };
  // A button's bleep under the pointer, and the volume it starts at; the game plays one kind of
  // sound at most once in 100 ms.
  let lastBleep = 0;
  const bleep = async () => {
    await page.waitForFunction((t) => performance.now() - t > 150, lastBleep);
    const before = await page.evaluate(() => hixSoundVolumes.length);
    await page.mouse.move(0, 0);
    await waitFrames(page, 2);
    await hoverUntilHand(page, page, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y);
    await page.waitForFunction((n) => hixSoundVolumes.length > n, before);
    lastBleep = await page.evaluate(() => performance.now());
    return page.evaluate(() => hixSoundVolumes.at(-1));
  };
  await storeRecord(page, null);
  await page.goto(`${context.origin}/index.html`);
  await toMenu();
  const defaults = { level: 1, puzzleLocked: true, survivalLocked: true, soundOn: true, musicOn: true };
  assert.deepEqual(await record(), defaults);
  assert.ok((await bleep()) > 0, 'the menu bleeps with the sound on');
  await page.mouse.move(0, 0);
  await waitFrames(page, 2);
  const soundOnColour = await boxColour(SOUND_BOX);
  const musicOnColour = await boxColour(MUSIC_BOX);

  await clickStage(page, SOUND_BOX.x, SOUND_BOX.y);
  await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key)).saveData.soundOn === false, SAVE_KEY);
  assert.deepEqual(await record(), { ...defaults, soundOn: false });
  assert.equal(await bleep(), 0, 'the sound switched off silences the menu');
  await hoverUntilHand(page, page, MUSIC_BOX.x, MUSIC_BOX.y);
  await clickStage(page, MUSIC_BOX.x, MUSIC_BOX.y);
  await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key)).saveData.musicOn === false, SAVE_KEY);
  assert.deepEqual(await record(), { ...defaults, soundOn: false, musicOn: false });
  await page.waitForFunction(() => hixAudible().songs === 0);
  await page.mouse.move(0, 0);
  await waitFrames(page, 2);
  const soundOffColour = await boxColour(SOUND_BOX);
  const musicOffColour = await boxColour(MUSIC_BOX);
  assert.notDeepEqual(soundOffColour, soundOnColour);
  assert.notDeepEqual(musicOffColour, musicOnColour);

  // After a reload the record holds and the game starts with both off, boxes and sound alike.
  await page.reload();
  await toMenu();
  assert.deepEqual(await record(), { ...defaults, soundOn: false, musicOn: false });
  assert.equal(await bleep(), 0, 'the sound stays off after a reload');
  await page.mouse.move(0, 0);
  await waitFrames(page, 2);
  assert.deepEqual(await boxColour(SOUND_BOX), soundOffColour);
  assert.deepEqual(await boxColour(MUSIC_BOX), musicOffColour);
  assert.deepEqual(await page.evaluate(() => hixAudible()), { sounds: 0, songs: 0 });

  await hoverUntilHand(page, page, SOUND_BOX.x, SOUND_BOX.y);
  await clickStage(page, SOUND_BOX.x, SOUND_BOX.y);
  await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key)).saveData.soundOn === true, SAVE_KEY);
  assert.deepEqual(await record(), { ...defaults, musicOn: false });
  assert.ok((await bleep()) > 0, 'the sound switched on again');
  await storeRecord(page, null);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('each game start tells the page its mode and starting level, once, whatever the player clicks meanwhile', async () => {
  const page = await openPage();
  await editConfig(page, cheatsOn);
  await storeRecord(page, { level: 3, puzzleLocked: false, survivalLocked: false, soundOn: true, musicOn: true });
  // Each start waits for an answer that does not come; the menu refuses a second start meanwhile.
  for (const [button, other, argument] of [
    [ADVENTURE_BUTTON, SURVIVAL_BUTTON, '<data><mode>0</mode><startlevel>3</startlevel></data>'],
    [SURVIVAL_BUTTON, PUZZLE_BUTTON, '<data><mode>1</mode><startlevel>1</startlevel></data>'],
    [PUZZLE_BUTTON, ADVENTURE_BUTTON, '<data><mode>2</mode><startlevel>1</startlevel></data>'],
  ]) {
    await page.goto(`${context.origin}/testhost.html`);
    const frame = gameFrame(page);
    await waitForTitle(frame, 1);
    await setAutoAnswer(page, true, 0);
    await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
    await waitForCall(page, 'toGame', 'onSessionStart');
    await fastest(page);
    await setAutoAnswer(page, false);
    await hoverUntilHand(page, frame, button.x, button.y);
    await clickStage(page, button.x, button.y, frame);
    await waitForCall(page, 'toPage', 'GameReady');
    await clickStage(page, other.x, other.y, frame);
    await waitFrames(frame, 20);
    assert.deepEqual(await argumentsOf(page, 'GameReady'), [argument]);
  }
  assert.deepEqual(await savedRecord(gameFrame(page)), { level: 3, puzzleLocked: false, survivalLocked: false,
                                                        soundOn: true, musicOn: true });
  await storeRecord(page, null);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the page's mute holds over the menu's switches and its release leaves the player's switches in the record", async () => {
  const { page, frame } = await openHost({ sound: true });
  await setAutoAnswer(page, true, 0);
  await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
  await hoverUntilHand(page, frame, MUSIC_BOX.x, MUSIC_BOX.y);
  await frame.waitForFunction(() => hixAudible().songs > 0);
  await invoke(page, 'onMuteOn');
  await frame.waitForFunction(() => hixAudible().songs === 0);

  // Music off and on again, and the sound off, while the page's mute holds.
  const click = async (box, key, value) => {
    await hoverUntilHand(page, frame, box.x, box.y);
    await clickStage(page, box.x, box.y, frame);
    await frame.waitForFunction(([k, v, n]) => JSON.parse(localStorage.getItem(k)).saveData[n] === v, [SAVE_KEY, value, key]);
    await page.mouse.move(0, 0);
  };
  await click(MUSIC_BOX, 'musicOn', false);
  await click(MUSIC_BOX, 'musicOn', true);
  await click(SOUND_BOX, 'soundOn', false);
  await waitFrames(frame, 10);
  assert.deepEqual(await frame.evaluate(() => hixAudible()), { sounds: 0, songs: 0 }, 'the mute holds');

  await invoke(page, 'onMuteOff');
  await frame.waitForFunction(() => hixAudible().songs > 0);
  assert.deepEqual(await savedRecord(frame),
                   { level: 1, puzzleLocked: true, survivalLocked: true, soundOn: false, musicOn: true });
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("answers the page gives inside the game's own request still reach it, after the request has returned", async () => {
  const { page, frame } = await openHost();
  await setAutoAnswer(page, false);
  await page.evaluate(() => {
    for (const [request, answer] of [['SessionReady', 'onSessionStart'], ['GameReady', 'onGameStart']]) {
      const send = window[request];
      window[request] = function (...args) {
        send.apply(this, args);
        testHost.invoke(answer);
      };
    }
  });
  await playWithoutThePage(page, frame);
  const all = await calls(page);
  const from = all.indexOf('toPage SessionReady <data></data>');
  assert.deepEqual(all.slice(from, from + 4), [
    'toPage SessionReady <data></data>', 'toGame onSessionStart',
    'toPage GameReady <data><mode>0</mode><startlevel>1</startlevel></data>', 'toGame onGameStart',
  ]);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// From the title to the lawn of the first level, with no answer from the test host; `onMenu`
// runs once the main menu takes clicks.
async function playWithoutThePage(page, frame, onMenu = async () => {}) {
  await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
  await fastest(page);
  await hoverUntilHand(page, frame, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y);
  await onMenu();
  await clickStage(page, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y, frame);
  await waitForLawn(frame);
}

test('with the interface switched off the game calls nothing of the page and plays from the title to the lawn', async () => {
  const { page, frame } = await openHost({ config: [cheatsOn, hostInterfaceOff] });
  assert.deepEqual(await page.evaluate(() => testHost.callbacks()), [], 'no callbacks for the page');
  await playWithoutThePage(page, frame);
  assert.deepEqual(await calls(page), []);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a page that refuses the handshake hears nothing more; the game plays on and still obeys its pause', async () => {
  const { page, frame } = await openHost({ refuse: true });
  const log = await frame.evaluate(() => Module.hixLog.map((l) => l.line));
  assert.ok(log.includes('[INFO]: The host page did not answer the handshake; running without it'), log.join('\n'));
  assert.equal((await page.evaluate(() => testHost.callbacks())).length, 11);
  // Answers with nothing waiting do nothing: the menu stays.
  const answers = ['onSessionStart', 'onGameStart', 'onGameContinue', 'onCustomReturn'];
  await playWithoutThePage(page, frame, async () => {
    for (const answer of answers) await invoke(page, answer);
    await waitFrames(frame, 20);
    assert.ok(!looksLikeBareEarth(await meanColour(frame, EARTH.x, EARTH.y, EARTH.width, EARTH.height)));
  });
  assert.deepEqual(await calls(page), ['toPage isProxyReady', ...answers.map((a) => `toGame ${a}`)]);

  // The callbacks stay in place and act.
  await invoke(page, 'onPauseOn');
  await waitFrames(frame, 3);
  const paused = await pictureOf(frame);
  await waitFrames(frame, 20);
  assert.equal(await pictureOf(frame), paused, 'the pause holds the picture');
  await invoke(page, 'onPauseOff');
  await waitForChange(frame, paused);
  assert.deepEqual(await calls(page), ['toPage isProxyReady', ...answers.map((a) => `toGame ${a}`),
                                       'toGame onPauseOn', 'toGame onPauseOff']);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A portal's property may be a getter or a proxy that throws when it is read. The game takes the
// lookup as a call that failed (logged on the console) and nothing reaches the page's own code
// or stops the game's frames: a throwing handshake turns the interface off, a throwing request
// leaves the game waiting for its answer as before.
test('page functions that throw when they are looked up fail alone; the game draws on', async () => {
  const throwing = (name) =>
    `Object.defineProperty(window, '${name}', { configurable: true, get() { throw new Error('no ${name} here'); } });`;
  {
    const { page, frame } = await openHost({ pageScript: throwing('isProxyReady') });
    const log = await frame.evaluate(() => Module.hixLog.map((l) => l.line));
    assert.ok(log.includes('[INFO]: The host page did not answer the handshake; running without it'), log.join('\n'));
    await playWithoutThePage(page, frame);
    assert.deepEqual(await calls(page), []);
    assert.deepEqual(page.problems, ['console: hix: the page function isProxyReady failed: Error: no isProxyReady here']);
    await page.close();
  }
  {
    const { page, frame } = await openHost();
    await setAutoAnswer(page, true, 0);
    await clickStage(page, START_BUTTON.x, START_BUTTON.y, frame);
    await waitForCall(page, 'toGame', 'onSessionStart');
    await fastest(page);
    await hoverUntilHand(page, frame, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y);
    await page.evaluate(throwing('GameReady'));
    await clickStage(page, ADVENTURE_BUTTON.x, ADVENTURE_BUTTON.y, frame);
    const failed = 'console: hix: the page function GameReady failed: Error: no GameReady here';
    for (let i = 0; i < 600 && !page.problems.includes(failed); i++) await waitFrames(frame, 1);
    assert.deepEqual(page.problems, [failed]);
    // The menu waits for the page's answer, drawing all the while; the answer opens the level.
    const waiting = await pictureOf(frame);
    await waitFrames(frame, 10);
    await invoke(page, 'onGameStart');
    await waitForLawn(frame);
    assert.notEqual(await pictureOf(frame), waiting);
    assert.deepEqual(page.problems, [failed]);
    await page.close();
  }
});
