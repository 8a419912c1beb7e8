// Runs a file of checks on the pupils' page in one engine.
// Usage: node run.mjs ENGINE CHECKS PROGRAM WORK_DIR, ENGINE one of chromium, firefox, webkit.
// Exits 77 (skipped) only when the engine or its driver is not to be had here.
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { Harness } from "./harness.mjs";
import { Skipped } from "./engines/skipped.mjs";

const engines = ["chromium", "firefox", "webkit"];
const [engineName, checks, program, workDir] = process.argv.slice(2);
if (!engines.includes(engineName) || !checks || !program || !workDir) {
  console.error(`usage: node run.mjs {${engines.join("|")}} CHECKS PROGRAM WORK_DIR`);
  process.exit(2);
}

let engine;
try {
  engine = await (await import(`./engines/${engineName}.mjs`)).launch();
} catch (error) {
  if (!(error instanceof Skipped)) throw error;
  console.log(`skipped: ${error.message}`);
  process.exit(77);
}
fs.rmSync(workDir, { recursive: true, force: true });
fs.mkdirSync(workDir, { recursive: true });
const harness = new Harness(engine, program, workDir);
try {
  await (await import(pathToFileURL(path.resolve(checks)).href)).default(harness);
} catch (error) {
  harness.failed(`${path.basename(checks)}`, error);
} finally {
  await harness.close();
}
process.exit(harness.report());
