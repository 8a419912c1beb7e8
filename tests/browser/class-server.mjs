// The program's class server as a school runs it without a display: started on a port the
// system chooses, its join address read from stdout, ended by SIGTERM.
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

// Servers still running when the test ends for any reason, which end with it.
const running = new Set();
process.on("exit", () => {
  for (const child of running) child.kill("SIGKILL");
});
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) process.on(signal, () => process.exit(1));

export class ClassServer {
  // `listen`: where it serves ("127.0.0.1:PORT" to serve again where a server was).
  static async start(program, folder, { names = null, options = [], dataFolder = null, listen = "127.0.0.1:0" } = {}) {
    fs.mkdirSync(folder, { recursive: true });
    if (names) fs.writeFileSync(path.join(folder, "なまえ.txt"), names.join("\n") + "\n");
    // With no display of any kind the program serves without the teacher's window.
    const env = { ...process.env };
    for (const name of ["DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"]) delete env[name];
    // What the program keeps of the class and the rounds that wait go beside the class
    // folder, never into the user's own data.
    env.XDG_DATA_HOME = dataFolder ?? folder + "-own";
    const child = spawn(
      program,
      ["--serve", "--listen", listen, "--class-folder", folder, ...options],
      { stdio: ["ignore", "pipe", "pipe"], env },
    );
    const server = new ClassServer(child, folder);
    server.address = await server.joinAddress();
    return server;
  }

  constructor(child, folder) {
    this.child = child;
    this.folder = folder;
    this.stderr = "";
    child.stderr.setEncoding("utf8");
    child.stderr.on("data", (text) => {
      this.stderr += text;
    });
    running.add(child);
    this.exited = new Promise((resolve) =>
      child.on("exit", (code, signal) => {
        running.delete(child);
        resolve({ code, signal });
      }),
    );
  }

  joinAddress() {
    return new Promise((resolve, reject) => {
      let out = "";
      const timer = setTimeout(() => reject(new Error("the class server said no address in 10 s: " + this.stderr)), 10000);
      this.child.stdout.setEncoding("utf8");
      this.child.stdout.on("data", (text) => {
        out += text;
        const lines = out.split("\n");
        if (!lines.some((line) => line.startsWith("serving the class"))) return;
        clearTimeout(timer);
        const address = lines.find((line) => /^http:\/\/127\.0\.0\.1:\d+\/[^/]+\/$/.test(line));
        if (address) resolve(address);
        else reject(new Error("no join address on stdout: " + out));
      });
      this.exited.then(({ code }) => {
        clearTimeout(timer);
        reject(new Error(`the class server ended (${code}) before it served: ${this.stderr}`));
      });
    });
  }

  // The rounds kept in the class folder.
  rounds() {
    return fs.readdirSync(this.folder).filter((name) => /^round-.*\.txt$/.test(name));
  }

  // Ends the program at once, as a crash or a power cut does.
  async kill() {
    this.child.kill("SIGKILL");
    return this.exited;
  }

  // Ends the class as the teacher does; the program should finish and exit 0.
  async stop() {
    if (this.child.exitCode === null && this.child.signalCode === null) this.child.kill("SIGTERM");
    const timer = setTimeout(() => this.child.kill("SIGKILL"), 15000);
    const ended = await this.exited;
    clearTimeout(timer);
    return ended;
  }
}
