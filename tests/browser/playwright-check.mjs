// What a check written on playwright alone starts with: its arguments (PROGRAM WORK_DIR), the
// chromium it runs in, the page's queries as playwright has them, and a wait on a condition.
// It exits 77 (skipped) only when no chromium or no playwright-core is to be had.
import { launchPlaywright } from "./engines/chromium.mjs";
import { Skipped } from "./engines/skipped.mjs";
import { until as waitUntil } from "./pupil.mjs";

export async function startPlaywrightCheck(script) {
  const [program, workDir] = process.argv.slice(2);
  if (!program || !workDir) {
    console.error(`usage: node ${script} PROGRAM WORK_DIR`);
    process.exit(2);
  }
  try {
    return { program, workDir, browser: await launchPlaywright() };
  } catch (error) {
    if (!(error instanceof Skipped)) throw error;
    console.log(`skipped: ${error.message}`);
    process.exit(77);
  }
}

// A whole class's work may stand behind a condition: a longer bound than one page's.
export const until = (what, test, ms = 20000) => waitUntil(what, test, ms);

export const blank = (page, n) => page.getByRole("textbox", { name: `温度計 ${n} の こたえ`, exact: true });
export const key = (page, name) => page.locator(".pad").getByRole("button", { name, exact: true });
export const button = (page, name) => page.getByRole("button", { name, exact: true });

// The checks of one file, each told as it ends, and the closing line that CTest reads.
export class Checks {
  passed = 0;
  failed = 0;
  started = Date.now();

  async check(name, body) {
    const started = Date.now();
    try {
      await body();
      ++this.passed;
      console.log(`ok ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      this.failure(error, ` ${name}`);
    }
  }
  failure(error, name = "") {
    ++this.failed;
    console.log(`FAILED${name}: ${error.stack || error}`);
  }
  end() {
    console.log(`${((Date.now() - this.started) / 1000).toFixed(1)} s`);
    console.log(`${this.passed} passed, ${this.failed} failed`);
    process.exit(this.failed ? 1 : 0);
  }
}
