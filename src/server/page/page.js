"use strict";
// The pupils' page. It shows the sitting that the teacher's program sends and sends back
// what the pupil did: reading, marking and counting are the program's, and a column or a
// point moves only among the places that the sitting gives.

const base = location.pathname.replace(/[^/]*$/, "");
const keptKey = "vennicort02 " + base;
const svgNs = "http://www.w3.org/2000/svg";
// A reading as long as a child writes it, and within what the program takes (64 bytes).
const blankLength = 16;
const main = document.getElementById("page");

const words = {
  chooseName: "じぶんの なまえを えらんでね",
  chooseSeat: "じぶんの ばんごうを えらんでね",
  taken: "ほかの きかいで この なまえが えらばれました。もういちど えらんでね。",
  inUse: "この なまえは つかわれています。せんせいに いってね。",
  again: "なまえを えらびなおす",
  pupil: "なまえ：",
  mark: "こたえあわせ",
  retry: "まちがえたもんだいを もういちど",
  next: "つぎのもんだい",
  toGraph: "グラフへ",
  toGauges: "おんどけいへ",
  pad: "すうじの ボタン",
  nudge: "ぼうを うごかす ボタン",
  up: "うえへ",
  down: "したへ",
  minus: "マイナス",
  erase: "けす",
  graph: "1日の 気温の グラフ",
  noPoint: "てん なし",
  over: "きょうの れんしゅうは おわりです。",
  thanks: "おつかれさまでした。",
  waiting: "せんせいの パソコンに つないでいます…",
};

// What the page holds for its class: the pupil's pass, and the round's answers and the
// change still to send, so that a reload or a sleep-and-wake goes on where it stood.
let kept = loadKept();
let sitting = null;
let sittingText = "";
let answers = [];
let page = 0;
let active = -1;
// The set exercise's tube that the up and down buttons move, and how each open one moves.
let activeGauge = -1;
let columnMoves = new Map();
let chosenHour = 0;
let ended = false;
let focusAfter = null;
// The program's pictures by their addresses, each fetched and read once: an address names
// its content, so a picture never changes at its address.
const pictures = new Map();

function loadKept() {
  try {
    const value = JSON.parse(localStorage.getItem(keptKey));
    return value && typeof value === "object" ? value : {};
  } catch {
    return {};
  }
}

function keep() {
  try {
    localStorage.setItem(keptKey, JSON.stringify(kept));
  } catch {
    // A private window may keep nothing: the page still works until it is closed.
  }
}

function keepAnswers() {
  kept.answers = answers;
  keep();
}

// ---- Talking to the teacher's computer ----

class Unreached extends Error {}
class Refused extends Error {
  constructor(status, why, retryAfter) {
    super(why);
    this.status = status;
    this.retryAfter = retryAfter;
  }
}

const wakers = new Set();
function pause(ms) {
  return new Promise((resolve) => {
    const done = () => {
      clearTimeout(timer);
      wakers.delete(done);
      resolve();
    };
    const timer = setTimeout(done, ms);
    wakers.add(done);
  });
}
function wakeAll() {
  for (const wake of [...wakers]) wake();
}

// A request that has had no answer for a while is said, until every such one has its answer.
const slowAfterMs = 3000;
let slowOnes = 0;
function watchSlow() {
  let said = false;
  const timer = setTimeout(() => {
    said = true;
    ++slowOnes;
    document.getElementById("slow").hidden = ended;
  }, slowAfterMs);
  return () => {
    clearTimeout(timer);
    if (said && --slowOnes === 0) document.getElementById("slow").hidden = true;
  };
}

function reached(yes) {
  const banner = document.getElementById("offline");
  const hidden = yes || ended;
  if (banner.hidden === hidden) return;
  banner.hidden = hidden;
  if (yes) wakeAll();
}

// One request of the page, bounded in time and said when slow (unless `watched` is false);
// Unreached when no answer came.
async function fetched(url, options, { waitMs = 15000, watched = true } = {}) {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), waitMs);
  const answered = watched ? watchSlow() : () => {};
  try {
    const response = await fetch(url, { ...options, signal: controller.signal });
    return { response, text: await response.text() };
  } catch {
    reached(false);
    throw new Unreached();
  } finally {
    clearTimeout(timer);
    answered();
  }
}

async function ask(method, path, body, { pupil = false, waitMs = 15000 } = {}) {
  const headers = {};
  if (pupil && kept.pass) headers["X-Pupil"] = kept.pass;
  if (body !== undefined) headers["Content-Type"] = "application/json";
  const { response, text } = await fetched(
    base + "api/" + path,
    { method, headers, body: body === undefined ? undefined : JSON.stringify(body), cache: "no-store" },
    // The wait for the class's end is held by the server on purpose.
    { waitMs, watched: path !== "wait" },
  );
  // The class not found is the teacher's program started again or not back yet: only the
  // program's own word ends the class.
  if (response.status === 404) {
    reached(false);
    throw new Unreached();
  }
  reached(true);
  let json = null;
  try {
    json = JSON.parse(text);
  } catch {
    json = null;
  }
  if (!response.ok) {
    throw new Refused(response.status, json && json.error, Number(response.headers.get("Retry-After")) || 0);
  }
  return json;
}

