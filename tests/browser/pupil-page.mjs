// The pupils' page end to end, each exercise as a class uses it: joined, answered by pad,
// keyboard, finger and mouse, marked, tried again, offline, reloaded, ended.
// Run in each engine by run.mjs.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";

import { answersShown, everyScreen, looked, screens } from "./looks.mjs";
import { blank, button, css, key, radio, slider, until } from "./pupil.mjs";

const numberIn = (text) => Number((text.match(/-?\d+/) || [NaN])[0]);
const cell = (n, part) => css(`.gauges .cell:nth-child(${n}) ${part}`);
const markOf = async (pupil, n) => (await pupil.text(cell(n, ".verdict"))) || "";
const lineOf = async (pupil, n) => (await pupil.text(cell(n, ".line > span[aria-hidden]"))) || "";
const scoreOf = async (pupil) => (await pupil.text(css(".score"))) || "";

// The Enter that takes a word from the input method (a Japanese keyboard's かな): as the
// standard has it, and as Safari sends it, after the composition has ended, only its key
// code telling. Neither goes on nor marks; returns the change that the page would send.
async function composingEnters(pupil) {
  const sent = [];
  for (const how of [{ isComposing: true }, { keyCode: 229 }]) {
    sent.push(
      await pupil.evaluate((how) => {
        const event = { key: "Enter", code: "Enter", bubbles: true, cancelable: true, ...how };
        document.activeElement.dispatchEvent(new KeyboardEvent("keydown", event));
        const kept = JSON.parse(localStorage.getItem("vennicort02 " + location.pathname));
        return kept.change ?? null;
      }, how),
    );
  }
  return sent;
}

