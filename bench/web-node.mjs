// The measuring half of bench/web-node, run in the folder of its generated inputs.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const { NATIVE, WEB_DIR, RUSAGE } = process.env;
const runs = Number(process.env.RUNS);
const cli = path.join(WEB_DIR, 'cnut2nut-cli.js');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// One process under bench/rusage in `dir`: CPU (user + system) and wall time in ms, peak RSS
// in MiB. The outputs of the run before are removed first, so that every run creates them.
function measure(command, args, dir, env = process.env) {
  for (const name of fs.readdirSync(dir)) if (name.endsWith('.nut')) fs.rmSync(path.join(dir, name));
  const start = performance.now();
  const r = spawnSync(RUSAGE, [command, ...args], { cwd: dir, encoding: 'utf8', env });
  const wall = performance.now() - start;
  const line = r.stderr.split('\n').find((l) => l.startsWith('rusage '));
  if (!line) throw new Error(`${command} ${args.join(' ')}: ${r.stderr}`);
  const [maxrss, , , user, system] = line.split(' ').slice(1).map(Number);
  return { cpu: (user + system) / 1000, wall, rss: maxrss / 1024, status: r.status };
}

// A folder holding a copy of the inputs, for one route.
function folder(name, inputs) {
  const dir = path.join(process.cwd(), `run-${name}`);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir);
  for (const input of inputs) fs.copyFileSync(input, path.join(dir, path.basename(input)));
  return dir;
}

function sameOutputs(a, b, what) {
  for (const name of fs.readdirSync(b)) {
    if (!name.endsWith('.nut')) continue;
    const same = fs.readFileSync(path.join(a, name)).equals(fs.readFileSync(path.join(b, name)));
    if (!same) throw new Error(`${what}: ${name} differs from the native output`);
  }
}

const f = (ms) => `${(ms / 1000).toFixed(3)}`;
const spread = (values) => `${f(median(values))} ${f(Math.min(...values))}`.padStart(13);
const marksFile = path.join(process.cwd(), 'marks.json');
const marks = path.join(path.dirname(new URL(import.meta.url).pathname), 'web-node-marks.cjs');
// Node as it starts by default compiles each function when it is first called and again,
// optimised, once it is hot: that compiling falls inside the conversion. The second route
// has V8 compile the whole module, optimised, before it runs, so that the conversion is
// the conversion alone and the compile is all in the compile column.
const routes = [
  ['Node', []],
  ['Node, compiled first', ['--no-liftoff', '--no-wasm-lazy-compilation']],
];
function nodeRun(flags, dir, names) {
  fs.rmSync(marksFile, { force: true });
  const m = measure(process.execPath, [...flags, marks, cli, ...names], dir, { ...process.env, MARKS: marksFile });
  const t = JSON.parse(fs.readFileSync(marksFile, 'utf8'));
  // The mark is taken where the loader instantiates the module; a loader that did it another
  // way would leave it empty.
  if (!Number.isFinite(t.loaded)) throw new Error('web-node-marks: the module was not instantiated through WebAssembly.instantiate');
  return { ...m, start: t.start, compile: t.loaded - t.start, conversion: t.end - t.loaded };
}

// The native program's start: the usage line, no file.
const emptyDir = folder('empty', []);
const nativeStart = median(Array.from({ length: runs }, () => measure(NATIVE, [], emptyDir).cpu));

console.log(`Node ${process.version}; CPU time (user + system, every thread) in s, median then min of ${runs} runs, the routes taking turns`);
console.log(`native start (its usage line): ${f(nativeStart)} s; its conversion below is its whole process less that`);
console.log('input             route                     start      compile   conversion    whole process     wall  conversion/native');
for (const [what, inputs] of [
  ['big.cnut', ['big.cnut']],
  ['batch (one call)', fs.readdirSync('batch').sort().map((n) => path.join('batch', n))],
]) {
  const names = inputs.map((input) => path.basename(input));
  const nativeDir = folder('native', inputs);
  const dirs = routes.map((_, k) => folder(`node${k}`, inputs));
  const native = [];
  const node = routes.map(() => []);
  for (let k = 0; k < runs; ++k) {
    const n = measure(NATIVE, names, nativeDir);
    if (n.status !== 0) throw new Error(`${what}: the native program failed`);
    native.push(n);
    routes.forEach(([, flags], r) => {
      const m = nodeRun(flags, dirs[r], names);
      if (m.status !== 0) throw new Error(`${what}: the Node program failed`);
      node[r].push(m);
    });
  }
  for (const dir of dirs) sameOutputs(dir, nativeDir, what);
  console.log(`${what.padEnd(17)} ${'native'.padEnd(22)} ${''.padStart(13)} ${''.padStart(13)} ${spread(native.map((m) => m.cpu - nativeStart))} ${spread(native.map((m) => m.cpu))} ${f(median(native.map((m) => m.wall))).padStart(8)}`);
  routes.forEach(([route], r) => {
    const ms = node[r];
    // Taken run by run against the native run beside it, so that a drift of the machine's
    // speed moves both.
    const ratio = median(ms.map((m, k) => m.conversion / (native[k].cpu - nativeStart)));
    console.log(`${what.padEnd(17)} ${route.padEnd(22)} ${spread(ms.map((m) => m.start))} ${spread(ms.map((m) => m.compile))} ${spread(ms.map((m) => m.conversion))} ${spread(ms.map((m) => m.cpu))} ${f(median(ms.map((m) => m.wall))).padStart(8)} ${ratio.toFixed(2).padStart(8)}x`);
  });
  for (const dir of [nativeDir, ...dirs]) fs.rmSync(dir, { recursive: true });
}
fs.rmSync(emptyDir, { recursive: true });

