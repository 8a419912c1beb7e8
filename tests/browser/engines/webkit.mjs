// Debian's WebKitGTK (Safari's engine) driven by selenium-webdriver through its own
// WebKitWebDriver, in MiniBrowser on an Xvfb display of the test's own. WebKitGTK's driver
// sends a touch action as a mouse's: taps and drags here are a mouse's, pressed.
import { spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";

import { Skipped } from "./skipped.mjs";
import { onPath } from "./chromium.mjs";

const miniBrowser = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", "/usr/libexec/webkit2gtk-4.1/MiniBrowser"].find(
  (file) => fs.existsSync(file),
);

const children = new Set();
process.on("exit", () => {
  for (const child of children) child.kill("SIGKILL");
});

// A child process that ends with the test; the promise settles with what `child.started` is
// handed once it is ready, or fails if it ends first.
function started(child, what) {
  children.add(child);
  child.on("exit", () => children.delete(child));
  return new Promise((resolve, reject) => {
    child.once("error", reject);
    child.once("exit", (code) => reject(new Error(`${what} ended (${code}) before it started`)));
    child.started = resolve;
  });
}

// An X display of its own, its number chosen by the server itself: no race with other tests.
async function startDisplay() {
  const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "2600x1700x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  const ready = started(child, "Xvfb");
  let said = "";
  child.stdio[3].setEncoding("utf8");
  child.stdio[3].on("data", (text) => {
    said += text;
    if (said.includes("\n")) child.started(":" + said.trim());
  });
  return { display: await ready, child };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The driver on a port of its own; a port taken meanwhile by another is tried again.
async function startDriver(display) {
  for (let tries = 0; ; ++tries) {
    const port = await freePort();
    const child = spawn(onPath(["WebKitWebDriver"]), ["--host=127.0.0.1", `--port=${port}`], {
      stdio: "ignore",
      env: { ...process.env, DISPLAY: display },
    });
    const ready = started(child, "WebKitWebDriver");
    const listening = async () => {
      for (;;) {
        const up = await new Promise((resolve) => {
          const socket = net.connect(port, "127.0.0.1", () => (socket.end(), resolve(true)));
          socket.on("error", () => resolve(false));
        });
        if (up) return child.started(port);
        if (child.exitCode !== null) return;
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
    };
    listening();
    try {
      return { port: await ready, child };
    } catch (error) {
      if (tries >= 3) throw error;
    }
  }
}

function within(ms, promise) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer from WebKitWebDriver in ${ms} ms`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

export async function launch() {
  let selenium;
  try {
    selenium = await import("selenium-webdriver");
  } catch {
    throw new Skipped("selenium-webdriver is not installed (npm ci in tests/browser)");
  }
  if (!onPath(["WebKitWebDriver"]) || !miniBrowser) throw new Skipped("no WebKitWebDriver (webkit2gtk-driver) here");
  if (!onPath(["Xvfb"])) throw new Skipped("no Xvfb on PATH");
  const x = await startDisplay();
  const tabs = new Set();
  return {
    name: "webkit",
    touches: false,
    async newTab(screen) {
      // A browser that does not come up is started again, not waited on for ever.
      let driverProcess, driver;
      for (let tries = 1; !driver; ++tries) {
        driverProcess = await startDriver(x.display);
        const session = new selenium.Builder()
          .usingServer(`http://127.0.0.1:${driverProcess.port}`)
          .withCapabilities({
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
          })
          .build();
        driver = await within(20000, session).catch((error) => {
          driverProcess.child.kill("SIGKILL");
          if (tries >= 3) throw error;
          return null;
        });
      }
      // A page's script or load that hangs fails the check instead.
      await driver.manage().setTimeouts({ script: 15000, pageLoad: 15000 });
      const tab = new WebKitTab(selenium, driver, driverProcess.child, () => tabs.delete(tab));
      tabs.add(tab);
      await tab.setScreen(screen);
      return tab;
    },
    async close() {
      for (const tab of [...tabs]) await tab.close();
      x.child.kill("SIGTERM");
    },
  };
}

class WebKitTab {
  constructor(selenium, driver, driverProcess, forget) {
    this.selenium = selenium;
    this.driver = driver;
    this.driverProcess = driverProcess;
    this.forget = forget;
    this.errors = [];
  }
  goto(url) {
    return this.driver.get(url);
  }
  reload() {
    return this.driver.navigate().refresh();
  }
  evaluate(fn, arg) {
    return this.driver.executeScript(`return (${fn})(arguments[0]);`, arg);
  }
  runScript(source) {
    return this.driver.executeScript(source);
  }
  // The window's size less MiniBrowser's own bars.
  async setScreen({ width, height }) {
    this.size = { width, height };
    // The bars read off the window as it stands, outer and inner at the same moment.
    const [outerWidth, outerHeight, innerWidth, innerHeight] = await this.driver.executeScript(
      "return [outerWidth, outerHeight, innerWidth, innerHeight]",
    );
    await this.driver.manage().window().setRect({ width: width + outerWidth - innerWidth, height: height + outerHeight - innerHeight });
    const until = Date.now() + 5000;
    for (;;) {
      const inner = await this.driver.executeScript("return [innerWidth, innerHeight]");
      if (inner[0] === width && inner[1] === height) return;
      if (Date.now() > until) throw new Error(`the window is ${inner} wide and high, not ${width}×${height}`);
    }
  }
  async tap(x, y) {
    await this.driver.actions().move({ x: Math.round(x), y: Math.round(y) }).press().release().perform();
  }
  touchDrag(points) {
    return this.mouse(points, { press: true });
  }
  async mouse(points, { press }) {
    const at = ({ x, y }) => ({ x: Math.round(x), y: Math.round(y) });
    let actions = this.driver.actions().move(at(points[0]));
    if (press) actions = actions.press();
    for (const point of points.slice(1)) actions = actions.move({ ...at(point), duration: 20 });
    if (press) actions = actions.release();
    await actions.perform();
  }
  async press(key) {
    const { Key } = this.selenium;
    const names = { Enter: Key.ENTER, Tab: Key.TAB, Shift: Key.SHIFT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
      ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
      Delete: Key.DELETE, Backspace: Key.BACK_SPACE, Space: " " };
    const keys = key.split("+").map((name) => names[name] ?? name);
    let actions = this.driver.actions();
    for (const held of keys.slice(0, -1)) actions = actions.keyDown(held);
    actions = actions.keyDown(keys.at(-1)).keyUp(keys.at(-1));
    for (const held of keys.slice(0, -1).reverse()) actions = actions.keyUp(held);
    await actions.perform();
  }
  async type(text) {
    await this.driver.actions().sendKeys(text).perform();
  }
  // What an input method hands over when a word is taken.
  insertText(text) {
    return this.evaluate((text) => document.execCommand("insertText", false, text), text);
  }
  async screenshot(file) {
    fs.writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), "base64"));
  }
  // The page closed and opened again in the same browser, its storage kept.
  async reopen(url) {
    const old = await this.driver.getWindowHandle();
    await this.driver.switchTo().newWindow("tab");
    const opened = await this.driver.getWindowHandle();
    await this.driver.switchTo().window(old);
    await this.driver.close();
    await this.driver.switchTo().window(opened);
    await this.setScreen(this.size);
    await this.driver.get(url);
  }
  url() {
    return this.driver.getCurrentUrl();
  }
  async close() {
    this.forget();
    try {
      await within(10000, this.driver.quit());
    } finally {
      this.driverProcess.kill("SIGKILL");
    }
  }
}
