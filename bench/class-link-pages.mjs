// A real pupil's page in Debian's chromium among the benchmark's synthetic pupils, run by
// class-link.sh inside the pupil's own network namespace:
//
//   node bench/class-link-pages.mjs JOIN_URL SEAT START_FILE burst N|pace SECONDS
//
// Joins at SEAT, then waits for START_FILE (the class's start, in ms since the epoch, that
// bench_class_link writes once the class has joined) and keeps the synthetic pupils'
// schedule: a mark within 2 s of each burst and the next round 6 to 12 s after it, or a
// request every 4th of taps 1 to 3 s apart. Prints one line per action timed from the tap
// to the frame that shows its answer: "page ACTION MS".
import fs from "node:fs";
import { launchPlaywright } from "../tests/browser/engines/chromium.mjs";

const [url, seat, startFile, mode, amountText] = process.argv.slice(2);
const amount = Number(amountText);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const random = () => Math.random();

// The tap on an action's button, and the first frame after its answer has been taken.
function act(page, caption) {
  return page.evaluate(async (caption) => {
    const key = "vennicort02 " + location.pathname;
    const stepNow = () => JSON.parse(localStorage.getItem(key) || "{}");
    const before = stepNow().step;
    const button = [...document.querySelectorAll("button")].find((b) => b.textContent === caption && !b.disabled);
    if (!button) return -1;
    const start = performance.now();
    button.click();
    // Bounded as the page's own wait is, and then some.
    while (performance.now() - start < 40000) {
      await new Promise(requestAnimationFrame);
      const kept = stepNow();
      if (kept.step > before && !kept.change) return performance.now() - start;
    }
    return -1;
  }, caption);
}

const browser = await launchPlaywright();
try {
  const page = await (await browser.newContext({ viewport: { width: 1024, height: 768 } })).newPage();
  const encodings = [];
  page.on("request", (request) => {
    if (!request.url().includes("/api/")) return;
    request.allHeaders().then(
      (headers) => encodings.push(headers["accept-encoding"] || ""),
      () => {},
    );
  });
  await page.goto(url);
  await page.locator(".list button").nth(Number(seat) - 1).click();
  await page.locator(".score").waitFor({ state: "attached", timeout: 60000 });
  console.log("page joined");
  const deadline = Date.now() + 120000;
  while (!fs.existsSync(startFile) || !fs.readFileSync(startFile, "utf8").trim()) {
    if (Date.now() > deadline) throw new Error("the class did not start");
    await sleep(50);
  }
  const start = Number(fs.readFileSync(startFile, "utf8"));
  const at = (ms) => sleep(Math.max(0, start + ms - Date.now()));
  const timed = async (name, caption) => {
    // A wrong reading written on the pad first, so that there is one to try again.
    if (caption === "こたえあわせ") {
      await page.getByRole("textbox", { name: "温度計 1 の こたえ", exact: true }).click();
      await page.locator(".pad").getByRole("button", { name: "9", exact: true }).click();
    }
    const ms = await act(page, caption);
    console.log(ms < 0 ? `page ${name} failed` : `page ${name} ${Math.round(ms)}`);
  };
  if (mode === "burst") {
    for (let round = 0; round < amount; ++round) {
      await at(round * 15000 + random() * 2000);
      await timed("burst-mark", "こたえあわせ");
      await at(round * 15000 + 6000 + random() * 6000);
      await timed("next", "つぎのもんだい");
    }
  } else {
    const cycle = [
      [6, "こたえあわせ"],
      [2, "まちがえたもんだいを もういちど"],
      [3, "こたえあわせ"],
      [2, "つぎのもんだい"],
    ];
    let when = 0;
    for (let step = 0; ; ++step) {
      const [taps, caption] = cycle[step % 4];
      for (let tap = 0; tap <= taps; ++tap) when += 1000 + random() * 2000;
      if (when >= amount * 1000) break;
      await at(when);
      await timed("pace", caption);
      when = Math.max(when, Date.now() - start);
    }
  }
  console.log(`page accept-encoding ${[...new Set(encodings)].join(" | ")}`);
} finally {
  await browser.close();
}
