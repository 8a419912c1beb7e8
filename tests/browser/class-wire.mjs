// What a pupil's page costs the school's Wi-Fi, as chromium sees it on the wire (through
// its DevTools protocol): a mark answered without pictures, answers compressed, the page's
// files revalidated and the pictures kept across a reload, a connection kept while a pupil
// thinks. Usage: node class-wire.mjs PROGRAM WORK_DIR; exits 77 (skipped) only when no
// chromium or no playwright-core is to be had.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";

import { ClassServer } from "./class-server.mjs";
import { blank, button, Checks, key, startPlaywrightCheck, until } from "./playwright-check.mjs";

const { program, workDir, browser } = await startPlaywrightCheck("class-wire.mjs");

fs.rmSync(workDir, { recursive: true, force: true });
const names = ["あべ ゆうと", "いとう はな"];

const keptOf = (page) => page.evaluate(() => JSON.parse(localStorage.getItem("vennicort02 " + location.pathname)));

async function padType(page, n, text) {
  await blank(page, n).tap();
  for (const character of text) await key(page, character).tap();
}
// Marked once the server's answer is shown: the step gone on and no change left to send.
async function markedFrom(page, step) {
  await until("the marks", async () => {
    const kept = await keptOf(page);
    return kept.step > step && !kept.change;
  });
}

// Every response the browser took, as its network stack saw it: status, headers, the
// connection it came on, whether from the browser's own cache, and its bytes on the wire.
class TWire {
  static async watch(context, page) {
    const wire = new TWire();
    const cdp = await context.newCDPSession(page);
    cdp.on("Network.responseReceived", ({ requestId, response }) => {
      const headers = Object.fromEntries(Object.entries(response.headers).map(([k, v]) => [k.toLowerCase(), v]));
      wire.byId.set(requestId, {
        url: response.url,
        path: new URL(response.url).pathname,
        status: response.status,
        headers,
        connection: response.connectionId,
        cached: Boolean(response.fromDiskCache || response.fromPrefetchCache || response.fromServiceWorker),
        bytes: null,
        at: Date.now(),
        sent: () => wire.sent.get(requestId) || {},
      });
      wire.responses.push(wire.byId.get(requestId));
    });
    // The headers as the browser sent them, its Accept-Encoding among them.
    cdp.on("Network.requestWillBeSentExtraInfo", ({ requestId, headers }) =>
      wire.sent.set(requestId, Object.fromEntries(Object.entries(headers).map(([k, v]) => [k.toLowerCase(), v]))),
    );
    cdp.on("Network.requestServedFromCache", ({ requestId }) => wire.fromCache.add(requestId));
    cdp.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
      const taken = wire.byId.get(requestId);
      if (!taken) return;
      taken.bytes = encodedDataLength;
      if (wire.fromCache.has(requestId)) taken.cached = true;
    });
    await cdp.send("Network.enable");
    return wire;
  }

  constructor() {
    this.responses = [];
    this.byId = new Map();
    this.fromCache = new Set();
    this.sent = new Map();
  }

  // From here on: what comes after `mark`.
  mark() {
    return this.responses.length;
  }
  since(mark, test = () => true) {
    return this.responses.slice(mark).filter(test);
  }
  // The response to a request whose path ends with `end`, once it has wholly come.
  async finished(mark, end) {
    let found;
    await until(`the answer to ${end}`, () => {
      found = this.since(mark, (taken) => taken.path.endsWith(end) && taken.bytes !== null)[0];
      return found;
    });
    return found;
  }
}

const isPicture = (taken) => /\/picture\/[^/]+\.svg$/.test(taken.path);