// The pictures of a sitting that the page has not yet, each fetched once; a picture that the
// server no longer keeps is drawn again when the sitting is asked again.
async function fetchPictures(shown) {
  const addresses = shown.gauges.map((gauge) => gauge.picture);
  if (shown.graph) addresses.push(shown.graph.picture);
  // One after another: the server holds few requests of one device at once.
  for (const address of new Set(addresses)) {
    if (pictures.has(address)) continue;
    // With the pass, so that the server bounds each device's pictures as the rest of its asking.
    const headers = kept.pass ? { "X-Pupil": kept.pass } : {};
    const { response, text } = await fetched(base + address, { headers });
    // One that the server keeps no more is drawn again when the sitting is asked again.
    if (!response.ok)
      throw new Refused(response.status === 404 ? 503 : response.status, "picture", Number(response.headers.get("Retry-After")) || 0);
    pictures.set(address, readPicture(text));
  }
}

// A mark's or a try's answer carries what it changed; the rest stands as the page has it.
// None when the page has not the round that it changed.
function wholeOf(shown) {
  if (shown.titles) return shown;
  if (!sitting || sitting.round !== shown.round) return null;
  return {
    ...sitting,
    ...shown,
    gauges: sitting.gauges.map((gauge, i) => ({ ...gauge, ...shown.gauges[i] })),
    graph: sitting.graph && { ...sitting.graph, ...shown.graph },
    questions: sitting.questions.map((question, i) => ({ ...question, ...shown.questions[i] })),
  };
}

// How long to wait before asking again: the server's word when it is busy, else a little
// longer each time, up to a few seconds.
function delayAfter(error, tries) {
  if (error instanceof Refused && error.retryAfter) return error.retryAfter * 1000;
  return Math.min(4000, 500 * 2 ** Math.min(tries, 3));
}

function mayRetry(error) {
  return error instanceof Unreached || [408, 429, 500, 502, 503, 504].includes(error.status);
}

// The class stays open while the teacher's program serves it: a held request tells when it
// is over.
async function waitForTheEnd() {
  let tries = 0;
  while (!ended) {
    try {
      const standing = await ask("GET", "wait", undefined, { pupil: true, waitMs: 30000 });
      tries = 0;
      if (standing && standing.open === false) return finish();
    } catch (error) {
      await pause(delayAfter(error, tries++));
    }
  }
}

function finish() {
  if (ended) return;
  ended = true;
  try {
    localStorage.removeItem(keptKey);
  } catch {
    // Nothing kept to forget.
  }
  reached(true);
  document.getElementById("slow").hidden = true;
  wakeAll();
  main.replaceChildren(
    el("div", { class: "over" }, el("h1", { class: "over-said", text: words.over }), el("p", { text: words.thanks })),
  );
}

// ---- The class list ----

async function showList(why = "") {
  let tries = 0;
  while (!ended) {
    try {
      const list = await ask("GET", "class");
      return renderList(list, why);
    } catch (error) {
      if (!main.querySelector(".list")) main.replaceChildren(el("p", { class: "starting", text: words.waiting }));
      await pause(delayAfter(error, tries++));
    }
  }
}

function renderList(list, why) {
  const named = list.named !== false;
  const buttons = list.pupils.map((pupil) =>
    el(
      "button",
      {
        type: "button",
        class: named ? "pupil-name" : "seat",
        "aria-label": named ? undefined : pupil.name,
        onclick: () => join(pupil.seat),
      },
      named ? pupil.name : String(pupil.seat),
    ),
  );
  main.replaceChildren(
    el(
      "div",
      { class: "list" },
      el("h1", { text: named ? words.chooseName : words.chooseSeat }),
      why ? el("p", { class: "why", role: "status", text: why }) : null,
      el("div", { class: named ? "names" : "seats" }, ...buttons),
    ),
  );
}

// The seat this device held before it chose again, which it leaves by joining another.
let leaving = "";

async function join(seat) {
  if (ended) return;
  for (const button of main.querySelectorAll(".list button")) button.disabled = true;
  try {
    const joined = await ask("POST", "join", leaving ? { seat, pass: leaving } : { seat });
    leaving = "";
    kept = { pass: joined.pass };
    keep();
    sitting = null;
    sittingText = "";
    await showSitting();
  } catch (error) {
    if (error instanceof Refused && error.status === 409) return showList(words.inUse);
    for (const button of main.querySelectorAll(".list button")) button.disabled = false;
  }
}

function chooseAgain() {
  leaving = kept.pass || "";
  kept = {};
  keep();
  sitting = null;
  sittingText = "";
  showList();
}

// ---- The sitting ----

let fetching = false;
async function showSitting() {
  if (fetching || ended) return;
  fetching = true;
  let tries = 0;
  try {
    while (!ended && kept.pass) {
      const pass = kept.pass;
      try {
        const shown = await ask("GET", "sitting", undefined, { pupil: true });
        await fetchPictures(shown);
        // The pupil may have chosen another name meanwhile.
        if (kept.pass === pass) takeSitting(shown, false);
        break;
      } catch (error) {
        if (error instanceof Refused && error.status === 401) return forgotten();
        if (!mayRetry(error)) break;
        if (!sitting) main.replaceChildren(el("p", { class: "starting", text: words.waiting }));
        await pause(delayAfter(error, tries++));
      }
    }
  } finally {
    fetching = false;
  }
  if (kept.change) sendChange();
}

