// How a state of the page looks at a screen: whole, nothing over anything, nothing too small
// to touch or read, the answers whole in their blanks, axe-core content. Every state looked
// at is photographed, to be looked at.
import assert from "node:assert/strict";

export const screens = {
  landscape: { width: 1024, height: 600 },
  portrait: { width: 768, height: 1024 },
  wide: { width: 1920, height: 1080 },
  laptop: { width: 1280, height: 720 },
  large: { width: 2560, height: 1600 },
};
// The three that every state is looked at on; the largest and a laptop's for a few.
export const tablets = ["landscape", "portrait", "wide"];
export const everyScreen = Object.keys(screens);

// How the written answers show in their blanks: cut, or written smaller than the blank's
// own size where they would fit larger.
export function answersShown(pupil) {
  return pupil.evaluate(() => {
    const measure = document.createElement("canvas").getContext("2d");
    const shown = { cut: [], small: [] };
    for (const input of document.querySelectorAll("input.blank")) {
      if (!input.value) continue;
      const style = getComputedStyle(input);
      measure.font = style.font;
      const text = measure.measureText(input.value).width;
      const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const written = input.style.fontSize;
      input.style.fontSize = "";
      const own = parseFloat(getComputedStyle(input).fontSize);
      input.style.fontSize = written;
      if (text > room + 1) shown.cut.push(input.value);
      else if (parseFloat(style.fontSize) < own - 0.5 && text < 0.8 * room) shown.small.push(input.value);
    }
    return shown;
  });
}

function layout() {
  const root = document.documentElement;
  const wide = root.scrollWidth <= window.innerWidth;
  const tall = root.scrollHeight <= window.innerHeight;
  const seen = (node) => node.getClientRects().length > 0 && !node.closest("[hidden], dialog:not([open])");
  const small = [...document.querySelectorAll("button, input, [role=slider]")]
    .filter((node) => seen(node))
    .map((node) => ({ node, box: node.getBoundingClientRect() }))
    .filter(({ box }) => box.width < 44 || box.height < 44)
    .map(({ node }) => node.getAttribute("aria-label") || node.textContent);
  // Every word that a child reads, the least of them a hint, at 14 px or more.
  const tiny = [];
  const words = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  while (words.nextNode()) {
    const holder = words.currentNode.parentElement;
    if (!words.currentNode.textContent.trim() || holder.closest(".unseen, [hidden], dialog:not([open])")) continue;
    const size = parseFloat(getComputedStyle(holder).fontSize);
    if (size < 14) tiny.push(`${words.currentNode.textContent.trim()} ${size}px`);
  }
  // The thermometers as large as the screen lets them stand: most of its height (less the
  // offline or waiting line while one shows), or their cells' whole width.
  const banners = ["offline", "slow"].map((id) => document.getElementById(id)).filter((banner) => banner && !banner.hidden);
  const high = innerHeight - banners.reduce((sum, banner) => sum + banner.getBoundingClientRect().height, 0);
  const smallGauges = [...document.querySelectorAll(".gauges:not(.table) .figure > svg")].filter((svg) => {
    const box = svg.getBoundingClientRect();
    const { width, height } = svg.viewBox.baseVal;
    const scale = Math.min(box.width / width, box.height / height);
    return height * scale < 0.6 * high && width * scale < 0.9 * svg.closest(".cell").clientWidth;
  }).length;
  // Upright, the pad stands right under the thermometers' row, no empty band between.
  const row = document.querySelector(".gauges:not(.table)");
  const pad = document.querySelector(".pad");
  const upright = row && pad && innerHeight > innerWidth;
  const band = upright ? pad.getBoundingClientRect().top - row.getBoundingClientRect().bottom : 0;
  // What a pupil reads and touches, each whole on the screen and over nothing else.
  const parts = [
    "#offline",
    "#slow",
    ".top h1",
    ".top .who",
    ".top .again",
    ".notice",
    ".graph-area .figure",
    ".graph-area .hint",
    ".ask .asked",
    ".ask .answer",
    ".ask .line",
    ".gauges .hour",
    ".gauges .figure",
    ".gauges .answer",
    ".gauges .line",
    ".pad",
    ".acts button",
    ".result p",
    ".over p",
    ".list h1",
    ".list button",
  ];
  const boxes = [];
  for (const selector of parts) {
    for (const node of document.querySelectorAll(selector)) {
      if (!seen(node) || !node.textContent.trim() && !node.querySelector("svg, input, button")) continue;
      const box = node.getBoundingClientRect();
      const name = `${selector}「${node.textContent.trim().slice(0, 12)}」`;
      boxes.push({ node, box, name });
    }
  }
  const outside = boxes
    .filter(({ box }) => box.left < -1 || box.top < -1 || box.right > innerWidth + 1 || box.bottom > innerHeight + 1)
    .map(({ name }) => name);
  const over = [];
  for (let a = 0; a < boxes.length; ++a) {
    for (let b = a + 1; b < boxes.length; ++b) {
      const [one, two] = [boxes[a], boxes[b]];
      if (one.node.contains(two.node) || two.node.contains(one.node)) continue;
      const x = Math.min(one.box.right, two.box.right) - Math.max(one.box.left, two.box.left);
      const y = Math.min(one.box.bottom, two.box.bottom) - Math.max(one.box.top, two.box.top);
      if (x > 1 && y > 1) over.push(`${one.name} × ${two.name}: ${Math.round(Math.min(x, y))} px`);
    }
  }
  // What a box holds and cannot show: a question cut by the row it stands in.
  const cut = [...document.querySelectorAll(".ask, .asks, .cell, .graph-area")]
    .filter((node) => seen(node) && node.scrollHeight > node.clientHeight + 1 && getComputedStyle(node).overflowY !== "visible")
    .map((node) => node.className);
  return { wide, tall, small, tiny, smallGauges, band, outside, over, cut };
}

// Each state at each screen; axe-core once for the state.
export async function looked(pupil, name, sizes = tablets) {
  try {
    for (const size of sizes) {
      await pupil.setScreen(screens[size]);
      const fits = await pupil.evaluate(layout);
      const answers = await answersShown(pupil);
      await pupil.screenshot(`${name}-${size}`);
      const at = `${name} at ${size}`;
      assert.ok(fits.wide, `${at} scrolls sideways`);
      assert.ok(fits.tall, `${at} scrolls the page`);
      assert.deepEqual(fits.small, [], `${at}: targets under 44 px`);
      assert.deepEqual(fits.tiny, [], `${at}: words under 14 px`);
      assert.deepEqual(answers, { cut: [], small: [] }, `${at}: answers in their blanks`);
      assert.equal(fits.smallGauges, 0, `${at}: thermometers smaller than the screen allows`);
      assert.ok(fits.band < 32, `${at}: ${Math.round(fits.band)} px empty above the pad`);
      assert.deepEqual(fits.outside, [], `${at}: off the screen`);
      assert.deepEqual(fits.over, [], `${at}: one over another`);
      assert.deepEqual(fits.cut, [], `${at}: cut`);
    }
    await pupil.axe(name);
  } finally {
    await pupil.restore();
  }
}
