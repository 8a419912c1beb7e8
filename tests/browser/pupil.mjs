// The pupils' page as a pupil and a screen reader meet it, in any engine: things found by
// their role and name, touched where they stand on the screen, read as the DOM has them.
import assert from "node:assert/strict";
import path from "node:path";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits on a condition, never a time: what is not there yet counts as not yet.
export async function until(what, test, ms = 8000) {
  const end = Date.now() + ms;
  for (;;) {
    let why = "";
    try {
      const value = await test();
      if (value) return value;
    } catch (error) {
      why = `: ${error.message}`;
    }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}${why}`);
    await sleep(25);
  }
}

// Queries: { css, role, name, index } — a role and name as the accessibility tree has them.
export const blank = (n) => ({ role: "textbox", name: `温度計 ${n} の こたえ` });
export const key = (name) => ({ css: ".pad button", name });
export const button = (name) => ({ role: "button", name });
export const radio = (name) => ({ role: "radio", name });
export const slider = (name) => ({ role: "slider", name });
export const css = (selector, index = 0) => ({ css: selector, index });

// One function, sent whole into the page: a page's script may not be extended there.
function inPage({ query, action, value }) {
  const roleOf = (node) =>
    node.getAttribute("role") ||
    { BUTTON: "button", INPUT: "textbox", H1: "heading", DIALOG: "dialog" }[node.tagName] ||
    "";
  const nameOf = (node) => {
    if (node.hasAttribute("aria-label")) return node.getAttribute("aria-label");
    const by = node.getAttribute("aria-labelledby");
    if (by) return by.split(" ").map((id) => document.getElementById(id)?.textContent || "").join(" ");
    const said = (from) =>
      [...from.childNodes]
        .map((child) => (child.nodeType === Node.TEXT_NODE ? child.textContent : child.nodeType === Node.ELEMENT_NODE && child.getAttribute("aria-hidden") !== "true" ? said(child) : ""))
        .join("");
    return said(node).trim();
  };
  let nodes = [...document.querySelectorAll(query.css || "button, input, [role]")];
  if (query.role) nodes = nodes.filter((node) => roleOf(node) === query.role);
  if (query.name !== undefined) nodes = nodes.filter((node) => nameOf(node) === query.name);
  if (action === "count") return nodes.length;
  const node = nodes[query.index || 0];
  if (!node) return action === "exists" || action === "shown" ? false : { missing: true };
  switch (action) {
    case "exists":
      return true;
    case "shown": {
      const box = node.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && !node.closest("[hidden]");
    }
    case "where": {
      node.scrollIntoView({ block: "nearest", inline: "nearest" });
      const box = node.getBoundingClientRect();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2, width: box.width, height: box.height, top: box.y, left: box.x };
    }
    case "focus":
      node.focus();
      return document.activeElement === node;
    case "value":
      return node.value;
    case "text":
      return node.textContent;
    case "attr":
      return node.getAttribute(value);
    case "disabled":
      return Boolean(node.disabled);
    case "editable":
      return !node.disabled && !node.readOnly;
    case "focused":
      return document.activeElement === node;
    default:
      return { missing: true };
  }
}

export class Pupil {
  constructor(harness, tab, screen, device) {
    this.harness = harness;
    this.tab = tab;
    this.device = device;
    this.own = screen;
    this.screen = screen;
  }

  async ask(query, action, value) {
    const answer = await this.tab.evaluate(inPage, { query, action, value });
    if (answer && answer.missing) throw new Error(`nothing on the page like ${JSON.stringify(query)}`);
    return answer;
  }
  count = (query) => this.ask(query, "count");
  has = (query) => this.ask(query, "exists");
  where = (query) => this.ask(query, "where");
  value = (query) => this.ask(query, "value");
  text = (query) => this.ask(query, "text");
  attr = (query, name) => this.ask(query, "attr", name);
  disabled = (query) => this.ask(query, "disabled");
  editable = (query) => this.ask(query, "editable");
  focused = (query) => this.ask(query, "focused");
  focus = (query) => this.ask(query, "focus");
  evaluate = (fn, arg) => this.tab.evaluate(fn, arg);
  press = (name) => this.tab.press(name);
  type = (text) => this.tab.type(text);
  insertText = (text) => this.tab.insertText(text);

  waitFor(query, what = JSON.stringify(query)) {
    return until(what, () => this.ask(query, "shown"));
  }

  // The class's join address opened on this device.
  async open(server) {
    await this.tab.goto(await server.proxy.addressFor(this.device));
  }
  async reload() {
    await this.tab.reload();
  }
  // The network back: the device says so, as a browser does, and the page has asked again
  // since, so that no try from before comes back late to show the offline line again.
  async backOnline(server) {
    const since = Date.now();
    server.proxy.setOffline(false);
    await this.evaluate(() => window.dispatchEvent(new Event("online")));
    await until(
      "the page back online",
      async () =>
        server.proxy.requests.some((one) => one.path.endsWith("/api/wait") && one.at >= since) &&
        !(await this.ask(css("#offline"), "shown")),
      10000,
    );
  }

  // Closed, and opened again at the address it had, as a pupil does with a tab.
  async reopen() {
    await this.tab.reopen(await this.tab.url());
  }

  // A finger's tap on the thing, or the mouse's press where the engine sends no touch.
  async tap(query) {
    await this.waitFor(query);
    const at = await this.where(query);
    await this.tab.tap(at.x, at.y);
  }

  focusedName() {
    return this.evaluate(() => document.activeElement?.getAttribute("aria-label") || document.activeElement?.textContent?.trim() || "");
  }

  // What the page keeps for its class.
  kept() {
    return this.evaluate(() => JSON.parse(localStorage.getItem("vennicort02 " + location.pathname.replace(/[^/]*$/, ""))));
  }

  // The sitting as the server holds it, asked with the page's own pass.
  sitting() {
    return this.evaluate(async () => {
      const kept = JSON.parse(localStorage.getItem("vennicort02 " + location.pathname.replace(/[^/]*$/, "")));
      const response = await fetch("api/sitting", { headers: { "X-Pupil": kept.pass } });
      return response.json();
    });
  }

  // Marked by the button, or by what `asks` does; done once the server's marks are shown.
  async marked(asks = () => this.tap(button("こたえあわせ"))) {
    const before = (await this.kept()).step;
    await asks();
    await until("the marks", async () => {
      const kept = await this.kept();
      return kept.step > before && !kept.change;
    });
  }

  // Types a number on the page's own pad into the blank tapped first.
  async padType(n, text) {
    await this.tap(typeof n === "number" ? blank(n) : n);
    for (const character of text) await this.tap(key(character === "-" ? "マイナス" : character));
  }

  // Where a point of a picture (in its own pixels) is on the screen.
  onScreen(selector, index, x, y) {
    return this.evaluate(
      ({ selector, index, x, y }) => {
        const svg = document.querySelectorAll(selector)[index];
        const point = new DOMPoint(x, y).matrixTransform(svg.getScreenCTM());
        return { x: point.x, y: point.y };
      },
      { selector, index, x, y },
    );
  }

  // The screen at a size, once the page has laid itself out at it.
  async setScreen(size) {
    await this.tab.setScreen(size);
    this.screen = size;
    await until(`the page at ${size.width}×${size.height}`, () =>
      this.evaluate(
        ({ width, height }) =>
          innerWidth === width &&
          innerHeight === height &&
          // A page that does not draw (a hidden tab) answers no, not never.
          new Promise((resolve) => {
            requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)));
            setTimeout(() => resolve(false), 1000);
          }),
        size,
      ),
    );
  }

  async restore() {
    if (this.screen !== this.own) await this.setScreen(this.own);
  }

  // axe-core on the page as it stands: any violation fails.
  async axe(name) {
    const found = await this.evaluate(() => typeof window.axe === "object");
    if (!found) await this.tab.runScript(this.harness.axeSource);
    const violations = await this.evaluate(async () => {
      const result = await window.axe.run(document, { resultTypes: ["violations"] });
      return result.violations.map((one) => `${one.id}: ${one.nodes.map((node) => node.target.join(" ")).join(", ")}`);
    });
    assert.deepEqual(violations, [], `${name}: axe-core`);
  }

  async screenshot(name) {
    await this.tab.screenshot(path.join(this.harness.shots, `${name}.png`));
  }

  close() {
    this.harness.tabs.delete(this);
    return this.tab.close();
  }
}
