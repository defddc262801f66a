// Frames a second of Home and the roof in headless Chromium (software WebGL) at 1280x720,
// on the low and the high graphics level, beside the native figures of the same scenes
// when the native benches are built (build/bench, drawn under xvfb-run):
//
//   bash scripts/web.sh bench        (or: node bench/web/bench.mjs build-web)
//
// Each case is a play of bench/web/ in the page; the page times its last 240 frames,
// each drawn, shown and its events taken before the next.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const { launch, open, query, serve } = await import(path.join(root, "tests/web/page.mjs"));
const folder = path.resolve(process.argv[2] || path.join(root, "build-web"));
const kFrames = 240;

async function browserFps(browser, server, name) {
  const page = await open(browser, `${server.url}?bench=${name}&fresh`, { width: 1280, height: 720 });
  const samples = [];
  for (;;) {
    const done = await page.evaluate(() => Module.nlPlayResult);
    const q = await query(page, "");
    samples.push({ wall: performance.now(), time: q.time });
    if (done !== undefined) {
      if (done !== 0) throw new Error(`${name}.play failed:\n${page.log.slice(-10).join("\n")}`);
      break;
    }
    await new Promise(r => setTimeout(r, 50));
  }
  await page.close();
  // The game's clock moves 1/60 s a scripted frame: the last 240 of them are the timed ones.
  const end = samples[samples.length - 1];
  const start = samples.find(s => s.time >= end.time - kFrames / 60 + 1e-6) || samples[0];
  const frames = Math.round((end.time - start.time) * 60);
  return { fps: (frames * 1000) / (end.wall - start.wall), frames };
}

function nativeFigures() {
  const out = {};
  for (const bench of ["home_bench", "roof_bench"]) {
    const exe = path.join(root, "build/bench", bench);
    if (!fs.existsSync(exe)) continue;
    try {
      const text = execFileSync("xvfb-run", ["-a", "-s", "-screen 0 1280x720x24", exe, "--render"],
                                { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], timeout: 900000 });
      out[bench] = text.split("\n").filter(l => /render|RESULT frame/.test(l));
    } catch (e) {
      out[bench] = [`(did not run: ${e.message.split("\n")[0]})`];
    }
  }
  return out;
}

const server = await serve(folder);
const browser = await launch();
console.log("browser: headless Chromium, software WebGL 2, 1280x720");
for (const scene of ["home", "roof"])
  for (const level of ["low", "high"]) {
    const r = await browserFps(browser, server, `${scene}_${level}`);
    console.log(`RESULT web_fps ${scene} ${level}: ${r.fps.toFixed(1)} frames a second (${(1000 / r.fps).toFixed(1)} ms a frame, ${r.frames} frames)`);
  }
await browser.close();
server.close();
const native = nativeFigures();
if (!Object.keys(native).length) console.log("native: build/bench is not built (cmake --build build), no native figures");
for (const [bench, lines] of Object.entries(native)) {
  console.log(`native ${bench} (Mesa under xvfb-run, 1280x720):`);
  for (const l of lines) console.log("  " + l);
}