// The conversion alone, in memory, in one process each: natively, the same function with a
// sink that only counts; in the engine, the text handed to a JavaScript function that only
// counts (the same work as the native sink) and, beside it, through the library's convert,
// which copies each piece out. The first pass over the inputs compiles the engine's code and
// is left out: the median is of the passes after it.
const engineScript = (library) => `
  const fs = require('fs');
  const files = JSON.parse(process.argv[1]);
  const inputs = files.map((file) => fs.readFileSync(file));
  const { load } = require(${JSON.stringify(path.join(WEB_DIR, '..', 'web', 'lib', 'engine.js'))});
  const factory = require(${JSON.stringify(path.join(WEB_DIR, 'cnut2nut-engine.js'))});
  const ready = ${library} ? load(factory) : factory();
  ready.then((e) => {
    const pass = ${library}
      ? (bytes) => e.convert(bytes, { onText: () => {} }).converted
      : (bytes) => {
          const at = e._cnut_input_buffer(bytes.length);
          e.HEAPU8.set(bytes, at);
          return e._cnut_convert(at, bytes.length) === 0;
        };
    if (!${library}) { let size = 0; e.cnutText = (p, n) => (size += n); e.cnutConsole = () => {}; }
    const times = [];
    for (let k = 0; k <= ${runs}; ++k) {
      const before = process.cpuUsage();
      for (const bytes of inputs) if (!pass(bytes)) process.exit(1);
      const used = process.cpuUsage(before);
      times.push((used.user + used.system) / 1000);
    }
    const first = times.shift();
    times.sort((a, b) => a - b);
    console.log(first, times[times.length >> 1]);
  });`;
function engineCpu(files, library) {
  const r = spawnSync(process.execPath, ['-e', engineScript(library), JSON.stringify(files)], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`engine in memory: ${r.stderr}`);
  return r.stdout.trim().split(' ').map(Number);
}
function nativeCpu(files) {
  const r = spawnSync(process.env.IN_MEMORY, [String(runs), ...files], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`convert_in_memory: ${r.stderr}`);
  return Number(r.stdout);
}

console.log(`\nThe conversion alone, in memory (CPU s, median of ${runs} passes; the engine's first pass, which compiles, apart)`);
console.log('input             native   engine  ratio  engine 1st pass  library convert (copies)');
for (const [what, files] of [
  ['big.cnut', ['big.cnut']],
  ['batch', fs.readdirSync('batch').sort().map((n) => path.join('batch', n))],
]) {
  const native = nativeCpu(files);
  const [first, inEngine] = engineCpu(files, false);
  const [, library] = engineCpu(files, true);
  console.log(`${what.padEnd(17)} ${f(native).padStart(6)} ${f(inEngine).padStart(8)} ${(inEngine / native).toFixed(2).padStart(5)}x ${f(first).padStart(16)} ${f(library).padStart(25)}`);
}

if (process.env.LARGE === '1') {
  const size = fs.statSync('large.cnut').size;
  const nativeDir = folder('native', ['large.cnut']);
  const nodeDir = folder('node', ['large.cnut']);
  const native = measure(NATIVE, ['large.cnut'], nativeDir);
  const node = measure(process.execPath, [cli, 'large.cnut'], nodeDir);
  sameOutputs(nodeDir, nativeDir, 'large.cnut');
  const outSize = fs.statSync(path.join(nativeDir, 'large.nut')).size;
  console.log(`\nlarge.cnut, ${(size / 2 ** 20).toFixed(0)} MiB (text ${(outSize / 2 ** 20).toFixed(0)} MiB): peak RSS native ${native.rss.toFixed(0)} MiB, Node program ${node.rss.toFixed(0)} MiB; CPU ${f(native.cpu)} s against ${f(node.cpu)} s`);
  // The library route in a process of its own, so that its peak is its own.
  const lib = spawnSync(
    RUSAGE,
    [process.execPath, '-e', `
      const { load } = require(${JSON.stringify(path.join(WEB_DIR, '..', 'web', 'lib', 'engine.js'))});
      load(require(${JSON.stringify(path.join(WEB_DIR, 'cnut2nut-engine.js'))})).then((e) => {
        const bytes = require('fs').readFileSync('large.cnut');
        let size = 0;
        const r = e.convert(bytes, { onText: (p) => (size += p.length) });
        if (!r.converted || size !== ${outSize}) { console.error(r); process.exit(1); }
      });`],
    { encoding: 'utf8' },
  );
  const line = lib.stderr.split('\n').find((l) => l.startsWith('rusage '));
  if (lib.status !== 0 || !line) throw new Error(`engine on large.cnut: ${lib.stderr}`);
  console.log(`large.cnut through the engine in memory: peak RSS ${(Number(line.split(' ')[1]) / 1024).toFixed(0)} MiB`);
  for (const dir of [nativeDir, nodeDir]) fs.rmSync(dir, { recursive: true });
}
for (const name of fs.readdirSync('.')) {
  if (name.startsWith('run-')) fs.rmSync(name, { recursive: true });
}
