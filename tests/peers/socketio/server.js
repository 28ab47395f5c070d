// The Socket.IO peer of the client tests and the benchmark: a real socket.io 4 server on
// 127.0.0.1, driven by its parent process. Every namespace is served, behind a middleware that
// accepts only the tokens given with --token. The parent writes one JSON command per line on
// stdin; the peer writes one JSON record per line on stdout (listening, connection, refused,
// event, disconnect, heartbeat, ack, done). With --forward-http, every plain HTTP request (all
// but Socket.IO's own) goes on to that port on 127.0.0.1, so that one base URL serves a client's
// socket and its POSTs.
//
//   node server.js [--port N] [--ping-interval MS] [--ping-timeout MS] [--token T]...
//                  [--forward-http PORT]
"use strict";

const http = require("http");
const readline = require("readline");
const { Server } = require("socket.io");

function parseArguments(argv) {
  const options = { port: 0, pingInterval: 25000, pingTimeout: 20000, tokens: new Set(), forwardHttp: 0 };
  for (let i = 0; i < argv.length; i += 2) {
    const value = argv[i + 1];
    switch (argv[i]) {
      case "--port": options.port = Number(value); break;
      case "--ping-interval": options.pingInterval = Number(value); break;
      case "--ping-timeout": options.pingTimeout = Number(value); break;
      case "--token": options.tokens.add(value); break;
      case "--forward-http": options.forwardHttp = Number(value); break;
      default: throw new Error(`unknown argument ${argv[i]}`);
    }
  }
  return options;
}

const options = parseArguments(process.argv.slice(2));

function record(object) {
  process.stdout.write(JSON.stringify(object) + "\n");
}

function nowMicros() {
  return Math.round((performance.timeOrigin + performance.now()) * 1000);
}

function forward(request, response) {
  if (!options.forwardHttp) {
    response.writeHead(404).end();
    return;
  }
  const onward = http.request(
    { host: "127.0.0.1", port: options.forwardHttp, method: request.method, path: request.url, headers: request.headers },
    (answer) => {
      response.writeHead(answer.statusCode, answer.headers);
      answer.pipe(response);
    });
  onward.on("error", () => response.destroy());
  request.pipe(onward);
}

const httpServer = http.createServer(forward);
// An idle connection stays open until the client closes it. Node closes one after five seconds
// by default, and a client that sends its next request on it just then loses that request: a
// test pausing that long before a POST would fail now and then, as the machine's load decides.
httpServer.keepAliveTimeout = 0;
const io = new Server(httpServer, {
  pingInterval: options.pingInterval,
  pingTimeout: options.pingTimeout,
  transports: ["websocket"],
});

function authenticate(socket, next) {
  const auth = socket.handshake.auth;
  if (auth && options.tokens.has(auth.token)) {
    next();
    return;
  }
  record({ type: "refused", nsp: socket.nsp.name, auth });
  const error = new Error("Authentication error");
  error.data = { reason: "invalid token" };
  next(error);
}

function onConnection(socket) {
  const nsp = socket.nsp.name;
  record({ type: "connection", nsp, id: socket.id, auth: socket.handshake.auth });
  socket.onAny((event, ...args) => {
    const last = args[args.length - 1];
    const acknowledge = typeof last === "function" ? args.pop() : null;
    record({ type: "event", nsp, id: socket.id, event, args, acked: acknowledge !== null });
    // Acknowledgements echo what they acknowledge, so a test can match them.
    if (acknowledge) acknowledge(...args);
  });
  socket.on("disconnect", (reason) => record({ type: "disconnect", nsp, id: socket.id, reason }));
  // Each answered ping, so that a test can wait for heartbeats to pass instead of sleeping.
  const onHeartbeat = () => record({ type: "heartbeat", nsp, id: socket.id });
  socket.conn.on("heartbeat", onHeartbeat);
  socket.on("disconnect", () => socket.conn.off("heartbeat", onHeartbeat));
}

for (const namespace of [io.of("/"), io.of(/^\/.+$/)]) {
  namespace.use(authenticate);
  namespace.on("connection", onConnection);
}

