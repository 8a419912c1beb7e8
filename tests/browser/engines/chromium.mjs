// Debian's chromium driven by playwright-core: touch through the DevTools protocol, as a
// tablet's finger is.
import fs from "node:fs";
import path from "node:path";

import { Skipped } from "./skipped.mjs";

function onPath(names) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {
        // Not here.
      }
    }
  }
  return null;
}
export { onPath };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Playwright's browser itself, for the checks written on playwright alone.
export async function launchPlaywright() {
  let playwright;
  try {
    playwright = await import("playwright-core");
  } catch {
    throw new Skipped("playwright-core is not installed (npm ci in tests/browser)");
  }
  const executablePath = onPath(["chromium", "chromium-browser"]);
  if (!executablePath) throw new Skipped("no chromium on PATH");
  // Headless, and quiet towards a network that this machine does not have.
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  // Chromium will not start as root inside its sandbox.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return playwright.chromium.launch({ executablePath, headless: true, args });
}

export async function launch() {
  const browser = await launchPlaywright();
  return {
    name: "chromium",
    touches: true,
    async newTab({ width, height }) {
      const context = await browser.newContext({ viewport: { width, height }, hasTouch: true, isMobile: true });
      context.setDefaultTimeout(5000);
      return new ChromiumTab(context, await context.newPage());
    },
    close: () => browser.close(),
  };
}

class ChromiumTab {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(String(error.stack || error)));
  }
  goto(url) {
    return this.page.goto(url);
  }
  reload() {
    return this.page.reload();
  }
  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }
  runScript(source) {
    return this.page.evaluate(source);
  }
  async setScreen({ width, height }) {
    await this.page.setViewportSize({ width, height });
  }
  tap(x, y) {
    return this.page.touchscreen.tap(Math.round(x), Math.round(y));
  }
  // Down, along, a rest on the last point, up, as real touch events. Lifted while still moving
  // it would fling, and chromium takes the next tap for stopping the fling, not for a click.
  async touchDrag(points) {
    const cdp = await this.context.newCDPSession(this.page);
    const at = ({ x, y }) => ({ x: Math.round(x), y: Math.round(y) });
    try {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at(points[0])] });
      for (const point of [...points.slice(1), points.at(-1), points.at(-1)]) {
        await sleep(30);
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [at(point)] });
      }
      await sleep(60);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    } finally {
      await cdp.detach();
    }
  }
  async mouse(points, { press }) {
    const mouse = this.page.mouse;
    await mouse.move(points[0].x, points[0].y);
    if (press) await mouse.down();
    try {
      for (const point of points.slice(1)) await mouse.move(point.x, point.y, { steps: 2 });
    } finally {
      if (press) await mouse.up();
    }
  }
  press(key) {
    return this.page.keyboard.press(key);
  }
  type(text) {
    return this.page.keyboard.type(text);
  }
  insertText(text) {
    return this.page.keyboard.insertText(text);
  }
  screenshot(file) {
    return this.page.screenshot({ path: file });
  }
  // The page closed and opened again in the same browser, its storage kept.
  async reopen(url) {
    const old = this.page;
    this.page = await this.context.newPage();
    this.page.on("pageerror", (error) => this.errors.push(String(error.stack || error)));
    await old.close();
    await this.page.goto(url);
  }
  url() {
    return this.page.url();
  }
  close() {
    return this.context.close();
  }
}
