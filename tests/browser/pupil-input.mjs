// What the page must take and must leave: a mouse over a picture without a press, a tap
// beside a tube, a server that says "later" or "no", a change still to send when the page is
// reloaded or closed. Each check a pupil of its own.
import assert from "node:assert/strict";

import { answersShown, screens, tablets } from "./looks.mjs";
import { blank, button, css, slider, until } from "./pupil.mjs";

const tube = (n) => slider(`温度計 ${n}`);
const graph = slider("1日の 気温の グラフ");
const set = async (pupil, i) => (await pupil.kept()).answers[i]?.set;

export default async function (harness) {
  const read = await harness.server("read", { names: ["あべ ゆうと", "いとう はな", "うえだ そら", "えんどう まこと"] });
  const columns = await harness.server("set", { options: ["--exercise", "set"] });
  const day = await harness.server("day", { names: ["えのもと さくら"], options: ["--exercise", "day"] });
  const seated = new Map();
  const run = (name, server, screen, body) =>
    harness.check(name, async () => {
      const pupil = await harness.pupil(screen);
      try {
        await pupil.open(server);
        // A pupil of their own each time.
        const seat = (seated.get(server) ?? 0) + 1;
        seated.set(server, seat);
        await pupil.tap(server === columns ? button(`${seat}番`) : { css: ".list button", index: seat - 1 });
        await pupil.waitFor(css(".sitting"));
        await body(pupil);
      } catch (error) {
        await harness.shoot([pupil]);
        throw error;
      } finally {
        await pupil.close();
      }
    });

  await run("a mouse over a tube without a press changes nothing; pressed and dragged it sets it", columns, screens.landscape, async (pupil) => {
    const column = (await pupil.sitting()).column;
    const along = async (from, to) => {
      const [a, b] = [await pupil.onScreen(".figure.slider svg", 0, 75, from), await pupil.onScreen(".figure.slider svg", 0, 75, to)];
      return [0, 1, 2, 3, 4, 5].map((s) => ({ x: a.x, y: a.y + ((b.y - a.y) * s) / 5 }));
    };
    const top = column.rows.at(-1);
    await pupil.tab.mouse(await along(column.foot - 2, (top[0] + top[1]) / 2), { press: false });
    assert.equal(await set(pupil, 0), undefined, "set by a mouse passing");
    assert.equal(await pupil.evaluate(() => document.querySelector(".figure.slider svg > rect").getAttribute("visibility")), "hidden");
    const row = column.rows[Math.floor(column.rows.length / 2)];
    await pupil.tab.mouse(await along(column.foot - 2, (row[0] + row[1]) / 2), { press: true });
    assert.equal(await set(pupil, 0), column.values[row[2]], "set by a mouse's drag");
    assert.equal(await pupil.attr(tube(1), "aria-valuetext"), `${column.values[row[2]]}度`);
    // Let go, the mouse moving on moves nothing.
    await pupil.tab.mouse(await along((row[0] + row[1]) / 2, column.foot - 2), { press: false });
    assert.equal(await set(pupil, 0), column.values[row[2]], "moved by a mouse let go");
  });

  await run("a tube's keys: up and right raise it, down and left lower it, a page at a time with Page Up and Down", columns, screens.landscape, async (pupil) => {
    const column = (await pupil.sitting()).column;
    await pupil.focus(tube(1));
    await pupil.press("ArrowUp");
    let place = column.first;
    assert.equal(await set(pupil, 0), column.values[place], "the first press");
    for (const [press, table] of [["PageUp", "pageUp"], ["ArrowUp", "up"], ["ArrowRight", "up"], ["ArrowDown", "down"], ["PageUp", "pageUp"], ["ArrowLeft", "down"], ["PageDown", "pageDown"]]) {
      await pupil.press(press);
      place = column[table][place];
      assert.equal(await set(pupil, 0), column.values[place], press);
    }
  });

  await run("a tap beside an empty tube, in its cell but off its picture, sets nothing", columns, screens.landscape, async (pupil) => {
    // The screens on which the tube's picture leaves its cell an empty band above it.
    let tried = 0;
    for (const size of ["landscape", "wide", "laptop", "large"]) {
      await pupil.setScreen(screens[size]);
      const band = await pupil.evaluate(() => {
        const holder = document.querySelectorAll(".figure.slider")[1];
        const svg = holder.querySelector("svg");
        const drawn = new DOMPoint(0, 0).matrixTransform(svg.getScreenCTM());
        const box = holder.getBoundingClientRect();
        return { x: box.x + box.width / 2, top: box.top, height: drawn.y - box.top };
      });
      if (band.height < 12) continue;
      ++tried;
      await pupil.tab.tap(band.x, band.top + band.height / 2);
      assert.equal(await set(pupil, 1), undefined, `set by a tap above the tube at ${size}`);
    }
    assert.ok(tried > 0, "no screen leaves a band above the tube");
  });

  await run("a mouse over the graph without a press draws nothing; pressed and dragged it draws", day, screens.landscape, async (pupil) => {
    await pupil.tap(button("グラフへ"));
    await pupil.waitFor(graph);
    const places = (await pupil.sitting()).graph;
    const at = (hour, value) => pupil.onScreen(".graph svg", 0, places.hourX[hour], places.valueY[value - places.low]);
    const points = [];
    for (let hour = 0; hour < 6; ++hour) points.push(await at(hour, places.low + 2 * hour));
    await pupil.tab.mouse(points, { press: false });
    assert.equal(await pupil.count(css(".graph .pupil-points circle")), 0, "drawn by a mouse passing");
    await pupil.tab.mouse([await at(1, places.low), await at(1, places.low + 3)], { press: true });
    assert.equal(await pupil.attr(graph, "aria-valuetext"), `10時：${places.low + 3}度`);
    assert.equal(await pupil.count(css(".graph .pupil-points circle")), 1);
  });

  await run("answers as children write them stand whole in their blanks, at 14 px or more", read, screens.landscape, async (pupil) => {
    const written = ["れい下１５", "マイナス１５", "２５度", "-15", "れい下１５度", "マイナス１５度"];
    for (const [i, text] of written.entries()) {
      await pupil.tap(blank(i + 1));
      await pupil.insertText(text);
    }
    for (const size of tablets) {
      await pupil.setScreen(screens[size]);
      assert.deepEqual(await answersShown(pupil), { cut: [], small: [] }, size);
      // Under 14 px only where the cell is too narrow to hold it at 14 px beside its mark and unit.
      const small = await pupil.evaluate(() => {
        const measure = document.createElement("canvas").getContext("2d");
        return [...document.querySelectorAll("input.blank")]
          .filter((input) => {
            const style = getComputedStyle(input);
            measure.font = `${style.fontWeight} 14px ${style.fontFamily}`;
            const line = input.closest(".answer");
            const beside = [...line.children, ...input.parentElement.children].filter((one) => one !== input && one !== input.parentElement);
            const room = line.parentElement.clientWidth - beside.reduce((sum, one) => sum + one.getBoundingClientRect().width, 0) - 12;
            return parseFloat(style.fontSize) < 14 && measure.measureText(input.value).width + 6 <= room;
          })
          .map((input) => `${input.value} ${getComputedStyle(input).fontSize}`);
      });
      assert.deepEqual(small, [], `${size}: written under 14 px where 14 px fits`);
    }
  });

  await run("a busy server is asked again, after its Retry-After; a refusal is not asked again", read, screens.landscape, async (pupil) => {
    const marks = (from) => read.proxy.seen(/api\/mark$/).slice(from);
    for (const { answer, retried } of [
      { answer: { status: 429, headers: { "Retry-After": "1" } }, retried: true },
      { answer: { status: 503 }, retried: true },
      { answer: { status: 500 }, retried: true },
      { answer: "reset", retried: true },
      { answer: { status: 400 }, retried: false },
      { answer: { status: 409 }, retried: false },
      { answer: { status: 413 }, retried: false },
    ]) {
      const what = JSON.stringify(answer);
      const rounds = read.rounds().length;
      const from = read.proxy.seen(/api\/mark$/).length;
      await pupil.padType(1, "5");
      read.proxy.fault(/api\/mark$/, answer);
      if (retried) {
        await pupil.marked();
        const sent = marks(from);
        assert.equal(sent.length, 2, `${what}: asked again once`);
        if (answer.headers) assert.ok(sent[1].at - sent[0].at >= 950, `${what}: asked again ${sent[1].at - sent[0].at} ms after`);
      } else {
        await pupil.tap(button("こたえあわせ"));
        await until(`${what}: the page given back`, async () => !(await pupil.kept()).change && (await pupil.editable(blank(1))));
        assert.equal(marks(from).length, 1, `${what}: asked again`);
        assert.equal(read.rounds().length, rounds, `${what}: kept`);
        assert.equal(await pupil.value(blank(1)), "5", `${what}: the answer stays`);
        await pupil.marked();
      }
      await until(`${what}: the round kept once`, () => read.rounds().length === rounds + 1);
      const round = (await pupil.sitting()).round;
      await pupil.tap(button("つぎのもんだい"));
      await until("a new round", async () => (await pupil.sitting()).round === round + 1 && (await pupil.editable(blank(1))) && !(await pupil.value(blank(1))));
    }
  });

  await run("in a window that keeps nothing, a refused change leaves the answers on the page", read, screens.landscape, async (pupil) => {
    await pupil.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("kept nothing", "QuotaExceededError");
      };
    });
    await pupil.padType(1, "5");
    const from = read.proxy.seen(/api\/sitting$/).length;
    read.proxy.fault(/api\/mark$/, { status: 409 });
    await pupil.tap(button("こたえあわせ"));
    await until("the sitting asked again", async () => read.proxy.seen(/api\/sitting$/).length > from && (await pupil.editable(blank(1))));
    assert.equal(await pupil.value(blank(1)), "5");
  });

  await run("a change still to send survives a reload and a closed page, and is kept once", read, screens.portrait, async (pupil) => {
    const rounds = read.rounds().length;
    await pupil.padType(1, "5");
    await pupil.padType(2, "6");
    // Taken by the server, its answer lost; every try after that cut.
    read.proxy.fault(/api\/mark$/, "lost");
    read.proxy.fault(/api\/mark$/, "reset", 100000);
    await pupil.tap(button("こたえあわせ"));
    await until("the round kept by the server", () => read.rounds().length === rounds + 1);
    const tries = () => read.proxy.seen(/api\/mark$/).length;
    for (const how of ["reload", "reopen"]) {
      const before = tries();
      await pupil[how]();
      await pupil.waitFor(css(".sitting"));
      assert.ok((await pupil.kept()).change, `${how}: the change forgotten`);
      await until(`${how}: sent again`, () => tries() > before);
      assert.ok((await pupil.kept()).change, `${how}: the change forgotten`);
    }
    read.proxy.clearFaults();
    await until("the marks", async () => !(await pupil.kept()).change && (await pupil.disabled(blank(1))), 10000);
    assert.equal(await pupil.value(blank(2)), "6");
    assert.match(await pupil.text(css(".tally")), /^これまで 1かい/);
    assert.equal(read.rounds().length, rounds + 1, "kept once");
  });
}
