// The pupils' page in a real browser: Debian's chromium, driven by playwright-core, against
// the program's own class server. Usage: node pupil-page.mjs PROGRAM WORK_DIR
// Exits 77 (skipped) only when no chromium or no playwright-core is to be had.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { ClassServer } from "./class-server.mjs";
import { findChromium, launchChromium } from "./chromium.mjs";

const skipped = 77;
const [program, workDir] = process.argv.slice(2);
if (!program || !workDir) {
  console.error("usage: node pupil-page.mjs PROGRAM WORK_DIR");
  process.exit(2);
}

let playwright;
try {
  playwright = await import("playwright-core");
} catch {
  console.log("skipped: playwright-core is not installed (npm ci in tests/browser)");
  process.exit(skipped);
}
const executable = findChromium();
if (!executable) {
  console.log("skipped: no chromium on PATH");
  process.exit(skipped);
}

fs.rmSync(workDir, { recursive: true, force: true });
const shots = path.join(workDir, "shots");
fs.mkdirSync(shots, { recursive: true });

const landscape = { viewport: { width: 1024, height: 600 }, hasTouch: true, isMobile: true };
const portrait = { viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true };
const desktop = { viewport: { width: 1920, height: 1080 }, hasTouch: true };
const screens = {
  landscape: landscape.viewport,
  portrait: portrait.viewport,
  wide: desktop.viewport,
  laptop: { width: 1280, height: 720 },
  large: { width: 2560, height: 1600 },
};
// The three that every state is looked at on; the largest and a laptop's for a few.
const tablets = ["landscape", "portrait", "wide"];
const everyScreen = Object.keys(screens);

