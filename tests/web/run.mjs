// The browser build's tests, in headless Chromium: node tests/web/run.mjs BUILD_WEB_DIR
// (bash scripts/web.sh test builds first). Each test opens the game's page; a failure
// prints what the page logged. Screenshots are kept in BUILD_WEB_DIR/test-shots/.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launch, open, query, serve, tap, toPage, until, pictureSpread } from "./page.mjs";

const folder = path.resolve(process.argv[2] || "build-web");
const shots = path.join(folder, "test-shots");
fs.mkdirSync(shots, { recursive: true });

// A frame that shows something: brightness that varies, in many levels (a blank, black
// or one-colour page has neither).
// The page may not have drawn yet: a few seconds to show something.
async function assertNotBlank(page, name, seconds = 10) {
  const file = path.join(shots, name + ".png");
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const spread = await pictureSpread(page, file);
    if (spread.deviation > 8 && spread.levels > 12) return spread;
    assert.ok(Date.now() < end, `${name} looks blank: ${JSON.stringify(spread)} (${file})`);
    await new Promise(r => setTimeout(r, 500));
  }
}

// Runs plays/NAME.play in the page; resolves to the page once it passed.
// A small page: software WebGL draws it quicker, and the script's checks do not depend on
// the size.
async function play(browser, server, name, { fresh = true, seconds = 1500, width = 640, height = 360 } = {}) {
  const page = await open(browser, `${server.url}?play=${name}${fresh ? "&fresh" : ""}`, { width, height });
  // Polled from here: one long wait would outlast the DevTools protocol's own timeout.
  const end = Date.now() + seconds * 1000;
  while (await page.evaluate(() => Module.nlPlayResult) === undefined) {
    assert.ok(Date.now() < end, `${name}.play did not end in ${seconds} s:\n${page.log.slice(-20).join("\n")}`);
    await new Promise(r => setTimeout(r, 500));
  }
  const code = await page.evaluate(() => Module.nlPlayResult);
  const said = page.log.filter(l => /^play |play failed|nightlatch: /.test(l));
  assert.equal(code, 0, `${name}.play did not pass (exit code ${code}):\n${said.join("\n")}\n--- page log:\n` +
                        page.log.slice(-40).join("\n"));
  assert.ok(said.some(l => l.startsWith(`play /plays/${name}.play: `) && / checks passed$/.test(l)),
            `${name}.play printed no result:\n${page.log.slice(-20).join("\n")}`);
  return { page, said };
}

// Taps the named button with a finger once it is shown and on top.
async function tapButton(page, name, seconds = 60) {
  const at = await until(page, name, a => a.shown && a.onTop && a.interactable !== false, `the button ${name}`, seconds);
  await tap(page, await toPage(page, at));
  return at;
}

// A fresh install shows the controls card over the menu once; a finger closes it.
async function closeControlsCard(page) {
  await until(page, "ControlsCard", a => a.shown, "the controls card of a fresh install", 30);
  await tapButton(page, "ControlsCloseButton");
  await until(page, "ControlsCard", a => !a.shown, "the controls card after a tap on its close button");
  assert.equal((await query(page, "key:controlscard")).key, 1, "the closed card is not stored as seen");
}

