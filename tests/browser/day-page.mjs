// The day's two pages as a class meets them on an upright tablet and with a keyboard:
// whole in every state, the pad typing where the pupil is, Enter and Tab at every position,
// the focus after marking, a reload that stays on its page. Each check a pupil of its own.
import assert from "node:assert/strict";

import { looked, screens } from "./looks.mjs";
import { blank, button, css, key, radio, slider, until } from "./pupil.mjs";

const graph = slider("1日の 気温の グラフ");
const change = css(".ask input.blank");
const focusedOn = (pupil) =>
  pupil.evaluate(() => {
    const node = document.activeElement;
    if (!node || node === document.body) return "";
    return node.getAttribute("aria-label") || node.textContent.trim();
  });
// Where the work area stands: the score's line coming or going does not move it.
const workBox = (pupil) =>
  pupil.evaluate(() => {
    const box = document.querySelector(".work").getBoundingClientRect();
    return { top: Math.round(box.top), bottom: Math.round(box.bottom) };
  });

export default async function (harness) {
  const names = ["えのもと さくら", "おおた けん", "かとう みお", "きむら りく", "くどう あおい", "けんもち ゆい"];
  const day = await harness.server("day", { names, options: ["--exercise", "day", "--weather", "sunny"] });
  let seated = 0;
  // A pupil of their own on a device of their own, on the day's first page.
  const joined = async (screen = screens.portrait) => {
    const pupil = await harness.pupil(screen);
    await pupil.open(day);
    await pupil.tap(button(names[seated++]));
    await pupil.waitFor(blank(6));
    return pupil;
  };
  const run = (name, body) =>
    harness.check(name, async () => {
      const pupils = [];
      try {
        await body(async (screen) => {
          pupils.push(await joined(screen));
          return pupils.at(-1);
        });
      } catch (error) {
        await harness.shoot(pupils);
        throw error;
      } finally {
        for (const pupil of pupils) await pupil.close();
      }
    });
  const offline = async (pupil, down) => {
    if (!down) return pupil.backOnline(day);
    day.proxy.setOffline(true);
    await until("the offline line", () => pupil.ask(css("#offline"), "shown"), 10000);
  };

  await run("upright, the day's pages are whole in every state: marked, offline, another try", async (pupilFor) => {
    const pupil = await pupilFor();
    await looked(pupil, "day-upright", ["portrait"]);
    await offline(pupil, true);
    await looked(pupil, "day-upright-offline", ["portrait"]);
    await offline(pupil, false);
    for (let n = 1; n <= 6; ++n) await pupil.padType(n, "99");
    await pupil.tap(button("グラフへ"));
    await pupil.waitFor(graph);
    await pupil.tap(radio("9時"));
    await pupil.padType(change, "99");
    await pupil.tap(radio("くもり"));
    const before = await workBox(pupil);
    await pupil.marked();
    assert.deepEqual(await workBox(pupil), before, "the work stays where it stood once marked");
    assert.match(await pupil.text(css(".ask:last-child .line")), /こたえ/);
    await looked(pupil, "day-graph-marked-wrong", ["portrait", "landscape", "wide"]);
    await offline(pupil, true);
    await looked(pupil, "day-graph-marked-offline", ["portrait", "landscape"]);
    await offline(pupil, false);
    await pupil.tap(button("まちがえたもんだいを もういちど"));
    await until("the questions reopened", () => pupil.editable(change));
    assert.deepEqual(await workBox(pupil), before, "the work stays where it stood on another try");
    await looked(pupil, "day-graph-again", ["portrait", "landscape"]);
  });

  await run("a reload on the graph page comes back to the graph page", async (pupilFor) => {
    const pupil = await pupilFor(screens.landscape);
    await pupil.tap(button("グラフへ"));
    await pupil.waitFor(graph);
    await pupil.reload();
    await pupil.waitFor(css(".sitting"));
    assert.ok(await pupil.has(graph), "on the graph page after a reload");
    await pupil.tap(button("おんどけいへ"));
    await pupil.waitFor({ role: "img", name: "温度計 1" });
    await pupil.reload();
    await pupil.waitFor(css(".sitting"));
    assert.ok(await pupil.has({ role: "img", name: "温度計 1" }), "on the thermometers' page after a reload");
  });

  await run("Enter at every position goes on to the next open question, and the pad types where the focus is", async (pupilFor) => {
    const pupil = await pupilFor(screens.landscape);
    for (let n = 1; n <= 6; ++n) {
      await pupil.focus(blank(n));
      if (n !== 3) await pupil.type(String(20 + n));
      await pupil.press("Enter");
      if (n < 6) assert.equal(await focusedOn(pupil), `温度計 ${n + 1} の こたえ`, `Enter from ${n}`);
    }
    // From the last reading to the graph's page, the graph in focus.
    await pupil.waitFor(graph);
    assert.equal(await focusedOn(pupil), "1日の 気温の グラフ", "Enter from the sixth reading");
    // The pad types into this page's first open question, not the reading left behind.
    await pupil.tap(key("5"));
    assert.equal(await pupil.value(blank(6)), "26", "the pad typed into the reading left behind");
    assert.equal(await pupil.value(change), "5");
    await pupil.tap(key("けす"));
    await pupil.focus(graph);
    await pupil.press("Enter");
    assert.equal(await focusedOn(pupil), "9時", "Enter from the graph");
    await pupil.press("Enter");
    assert.equal(await pupil.attr(change, "data-focus"), await pupil.evaluate(() => document.activeElement.dataset.focus), "Enter from ①");
    await pupil.tap(key("5"));
    assert.equal(await pupil.value(change), "5", "the pad types into the question in focus");
    assert.equal(await pupil.value(blank(6)), "26");
    await pupil.press("Enter");
    assert.equal(await focusedOn(pupil), "晴れ", "Enter from ②");
    // Enter from the last marks; reading 3 still open takes the focus, and the keyboard types there.
    const before = await workBox(pupil);
    await pupil.marked(() => pupil.press("Enter"));
    assert.deepEqual(await workBox(pupil), before, "the work stays where it stood once marked");
    assert.equal(await focusedOn(pupil), "温度計 3 の こたえ", "the focus after marking");
    await pupil.type("7");
    assert.equal(await pupil.value(blank(3)), "7");
  });

  await run("on another try Enter and the graph's keys pass over what was right; a choice's arrows go round", async (pupilFor) => {
    const pupil = await pupilFor(screens.landscape);
    const numberIn = (text) => Number((text.match(/-?\d+/) || [NaN])[0]);
    for (let n = 1; n <= 6; ++n) await pupil.padType(n, "99");
    await pupil.marked();
    const readings = [];
    for (let n = 1; n <= 6; ++n) readings.push(numberIn(await pupil.text(css(`.gauges .cell:nth-child(${n}) .line > span[aria-hidden]`))));
    await pupil.tap(button("まちがえたもんだいを もういちど"));
    await until("the readings reopened", () => pupil.editable(blank(1)));
    // Right: the second and fourth readings, the points at 10時 and 12時.
    for (const n of [1, 2, 3, 4, 5, 6]) await pupil.padType(n, n === 2 || n === 4 ? String(readings[n - 1]) : "99");
    await pupil.tap(button("グラフへ"));
    await pupil.waitFor(graph);
    const places = (await pupil.sitting()).graph;
    for (let hour = 0; hour < 6; ++hour) {
      const value = hour === 1 || hour === 3 ? readings[hour] : readings[hour] === places.low ? places.low + 1 : places.low;
      const at = await pupil.onScreen(".graph svg", 0, places.hourX[hour], places.valueY[value - places.low]);
      await pupil.tab.tap(at.x, at.y);
    }
    // The weather's arrows go round its three choices.
    await pupil.tap(radio("晴れ"));
    for (const [press, chosen] of [["ArrowLeft", "雨"], ["ArrowRight", "晴れ"], ["ArrowUp", "雨"], ["ArrowDown", "晴れ"], ["ArrowDown", "くもり"]]) {
      await pupil.press(press);
      assert.equal(await focusedOn(pupil), chosen, press);
      assert.equal(await pupil.attr(radio(chosen), "aria-checked"), "true", press);
    }
    await pupil.marked();
    await pupil.tap(button("まちがえたもんだいを もういちど"));
    await until("the wrong ones reopened", () => pupil.editable(blank(1)));
    await pupil.focus(blank(1));
    for (const [from, to] of [[1, 3], [3, 5], [5, 6]]) {
      assert.equal(await focusedOn(pupil), `温度計 ${from} の こたえ`);
      await pupil.press("Enter");
      assert.equal(await focusedOn(pupil), `温度計 ${to} の こたえ`, `Enter from ${from}`);
    }
    await pupil.press("Enter");
    await pupil.waitFor(graph);
    assert.equal(await focusedOn(pupil), "1日の 気温の グラフ");
    const hourShown = async () => (await pupil.attr(graph, "aria-valuetext")).split("：")[0];
    assert.equal(await hourShown(), "9時");
    for (const [press, hour] of [["ArrowRight", "11時"], ["ArrowRight", "13時"], ["ArrowRight", "14時"], ["ArrowRight", "14時"], ["ArrowLeft", "13時"], ["ArrowLeft", "11時"], ["ArrowLeft", "9時"], ["ArrowLeft", "9時"]]) {
      await pupil.press(press);
      assert.equal(await hourShown(), hour, press);
    }
  });

  await run("after marking with nothing open the focus is on another try; Tab goes round the page, never through the pad", async (pupilFor) => {
    const pupil = await pupilFor(screens.landscape);
    const order = async (count) => {
      const seen = [];
      for (let n = 0; n < count; ++n) {
        await pupil.press("Tab");
        seen.push(await focusedOn(pupil));
      }
      return seen;
    };
    await pupil.focus(button("なまえを えらびなおす"));
    const acts = ["こたえあわせ", "つぎのもんだい", "グラフへ"];
    assert.deepEqual(await order(9), [1, 2, 3, 4, 5, 6].map((n) => `温度計 ${n} の こたえ`).concat(acts));
    await pupil.press("Shift+Tab");
    assert.equal(await focusedOn(pupil), "つぎのもんだい", "Shift+Tab");
    for (let n = 1; n <= 6; ++n) await pupil.padType(n, "99");
    await pupil.tap(button("グラフへ"));
    await pupil.waitFor(graph);
    await pupil.focus(button("なまえを えらびなおす"));
    const page1 = await order(6 + 4);
    assert.deepEqual(page1.slice(0, 4), ["1日の 気温の グラフ", "9時", await pupil.attr(change, "aria-label"), "晴れ"]);
    assert.deepEqual(page1.slice(4), [1, 2, 3, 4, 5, 6].map((n) => `温度計 ${n} の こたえ`));
    await pupil.tap(radio("10時"));
    await pupil.padType(change, "99");
    await pupil.tap(radio("雨"));
    // Every hour drawn, all wrong but by chance.
    const places = (await pupil.sitting()).graph;
    for (let hour = 0; hour < 6; ++hour) {
      const at = await pupil.onScreen(".graph svg", 0, places.hourX[hour], places.valueY[places.valueY.length - 1 - hour]);
      await pupil.tab.tap(at.x, at.y);
    }
    await pupil.marked();
    const open = await pupil.evaluate(() => [...document.querySelectorAll("input.blank")].some((input) => !input.disabled && !input.value));
    assert.equal(open, false);
    assert.equal(await focusedOn(pupil), "まちがえたもんだいを もういちど", "the focus after marking");
  });
}