export default async function (harness) {
  const read = await harness.server("read", { names: ["あべ ゆうと", "いとう はな", "うえだ そら"] });
  const set = await harness.server("set", { options: ["--exercise", "set"] });
  const day = await harness.server("day", { names: ["えのもと さくら"], options: ["--exercise", "day", "--weather", "sunny"] });
  const readPage = await harness.pupil(screens.landscape);
  const setPage = await harness.pupil(screens.portrait);
  const dayPage = await harness.pupil(screens.wide);
  const readAnswers = {};
  const run = (name, body) => harness.check(name, body);

  await run("a pupil joins by tapping a name", async () => {
    await readPage.open(read);
    await readPage.waitFor(button("いとう はな"));
    await looked(readPage, "list");
    await readPage.tap(button("あべ ゆうと"));
    await readPage.waitFor(blank(1));
    assert.match(await readPage.text(css(".who")), /あべ ゆうと/);
  });

  await run("a thermometer to read is named and tells nothing of its value", async () => {
    for (let n = 1; n <= 6; ++n) {
      const figure = { role: "img", name: `温度計 ${n}` };
      assert.equal(await readPage.count(figure), 1);
      assert.equal(await readPage.evaluate((n) => document.querySelectorAll(".gauges .figure svg")[n - 1].getAttribute("aria-hidden"), n), "true");
      assert.equal((await readPage.text(figure)).trim(), "");
      assert.equal(await readPage.attr(blank(n), "inputmode"), "none");
    }
    for (const name of ["0", "1", "9", "マイナス", "けす"]) assert.equal(await readPage.count(key(name)), 1, name);
    await looked(readPage, "read");
  });

  await run("a read round answered on the pad is marked as the window marks it", async () => {
    await readPage.padType(1, "999");
    await readPage.tap(key("けす"));
    await readPage.padType(3, "-99");
    // A hardware keyboard types too, full-width digits among them.
    await readPage.tap(blank(4));
    await readPage.insertText("９９");
    await readPage.tap(blank(5));
    await readPage.insertText("れい下９９");
    // Written smaller as it grows, and its own size again once erased.
    await readPage.tap(blank(6));
    await readPage.insertText("れい下９９");
    for (let n = 0; n < 5; ++n) await readPage.tap(key("けす"));
    await readPage.padType(6, "99");
    assert.deepEqual(await answersShown(readPage), { cut: [], small: [] });
    assert.equal(await readPage.value(blank(1)), "99");
    assert.equal(await readPage.value(blank(3)), "-99");
    await readPage.marked();
    // Each one read as a number, so wrong, not asked again to be written in digits.
    for (const n of [1, 3, 4, 5, 6]) assert.equal(await markOf(readPage, n), "×", n);
    assert.equal(await readPage.value(blank(5)), "れい下９９");
    // Marked, and on a larger screen and back.
    for (const size of ["landscape", "large", "landscape"]) {
      await readPage.setScreen(screens[size]);
      assert.deepEqual(await answersShown(readPage), { cut: [], small: [] }, size);
    }
    assert.equal(await markOf(readPage, 2), "");
    assert.equal(await lineOf(readPage, 2), "こたえを かきましょう");
    assert.ok(await readPage.editable(blank(2)), "the empty one stays open");
    assert.ok(await readPage.disabled(blank(1)), "a marked one takes nothing more");
    for (const n of [1, 3, 4, 5, 6]) {
      readAnswers[n] = numberIn(await lineOf(readPage, n));
      assert.ok(Number.isInteger(readAnswers[n]), `the right answer under ${n}`);
    }
    assert.equal(await scoreOf(readPage), "6もんちゅう 0もん せいかい");
    // Kept by the server's writer, on a thread of its own.
    await until("the round kept", () => read.rounds().length === 1);
    await looked(readPage, "read-marked");
  });

  await run("another try: right, wrong and empty, by pad and by keyboard", async () => {
    // Their answers carry what changed, and the pictures that the page has are not fetched
    // again: neither over the network nor from the browser's cache.
    const since = Date.now();
    await readPage.evaluate(() => performance.clearResourceTimings());
    await readPage.tap(button("まちがえたもんだいを もういちど"));
    await until("the wrong ones reopened", async () => (await readPage.editable(blank(1))) && !(await readPage.value(blank(1))));
    assert.equal(await readPage.disabled(button("まちがえたもんだいを もういちど")), true);
    await readPage.padType(1, String(readAnswers[1]));
    await readPage.padType(3, "99");
    // Enter in a blank goes on to the next one still open; after the last it marks.
    await readPage.tap(blank(4));
    await readPage.type(String(readAnswers[4]));
    assert.deepEqual(await composingEnters(readPage), [null, null]);
    assert.equal(await readPage.focusedName(), "温度計 4 の こたえ");
    await readPage.press("Enter");
    assert.equal(await readPage.focusedName(), "温度計 5 の こたえ");
    await readPage.padType(5, String(readAnswers[5]));
    await readPage.tap(blank(6));
    await readPage.type(String(readAnswers[6]));
    assert.deepEqual(await composingEnters(readPage), [null, null], "the last blank's word taken: not marked yet");
    await readPage.marked(() => readPage.press("Enter"));
    const marks = [];
    for (let n = 1; n <= 6; ++n) marks.push(await markOf(readPage, n));
    assert.deepEqual(marks, ["○", "", "×", "○", "○", "○"]);
    assert.equal(await lineOf(readPage, 3), `こたえ ${readAnswers[3]}度`);
    assert.equal(await scoreOf(readPage), "6もんちゅう 4もん せいかい");
    assert.match(await readPage.text(css(".tally")), /^これまで 2かい/);
    await until("the score told", async () => (await readPage.text(css("#told"))) === "6もんちゅう 4もん せいかい");
    const colors = await readPage.evaluate(() =>
      [...document.querySelectorAll(".verdict")].slice(0, 3).map((mark) => getComputedStyle(mark).color),
    );
    assert.match(colors[0], /rgb\(2\d\d, 0, 0\)/, "○ is red");
    assert.match(colors[2], /rgb\(0, \d+, 2\d\d\)/, "× is blue");
    await until("the round kept", () => read.rounds().length === 2);
    const changes = read.proxy.seen(/\/api\/(mark|retry)$/).filter((one) => one.at >= since);
    assert.deepEqual(changes.map((one) => one.path.split("/").pop()), ["retry", "mark"]);
    for (const { answer } of changes) {
      assert.equal(answer?.status, 200);
      assert.ok(Buffer.byteLength(answer.body) < 1536, `${Buffer.byteLength(answer.body)} bytes: ${answer.body}`);
      assert.ok(!answer.body.includes("<svg") && !answer.body.includes('"titles"'), answer.body);
    }
    assert.deepEqual(read.proxy.seen(/\/picture\//).filter((one) => one.at >= since), [], "no picture fetched again");
    const fetched = await readPage.evaluate(() => performance.getEntriesByType("resource").map((one) => one.name).filter((name) => name.includes("/picture/")));
    assert.deepEqual(fetched, [], "no picture taken again from the cache");
    await looked(readPage, "read-marked-again", everyScreen);
  });

  await run("a reload comes back to the same pupil, round and typed answer", async () => {
    await readPage.padType(2, "7");
    await readPage.reload();
    await readPage.waitFor(blank(2));
    assert.equal(await readPage.value(blank(2)), "7");
    assert.equal(await markOf(readPage, 1), "○");
    assert.match(await readPage.text(css(".who")), /あべ ゆうと/);
  });

  await run("offline while marking: the page says so, and the round is kept once", async () => {
    const before = read.rounds().length;
    read.proxy.setOffline(true);
    await readPage.tap(button("こたえあわせ"));
    await readPage.waitFor(css("#offline"));
    assert.match(await readPage.text(css("#offline")), /つながりません/);
    const [banner, heading] = [await readPage.where(css("#offline")), await readPage.where(css(".top"))];
    assert.ok(banner.top + banner.height <= heading.top + 1, "the heading and the name stay in sight");
    assert.equal(await readPage.value(blank(2)), "7", "the answer stays on the page");
    await looked(readPage, "offline", ["landscape", "portrait"]);
    assert.equal(read.rounds().length, before, "nothing reached the server");
    await readPage.backOnline(read);
    await until("the marks after the drop", () => readPage.disabled(blank(2)));
    await until("the round kept", () => read.rounds().length === before + 1);
    assert.equal(read.proxy.seen(/api\/mark/).filter((one) => !one.fault).length, 1, "marked once");
  });

  await run("an answer lost on its way back: sent again, the round is kept once", async () => {
    await readPage.tap(button("まちがえたもんだいを もういちど"));
    await until("the wrong one reopened", () => readPage.editable(blank(3)));
    const before = read.rounds().length;
    read.proxy.fault(/api\/mark/, "lost");
    await readPage.padType(3, String(readAnswers[3]));
    await readPage.marked();
    assert.ok(read.proxy.seen(/api\/mark/).length >= 2, "sent again");
    assert.equal(await markOf(readPage, 3), "○");
    await until("the round kept", () => read.rounds().length === before + 1);
    const sitting = await readPage.sitting();
    assert.equal(sitting.questions[2].state, "right");
    assert.equal(sitting.tally, (await readPage.text(css(".tally"))), "counted once");
  });

  await run("the next round starts empty", async () => {
    const round = (await readPage.sitting()).round;
    await readPage.tap(button("つぎのもんだい"));
    await until("a new round", async () => (await readPage.sitting()).round === round + 1);
    await until("empty blanks", async () => (await readPage.value(blank(1))) === "" && (await readPage.editable(blank(1))));
    assert.equal(await scoreOf(readPage), "");
  });

  await run("a server that does not answer is said, the answers stay, and the mark lands when it answers", async () => {
    assert.equal(await readPage.has(css("#slow")), true);
    assert.equal(await readPage.ask(css("#slow"), "shown"), false);
    const release = read.proxy.hold(/\/api\/mark$/);
    try {
      await readPage.padType(1, "5");
      await readPage.tap(button("こたえあわせ"));
      // Said by the page itself after its own wait, with the answer still in its blank.
      await readPage.waitFor(css("#slow"));
      assert.equal(await readPage.text(css("#slow")), "せんせいの コンピューターを まっています…");
      assert.equal(await readPage.value(blank(1)), "5");
      assert.equal(await readPage.ask(css("#offline"), "shown"), false, "not taken for a dropped network");
      await looked(readPage, "slow", ["landscape"]);
    } finally {
      release();
    }
    await until("the marks", async () => (await markOf(readPage, 1)) !== "");
    await until("the wait no more said", async () => !(await readPage.ask(css("#slow"), "shown")));
    assert.equal(await readPage.value(blank(1)), "5");
  });

  await run("the seats are numbered without a class list; columns are set by dragging", async () => {
    await setPage.open(set);
    await setPage.waitFor(button("2番"));
    await looked(setPage, "seats");
    await setPage.tap(button("2番"));
    await setPage.waitFor(slider("温度計 1"));
    await looked(setPage, "set");
    const sitting = await setPage.sitting();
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
      const from = await setPage.onScreen(".figure.slider svg", i, 75, column.foot - 2);
      const to = await setPage.onScreen(".figure.slider svg", i, 75, rowOf(column.values.indexOf(wanted[i])));
      const path = [from, ...[1, 2, 3, 4, 5].map((s) => ({ x: from.x, y: from.y + ((to.y - from.y) * s) / 5 }))];
      await setPage.tab.touchDrag(path);
      assert.equal(await setPage.attr(slider(`温度計 ${i + 1}`), "aria-valuetext"), `${wanted[i]}度`);
      if (i !== 2) continue;
      // The buttons move the tube last touched a line at a time.
      await setPage.tap(button(wanted[i] > targets[i] ? "したへ" : "うえへ"));
      assert.equal(await setPage.attr(slider(`温度計 ${i + 1}`), "aria-valuetext"), `${targets[i]}度`);
    }
    // The fourth by keys: the first press puts the column at the foot, then the server's tables.
    await setPage.focus(slider("温度計 4"));
    let place = null;
    const target = column.values.indexOf(targets[3]);
    for (let presses = 0; place !== target && presses < 200; ++presses) {
      const up = place === null || place < target;
      const far = place !== null && Math.abs(target - place) >= 10;
      await setPage.press(far ? (up ? "PageUp" : "PageDown") : up ? "ArrowUp" : "ArrowDown");
      place = place === null ? column.first : (far ? (up ? column.pageUp : column.pageDown) : up ? column.up : column.down)[place];
    }
    assert.equal(await setPage.attr(slider("温度計 4"), "aria-valuetext"), `${targets[3]}度`);
    assert.match(await setPage.attr(slider("温度計 4"), "aria-describedby"), /aim-3/);
    assert.equal(await setPage.text(css("#aim-3")), sitting.gauges[3].said);
    await looked(setPage, "set-dragged", ["portrait"]);
    await setPage.marked();
    const marks = await setPage.evaluate(() => [...document.querySelectorAll(".gauges .verdict")].map((mark) => mark.textContent));
    assert.deepEqual(marks, ["○", "○", "○", "○", "×", ""]);
    assert.equal(await lineOf(setPage, 6), "ぼうを うごかしましょう");
    assert.equal(await setPage.attr(slider("温度計 1"), "aria-disabled"), "true");
    assert.equal(await scoreOf(setPage), "6もんちゅう 4もん せいかい");
    await looked(setPage, "set-marked", everyScreen);
  });

  await run("a day round by taps: the table, the graph, the questions", async () => {
    await dayPage.open(day);
    await dayPage.tap(button("えのもと さくら"));
    await dayPage.waitFor(blank(6));
    assert.deepEqual(await dayPage.evaluate(() => [...document.querySelectorAll(".hour")].map((hour) => hour.textContent)), [
      "9時", "10時", "11時", "12時", "13時", "14時",
    ]);
    await looked(dayPage, "day");
    // Read wrong on purpose, the right readings come beneath.
    for (let n = 1; n <= 6; ++n) await dayPage.padType(n, "99");
    await dayPage.marked();
    const readings = [];
    for (let n = 1; n <= 6; ++n) readings.push(numberIn(await lineOf(dayPage, n)));
    await dayPage.tap(button("まちがえたもんだいを もういちど"));
    await until("the readings reopened", () => dayPage.editable(blank(1)));
    for (let n = 1; n <= 6; ++n) await dayPage.padType(n, String(readings[n - 1]));

    await dayPage.tap(button("グラフへ"));
    const graph = slider("1日の 気温の グラフ");
    await dayPage.waitFor(graph);
    const places = (await dayPage.sitting()).graph;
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
      const at = await dayPage.onScreen(".graph svg", 0, places.hourX[hour], places.valueY[readings[hour] - places.low]);
      await dayPage.tab.tap(at.x, at.y);
    }
    assert.equal(await dayPage.attr(graph, "aria-valuetext"), `13時：${readings[4]}度`);
    // The last hour by keys: Right to it, Up puts it at the hour before's point.
    await dayPage.focus(graph);
    await dayPage.press("ArrowRight");
    assert.equal(await dayPage.attr(graph, "aria-valuetext"), "14時：てん なし");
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
    await dayPage.press("ArrowUp");
    let value = readings[4];
    while (value !== readings[5]) {
      await dayPage.press(value < readings[5] ? "ArrowUp" : "ArrowDown");
      value += value < readings[5] ? 1 : -1;
    }
    assert.equal(await dayPage.attr(graph, "aria-valuetext"), `14時：${readings[5]}度`);
    assert.equal(await dayPage.count(css(".graph .pupil-points circle")), 6);
    assert.equal(await dayPage.count(css(".graph .pupil-points line")), 5);

    const hottest = readings.indexOf(Math.max(...readings));
    await dayPage.tap(radio(`${9 + hottest}時`));
    const change = css(".ask input.blank");
    await dayPage.tap(change);
    for (const digit of String(Math.abs(readings[5] - readings[0]))) await dayPage.tap(key(digit));
    assert.equal(await dayPage.value(change), String(Math.abs(readings[5] - readings[0])));
    await dayPage.tap(radio("晴れ"));
    assert.equal(await dayPage.attr(radio("晴れ"), "aria-checked"), "true");
    await looked(dayPage, "day-graph", everyScreen);
    await dayPage.marked();
    const sitting = await dayPage.sitting();
    const states = sitting.questions.map((question) => question.state);
    assert.deepEqual(states.slice(0, 12), Array(12).fill("right"), "the readings and the points");
    assert.equal(states[13], "right", "the change");
    assert.equal(states[14], "right", "the weather: sunny");
    assert.equal(await dayPage.count(css(".graph .pupil-points circle")), 0, "marked points are the server's to draw");
    if (states.every((state) => state === "right")) assert.equal(await dayPage.focusedName(), "つぎのもんだい", "the focus after all right");
    assert.equal((await dayPage.text(css("#graph-said"))).split("せいかい").length - 1, 6);
    assert.equal(await scoreOf(dayPage), states.every((state) => state === "right") ? "ぜんぶ せいかい！" : "15もんちゅう 14もん せいかい");
    await looked(dayPage, "day-graph-marked", everyScreen);
    await dayPage.tap(button("おんどけいへ"));
    await dayPage.waitFor({ role: "img", name: "温度計 1" });
    // Every reading right: no blank here to type into, and the pad says so.
    const keys = await dayPage.evaluate(() => [...document.querySelectorAll(".pad button")].map((one) => one.disabled));
    assert.deepEqual(keys, Array(12).fill(true));
    await looked(dayPage, "day-marked");
  });

  await run("the rounds are in the class folders and in the results' CSV", async () => {
    for (const [server, pupil, rounds, questions] of [
      [read, "あべ ゆうと", 5, 6],
      [set, "2番", 1, 6],
      [day, "えのもと さくら", 2, 15],
    ]) {
      await until(`${pupil}'s rounds kept`, () => server.rounds().length >= rounds);
      assert.equal(server.rounds().length, rounds, pupil);
      const csv = execFileSync(harness.program, ["--results-csv", "-", "--class-folder", server.folder], {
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

  await run("a name held by a page in use is refused to another device, which stays on the list", async () => {
    const other = await harness.pupil(screens.portrait);
    try {
      await other.open(read);
      await other.tap(button("あべ ゆうと"));
      await until("the name refused", async () => (await other.text(css(".why"))) === "この なまえは つかわれています。せんせいに いってね。");
      assert.equal(await other.disabled(button("あべ ゆうと")), false);
      // The page that holds it goes on as it was.
      await readPage.reload();
      await readPage.waitFor(blank(1));
      assert.match(await readPage.text(css(".who")), /あべ ゆうと/);
    } finally {
      await other.close();
    }
  });

  await run("choosing the name again asks first", async () => {
    await readPage.tap(button("なまえを えらびなおす"));
    await readPage.tap(button("やめる"));
    assert.equal(await readPage.count(blank(1)), 1);
    await readPage.tap(button("なまえを えらびなおす"));
    await readPage.tap(button("えらびなおす"));
    await readPage.tap(button("うえだ そら"));
    await until("the other pupil", async () => /うえだ そら/.test(await readPage.text(css(".who"))));
  });

  await run("the class ends: the page says so, and the server exits 0", async () => {
    const ended = await read.stop();
    assert.deepEqual(ended, { code: 0, signal: null }, read.stderr);
    await readPage.waitFor(css(".over"));
    assert.match(await readPage.text(css(".over")), /きょうの れんしゅうは おわりです。/);
    await looked(readPage, "over", ["landscape", "portrait"]);
  });
}
