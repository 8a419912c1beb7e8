// A proxy on the loopback between the browser and the class server, told by the checks what
// the network does: drop everything (the Wi-Fi gone), answer a request itself (a busy or
// refusing server), or lose an answer on its way back. The same in every engine.
import http from "node:http";
import zlib from "node:zlib";

// An answer's body as the page reads it, whatever the server compressed it with.
const decoded = {
  gzip: zlib.gunzipSync,
  deflate: zlib.inflateSync,
  br: zlib.brotliDecompressSync,
};

// Each device has an address of its own on the loopback (127.0.0.N), as each tablet of a class
// has on the school's network: the server counts what a device may hold by its address.
export class FaultProxy {
  constructor(target) {
    this.target = new URL(target);
    this.sockets = new Set();
    this.listeners = new Map();
    this.reset();
  }

  // The class's join address as device `device` (1 to 254) reaches it.
  async addressFor(device) {
    const host = `127.0.0.${device}`;
    if (!this.listeners.has(host)) {
      const server = http.createServer((request, response) => this.handle(request, response, host));
      server.on("connection", (socket) => {
        this.sockets.add(socket);
        socket.on("close", () => this.sockets.delete(socket));
      });
      await new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(0, host, resolve);
      });
      this.listeners.set(host, server);
    }
    return `http://${host}:${this.listeners.get(host).address().port}${this.target.pathname}`;
  }

  // Back to a network that carries everything as it is.
  reset() {
    this.down = false;
    this.faults = [];
    this.requests = [];
  }

  // The faults still to come taken back; what was seen stays to be read.
  clearFaults() {
    this.faults = [];
  }

  // No connection reaches the server, and those open are cut.
  setOffline(down) {
    this.down = down;
    if (down) for (const socket of this.sockets) socket.destroy();
  }

  // The next `count` requests whose path matches get `fault`: { status, headers, body },
  // "reset" (the connection cut before the server saw it), "lost" (the server answered, the
  // answer never came back) or { hold: promise } (sent on once it settles).
  fault(pattern, fault, count = 1) {
    this.faults.push({ pattern, fault, count });
  }

  // The requests whose path matches held until the function returned is called, as a server
  // that does not answer for a while; a request given up by the browser meanwhile is dropped.
  hold(pattern) {
    let release;
    const released = new Promise((resolve) => (release = resolve));
    this.fault(pattern, { hold: released }, Infinity);
    return () => {
      this.faults = this.faults.filter((one) => one.fault.hold !== released);
      release();
    };
  }

  // The requests seen whose path matches; each forwarded one has its `answer` once it is in:
  // { status, headers, body } with the body decoded to text.
  seen(pattern) {
    return this.requests.filter((request) => pattern.test(request.path));
  }

  async handle(request, response, device) {
    if (this.down) return request.socket.destroy();
    const at = this.faults.find((one) => one.count > 0 && one.pattern.test(request.url));
    const seen = { method: request.method, path: request.url, fault: at ? at.fault : null, at: Date.now() };
    this.requests.push(seen);
    let fault = null;
    if (at) {
      --at.count;
      fault = at.fault;
    }
    if (fault === "reset") return request.socket.destroy();
    if (fault?.hold) {
      request.pause();
      await fault.hold;
      if (request.destroyed || response.destroyed) return;
      fault = null;
    }
    if (fault && typeof fault === "object") {
      request.resume();
      response.writeHead(fault.status, { "Content-Type": "application/json", ...(fault.headers || {}) });
      return response.end(fault.body ?? JSON.stringify({ error: "test" }));
    }
    const upstream = http.request(
      {
        host: this.target.hostname,
        port: this.target.port,
        method: request.method,
        path: request.url,
        // The server takes requests only for its own address, as a browser that reached it
        // directly would send them.
        headers: {
          ...request.headers,
          host: this.target.host,
          ...(request.headers.origin ? { origin: this.target.origin } : {}),
        },
        localAddress: device,
        agent: false,
      },
      (answer) => {
        if (fault === "lost") {
          answer.resume();
          answer.on("end", () => request.socket.destroy());
          return;
        }
        response.writeHead(answer.statusCode, answer.headers);
        const chunks = [];
        answer.on("data", (chunk) => chunks.push(chunk));
        answer.on("end", () => {
          const raw = Buffer.concat(chunks);
          const decode = decoded[answer.headers["content-encoding"]];
          let body;
          try {
            body = (decode ? decode(raw) : raw).toString("utf8");
          } catch (error) {
            body = `(not decoded: ${error.message})`;
          }
          seen.answer = { status: answer.statusCode, headers: answer.headers, body };
        });
        answer.pipe(response);
      },
    );
    upstream.on("error", () => request.socket.destroy());
    // A request that the browser gave up, a held one among them, is given up upstream too.
    response.on("close", () => {
      if (!response.writableFinished) upstream.destroy();
    });
    request.pipe(upstream);
  }

  async close() {
    for (const socket of this.sockets) socket.destroy();
    for (const server of this.listeners.values()) await new Promise((resolve) => server.close(resolve));
  }
}
