// The browser build in headless Chromium, for the tests and the bench: serves build-web/,
// starts Debian's Chromium with software WebGL and opens pages of the game.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");

// Serves the folder on a free loopback port; resolves to the server's address.
export function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(root, "scripts/web_serve.py"), folder, "127.0.0.1", "0"],
                         { stdio: ["ignore", "pipe", "inherit"], env: { ...process.env, NL_WEB_QUIET: "1" } });
    server.on("error", reject);
    server.stdout.on("data", chunk => {
      const m = /http:\/\/[^/\s]+\//.exec(String(chunk));
      if (m) resolve({ url: m[0], close: () => server.kill() });
    });
    server.on("exit", code => reject(new Error(`the web server ended (${code})`)));
  });
}

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "nightlatch-chromium-"));
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader"];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.geteuid && process.geteuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.NL_CHROMIUM || "/usr/bin/chromium",
    headless: true, userDataDir: profile, args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of the game at `address`, its console kept in page.log; resolves once the game
// has loaded its first scene.
export async function open(browser, address, { width = 1280, height = 720, echo = false } = {}) {
  const page = await browser.newPage();
  page.log = [];
  page.on("console", m => {
    page.log.push(m.text());
    if (echo) console.log("  page: " + m.text());
  });
  page.on("pageerror", e => page.log.push("page error: " + e.message));
  await page.setViewport({ width, height });
  await page.goto(address);
  await page.waitForFunction(() => window.Module && Module.calledRun && JSON.parse(Module.nlQuery("")).scene,
                             { timeout: 120000, polling: 100 }).catch(e => {
    throw new Error(`the game did not start: ${e.message}\n${page.log.join("\n")}`);
  });
  return page;
}

// What the game says of the named element (its scene, shown, where, label).
export async function query(page, name = "") {
  return JSON.parse(await page.evaluate(n => Module.nlQuery(n), name));
}

// Waits until `test(answer)` holds for the element, or fails with the last answer.
export async function until(page, name, test, what, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await query(page, name);
    if (test(last)) return last;
    await new Promise(r => setTimeout(r, 100));
  }
  throw new Error(`${what}: still ${JSON.stringify(last)} after ${seconds} s`);
}

// Drawable pixels of the game to CSS pixels of the page.
export async function toPage(page, at) {
  const ratio = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return c.clientWidth / c.width;
  });
  return { x: at.x * ratio, y: at.y * ratio };
}

// A finger tap through the DevTools protocol: real touch events for the page.
export async function tap(page, at) {
  const cdp = await page.createCDPSession();
  const point = { x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 };
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
  await new Promise(r => setTimeout(r, 120));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// How much the picture varies: the standard deviation of its pixels' brightness, and
// how many distinct brightness levels it has. A blank or one-colour frame has ~0 and 1.
export async function pictureSpread(page, file) {
  await page.screenshot({ path: file });
  return page.evaluate(async data => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let sum = 0, sq = 0, n = 0;
    const levels = new Set();
    for (let i = 0; i < px.length; i += 16) {
      const y = 0.299 * px[i] + 0.587 * px[i + 1] + 0.114 * px[i + 2];
      sum += y;
      sq += y * y;
      n++;
      levels.add(Math.round(y));
    }
    const mean = sum / n;
    return { deviation: Math.sqrt(Math.max(0, sq / n - mean * mean)), levels: levels.size, mean };
  }, fs.readFileSync(file).toString("base64"));
}