function forgotten() {
  kept = {};
  keep();
  sitting = null;
  sittingText = "";
  showList(words.taken);
}

// A sitting from the server. After a change it is the truth; shown again at the same step,
// the answers on the page, not yet sent, stay.
function takeSitting(shown, changed) {
  const text = JSON.stringify(shown);
  if (!changed && text === sittingText) return;
  // Steps only go on: an older answer that arrives late is not shown over a newer one.
  if (sitting && shown.step < sitting.step) return;
  const sameStanding = (round, step) => round === shown.round && step === shown.step;
  const onPage = sitting && sameStanding(sitting.round, sitting.step);
  const inKept = sameStanding(kept.round, kept.step) && Array.isArray(kept.answers);
  const newRound = !sitting || sitting.round !== shown.round;
  // A reload comes back to the page it left, in the same round.
  const pageKept = !sitting && inKept && kept.page === 1 && shown.exercise === "day" ? 1 : 0;
  answers = shown.questions.map((question, i) => {
    if (question.state === "open" && !changed) {
      if (onPage && answers[i]) return answers[i];
      if (inKept && kept.answers[i] && typeof kept.answers[i] === "object") return kept.answers[i];
    }
    return question.response || {};
  });
  sitting = shown;
  sittingText = text;
  kept.round = shown.round;
  kept.step = shown.step;
  if (newRound) {
    page = pageKept;
    kept.page = page;
    active = -1;
    activeGauge = -1;
    if (!focusAfter) focusAfter = firstOpen();
  }
  keepAnswers();
  chosenHour = firstOpenHour(chosenHour);
  render();
}

// mark, retry or next: sent until the server takes it; sent again, the server takes it once.
function change(action) {
  if (!sitting || kept.change || ended) return;
  const body = { step: sitting.step };
  if (action === "mark") body.responses = answers.map(sent);
  kept.change = { action, body };
  keep();
  render();
  sendChange();
}

function sent(response) {
  if (response && typeof response.text === "string" && response.text !== "")
    return { text: Array.from(response.text).slice(0, blankLength).join("") };
  if (response && Number.isInteger(response.set)) return { set: response.set };
  return {};
}

let sending = false;
async function sendChange() {
  if (sending) return;
  sending = true;
  let tries = 0;
  try {
    while (kept.change && !ended) {
      const asked = kept.change;
      const { action, body } = asked;
      try {
        const answered = await ask("POST", action, body, { pupil: true });
        const shown = wholeOf(answered);
        if (shown) await fetchPictures(shown);
        // The pupil may have chosen another name meanwhile.
        if (kept.change !== asked) continue;
        kept.change = null;
        // Taken where the page stood no more (another tab of the pupil's went on): shown as it stands.
        if (!shown) {
          keep();
          sittingText = "";
          await showSitting();
          continue;
        }
        focusAfter = focusAfterChange(action, shown);
        takeSitting(shown, true);
        if (action === "mark") tell(shown.score);
      } catch (error) {
        if (error instanceof Refused && error.status === 401) return forgotten();
        if (mayRetry(error)) {
          await pause(delayAfter(error, tries++));
          continue;
        }
        // Refused for good (the sitting moved on elsewhere): shown as it stands.
        kept.change = null;
        keep();
        sittingText = "";
        await showSitting();
      }
    }
  } finally {
    sending = false;
  }
}

// After marking, as the practice window has it: the first question still open (or the
// button to its page), else another try, else the next round.
function focusAfterChange(action, shown) {
  const open = shown.questions.findIndex((question) => question.state === "open");
  if (action !== "mark") return open >= 0 ? focusKeyOf(shown, open) : null;
  if (shown.allRight) return "act-next";
  if (open >= 0) return shownNow(open) ? focusKeyOf(shown, open) : "act-turn";
  return shown.canRetry ? "act-retry" : "act-next";
}

function tell(text) {
  const told = document.getElementById("told");
  told.textContent = "";
  setTimeout(() => {
    told.textContent = text;
  }, 50);
}

// ---- Building the page ----

function el(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  setProps(node, props);
  node.append(...children.filter((child) => child !== null && child !== undefined));
  return node;
}

function svgEl(tag, props = {}) {
  const node = document.createElementNS(svgNs, tag);
  setProps(node, props);
  return node;
}

function setProps(node, props) {
  for (const [key, value] of Object.entries(props)) {
    if (value === undefined || value === null || value === false) continue;
    if (key === "class") node.setAttribute("class", value);
    else if (key === "text") node.textContent = value;
    else if (key.startsWith("on")) node.addEventListener(key.slice(2), value);
    else node.setAttribute(key, value === true ? "" : String(value));
  }
}

// The program's own picture at its address, inline so that the page may draw on it; sized
// by the page.
function picture(address) {
  const read = pictures.get(address);
  return read ? read.cloneNode(true) : svgEl("svg", { viewBox: "0 0 1 1" });
}

