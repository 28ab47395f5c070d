// The yardstick of the realtime benchmark: the npm socket.io client doing the work ours does
// with each "task:changed" event. It loads the 18 lanes of the task cache from the loopback
// server over HTTP, connects to "/tasks", and for each event decodes the task as our decoder
// does (every key of a task checked for its kind, dates read), finds it by id and puts the new
// record in its place in its lane (in place: a plain JavaScript cache, not an immutable one).
// Once `--events` events have come it prints one JSON line with its CPU time (user and system,
// all threads, from the first event to the last) and exits.
//
//   node npm_task_client.js --http URL --socket URL --token T --events N
"use strict";

const { io } = require("socket.io-client");

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const expected = Number(options.events);

const stages = ["pending", "designing", "waitingApproval", "clientApproved", "waitingPrinting", "printing",
  "printingCompleted", "finishing", "productionCompleted", "waitingDelivery", "delivery", "delivered",
  "waitingInstallation", "installing", "completed", "revision", "blocked", "paused"];
const stageSet = new Set(stages);

function fail(path, key, what) {
  throw new Error(`${path}: "${key}" ${what}`);
}
function kindOf(value) {
  return value === null ? "null" : Array.isArray(value) ? "list" : typeof value;
}
function required(object, path, key, kind) {
  const value = object[key];
  if (value === undefined || value === null) fail(path, key, "is missing");
  if (kind === "integer" ? !Number.isInteger(value) : kindOf(value) !== kind) fail(path, key, `is not ${kind}`);
  return value;
}
function optional(object, path, key, kind) {
  const value = object[key];
  return value === undefined || value === null ? null : required(object, path, key, kind);
}
function date(object, path, key, needed) {
  const text = needed ? required(object, path, key, "string") : optional(object, path, key, "string");
  if (text === null) return null;
  const time = Date.parse(text);
  if (Number.isNaN(time)) fail(path, key, "is not a date");
  return time;
}
function list(object, path, key, decode) {
  const value = object[key];
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) fail(path, key, "is not a list");
  return value.map((entry) => decode(entry));
}

function decodeSpec(json) {
  return {
    id: required(json, "PrintSpec", "id", "integer"),
    ref: optional(json, "PrintSpec", "ref", "string"),
    size: optional(json, "PrintSpec", "size", "string"),
    quantity: optional(json, "PrintSpec", "quantity", "integer"),
    taskId: optional(json, "PrintSpec", "taskId", "integer"),
  };
}

function decodeTask(json) {
  if (kindOf(json) !== "object") throw new Error("Task is not an object");
  const status = required(json, "Task", "status", "string");
  if (!stageSet.has(status)) fail("Task", "status", "is not a stage");
  const project = required(json, "Task", "project", "object");
  return {
    id: required(json, "Task", "id", "integer"),
    name: required(json, "Task", "name", "string"),
    description: required(json, "Task", "description", "string"),
    dueDate: date(json, "Task", "dueDate", false),
    productionStartTime: date(json, "Task", "productionStartTime", false),
    workActivityLogs: list(json, "Task", "workActivityLogs", (entry) => required(entry, "workActivityLog", "id", "integer")),
    status,
    assignees: list(json, "Task", "assignees", (entry) => required(entry, "assignee", "id", "string")),
    projectId: required(project, "Task.project", "id", "string"),
    createdAt: date(json, "Task", "createdAt", true),
    unreadCount: optional(json, "Task", "unreadCount", "integer") ?? 0,
    printSpecs: list(json, "Task", "printSpecs", decodeSpec),
  };
}

// id -> {stage, position}, and the lanes by stage.
const lanes = new Map();
const located = new Map();

async function loadLanes() {
  for (const stage of stages) {
    const answer = await fetch(`${options.http}/tasks/v2/cached?projectId=&status=${stage}`);
    const body = await answer.json();
    const lane = body.tasks.map(decodeTask);
    lane.forEach((task, position) => located.set(task.id, { stage, position }));
    lanes.set(stage, lane);
  }
}

function onTaskChanged(event) {
  if (!event.task) return;
  const task = decodeTask(event.task);
  if (kindOf(event.timestamp) !== "string" || Number.isNaN(Date.parse(event.timestamp))) throw new Error("bad timestamp");
  const at = located.get(event.taskId ?? task.id);
  if (at && at.stage === task.status) lanes.get(at.stage)[at.position] = task;
}

async function main() {
  await loadLanes();
  const socket = io(options.socket, { transports: ["websocket"], auth: { token: options.token } });
  let received = 0;
  let startCpu = null;
  let startWall = 0n;
  socket.on("task:changed", (event) => {
    if (received === 0) {
      startCpu = process.cpuUsage();
      startWall = process.hrtime.bigint();
    }
    onTaskChanged(event);
    if (++received === expected) {
      const cpu = process.cpuUsage(startCpu);
      const wallMicros = Number((process.hrtime.bigint() - startWall) / 1000n);
      process.stdout.write(JSON.stringify({ type: "done", events: received, cpuMicros: cpu.user + cpu.system, wallMicros }) + "\n");
      socket.close();
      process.exit(0);
    }
  });
  socket.on("connect", () => process.stdout.write(JSON.stringify({ type: "connected", cached: located.size }) + "\n"));
  socket.on("connect_error", (error) => {
    process.stderr.write(`npm client: ${error.message}\n`);
    process.exit(1);
  });
}

main().catch((error) => {
  process.stderr.write(`npm client: ${error.stack}\n`);
  process.exit(1);
});