function socketsOf(nsp) {
  const namespace = io._nsps.get(nsp);
  return namespace ? [...namespace.sockets.values()] : [];
}

// Stops the engine's heartbeat on every open connection: the client then hears nothing and
// must find out by itself that the server has gone silent.
function silence() {
  for (const client of io.engine.clients ? Object.values(io.engine.clients) : []) {
    clearTimeout(client.pingIntervalTimer);
    clearTimeout(client.pingTimeoutTimer);
    client.pingIntervalTimer = null;
    client.pingTimeoutTimer = null;
    client.schedulePing = () => {};
    client.resetPingTimeout = () => {};
  }
}

// Pings the connection under each socket and waits for every pong. Frames reach a client in the
// order they were sent, so once it has answered, it has read everything sent before the ping.
function roundTrip(command, done) {
  const waiting = new Set(socketsOf(command.nsp).map((socket) => socket.conn));
  if (waiting.size === 0) return done();
  for (const conn of waiting) {
    // A heartbeat ping still unanswered is answered first, and may have gone before the frames.
    let owed = conn.pingTimeoutTimer ? 2 : 1;
    const finish = () => {
      conn.off("heartbeat", onAnswer);
      conn.off("close", finish);
      waiting.delete(conn);
      if (waiting.size === 0) done();
    };
    const onAnswer = () => {
      if (--owed === 0) finish();
    };
    conn.on("heartbeat", onAnswer);
    // Nothing more can reach a closed connection.
    conn.on("close", finish);
    conn.sendPacket("ping");
  }
}

function emitWithAck(socket, command) {
  socket.timeout(5000).emit(command.event, ...command.args, (error, ...reply) => {
    record({ type: "ack", ack: command.ack, id: socket.id, error: error ? error.message : null, args: reply });
  });
}

// Pushes `count` change events, a chunk per turn of the event loop so that writes get flushed
// while the burst goes on; each carries its emission time in microseconds. With `tasks`, the
// events are updates of those tasks, taken in turn, each carrying the task whole.
function burst(command, done) {
  const sockets = socketsOf(command.nsp);
  const tasks = command.tasks || [];
  let sent = 0;
  const payloadOf = (n) => {
    const task = tasks.length ? tasks[n % tasks.length] : null;
    return {
      type: "updated",
      taskId: task ? task.id : n,
      ...(task ? { task, changes: {} } : { changes: { status: "in_progress" } }),
      changedBy: "bench",
      timestamp: new Date().toISOString(),
      sentAtMicros: nowMicros(),
    };
  };
  const chunk = () => {
    const end = Math.min(sent + 200, command.count);
    for (; sent < end; ++sent) {
      const payload = payloadOf(sent);
      for (const socket of sockets) socket.emit(command.event, payload);
    }
    if (sent < command.count) setImmediate(chunk);
    else done();
  };
  chunk();
}

function run(command) {
  const done = () => record({ type: "done", cmd: command.cmd });
  switch (command.cmd) {
    case "emit":
      for (const socket of socketsOf(command.nsp)) {
        if (command.ack !== undefined) emitWithAck(socket, command);
        else socket.emit(command.event, ...command.args);
      }
      return done();
    case "disconnect":
      for (const socket of socketsOf(command.nsp)) socket.disconnect();
      return done();
    case "drop":
      // Closes the connection under the namespace's sockets without a word, as a network
      // failure would: unlike a disconnect, this leaves the clients to reconnect.
      for (const socket of socketsOf(command.nsp)) socket.conn.close();
      return done();
    case "roundTrip":
      return roundTrip(command, done);
    case "silence":
      silence();
      return done();
    case "tokens":
      options.tokens = new Set(command.tokens);
      return done();
    case "burst":
      return burst(command, done);
    case "exit":
      process.exit(0);
    default:
      record({ type: "error", message: `unknown command ${command.cmd}` });
  }
}

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  if (line.trim() !== "") run(JSON.parse(line));
});
process.stdin.on("end", () => process.exit(0));

httpServer.listen(options.port, "127.0.0.1", () => {
  record({ type: "listening", port: httpServer.address().port });
});