const tests = [
  ["touch alone from the menu to Home, Escape pauses there; a reload continues and a second tab only reads", async (browser, server) => {
    const page = await open(browser, server.url + "?fresh");
    await closeControlsCard(page);
    const button = await until(page, "NewGameButton0", a => a.shown && a.onTop, "the menu's New Game button");
    assert.equal(button.scene, "0menu");
    assert.equal(button.text, "New Game");
    await until(page, "ContineButton0", a => a.shown && a.interactable === false, "Continue on a fresh install", 10);
    const freshRounds = (await query(page, "key:sob")).key;
    await assertNotBlank(page, "menu");
    assert.equal((await query(page, "NewGamaPanel")).shown, false, "the warning shows before any touch");
    // The first touch asked for fullscreen, which headless Chromium grants.
    assert.ok(await page.evaluate(() => !!document.fullscreenElement), "no fullscreen after the first touch");
    await tapButton(page, "NewGameButton0");
    await until(page, "NewGamaPanel", a => a.shown, "the New Game warning after a tap on New Game");
    await tapButton(page, "NewGameYesButton");
    await until(page, "DiffucilyPanel", a => a.shown, "the difficulty panel after Yes");
    await tapButton(page, "hardbutton");
    await until(page, "DifficualyBaslikText", a => a.text === "HARD", "the difficulty after a tap on Hard");
    await tapButton(page, "NewgameOkButton");
    await until(page, "", a => a.scene === "1Home", "Home after the difficulty's OK", 60);
    await tapButton(page, "ClicktoContineButton", 120);
    await until(page, "LoadingPanelGO", a => !a.shown, "Home's loading panel after the tap");
    // The title card of the opening, then the house itself.
    await until(page, "GirisPanel", a => a.shown, "Home's opening", 30);
    await until(page, "GirisPanel", a => !a.shown, "the house after the opening", 120);
    await new Promise(r => setTimeout(r, 1500));
    await assertNotBlank(page, "home");
    // The keyboard as on the desktop: Escape pauses; a finger resumes.
    assert.equal((await query(page, "ResumeButton")).shown, false, "paused before Escape");
    await page.keyboard.press("Escape");
    await tapButton(page, "ResumeButton", 20);
    await until(page, "ResumeButton", a => !a.shown, "the pause menu after a tap on Resume");
    const rounds = (await query(page, "key:sob")).key;
    assert.notEqual(rounds, freshRounds, "New Game on Hard stored no rounds of its own");
    // What New Game committed is in the browser's storage: a reload continues.
    await page.goto(server.url);  // not a reload: the address says ?fresh
    await page.waitForFunction(() => window.Module && Module.calledRun && JSON.parse(Module.nlQuery("")).scene,
                               { timeout: 120000, polling: 100 });
    // New Game's values are back (the menu keeps Continue off while the story is at Home).
    const after = await until(page, "key:sob", a => a.scene === "0menu", "the menu after a reload");
    assert.equal(after.key, rounds, "the rounds New Game stored, after a reload");
    assert.equal((await query(page, "key:h")).key, 1, "the chapter New Game stored, after a reload");
    assert.equal(after.readOnly, false);
    // A second tab of the game reads the progress but does not write it, and says so.
    const second = await open(browser, server.url);
    const notice = await until(second, "SaveNoticeText", a => a.text && a.text.length > 0, "the second tab's notice");
    assert.equal(notice.readOnly, true);
    assert.match(notice.text, /won't be saved/);
    assert.equal((await query(second, "key:sob")).key, rounds, "the second tab does not read the progress");
    assert.equal((await query(page, "")).readOnly, false, "the first tab lost the saved progress to the second");
  }],

  ["a phone: the canvas fills the screen at its pixel ratio; held upright, the page asks to turn it", async (browser, server) => {
    const page = await browser.newPage();
    page.log = [];
    page.on("console", m => page.log.push(m.text()));
    // The browser's language, as a phone set to it reports it.
    let locale = "en-US";
    await page.evaluateOnNewDocument(() => {
      const wanted = sessionStorage.getItem("locale");
      if (wanted) Object.defineProperty(navigator, "language", { get: () => wanted });
    });
    for (const [lang, words] of [["en-US", "Turn your phone"], ["zh-CN", "请横过手机"], ["ru-RU", "Поверните телефон"]]) {
      locale = lang;
      await page.goto(server.url + "?fresh");
      await page.evaluate(l => sessionStorage.setItem("locale", l), locale);
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await page.goto(server.url + "?fresh");
      await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
      const upright = await page.evaluate(() => {
        const t = document.getElementById("turn");
        return { shown: getComputedStyle(t).display !== "none", text: t.innerText.trim() };
      });
      assert.deepEqual(upright, { shown: true, text: words }, `held upright in ${locale}`);
      await assertNotBlank(page, "portrait-" + locale);
    }
    await page.evaluate(() => sessionStorage.removeItem("locale"));
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(server.url + "?fresh");
    await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
    await until(page, "NewGameButton0", a => a.shown, "the menu on a phone held sideways");
    await closeControlsCard(page);
    const sideways = await page.waitForFunction(() => {
      const c = document.getElementById("canvas"), t = document.getElementById("turn");
      return c.width === 844 * 3 && c.height === 390 * 3 && getComputedStyle(t).display === "none" &&
             { canvas: [c.width, c.height], css: [c.clientWidth, c.clientHeight], scroll: [scrollX, scrollY] };
    }, { timeout: 20000, polling: 200 }).then(h => h.jsonValue()).catch(async () =>
      page.evaluate(() => ({ failed: true, canvas: [canvas.width, canvas.height], dpr: devicePixelRatio })));
    assert.deepEqual(sideways, { canvas: [2532, 1170], css: [844, 390], scroll: [0, 0] });
    await assertNotBlank(page, "phone-menu");
    // The game's layout takes the drawable size: its New Game button is on the canvas.
    const b = await query(page, "NewGameButton0");
    assert.ok(b.x > 0 && b.x < 2532 && b.y > 0 && b.y < 1170, `New Game at ${b.x}, ${b.y}`);
    // Chinese, chosen with a finger in the settings panel: the packed fallback font draws it.
    await tapButton(page, "SettingButton0");
    await tapButton(page, "CinceButton");
    await until(page, "PleaseWaitPanel", a => !a.shown, "the language change", 30);
    await tapButton(page, "SettingOffButton");
    const label = await until(page, "NewGameText", a => a.shown && /[\u4e00-\u9fff]/.test(a.text), "the menu in Chinese");
    assert.equal((await query(page, "key:English")).key, 0, `no language stored with ${label.text}`);
    await assertNotBlank(page, "phone-menu-zh");
  }],

  ["new_game.play passes in the page", async (browser, server) => {
    const { said } = await play(browser, server, "new_game");
    console.log("    " + said.join("\n    "));
  }],

  ["home_story.play passes in the page", async (browser, server) => {
    const { said } = await play(browser, server, "home_story");
    console.log("    " + said.join("\n    "));
  }],
];

const only = process.env.NL_WEB_TEST ? new RegExp(process.env.NL_WEB_TEST) : null;
const server = await serve(folder);
const browser = await launch();
let failed = 0;
for (const [name, run] of tests) {
  if (only && !only.test(name)) continue;
  const t0 = Date.now();
  try {
    await run(browser, server);
    for (const p of await browser.pages()) await p.close();
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    // A page left open would hold the saved progress for the next test.
    for (const p of await browser.pages()) await p.close();
    console.log(`FAIL ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)\n  ${String(e.stack || e).replace(/\n/g, "\n  ")}`);
  }
}
await browser.close();
server.close();
console.log(failed ? `web tests: ${failed} failed` : "web tests: all passed");
process.exit(failed ? 1 : 0);
