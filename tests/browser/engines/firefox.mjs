// Debian's Firefox ESR driven by puppeteer-core over WebDriver BiDi: no geckodriver, no
// browser of puppeteer's own. Touch goes in as WebDriver's touch actions.
import { Skipped } from "./skipped.mjs";
import { onPath } from "./chromium.mjs";

export async function launch() {
  let puppeteer;
  try {
    puppeteer = (await import("puppeteer-core")).default;
  } catch {
    throw new Skipped("puppeteer-core is not installed (npm ci in tests/browser)");
  }
  const executablePath = onPath(["firefox-esr", "firefox"]);
  if (!executablePath) throw new Skipped("no firefox-esr on PATH");
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath,
    headless: true,
    // Quiet towards a network that this machine does not have.
    extraPrefsFirefox: {
      "network.captive-portal-service.enabled": false,
      "network.connectivity-service.enabled": false,
      "browser.safebrowsing.update.enabled": false,
    },
  });
  // Firefox shows one tab of a window at a time and hides the others, whose pages then
  // stop drawing: the tab being used is brought to the front first.
  const front = { page: null };
  return {
    name: "firefox",
    touches: true,
    async newTab({ width, height }) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      page.setDefaultTimeout(5000);
      await page.setViewport({ width, height, hasTouch: true });
      return new FirefoxTab(context, page, front);
    },
    close: () => browser.close(),
  };
}

class FirefoxTab {
  async shown() {
    if (this.front.page === this.page) return;
    await this.page.bringToFront();
    this.front.page = this.page;
  }
  constructor(context, page, front) {
    this.context = context;
    this.page = page;
    this.front = front;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(String(error.stack || error)));
  }
  async goto(url) {
    await this.shown();
    await this.page.goto(url);
  }
  async reload() {
    await this.shown();
    await this.page.reload();
  }
  async evaluate(fn, arg) {
    await this.shown();
    return this.page.evaluate(fn, arg);
  }
  async runScript(source) {
    await this.shown();
    return this.page.evaluate(source);
  }
  async setScreen({ width, height }) {
    await this.shown();
    return this.page.setViewport({ width, height, hasTouch: true });
  }
  // A finger's press, moves and lift sent as one sequence. Puppeteer's touchscreen sends each
  // in a call of its own; on a loaded machine the finger then stays down past Firefox's
  // long-press delay (500 ms), and the tap becomes a context menu with no click.
  async touch(points) {
    await this.shown();
    const [first, ...rest] = points.map(({ x, y }) => ({ type: "pointerMove", x: Math.round(x), y: Math.round(y) }));
    await this.page.mainFrame().browsingContext.performActions([
      {
        type: "pointer",
        id: "finger",
        parameters: { pointerType: "touch" },
        actions: [first, { type: "pointerDown", button: 0, width: 1, height: 1 }, ...rest, { type: "pointerUp", button: 0 }],
      },
    ]);
  }
  tap(x, y) {
    return this.touch([{ x, y }]);
  }
  touchDrag(points) {
    return this.touch(points);
  }
  async mouse(points, { press }) {
    await this.shown();
    const mouse = this.page.mouse;
    await mouse.move(points[0].x, points[0].y);
    if (press) await mouse.down();
    try {
      for (const point of points.slice(1)) await mouse.move(point.x, point.y, { steps: 2 });
    } finally {
      if (press) await mouse.up();
    }
  }
  async press(key) {
    await this.shown();
    const keys = key.split("+");
    for (const held of keys.slice(0, -1)) await this.page.keyboard.down(held);
    try {
      await this.page.keyboard.press(keys.at(-1));
    } finally {
      for (const held of keys.slice(0, -1).reverse()) await this.page.keyboard.up(held);
    }
  }
  async type(text) {
    await this.shown();
    return this.page.keyboard.type(text);
  }
  // What an input method hands over when a word is taken (BiDi sends one character at most).
  async insertText(text) {
    await this.shown();
    await this.page.evaluate((text) => document.execCommand("insertText", false, text), text);
  }
  async screenshot(file) {
    await this.shown();
    await this.page.screenshot({ path: file });
  }
  // The page closed and opened again in the same browser, its storage kept.
  async reopen(url) {
    const old = this.page;
    const { width, height } = old.viewport();
    this.page = await this.context.newPage();
    this.page.setDefaultTimeout(5000);
    this.page.on("pageerror", (error) => this.errors.push(String(error.stack || error)));
    await this.page.setViewport({ width, height, hasTouch: true });
    await old.close();
    this.front.page = null;
    await this.shown();
    await this.page.goto(url);
  }
  url() {
    return this.page.url();
  }
  async close() {
    if (this.front.page === this.page) this.front.page = null;
    await this.context.close();
  }
}