const checks = new Checks();
const check = (name, body) => checks.check(name, body);
const server = await ClassServer.start(program, path.join(workDir, "class"), {
  names,
  dataFolder: path.join(workDir, "own"),
});
try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 600 }, hasTouch: true, isMobile: true });
  context.setDefaultTimeout(10000);
  const page = await context.newPage();
  page.on("pageerror", (error) => console.log(`page error: ${error.stack || error}`));
  const wire = await TWire.watch(context, page);

  await page.goto(server.address);
  await button(page, names[0]).tap();
  await blank(page, 1).waitFor();

  await check("the sitting, the script and the style come compressed, as the browser accepts", async () => {
    for (const end of ["/page.js", "/page.css", "/api/sitting"]) {
      const taken = wire.since(0, (t) => t.path.endsWith(end) && t.status === 200)[0];
      assert.ok(taken, `${end} was fetched`);
      // Brotli where the browser takes it (here, on the loopback), gzip otherwise.
      const accepted = (taken.sent()["accept-encoding"] || "").split(/\s*,\s*/);
      const coding = accepted.includes("br") ? "br" : "gzip";
      assert.ok(accepted.includes(coding), `${end}: the browser accepts ${accepted}`);
      assert.equal(taken.headers["content-encoding"], coding, end);
      assert.match(taken.headers["vary"] || "", /accept-encoding/i, end);
    }
  });

  await check("a mark is answered with the marks alone: no picture in it, none fetched for it", async () => {
    await padType(page, 1, "12");
    const { step } = await keptOf(page);
    const from = wire.mark();
    const answer = page.waitForResponse((response) => response.url().endsWith("/api/mark"));
    await button(page, "こたえあわせ").tap();
    const body = await (await answer).text();
    assert.doesNotMatch(body, /<svg|svg\+xml|data:/, "no picture inside the answer");
    const shown = JSON.parse(body);
    for (const gauge of shown.gauges) assert.match(gauge.picture, /^picture\/[^/]+\.svg$/);
    await markedFrom(page, step);
    const marked = await wire.finished(from, "/api/mark");
    assert.equal(wire.since(from, isPicture).length, 0, "a read round's pictures do not change with its marks");
    // The whole answer as it came over the wire, head and all.
    assert.ok(marked.bytes <= 1500, `the mark's answer is ${marked.bytes} bytes on the wire`);
  });

  await check("a reload revalidates the script and the style, and takes the pictures from the browser's cache", async () => {
    const pictures = new Set(wire.since(0, isPicture).map((taken) => taken.path));
    assert.ok(pictures.size > 0, "pictures were fetched");
    const from = wire.mark();
    await page.reload();
    await blank(page, 1).waitFor();
    await until("the pictures shown", async () => (await page.locator(".figure svg").count()) === 6);
    for (const end of ["/page.js", "/page.css"]) {
      const taken = await wire.finished(from, end);
      // Asked with the tag the browser holds and answered without the body (devtools may
      // report the revalidated copy's own 200, so the bytes on the wire say it).
      const held = wire.since(0, (t) => t.path.endsWith(end) && t.status === 200 && !t.cached)[0].headers.etag;
      assert.equal(taken.sent()["if-none-match"], held, `${end}: not asked again with its tag`);
      assert.ok(taken.bytes < 1000, `${end}: ${taken.status} with ${taken.bytes} bytes, not revalidated`);
    }
    const again = wire.since(from, isPicture);
    assert.ok(again.length > 0, "the pictures were asked for");
    for (const taken of again) {
      assert.ok(pictures.has(taken.path), "the same pictures");
      assert.ok(taken.cached && taken.status === 200, `${taken.path}: ${taken.status}, not from the browser's cache`);
    }
  });

  await check("a mark 15 s after the last request goes on the connection it already has", async () => {
    await button(page, "つぎのもんだい").tap();
    await markedFrom(page, (await keptOf(page)).step - 1);
    await padType(page, 1, "3");
    const { step } = await keptOf(page);
    const opened = new Set(wire.since(0, (t) => !t.cached && t.connection).map((t) => t.connection));
    // The pupil thinks: 15 s with nothing on the wire.
    await until("15 s of quiet", () => Date.now() - Math.max(...wire.responses.map((t) => t.at)) >= 15000, 30000);
    const from = wire.mark();
    await button(page, "こたえあわせ").tap();
    await markedFrom(page, step);
    const marked = await wire.finished(from, "/api/mark");
    assert.ok(opened.has(marked.connection), `the mark came on connection ${marked.connection}, a new one`);
  });
} catch (error) {
  checks.failure(error);
} finally {
  await browser.close();
  await server.stop();
}
checks.end();
