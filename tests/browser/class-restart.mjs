// The class server killed and started again while pupils practise, in a real browser:
// the pages go on as after a dropped network, with their answers, their pending marks and
// their tallies, and every round is kept once. Six pupils behind one address (one
// browser, one loopback address), each on a device of their own (a context each).
// Usage: node class-restart.mjs PROGRAM WORK_DIR; exits 77 (skipped) only when no
// chromium or no playwright-core is to be had.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";

import { ClassServer } from "./class-server.mjs";
import { blank, button, Checks, key, startPlaywrightCheck, until } from "./playwright-check.mjs";

const { program, workDir, browser } = await startPlaywrightCheck("class-restart.mjs");

fs.rmSync(workDir, { recursive: true, force: true });
const folder = path.join(workDir, "class");
const dataFolder = path.join(workDir, "own");
const names = ["あべ ゆうと", "いとう はな", "うえだ れん", "えのもと さき", "おおた けん", "かとう みお"];

const keptOf = (page) => page.evaluate(() => JSON.parse(localStorage.getItem("vennicort02 " + location.pathname)));
const tallyOf = async (page) => (await page.locator(".tally").textContent()) || "";
const over = (page) => page.getByText("きょうの れんしゅうは おわりです。");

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

const checks = new Checks();
const check = (name, body) => checks.check(name, body);
let server = await ClassServer.start(program, folder, { names, dataFolder });
const address = server.address;
const listen = new URL(address).host;
const pages = [];
try {
  for (const name of names) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 600 }, hasTouch: true, isMobile: true });
    context.setDefaultTimeout(10000);
    const page = await context.newPage();
    page.on("pageerror", (error) => console.log(`page error (${name}): ${error.stack || error}`));
    pages.push(page);
  }

  await check("six pupils behind one address join and each marks a round", async () => {
    // One after another, as pupils come in; then all at once.
    for (const [i, page] of pages.entries()) {
      await page.goto(address);
      await button(page, names[i]).tap();
      await blank(page, 1).waitFor();
    }
    await Promise.all(
      pages.map(async (page, i) => {
        await padType(page, 1, String(i + 1));
        await button(page, "こたえあわせ").tap();
        await markedFrom(page, 0);
        assert.match(await tallyOf(page), /これまで 1かい/);
        await button(page, "つぎのもんだい").tap();
        await markedFrom(page, 1);
      }),
    );
  });

  await check("killed and started again: each page sends its pending mark and goes on with its tally", async () => {
    // Answers on each page, then the server gone at once.
    await Promise.all(pages.map((page) => padType(page, 2, "12")));
    await server.kill();
    await Promise.all(
      pages.map(async (page) => {
        await button(page, "こたえあわせ").tap();
        await page.locator("#offline").waitFor({ state: "visible" });
      }),
    );
    const steps = await Promise.all(pages.map(async (page) => (await keptOf(page)).step));
    server = await ClassServer.start(program, folder, { names, dataFolder, listen });
    assert.equal(server.address, address, "the same class, at the same address");
    await Promise.all(
      pages.map(async (page, i) => {
        await markedFrom(page, steps[i]);
        await page.locator("#offline").waitFor({ state: "hidden" });
        assert.match(await tallyOf(page), /これまで 2かい/);
        assert.equal(await blank(page, 2).inputValue(), "12", "the answer marked");
        assert.equal(await over(page).count(), 0);
      }),
    );
  });

  await check("a class not found is waited for, never taken for the end, and the change is kept", async () => {
    const page = pages[0];
    await button(page, "つぎのもんだい").tap();
    await markedFrom(page, (await keptOf(page)).step - 1);
    await page.route("**/api/**", (route) => route.fulfill({ status: 404, contentType: "application/json", body: '{"error":"class"}' }));
    await padType(page, 3, "5");
    const { step } = await keptOf(page);
    await button(page, "こたえあわせ").tap();
    await page.locator("#offline").waitFor({ state: "visible" });
    assert.equal((await keptOf(page)).change.action, "mark");
    assert.equal(await over(page).count(), 0);
    await page.unroute("**/api/**");
    await markedFrom(page, step);
    assert.match(await tallyOf(page), /これまで 3かい/);
  });

  await check("the class ends only when the program says so; every round is kept once", async () => {
    const ended = await server.stop();
    assert.deepEqual(ended, { code: 0, signal: null }, server.stderr);
    await Promise.all(pages.map((page) => over(page).waitFor()));
    assert.equal(server.rounds().length, 2 * names.length + 1);
    assert.deepEqual(fs.readdirSync(path.join(dataFolder, "vennicort02", "classes")), [], "the class ended is forgotten");
  });
} catch (error) {
  checks.failure(error);
} finally {
  await browser.close();
  await server.stop();
}
checks.end();
