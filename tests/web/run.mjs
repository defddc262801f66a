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
async function assertNotBlank(page, name) {
  const file = path.join(shots, name + ".png");
  const spread = await pictureSpread(page, file);
  assert.ok(spread.deviation > 8 && spread.levels > 12,
            `${name} looks blank: ${JSON.stringify(spread)} (${file})`);
  return spread;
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

const tests = [
  ["the menu shows and takes a finger: New Game opens its warning", async (browser, server) => {
    const page = await open(browser, server.url + "?fresh");
    const button = await until(page, "NewGameButton0", a => a.shown && a.onTop, "the menu's New Game button");
    assert.equal(button.scene, "0menu");
    assert.equal(button.text, "New Game");
    await assertNotBlank(page, "menu");
    assert.equal((await query(page, "NewGamaPanel")).shown, false, "the warning shows before any touch");
    await tap(page, await toPage(page, button));
    await until(page, "NewGamaPanel", a => a.shown, "the New Game warning after a tap on New Game");
    const yes = await until(page, "NewGameYesButton", a => a.shown && a.onTop, "the warning's Yes button");
    await tap(page, await toPage(page, yes));
    await until(page, "DiffucilyPanel", a => a.shown, "the difficulty panel after Yes");
    // The first touch asked for fullscreen, which headless Chromium grants.
    assert.ok(await page.evaluate(() => !!document.fullscreenElement), "no fullscreen after the first touch");
    await page.close();
  }],

  ["new_game.play passes in the page; Home shows once a finger starts it, and a reload continues", async (browser, server) => {
    const { page } = await play(browser, server, "new_game");
    const start = await until(page, "ClicktoContineButton", a => a.shown && a.onTop, "Home's start button", 60);
    assert.equal(start.scene, "1Home");
    await tap(page, await toPage(page, start));
    await until(page, "LoadingPanelGO", a => !a.shown, "Home's loading panel after the tap");
    // The opening fades in from black: give it a few seconds of play.
    await new Promise(r => setTimeout(r, 6000));
    await assertNotBlank(page, "home");
    // What New Game committed is in the browser's storage: a reload continues.
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.calledRun && JSON.parse(Module.nlQuery("")).scene,
                               { timeout: 120000, polling: 100 });
    const cont = await until(page, "ContineButton0", a => a.shown && a.interactable, "Continue after a reload");
    assert.equal(cont.scene, "0menu");
    assert.equal(cont.readOnly, false);
    // A second tab of the game reads the progress but does not write it, and says so.
    const second = await open(browser, server.url);
    const notice = await until(second, "SaveNoticeText", a => a.text && a.text.length > 0, "the second tab's notice");
    assert.equal(notice.readOnly, true);
    assert.match(notice.text, /won't be saved/);
    assert.equal((await query(second, "ContineButton0")).interactable, true, "the second tab does not read the progress");
    assert.equal((await query(page, "")).readOnly, false, "the first tab lost the saved progress to the second");
    await second.close();
    await page.close();
  }],

  ["home_story.play passes in the page", async (browser, server) => {
    const { page, said } = await play(browser, server, "home_story");
    console.log("    " + said.join("\n    "));
    await page.close();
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
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)\n  ${String(e.stack || e).replace(/\n/g, "\n  ")}`);
  }
}
await browser.close();
server.close();
console.log(failed ? `web tests: ${failed} failed` : "web tests: all passed");
process.exit(failed ? 1 : 0);