function readPicture(svgText) {
  const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml");
  const root = parsed.documentElement;
  if (!root || root.localName !== "svg") return svgEl("svg", { viewBox: "0 0 1 1" });
  const svg = document.importNode(root, true);
  svg.removeAttribute("width");
  svg.removeAttribute("height");
  svg.setAttribute("aria-hidden", "true");
  svg.setAttribute("focusable", "false");
  svg.setAttribute("preserveAspectRatio", "xMidYMax meet");
  return svg;
}

// Where a pointer stands in the picture's own pixels, clamped into it.
function pointIn(svg, event, width, height) {
  const matrix = svg.getScreenCTM();
  if (!matrix) return null;
  const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
  const clamp = (value, size) => Math.min(size - 1, Math.max(0, Math.floor(value)));
  return { x: clamp(at.x, width), y: clamp(at.y, height) };
}

// Whether a pointer stands on the picture itself, not on the rest of the box it sits in.
function onPicture(svg, event) {
  const matrix = svg.getScreenCTM();
  const { width, height } = svg.viewBox.baseVal;
  if (!matrix || !width || !height) return false;
  const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
  return at.x >= 0 && at.x < width && at.y >= 0 && at.y < height;
}

// A press on a picture and the drag that follows it, by finger, pen or mouse, each point
// handed to `follow`; nothing while the picture is `locked`. A press beside the picture
// starts nothing: only a drag that began on it goes beyond its edges.
function followPointer(holder, locked, follow) {
  holder.addEventListener("pointerdown", (event) => {
    if (locked() || event.button > 0 || !onPicture(holder.querySelector("svg"), event)) return;
    event.preventDefault();
    holder.setPointerCapture?.(event.pointerId);
    holder.focus({ preventScroll: true });
    follow(event);
  });
  holder.addEventListener("pointermove", (event) => {
    if (holder.hasPointerCapture?.(event.pointerId)) follow(event);
  });
}

function bandAt(bands, at) {
  const band = bands.find(([from, to]) => at >= from && at < to);
  return band ? band[2] : null;
}

const questions = () => sitting.questions;
const isOpen = (i) => questions()[i].state === "open";
const locked = () => Boolean(kept.change);
const isReading = (question) => question.view === "blank" && question.at !== undefined;
const pointOf = (hour) => questions().findIndex((question) => question.view === "point" && question.at === hour);

function focusKeyOf(shown, i) {
  return shown.questions[i].view === "point" ? "graph" : "q" + i;
}

// Whether question i shows on the page now: the readings' table stands on both of a day's pages.
function shownNow(i) {
  const question = questions()[i];
  return question.page === page || (sitting.exercise === "day" && isReading(question));
}

function firstOpen() {
  for (let i = 0; i < questions().length; ++i) if (isOpen(i)) return focusKeyOf(sitting, i);
  return null;
}

function firstOpenHour(from) {
  const hours = sitting.graph ? sitting.graph.hours.length : 0;
  for (let step = 0; step < hours; ++step) {
    const hour = (from + step) % hours;
    const i = pointOf(hour);
    if (i >= 0 && isOpen(i)) return hour;
  }
  return 0;
}

function render() {
  const focusKey = focusAfter || document.activeElement?.dataset?.focus || null;
  focusAfter = null;
  const day = sitting.exercise === "day";
  const view = el("div", {
    class: ["sitting", sitting.exercise, day ? "page" + page : "", locked() ? "sending" : ""].join(" "),
  });
  columnMoves = new Map();
  view.append(heading(), workArea());
  const blanksShown = questions().filter((question, i) => question.view === "blank" && shownNow(i));
  // With no blank open to type into, the pad keeps its place and its keys are off: pressed,
  // they would type nowhere.
  if (blanksShown.length) view.append(pad(blanksShown.some((question) => question.state === "open")));
  else if (columnMoves.size) view.append(nudgePad());
  view.append(actions(), result());
  main.replaceChildren(view);
  fitAnswers();
  markActive();
  if (focusKey) focusOn(focusKey);
}

function focusOn(key) {
  const target = main.querySelector(`[data-focus="${key}"]`);
  if (target && !target.disabled) target.focus({ preventScroll: true });
}

function heading() {
  const title = sitting.titles[page] || sitting.titles[0];
  return el(
    "header",
    { class: "top" },
    el("h1", { text: title }),
    el("p", { class: "who", text: words.pupil + sitting.pupil }),
    el("button", { type: "button", class: "again", text: words.again, onclick: askAgain }),
    sitting.notice ? el("p", { class: "notice", role: "status", text: sitting.notice }) : null,
  );
}

function askAgain() {
  const dialog = document.getElementById("again");
  if (typeof dialog.showModal === "function") {
    dialog.showModal();
    document.getElementById("again-no").focus();
  } else if (window.confirm(document.getElementById("again-asked").textContent)) {
    chooseAgain();
  }
}

function workArea() {
  if (sitting.exercise === "day" && page === 1) {
    return el("div", { class: "work graph-page" }, graphView(), dayQuestions(), readingsRow(false));
  }
  return el("div", { class: "work" }, readingsRow(true));
}