let passed = 0;
let failed = 0;
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    ++passed;
    console.log(`ok ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    ++failed;
    console.log(`FAILED ${name}: ${error.stack || error}`);
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, test, ms = 8000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await sleep(50);
  }
}

// ---- The page as a pupil and a screen reader meet it ----

const blank = (page, n) => page.getByRole("textbox", { name: `温度計 ${n} の こたえ`, exact: true });
const key = (page, name) => page.locator(".pad").getByRole("button", { name, exact: true });
const button = (page, name) => page.getByRole("button", { name, exact: true });
const cellOf = (page, n) => page.locator(".gauges .cell").nth(n - 1);
const markOf = async (page, n) => (await cellOf(page, n).locator(".verdict").textContent()) || "";
const lineOf = async (page, n) => (await cellOf(page, n).locator(".line > span[aria-hidden]").textContent()) || "";
const scoreOf = async (page) => (await page.locator(".score").textContent()) || "";
const numberIn = (text) => Number((text.match(/-?\d+/) || [NaN])[0]);

// The Enter that takes a word from the input method (a Japanese keyboard's かな): as the
// standard has it, and as Safari sends it, after the composition has ended, only its key
// code telling. Neither goes on nor marks; returns the change that the page would send.
async function composingEnters(page) {
  const sent = [];
  for (const how of [{ isComposing: true }, { keyCode: 229 }]) {
    sent.push(
      await page.evaluate((how) => {
        const event = { key: "Enter", code: "Enter", bubbles: true, cancelable: true, ...how };
        document.activeElement.dispatchEvent(new KeyboardEvent("keydown", event));
        return JSON.parse(localStorage.getItem("vennicort02 " + location.pathname)).change ?? null;
      }, how),
    );
  }
  return sent;
}

// Types a number on the page's own pad into the blank tapped first.
async function padType(page, n, text) {
  await blank(page, n).tap();
  for (const character of text) await key(page, character === "-" ? "マイナス" : character).tap();
}

// Marked by the button, or by what `asks` does; done once the server's marks are shown.
async function marked(page, asks = () => button(page, "こたえあわせ").tap()) {
  const before = await page.evaluate(() => JSON.parse(localStorage.getItem("vennicort02 " + location.pathname)).step);
  await asks();
  await until("the marks", () =>
    page.evaluate((step) => {
      const kept = JSON.parse(localStorage.getItem("vennicort02 " + location.pathname));
      return kept.step > step && !kept.change;
    }, before),
  );
}

// The sitting as the server holds it, asked with the page's own pass.
function sittingOf(page) {
  return page.evaluate(async () => {
    const kept = JSON.parse(localStorage.getItem("vennicort02 " + location.pathname));
    const response = await fetch("api/sitting", { headers: { "X-Pupil": kept.pass } });
    return response.json();
  });
}

// A finger on the screen: down, along, a rest on the line chosen, up, as real touch events.
// Lifted while still moving it would fling, and chromium takes the next tap for stopping
// the fling, not for a click.
async function touchDrag(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const at = ({ x, y }) => ({ x: Math.round(x), y: Math.round(y) });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at(points[0])] });
  for (const point of [...points.slice(1), points.at(-1), points.at(-1)]) {
    await sleep(30);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [at(point)] });
  }
  await sleep(60);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// Where a point of a picture (in its own pixels) is on the screen.
function onScreen(page, selector, index, x, y) {
  return page.evaluate(
    ({ selector, index, x, y }) => {
      const svg = document.querySelectorAll(selector)[index];
      const point = new DOMPoint(x, y).matrixTransform(svg.getScreenCTM());
      return { x: point.x, y: point.y };
    },
    { selector, index, x, y },
  );
}

// How the written answers show in their blanks: cut, or written smaller than the blank's
// own size where they would fit larger.
function answersShown(page) {
  return page.evaluate(() => {
    const measure = document.createElement("canvas").getContext("2d");
    const shown = { cut: [], small: [] };
    for (const input of document.querySelectorAll("input.blank")) {
      if (!input.value) continue;
      const style = getComputedStyle(input);
      measure.font = style.font;
      const text = measure.measureText(input.value).width;
      const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const written = input.style.fontSize;
      input.style.fontSize = "";
      const own = parseFloat(getComputedStyle(input).fontSize);
      input.style.fontSize = written;
      if (text > room + 1) shown.cut.push(input.value);
      else if (parseFloat(style.fontSize) < own - 0.5 && text < 0.8 * room) shown.small.push(input.value);
    }
    return shown;
  });
}

// Each state at each screen: nothing wider than the screen, every target big enough.
async function looked(page, name, sizes = tablets) {
  const own = page.viewportSize();
  for (const size of sizes) {
    await page.setViewportSize(screens[size]);
    await sleep(60);
    const fits = await page.evaluate(() => {
      const root = document.documentElement;
      const wide = root.scrollWidth <= window.innerWidth;
      const tall = root.scrollHeight <= window.innerHeight;
      const small = [...document.querySelectorAll("button, input, [role=slider]")]
        .filter((node) => node.offsetParent !== null && !node.closest("dialog"))
        .map((node) => ({ node, box: node.getBoundingClientRect() }))
        .filter(({ box }) => box.width < 44 || box.height < 44)
        .map(({ node }) => node.getAttribute("aria-label") || node.textContent);
      // Every word that a child reads, the least of them a hint, at 14 px or more.
      const tiny = [];
      const words = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      while (words.nextNode()) {
        const holder = words.currentNode.parentElement;
        if (!words.currentNode.textContent.trim() || holder.closest(".unseen, [hidden], dialog:not([open])")) continue;
        const size = parseFloat(getComputedStyle(holder).fontSize);
        if (size < 14) tiny.push(`${words.currentNode.textContent.trim()} ${size}px`);
      }
      // The thermometers as large as the screen lets them stand: most of its height, or
      // their cells' whole width.
      const smallGauges = [...document.querySelectorAll(".gauges:not(.table) .figure > svg")].filter((svg) => {
        const box = svg.getBoundingClientRect();
        const { width, height } = svg.viewBox.baseVal;
        const scale = Math.min(box.width / width, box.height / height);
        return height * scale < 0.6 * innerHeight && width * scale < 0.9 * svg.closest(".cell").clientWidth;
      }).length;
      // Upright, the pad stands right under the thermometers' row, no empty band between.
      const row = document.querySelector(".gauges:not(.table)");
      const pad = document.querySelector(".pad");
      const upright = row && pad && innerHeight > innerWidth;
      const band = upright ? pad.getBoundingClientRect().top - row.getBoundingClientRect().bottom : 0;
      return { wide, tall, small, tiny, smallGauges, band };
    });
    const answers = await answersShown(page);
    await page.screenshot({ path: path.join(shots, `${name}-${size}.png`) });
    assert.ok(fits.wide, `${name} at ${size} scrolls sideways`);
    assert.ok(fits.tall, `${name} at ${size} scrolls the page`);
    assert.deepEqual(fits.small, [], `${name} at ${size}: targets under 44 px`);
    assert.deepEqual(fits.tiny, [], `${name} at ${size}: words under 14 px`);
    assert.deepEqual(answers, { cut: [], small: [] }, `${name} at ${size}: answers in their blanks`);
    assert.equal(fits.smallGauges, 0, `${name} at ${size}: thermometers smaller than the screen allows`);
    assert.ok(fits.band < 32, `${name} at ${size}: ${Math.round(fits.band)} px empty above the pad`);
  }
  await page.setViewportSize(own);
}

// ---- The run ----

const folder = (name) => path.join(workDir, name);
const servers = [];
const browser = await launchChromium(playwright.chromium, executable);
const started = Date.now();
try {
  const read = await ClassServer.start(program, folder("read"), { names: ["あべ ゆうと", "いとう はな", "うえだ そら"] });
  const set = await ClassServer.start(program, folder("set"), { options: ["--exercise", "set"] });
  const day = await ClassServer.start(program, folder("day"), {
    names: ["えのもと さくら"],
    options: ["--exercise", "day", "--weather", "sunny"],
  });
  servers.push(read, set, day);

  const tablet = await browser.newContext(landscape);
  const upright = await browser.newContext(portrait);
  const wide = await browser.newContext(desktop);
  for (const context of [tablet, upright, wide]) {
    context.setDefaultTimeout(5000);
    // What goes wrong in the page is told with the test's own output.
    context.on("page", (page) => page.on("pageerror", (error) => console.log(`page error: ${error.stack || error}`)));
    context.on("console", (message) => {
      // Requests that fail while the test drops them are the page's to weather.
      if (message.type() === "error" && !message.text().startsWith("Failed to load resource")) console.log(`page console: ${message.text()}`);
    });
  }
  const readPage = await tablet.newPage();
  const setPage = await upright.newPage();
  const dayPage = await wide.newPage();
  const readAnswers = {};

  await check("a pupil joins by tapping a name", async () => {
    await readPage.goto(read.address);
    await button(readPage, "いとう はな").waitFor();
    await looked(readPage, "list");
    await button(readPage, "あべ ゆうと").tap();
    await blank(readPage, 1).waitFor();
    assert.match(await readPage.locator(".who").textContent(), /あべ ゆうと/);
  });

  await check("a thermometer to read is named and tells nothing of its value", async () => {
    for (let n = 1; n <= 6; ++n) {
      const figure = readPage.getByRole("img", { name: `温度計 ${n}`, exact: true });
      assert.equal(await figure.count(), 1);
      assert.equal(await figure.locator("svg").getAttribute("aria-hidden"), "true");
      assert.equal((await figure.textContent()).trim(), "");
      assert.equal(await blank(readPage, n).getAttribute("inputmode"), "none");
    }
    for (const name of ["0", "1", "9", "マイナス", "けす"]) assert.equal(await key(readPage, name).count(), 1, name);
    await looked(readPage, "read");
  });

  await check("a read round answered on the pad is marked as the window marks it", async () => {
    await padType(readPage, 1, "999");
    await key(readPage, "けす").tap();
    await padType(readPage, 3, "-99");
    // A hardware keyboard types too, full-width digits among them.
    await blank(readPage, 4).tap();
    await readPage.keyboard.insertText("９９");
    await blank(readPage, 5).tap();
    await readPage.keyboard.insertText("れい下９９");
    // Written smaller as it grows, and its own size again once erased.
    await blank(readPage, 6).tap();
    await readPage.keyboard.insertText("れい下９９");
    for (let n = 0; n < 5; ++n) await key(readPage, "けす").tap();
    await padType(readPage, 6, "99");
    assert.deepEqual(await answersShown(readPage), { cut: [], small: [] });
    assert.equal(await blank(readPage, 1).inputValue(), "99");
    assert.equal(await blank(readPage, 3).inputValue(), "-99");
    await marked(readPage);
    // Each one read as a number, so wrong, not asked again to be written in digits.
    for (const n of [1, 3, 4, 5, 6]) assert.equal(await markOf(readPage, n), "×", n);
    assert.equal(await blank(readPage, 5).inputValue(), "れい下９９");
    // Marked, and on a larger screen and back.
    for (const size of ["landscape", "large", "landscape"]) {
      await readPage.setViewportSize(screens[size]);
      await sleep(60);
      assert.deepEqual(await answersShown(readPage), { cut: [], small: [] }, size);
    }
    assert.equal(await markOf(readPage, 2), "");
    assert.equal(await lineOf(readPage, 2), "こたえを かきましょう");
    assert.ok(await blank(readPage, 2).isEditable(), "the empty one stays open");
    assert.ok(await blank(readPage, 1).isDisabled(), "a marked one takes nothing more");
    for (const n of [1, 3, 4, 5, 6]) {
      readAnswers[n] = numberIn(await lineOf(readPage, n));
      assert.ok(Number.isInteger(readAnswers[n]), `the right answer under ${n}`);
    }
    assert.equal(await scoreOf(readPage), "6もんちゅう 0もん せいかい");
    // Kept by the server's writer, on a thread of its own.
    await until("the round kept", () => read.rounds().length === 1);
  });

  await check("another try: right, wrong and empty, by pad and by keyboard", async () => {
    // Their answers carry what changed, and the pictures that the page has are not fetched again.
    const pictures = [];
    const changes = [];
    const onRequest = (request) => request.url().includes("/picture/") && pictures.push(request.url());
    const onResponse = (response) => /\/api\/(mark|retry)$/.test(response.url()) && changes.push(response.text());
    readPage.on("request", onRequest);
    readPage.on("response", onResponse);
    await button(readPage, "まちがえたもんだいを もういちど").tap();
    await until("the wrong ones reopened", async () => (await blank(readPage, 1).isEditable()) && !(await blank(readPage, 1).inputValue()));
    assert.equal(await button(readPage, "まちがえたもんだいを もういちど").isDisabled(), true);
    await padType(readPage, 1, String(readAnswers[1]));
    await padType(readPage, 3, "99");
    // Enter in a blank goes on to the next one still open; after the last it marks.
    await blank(readPage, 4).tap();
    await readPage.keyboard.type(String(readAnswers[4]));
    assert.deepEqual(await composingEnters(readPage), [null, null]);
    assert.equal(await readPage.evaluate(() => document.activeElement.getAttribute("aria-label")), "温度計 4 の こたえ");
    await readPage.keyboard.press("Enter");
    assert.equal(await readPage.evaluate(() => document.activeElement.getAttribute("aria-label")), "温度計 5 の こたえ");
    await padType(readPage, 5, String(readAnswers[5]));
    await blank(readPage, 6).tap();
    await readPage.keyboard.type(String(readAnswers[6]));
    assert.deepEqual(await composingEnters(readPage), [null, null], "the last blank's word taken: not marked yet");
    await marked(readPage, () => readPage.keyboard.press("Enter"));
    assert.deepEqual(
      await Promise.all([1, 2, 3, 4, 5, 6].map((n) => markOf(readPage, n))),
      ["○", "", "×", "○", "○", "○"],
    );
    assert.equal(await lineOf(readPage, 3), `こたえ ${readAnswers[3]}度`);
    assert.equal(await scoreOf(readPage), "6もんちゅう 4もん せいかい");
    assert.match(await readPage.locator(".tally").textContent(), /^これまで 2かい/);
    await until("the score told", async () => (await readPage.locator("#told").textContent()) === "6もんちゅう 4もん せいかい");
    const colors = await readPage.evaluate(() =>
      [...document.querySelectorAll(".verdict")].slice(0, 3).map((mark) => getComputedStyle(mark).color),
    );
    assert.match(colors[0], /rgb\(2\d\d, 0, 0\)/, "○ is red");
    assert.match(colors[2], /rgb\(0, \d+, 2\d\d\)/, "× is blue");
    await until("the round kept", () => read.rounds().length === 2);
    readPage.off("request", onRequest);
    readPage.off("response", onResponse);
    const bodies = await Promise.all(changes);
    assert.equal(bodies.length, 2, "another try and a mark");
    for (const body of bodies) {
      assert.ok(Buffer.byteLength(body) < 1536, `${Buffer.byteLength(body)} bytes: ${body}`);
      assert.ok(!body.includes("<svg") && !body.includes('"titles"'), body);
    }
    assert.deepEqual(pictures, [], "no picture fetched again");
    await looked(readPage, "read-marked", everyScreen);
  });

  await check("a reload comes back to the same pupil, round and typed answer", async () => {
    await padType(readPage, 2, "7");
    await readPage.reload();
    await blank(readPage, 2).waitFor();
    assert.equal(await blank(readPage, 2).inputValue(), "7");
    assert.equal(await markOf(readPage, 1), "○");
    assert.match(await readPage.locator(".who").textContent(), /あべ ゆうと/);
  });

  await check("offline while marking: the page says so, and the round is kept once", async () => {
    const before = read.rounds().length;
    await tablet.setOffline(true);
    await button(readPage, "こたえあわせ").tap();
    await readPage.locator("#offline").waitFor({ state: "visible" });
    assert.match(await readPage.locator("#offline").textContent(), /つながりません/);
    const [banner, heading] = await Promise.all(["#offline", ".top"].map((at) => readPage.locator(at).boundingBox()));
    assert.ok(banner.y + banner.height <= heading.y + 1, "the heading and the name stay in sight");
    assert.equal(await blank(readPage, 2).inputValue(), "7", "the answer stays on the page");
    await looked(readPage, "offline", ["landscape"]);
    await sleep(1200);
    assert.equal(read.rounds().length, before, "nothing reached the server");
    await tablet.setOffline(false);
    await readPage.locator("#offline").waitFor({ state: "hidden" });
    await until("the marks after the drop", async () => (await blank(readPage, 2).isDisabled()));
    await until("the round kept", () => read.rounds().length === before + 1);
    await sleep(800);
    assert.equal(read.rounds().length, before + 1);
  });

  await check("an answer lost on its way back: sent again, the round is kept once", async () => {
    await button(readPage, "まちがえたもんだいを もういちど").tap();
    await until("the wrong one reopened", () => blank(readPage, 3).isEditable());
    const before = read.rounds().length;
    let lost = 0;
    await readPage.route("**/api/mark", async (route) => {
      if (lost++ > 0) return route.continue();
      await route.fetch();
      await route.abort("connectionreset");
    });
    await padType(readPage, 3, String(readAnswers[3]));
    await marked(readPage);
    await readPage.unroute("**/api/mark");
    assert.ok(lost >= 2, "sent again");
    assert.equal(await markOf(readPage, 3), "○");
    await until("the round kept", () => read.rounds().length === before + 1);
    await sleep(500);
    assert.equal(read.rounds().length, before + 1);
    const sitting = await sittingOf(readPage);
    assert.equal(sitting.questions[2].state, "right");
  });

  await check("the next round starts empty", async () => {
    const round = (await sittingOf(readPage)).round;
    await button(readPage, "つぎのもんだい").tap();
    await until("a new round", async () => (await sittingOf(readPage)).round === round + 1);
    await until("empty blanks", async () => (await blank(readPage, 1).inputValue()) === "" && (await blank(readPage, 1).isEditable()));
    assert.equal(await scoreOf(readPage), "");
  });

  await check("a server that does not answer is said, the answers stay, and the mark lands when it answers", async () => {
    const slow = readPage.locator("#slow");
    assert.equal(await slow.isVisible(), false);
    let release;
    const released = new Promise((resolve) => (release = resolve));
    await readPage.route("**/api/mark", async (route) => {
      await released;
      await route.continue();
    });
    await padType(readPage, 1, "5");
    await button(readPage, "こたえあわせ").tap();
    // Said by the page itself after its own wait, with the answer still in its blank.
    await slow.waitFor({ state: "visible", timeout: 8000 });
    assert.equal(await slow.textContent(), "せんせいの コンピューターを まっています…");
    assert.equal(await blank(readPage, 1).inputValue(), "5");
    assert.equal(await readPage.locator("#offline").isVisible(), false, "not taken for a dropped network");
    await looked(readPage, "slow", ["landscape"]);
    release();
    await until("the marks", async () => (await markOf(readPage, 1)) !== "");
    await slow.waitFor({ state: "hidden" });
    await readPage.unroute("**/api/mark");
    assert.equal(await blank(readPage, 1).inputValue(), "5");
  });

  await check("the seats are numbered without a class list; columns are set by dragging", async () => {
    await setPage.goto(set.address);
    await button(setPage, "2番").waitFor();
    await looked(setPage, "seats");
    await button(setPage, "2番").tap();
    await setPage.getByRole("slider", { name: "温度計 1", exact: true }).waitFor();
    await looked(setPage, "set");
    const sitting = await sittingOf(setPage);
    const column = sitting.column;
    const rowOf = (place) => {
      const band = column.rows.find((row) => row[2] === place);
      return (band[0] + band[1]) / 2;
    };
    const targets = sitting.gauges.map((gauge) => numberIn(gauge.target));
    // One a line off, for another to put right with the buttons; one left a line off.
    const nextTo = (target) => column.values[column.values.indexOf(target) + 1] ?? column.values[column.values.indexOf(target) - 1];
    const wanted = targets.map((target, i) => (i === 2 || i === 4 ? nextTo(target) : target));
    for (const i of [0, 1, 2, 4]) {
      const from = await onScreen(setPage, ".figure.slider svg", i, 75, column.foot - 2);
      const to = await onScreen(setPage, ".figure.slider svg", i, 75, rowOf(column.values.indexOf(wanted[i])));
      const path = [from, ...[1, 2, 3, 4, 5].map((s) => ({ x: from.x, y: from.y + ((to.y - from.y) * s) / 5 }))];
      await touchDrag(setPage, path);
      const slider = setPage.getByRole("slider", { name: `温度計 ${i + 1}`, exact: true });
      assert.equal(await slider.getAttribute("aria-valuetext"), `${wanted[i]}度`);
      if (i !== 2) continue;
      // The buttons move the tube last touched a line at a time.
      await button(setPage, wanted[i] > targets[i] ? "したへ" : "うえへ").tap();
      assert.equal(await slider.getAttribute("aria-valuetext"), `${targets[i]}度`);
    }
    // The fourth by keys: the first press puts the column at the foot, then the server's tables.
    const slider = setPage.getByRole("slider", { name: "温度計 4", exact: true });
    await slider.focus();
    let place = null;
    const target = column.values.indexOf(targets[3]);
    for (let presses = 0; place !== target && presses < 200; ++presses) {
      const up = place === null || place < target;
      const far = place !== null && Math.abs(target - place) >= 10;
      await setPage.keyboard.press(far ? (up ? "PageUp" : "PageDown") : up ? "ArrowUp" : "ArrowDown");
      place = place === null ? column.first : (far ? (up ? column.pageUp : column.pageDown) : up ? column.up : column.down)[place];
    }
    assert.equal(await slider.getAttribute("aria-valuetext"), `${targets[3]}度`);
    assert.match(await slider.getAttribute("aria-describedby"), /aim-3/);
    assert.equal(await setPage.locator("#aim-3").textContent(), sitting.gauges[3].said);
    await looked(setPage, "set-dragged", ["portrait"]);
    await marked(setPage);
    const marks = await setPage.locator(".gauges .verdict").allTextContents();
    assert.deepEqual(marks, ["○", "○", "○", "○", "×", ""]);
    assert.equal(await setPage.locator(".gauges .cell").nth(5).locator(".line > span[aria-hidden]").textContent(), "ぼうを うごかしましょう");
    assert.equal(await setPage.getByRole("slider", { name: "温度計 1", exact: true }).getAttribute("aria-disabled"), "true");
    assert.equal(await scoreOf(setPage), "6もんちゅう 4もん せいかい");
    await looked(setPage, "set-marked", everyScreen);
  });

  await check("a day round by taps: the table, the graph, the questions", async () => {
    await dayPage.goto(day.address);
    await button(dayPage, "えのもと さくら").tap();
    await blank(dayPage, 6).waitFor();
    assert.deepEqual(await dayPage.locator(".hour").allTextContents(), ["9時", "10時", "11時", "12時", "13時", "14時"]);
    await looked(dayPage, "day");
    // Read wrong on purpose, the right readings come beneath.
    for (let n = 1; n <= 6; ++n) await padType(dayPage, n, "99");
    await marked(dayPage);
    const readings = [];
    for (let n = 1; n <= 6; ++n) readings.push(numberIn(await lineOf(dayPage, n)));
    await button(dayPage, "まちがえたもんだいを もういちど").tap();
    await until("the readings reopened", () => blank(dayPage, 1).isEditable());
    for (let n = 1; n <= 6; ++n) await padType(dayPage, n, String(readings[n - 1]));

    await button(dayPage, "グラフへ").tap();
    const graph = dayPage.getByRole("slider", { name: "1日の 気温の グラフ", exact: true });
    await graph.waitFor();
    const places = (await sittingOf(dayPage)).graph;
    // The hour to draw shaded as the window shades it: a column wide round its points,
    // not over the side's numbers nor the hours' caption.
    const half = Math.floor((places.hourX[1] - places.hourX[0]) / 2);
    const roundHour = async (hour) => {
      const shade = await dayPage.evaluate(() => {
        const rect = document.querySelector(".graph svg > rect[fill-opacity]");
        const [x, width] = ["x", "width"].map((name) => Number(rect.getAttribute(name)));
        return { from: x, to: x + width };
      });
      const near = (at, to) => Math.abs(at - to) <= 1;
      const at = places.hourX[hour];
      assert.ok(near(shade.from, at - half) && near(shade.to, at + half), `${hour}: ${JSON.stringify(shade)}`);
    };
    await roundHour(0);
    for (let hour = 0; hour < 5; ++hour) {
      const at = await onScreen(dayPage, ".graph svg", 0, places.hourX[hour], places.valueY[readings[hour] - places.low]);
      await dayPage.touchscreen.tap(at.x, at.y);
    }
    assert.equal(await graph.getAttribute("aria-valuetext"), `13時：${readings[4]}度`);
    // The last hour by keys: Right to it, Up puts it at the hour before's point.
    await graph.focus();
    await dayPage.keyboard.press("ArrowRight");
    assert.equal(await graph.getAttribute("aria-valuetext"), "14時：てん なし");
    await roundHour(5);
    // The focus frame stands clear of the hint beneath.
    const clear = await dayPage.evaluate(() => {
      const holder = document.querySelector(".figure.graph");
      const style = getComputedStyle(holder);
      const frame = Math.max(0, parseFloat(style.outlineWidth) + parseFloat(style.outlineOffset));
      const hint = document.querySelector(".graph-area .hint");
      return hint.getBoundingClientRect().top - (holder.getBoundingClientRect().bottom + frame);
    });
    assert.ok(clear >= 0, `the focus frame over the hint by ${-clear} px`);
    await dayPage.keyboard.press("ArrowUp");
    let value = readings[4];
    while (value !== readings[5]) {
      await dayPage.keyboard.press(value < readings[5] ? "ArrowUp" : "ArrowDown");
      value += value < readings[5] ? 1 : -1;
    }
    assert.equal(await graph.getAttribute("aria-valuetext"), `14時：${readings[5]}度`);
    assert.equal(await dayPage.locator(".graph .pupil-points circle").count(), 6);
    assert.equal(await dayPage.locator(".graph .pupil-points line").count(), 5);

    const hottest = readings.indexOf(Math.max(...readings));
    await dayPage.getByRole("radio", { name: `${9 + hottest}時`, exact: true }).tap();
    const change = dayPage.locator(".ask input.blank");
    await change.tap();
    for (const digit of String(Math.abs(readings[5] - readings[0]))) await key(dayPage, digit).tap();
    assert.equal(await change.inputValue(), String(Math.abs(readings[5] - readings[0])));
    await dayPage.getByRole("radio", { name: "晴れ", exact: true }).tap();
    assert.equal(await dayPage.getByRole("radio", { name: "晴れ", exact: true }).getAttribute("aria-checked"), "true");
    await looked(dayPage, "day-graph", everyScreen);
    await marked(dayPage);
    const sitting = await sittingOf(dayPage);
    const states = sitting.questions.map((question) => question.state);
    assert.deepEqual(states.slice(0, 12), Array(12).fill("right"), "the readings and the points");
    assert.equal(states[13], "right", "the change");
    assert.equal(states[14], "right", "the weather: sunny");
    assert.equal(await dayPage.locator(".graph .pupil-points circle").count(), 0, "marked points are the server's to draw");
    assert.equal((await dayPage.locator("#graph-said").textContent()).split("せいかい").length - 1, 6);
    assert.equal(await scoreOf(dayPage), states.every((state) => state === "right") ? "ぜんぶ せいかい！" : "15もんちゅう 14もん せいかい");
    await looked(dayPage, "day-graph-marked");
    await button(dayPage, "おんどけいへ").tap();
    await dayPage.getByRole("img", { name: "温度計 1", exact: true }).waitFor();
    // Every reading right: no blank here to type into, and the pad says so.
    const keys = await dayPage.locator(".pad button").evaluateAll((all) => all.map((one) => one.disabled));
    assert.deepEqual(keys, Array(12).fill(true));
    await looked(dayPage, "day-marked");
  });

  await check("the rounds are in the class folders and in the results' CSV", async () => {
    for (const [server, pupil, rounds, questions] of [
      [read, "あべ ゆうと", 5, 6],
      [set, "2番", 1, 6],
      [day, "えのもと さくら", 2, 15],
    ]) {
      await until(`${pupil}'s rounds kept`, () => server.rounds().length >= rounds);
      assert.equal(server.rounds().length, rounds, pupil);
      const csv = execFileSync(program, ["--results-csv", "-", "--class-folder", server.folder], {
        encoding: "utf8",
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
      });
      // A row for each question of each round (its time third, after 番 and the name); the
      // class list's pupils without a round stand on a row each, with no time.
      const rows = csv.trim().split("\n").slice(1).filter((row) => row.split(",")[2] !== "");
      assert.equal(rows.length, rounds * questions, csv);
      assert.ok(rows.every((row) => row.includes(pupil)), csv);
    }
  });

  await check("a name held by a page in use is refused to another device, which stays on the list", async () => {
    const other = await upright.newPage();
    await other.goto(read.address);
    await button(other, "あべ ゆうと").tap();
    await other.getByText("この なまえは つかわれています。せんせいに いってね。").waitFor();
    assert.equal(await button(other, "あべ ゆうと").isEnabled(), true);
    await readPage.reload();
    await blank(readPage, 1).waitFor();
    await other.close();
  });

  await check("choosing the name again asks first", async () => {
    await button(readPage, "なまえを えらびなおす").tap();
    await button(readPage, "やめる").tap();
    assert.equal(await blank(readPage, 1).count(), 1);
    await button(readPage, "なまえを えらびなおす").tap();
    await button(readPage, "えらびなおす").tap();
    await button(readPage, "うえだ そら").tap();
    await until("the other pupil", async () => /うえだ そら/.test(await readPage.locator(".who").textContent()));
  });

  await check("the class ends: the page says so, and the server exits 0", async () => {
    const ended = await read.stop();
    assert.deepEqual(ended, { code: 0, signal: null }, read.stderr);
    await readPage.getByText("きょうの れんしゅうは おわりです。").waitFor();
    await looked(readPage, "over", ["landscape"]);
  });
} catch (error) {
  ++failed;
  console.log(`FAILED: ${error.stack || error}`);
} finally {
  await browser.close();
  for (const server of servers) {
    const ended = await server.stop();
    if (ended.code !== 0) {
      ++failed;
      console.log(`FAILED the server of ${server.folder} ended with ${JSON.stringify(ended)}: ${server.stderr}`);
    }
  }
}
console.log(`screenshots in ${shots}; ${((Date.now() - started) / 1000).toFixed(1)} s`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
