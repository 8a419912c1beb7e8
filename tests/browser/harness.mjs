// What every file of checks is given: the engine's tabs, the class servers behind a proxy
// that plays the network, and the checks' own bookkeeping. A check leaves what it found:
// its tabs closed, the network carrying everything, the screen at its own size.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import { ClassServer } from "./class-server.mjs";
import { FaultProxy } from "./fault-proxy.mjs";
import { Pupil } from "./pupil.mjs";

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

export class Harness {
  constructor(engine, program, workDir) {
    this.engine = engine;
    this.program = program;
    this.workDir = workDir;
    this.shots = path.join(workDir, "shots");
    fs.mkdirSync(this.shots, { recursive: true });
    this.passed = 0;
    this.failures = 0;
    this.started = Date.now();
    this.servers = [];
    this.proxies = [];
    this.tabs = new Set();
    this.devices = 0;
    this.axeSource = axeSource;
  }

  // A class server of its own, in the work folder, reached through a proxy that each device
  // reaches from an address of its own.
  async server(name, options) {
    const server = await ClassServer.start(this.program, path.join(this.workDir, name), options);
    this.servers.push(server);
    server.proxy = new FaultProxy(server.address);
    this.proxies.push(server.proxy);
    return server;
  }

  // A fresh tab with its own storage, as a pupil's device.
  async pupil(screen) {
    const tab = await this.engine.newTab(screen);
    const pupil = new Pupil(this, tab, screen, ++this.devices);
    this.tabs.add(pupil);
    return pupil;
  }

  async check(name, body) {
    const started = Date.now();
    try {
      await body();
      ++this.passed;
      console.log(`ok ${this.engine.name}: ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      await this.shoot(this.tabs);
      this.failed(name, error);
    } finally {
      for (const proxy of this.proxies) proxy.reset();
      for (const pupil of this.tabs) {
        for (const error of pupil.tab.errors.splice(0)) this.failed(`${name}: a page error`, error);
        await pupil.restore().catch((error) => this.failed(`${name}: restoring the tab`, error));
      }
    }
  }

  // Each device as a failing check left it, to be looked at; by a check that closes its own
  // devices, before it closes them.
  async shoot(pupils) {
    let n = 0;
    for (const pupil of pupils) await pupil.screenshot(`FAILED-${this.passed + this.failures}-${++n}`).catch(() => {});
  }

  failed(name, error) {
    ++this.failures;
    console.log(`FAILED ${this.engine.name}: ${name}: ${error?.stack || error}`);
  }

  async close() {
    for (const pupil of this.tabs) await pupil.tab.close().catch(() => {});
    await this.engine.close().catch((error) => this.failed("closing the browser", error));
    for (const proxy of this.proxies) await proxy.close();
    for (const server of this.servers) {
      const ended = await server.stop();
      if (ended.code !== 0) this.failed(`the server of ${server.folder}`, new Error(`ended ${JSON.stringify(ended)}: ${server.stderr}`));
    }
  }

  report() {
    console.log(`screenshots in ${this.shots}; ${((Date.now() - this.started) / 1000).toFixed(1)} s`);
    console.log(`${this.passed} passed, ${this.failures} failed`);
    return this.failures ? 1 : 0;
  }
}