// The six thermometers, or on the graph's page the table of readings, each with its blank or
// its target and the line beneath.
function readingsRow(withGauges) {
  const row = el("div", { class: withGauges ? "gauges" : "gauges table" });
  sitting.gauges.forEach((gauge, at) => {
    const i = questions().findIndex((question) => question.at === at && question.view !== "point");
    const question = questions()[i];
    const cell = el("div", { class: "cell" });
    if (gauge.hour) cell.append(el("p", { class: "hour", text: gauge.hour }));
    if (withGauges) cell.append(question.view === "column" ? columnFigure(gauge, question, i) : readFigure(gauge, at));
    if (question.view === "column") {
      cell.append(
        el(
          "div",
          { class: "answer" },
          markOf(question),
          el("span", { class: "target", text: gauge.target || "" }),
        ),
      );
    } else {
      cell.append(el("div", { class: "answer" }, markOf(question), blank(question, i)));
    }
    cell.append(lineOf(question, i));
    row.append(cell);
  });
  return row;
}

// A thermometer to read tells nothing of its value.
function readFigure(gauge, at) {
  return el("div", { class: "figure", role: "img", "aria-label": "温度計 " + (at + 1) }, picture(gauge.picture));
}

function markOf(question) {
  const kind = question.mark === "○" ? "right" : question.mark === "×" ? "wrong" : "";
  return el("span", { class: "verdict " + kind, "aria-hidden": "true", text: question.mark });
}

function lineOf(question, i) {
  return el(
    "div",
    { class: "line" },
    el("span", { "aria-hidden": "true", text: question.line }),
    el("span", { class: "unseen", id: "said-" + i, text: question.said }),
  );
}

function blank(question, i) {
  const input = el("input", {
    type: "text",
    class: "blank",
    inputmode: "none",
    autocomplete: "off",
    autocapitalize: "off",
    spellcheck: "false",
    enterkeyhint: "next",
    maxlength: blankLength,
    "aria-label": question.name,
    "aria-describedby": "said-" + i,
    "data-focus": "q" + i,
    "data-question": i,
  });
  input.value = answers[i]?.text || "";
  input.disabled = question.state !== "open";
  input.readOnly = locked();
  input.addEventListener("input", () => {
    answers[i] = input.value ? { text: input.value } : {};
    keepAnswers();
    fitWhole(input);
  });
  input.addEventListener("focus", () => {
    active = i;
    markActive();
  });
  input.addEventListener("keydown", (event) => {
    // The Enter that takes a word from the input method (Safari tells it by its key code
    // alone) is not the pupil's.
    if (event.key !== "Enter" || event.isComposing || event.keyCode === 229) return;
    event.preventDefault();
    goOnFrom(i);
  });
  return el("span", { class: "written" }, input, el("span", { class: "unit", text: question.unit || "" }));
}

// An answer longer than its blank is written smaller, so that the pupil sees it whole: down
// to the least size a child reads, then in a blank widened into its line's spare room, and
// smaller still only where that is not enough. The text is measured, not the blank's scroll
// width, which one engine gives without its padding and another with.
const measure = document.createElement("canvas").getContext("2d");
const leastSize = 14;
function fitWhole(input) {
  input.style.fontSize = "";
  input.style.width = "";
  input.style.paddingInline = "";
  if (!input.value) return;
  let style = getComputedStyle(input);
  const size = parseFloat(style.fontSize);
  measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  // A pixel spare for rounding and one for the caret.
  const text = measure.measureText(input.value).width + 2;
  const roomIn = () => input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  if (text <= roomIn()) return;
  // A long answer takes the blank's padding too.
  input.style.paddingInline = "1px";
  style = getComputedStyle(input);
  const room = roomIn();
  if (text <= room) return;
  const wanted = Math.min(text, (text * leastSize) / size) - room;
  const widen = Math.min(Math.max(0, wanted), spareBeside(input));
  if (widen > 0) input.style.width = input.getBoundingClientRect().width + widen + "px";
  // Small type is not drawn quite in proportion: measured again at the size chosen.
  let fitted = Math.min(size, (size * (room + widen)) / text);
  for (let tries = 0; tries < 4; ++tries) {
    measure.font = `${style.fontStyle} ${style.fontWeight} ${fitted}px ${style.fontFamily}`;
    const drawn = measure.measureText(input.value).width + 2;
    if (drawn <= room + widen) break;
    fitted *= (room + widen) / drawn;
  }
  input.style.fontSize = fitted + "px";
}

// The width that a blank's line, as wide as its cell lets it be, has beside what it shows.
function spareBeside(input) {
  const line = input.closest(".answer");
  if (!line || !line.parentElement) return 0;
  const gap = parseFloat(getComputedStyle(line).columnGap) || 0;
  const shown = [...line.children].filter((child) => child.getClientRects().length);
  const used = shown.reduce((sum, child) => sum + child.getBoundingClientRect().width, 0) + gap * Math.max(0, shown.length - 1);
  const holder = getComputedStyle(line.parentElement);
  const room = line.parentElement.clientWidth - parseFloat(holder.paddingLeft) - parseFloat(holder.paddingRight);
  return Math.max(0, Math.floor(room - used));
}

function fitAnswers() {
  for (const input of main.querySelectorAll("input.blank")) fitWhole(input);
}

// The blank that the pad types into: the one last chosen, else the first open one shown.
function padBlank() {
  const blanks = [...main.querySelectorAll("input.blank")].filter((input) => !input.disabled);
  return blanks.find((input) => Number(input.dataset.question) === active) || blanks[0] || null;
}

function markActive() {
  const target = padBlank();
  for (const input of main.querySelectorAll("input.blank")) input.classList.toggle("active", input === target);
  const gauge = nudged();
  for (const slider of main.querySelectorAll(".figure.slider")) {
    slider.classList.toggle("active", slider.dataset.focus === "q" + gauge);
  }
}

function pad(typing) {
  const keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", words.minus, "0", words.erase];
  const group = el("div", { class: "pad", role: "group", "aria-label": words.pad });
  for (const key of keys) {
    // Out of the Tab order: a keyboard types its own digits.
    const button = el("button", {
      type: "button",
      class: key === words.erase ? "key erase" : key === words.minus ? "key minus" : "key",
      text: key,
      tabindex: -1,
      disabled: locked() || !typing,
    });
    // The blank keeps the focus, so that no on-screen keyboard opens over the thermometers.
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => press(key));
    group.append(button);
  }
  return group;
}

function press(key) {
  const input = padBlank();
  if (!input || locked()) return;
  const from = input.selectionStart ?? input.value.length;
  const to = input.selectionEnd ?? input.value.length;
  let value = input.value;
  let caret = from;
  if (key === words.erase) {
    const start = from === to ? Math.max(0, from - 1) : from;
    value = value.slice(0, start) + value.slice(to);
    caret = start;
  } else {
    const typed = key === words.minus ? "-" : key;
    if (value.length - (to - from) + typed.length > blankLength) return;
    value = value.slice(0, from) + typed + value.slice(to);
    caret = from + typed.length;
  }
  input.value = value;
  input.focus({ preventScroll: true });
  input.setSelectionRange(caret, caret);
  input.dispatchEvent(new Event("input"));
}

// ---- Showing temperatures: each tube a slider on the gauge's own lines ----

function columnFigure(gauge, question, i) {
  const column = sitting.column;
  const [width, height] = sitting.gaugeSize;
  const svg = picture(gauge.picture);
  const open = question.state === "open";
  const holder = el(
    "div",
    {
      class: "figure slider" + (open ? "" : " closed"),
      role: "slider",
      tabindex: open && !locked() ? 0 : -1,
      "aria-label": question.name,
      "aria-valuemin": column.values[0],
      "aria-valuemax": column.values[column.values.length - 1],
      "aria-describedby": `aim-${i} said-${i}`,
      "aria-disabled": open && !locked() ? undefined : "true",
      "data-focus": "q" + i,
    },
    svg,
    el("span", { class: "unseen", id: "aim-" + i, text: gauge.said || "" }),
  );
  // The server draws a marked column itself, with the right height beside a wrong one.
  const bar = svgEl("rect", { x: column.left, width: column.right - column.left, fill: column.color });
  if (open) svg.append(bar);
  const placeOf = () => column.values.indexOf(answers[i]?.set);
  const show = () => {
    const place = placeOf();
    const shown = place >= 0 ? place : column.first;
    holder.setAttribute("aria-valuenow", column.values[shown]);
    holder.setAttribute("aria-valuetext", column.values[shown] + (question.unit || ""));
    bar.setAttribute("visibility", open && place >= 0 ? "visible" : "hidden");
    if (place >= 0) {
      bar.setAttribute("y", column.tops[place]);
      bar.setAttribute("height", column.foot - column.tops[place]);
    }
  };
  const setPlace = (place) => {
    if (place === null || column.values[place] === undefined) return;
    answers[i] = { set: column.values[place] };
    keepAnswers();
    show();
  };
  show();
  if (!open) return holder;
  const moveBy = (table) => {
    const place = placeOf();
    setPlace(place >= 0 ? table[place] : column.first);
  };
  columnMoves.set(i, moveBy);
  const follow = (event) => {
    const at = pointIn(svg, event, width, height);
    if (at) setPlace(bandAt(column.rows, at.y));
  };
  holder.addEventListener("focus", () => {
    activeGauge = i;
    markActive();
  });
  followPointer(holder, locked, follow);
  holder.addEventListener("keydown", (event) => {
    if (locked()) return;
    if (event.key === "Enter") {
      event.preventDefault();
      change("mark");
      return;
    }
    const table = {
      ArrowUp: column.up,
      ArrowRight: column.up,
      ArrowDown: column.down,
      ArrowLeft: column.down,
      PageUp: column.pageUp,
      PageDown: column.pageDown,
    }[event.key];
    if (!table) return;
    event.preventDefault();
    moveBy(table);
  });
  return holder;
}

// The tube that the up and down buttons move: the one last touched, else the first open one.
function nudged() {
  return columnMoves.has(activeGauge) ? activeGauge : (columnMoves.keys().next().value ?? -1);
}

// Up and down a line at a time, for a finger that cannot stop on a line of its own.
function nudgePad() {
  const group = el("div", { class: "pad nudge", role: "group", "aria-label": words.nudge });
  for (const [word, sign, table] of [
    [words.up, "▲", "up"],
    [words.down, "▼", "down"],
  ]) {
    const button = el(
      "button",
      { type: "button", class: "key", disabled: locked() },
      el("span", { "aria-hidden": "true", text: sign + " " }),
      word,
    );
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => {
      const i = nudged();
      if (i < 0 || locked()) return;
      columnMoves.get(i)(sitting.column[table]);
      activeGauge = i;
      focusOn("q" + i);
      markActive();
    });
    group.append(button);
  }
  return group;
}

// ---- The day's graph and its questions ----

function graphView() {
  const graph = sitting.graph;
  const [width, height] = graph.size;
  const svg = picture(graph.picture);
  svg.setAttribute("preserveAspectRatio", "xMidYMid meet");
  // The hour that the keys move, lightly shaded as the window shades it: a column wide round
  // its points, from a little above its top point to its foot.
  const top = graph.valueY[graph.valueY.length - 1] - 8;
  const half = Math.max(1, Math.floor((graph.hourX[1] - graph.hourX[0]) / 2));
  const shade = svgEl("rect", { y: top, height: graph.valueY[0] + 1 - top, fill: "#d6eaff", "fill-opacity": "0.6" });
  const layer = svgEl("g", { class: "pupil-points" });
  svg.append(shade, layer);
  const said = el("span", { class: "unseen", id: "graph-said" });
  const holder = el(
    "div",
    {
      class: "figure graph",
      role: "slider",
      tabindex: locked() ? -1 : 0,
      "aria-label": words.graph,
      "aria-valuemin": graph.low,
      "aria-valuemax": graph.high,
      "aria-describedby": "graph-said",
      "data-focus": "graph",
    },
    svg,
  );
  const pointAt = (hour) => {
    const i = pointOf(hour);
    const value = i >= 0 ? answers[i]?.set : undefined;
    return Number.isInteger(value) ? value : null;
  };
  const openHour = (hour) => {
    const i = pointOf(hour);
    return i >= 0 && isOpen(i) && !locked();
  };
  const unit = questions()[pointOf(0)]?.unit || "";
  const draw = () => {
    layer.replaceChildren();
    const hours = graph.hours.length;
    const at = (hour) => ({ x: graph.hourX[hour], y: graph.valueY[pointAt(hour) - graph.low] });
    for (let hour = 0; hour + 1 < hours; ++hour) {
      if (pointAt(hour) === null || pointAt(hour + 1) === null) continue;
      if (!isOpen(pointOf(hour)) && !isOpen(pointOf(hour + 1))) continue;
      const [a, b] = [at(hour), at(hour + 1)];
      layer.append(svgEl("line", { x1: a.x, y1: a.y, x2: b.x, y2: b.y, stroke: "#000", "stroke-width": graph.line }));
    }
    for (let hour = 0; hour < hours; ++hour) {
      if (pointAt(hour) === null || !isOpen(pointOf(hour))) continue;
      const point = at(hour);
      layer.append(svgEl("circle", { cx: point.x, cy: point.y, r: graph.dot, fill: "#000" }));
    }
    shade.setAttribute("x", graph.hourX[chosenHour] - half + 1);
    shade.setAttribute("width", 2 * half - 1);
    shade.setAttribute("visibility", openHour(chosenHour) ? "visible" : "hidden");
    const value = pointAt(chosenHour);
    holder.setAttribute("aria-valuenow", value === null ? graph.low : value);
    holder.setAttribute("aria-valuetext", graph.hours[chosenHour] + "：" + (value === null ? words.noPoint : value + unit));
    const marked = [];
    for (let hour = 0; hour < hours; ++hour) {
      const i = pointOf(hour);
      if (i >= 0 && !isOpen(i) && (hour !== chosenHour || !openHour(hour))) marked.push(graph.hours[hour] + "：" + questions()[i].said);
    }
    said.textContent = marked.join("。");
  };
  const place = (hour, value) => {
    if (!openHour(hour)) return;
    const i = pointOf(hour);
    answers[i] = value === null ? {} : { set: Math.min(graph.high, Math.max(graph.low, value)) };
    keepAnswers();
  };
  const follow = (event) => {
    const spot = pointIn(svg, event, width, height);
    if (!spot) return;
    const hour = bandAt(graph.columns, spot.x);
    const row = bandAt(graph.rows, spot.y);
    if (hour === null || row === null || !openHour(hour)) return;
    chosenHour = hour;
    place(hour, graph.low + row);
    draw();
  };
  followPointer(holder, locked, follow);
  holder.addEventListener("keydown", (event) => {
    if (locked()) return;
    const hours = graph.hours.length;
    switch (event.key) {
      case "Enter":
        goOnFrom(pointOf(hours - 1));
        break;
      case "ArrowLeft":
      case "ArrowRight": {
        // Over the hours already marked, to the next one still to draw.
        const step = event.key === "ArrowRight" ? 1 : -1;
        let next = chosenHour + step;
        while (next >= 0 && next < hours && !openHour(next)) next += step;
        if (next < 0 || next >= hours) return;
        chosenHour = next;
        break;
      }
      case "ArrowUp":
      case "ArrowDown": {
        const now = pointAt(chosenHour);
        const before = chosenHour > 0 ? pointAt(chosenHour - 1) : null;
        const start = before === null ? graph.start : before;
        place(chosenHour, now === null ? start : now + (event.key === "ArrowUp" ? 1 : -1));
        break;
      }
      case "Delete":
      case "Backspace":
        place(chosenHour, null);
        break;
      default:
        return;
    }
    event.preventDefault();
    draw();
  });
  draw();
  return el(
    "div",
    { class: "graph-area" },
    holder,
    said,
    graph.hint ? el("p", { class: "hint", text: graph.hint }) : el("p", { class: "hint" }),
  );
}

function dayQuestions() {
  const list = el("div", { class: "asks" });
  questions().forEach((question, i) => {
    if (question.page !== 1 || question.view === "point") return;
    const control = question.view === "choice" ? choices(question, i) : blank(question, i);
    list.append(
      el(
        "section",
        { class: "ask" },
        el("p", { class: "asked", id: "ask-" + i, text: question.ask }),
        el("div", { class: "answer" }, markOf(question), control),
        lineOf(question, i),
      ),
    );
  });
  return list;
}

function choices(question, i) {
  const group = el("div", {
    class: "choices",
    role: "radiogroup",
    "aria-labelledby": "ask-" + i,
    "aria-describedby": "said-" + i,
  });
  const open = question.state === "open" && !locked();
  const buttons = question.choices.map((choice) =>
    el("button", {
      type: "button",
      role: "radio",
      class: "choice",
      text: choice.text,
      disabled: question.state !== "open",
      "aria-disabled": locked() ? "true" : undefined,
      "data-value": choice.value,
    }),
  );
  const show = () => {
    const chosen = buttons.findIndex((button) => Number(button.dataset.value) === answers[i]?.set);
    buttons.forEach((button, n) => {
      button.setAttribute("aria-checked", String(n === chosen));
      button.tabIndex = n === Math.max(0, chosen) ? 0 : -1;
      if (n === Math.max(0, chosen)) button.dataset.focus = "q" + i;
      else delete button.dataset.focus;
    });
  };
  const choose = (n) => {
    if (!open) return;
    answers[i] = { set: question.choices[n].value };
    keepAnswers();
    show();
    buttons[n].focus();
  };
  buttons.forEach((button, n) => {
    button.addEventListener("click", () => choose(n));
    button.addEventListener("keydown", (event) => {
      const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
      if (event.key === "Enter") {
        event.preventDefault();
        goOnFrom(i);
      } else if (step) {
        event.preventDefault();
        choose((n + step + buttons.length) % buttons.length);
      }
    });
  });
  show();
  group.append(...buttons);
  return group;
}

// Enter goes on to the next question still open; after the last it marks.
function goOnFrom(i) {
  for (let next = i + 1; next < questions().length; ++next) {
    if (!isOpen(next)) continue;
    const question = questions()[next];
    if (question.view === "point") chosenHour = question.at;
    if (!shownNow(next)) {
      turnTo(question.page);
      focusAfter = focusKeyOf(sitting, next);
      render();
    } else {
      if (question.view === "point") render();
      focusOn(focusKeyOf(sitting, next));
    }
    return;
  }
  change("mark");
}

// The other of the day's pages, kept for a reload. The blank chosen on the page left behind
// is not the pad's any more, though the table shows it on both.
function turnTo(shown) {
  page = shown;
  active = -1;
  kept.page = shown;
  keep();
}

// ---- The buttons and the score ----

function actions() {
  const button = (word, key, enabled, onclick) =>
    el("button", {
      type: "button",
      class: "act " + key,
      text: word,
      disabled: !enabled || locked(),
      "data-focus": "act-" + key,
      onclick,
    });
  const group = el(
    "div",
    { class: "acts" },
    button(words.mark, "mark", sitting.canMark, () => change("mark")),
    button(words.retry, "retry", sitting.canRetry, () => change("retry")),
    button(words.next, "next", true, () => change("next")),
  );
  if (sitting.exercise === "day") {
    group.append(
      button(page === 0 ? words.toGraph : words.toGauges, "turn", true, () => {
        turnTo(1 - page);
        focusAfter = page === 1 ? "graph" : firstOpen() || "act-turn";
        render();
      }),
    );
  }
  return group;
}

function result() {
  return el(
    "div",
    { class: "result" },
    el("p", { class: "score" + (sitting.allRight ? " all-right" : ""), text: sitting.score }),
    el("p", { class: "tally", text: sitting.tally }),
  );
}

// ---- Starting, and coming back ----

function comeBack() {
  if (ended) return;
  wakeAll();
  if (kept.change) sendChange();
  else if (kept.pass) showSitting();
}

function start() {
  const dialog = document.getElementById("again");
  document.getElementById("again-no").addEventListener("click", () => dialog.close());
  document.getElementById("again-yes").addEventListener("click", () => {
    dialog.close();
    chooseAgain();
  });
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") comeBack();
  });
  window.addEventListener("pageshow", (event) => {
    if (event.persisted) comeBack();
  });
  window.addEventListener("online", comeBack);
  window.addEventListener("resize", fitAnswers);
  window.addEventListener("offline", () => reached(false));
  waitForTheEnd();
  if (kept.pass) showSitting();
  else showList();
}

start();
