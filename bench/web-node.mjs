// The measuring half of bench/web-node, run in the folder of its generated inputs.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const { NATIVE, WEB_DIR, RUSAGE } = process.env;
const runs = Number(process.env.RUNS);
const cli = path.join(WEB_DIR, 'cnut2nut-cli.js');
const require = createRequire(import.meta.url);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// One process under bench/rusage in a fresh copy of `inputs`: CPU (user + system) and wall
// time in ms, peak RSS in MiB, and the folder it ran in.
function measure(command, args, inputs) {
  const dir = fs.mkdtempSync(path.join(process.cwd(), 'run-'));
  for (const input of inputs) fs.copyFileSync(input, path.join(dir, path.basename(input)));
  const names = inputs.map((input) => path.basename(input));
  const start = performance.now();
  const r = spawnSync(RUSAGE, [command, ...args, ...names], { cwd: dir, encoding: 'utf8' });
  const wall = performance.now() - start;
  const line = r.stderr.split('\n').find((l) => l.startsWith('rusage '));
  if (r.status !== 0 || !line) throw new Error(`${command} ${args.join(' ')}: ${r.stderr}`);
  const [maxrss, , , user, system] = line.split(' ').slice(1).map(Number);
  return { cpu: (user + system) / 1000, wall, rss: maxrss / 1024, dir };
}

function repeated(command, args, inputs) {
  const all = [];
  for (let k = 0; k < runs; ++k) {
    const m = measure(command, args, inputs);
    all.push(m);
    if (k > 0) fs.rmSync(m.dir, { recursive: true });
  }
  return {
    cpu: median(all.map((m) => m.cpu)),
    wall: median(all.map((m) => m.wall)),
    rss: Math.max(...all.map((m) => m.rss)),
    dir: all[0].dir,
  };
}

function sameOutputs(a, b, what) {
  for (const name of fs.readdirSync(a)) {
    if (!name.endsWith('.nut')) continue;
    const same = fs.readFileSync(path.join(a, name)).equals(fs.readFileSync(path.join(b, name)));
    if (!same) throw new Error(`${what}: ${name} differs from the native output`);
  }
}

const f = (ms) => `${(ms / 1000).toFixed(3)} s`;
const rows = [];

// Node's own start, and the start with the module compiled and instantiated (the usage
// line only: the program's work is nothing).
const nodeStart = repeated(process.execPath, ['-e', '0'], []);
const spawnUsage = (args) => {
  const dir = fs.mkdtempSync(path.join(process.cwd(), 'run-'));
  return spawnSync(RUSAGE, args, { cwd: dir, encoding: 'utf8' });
};
const usageRuns = [];
for (let k = 0; k < runs; ++k) {
  const r = spawnUsage([process.execPath, cli]);
  const [, , , user, system] = r.stderr.split('\n').find((l) => l.startsWith('rusage ')).split(' ').slice(1).map(Number);
  usageRuns.push((user + system) / 1000);
}
const loaded = median(usageRuns);
console.log(`Node ${process.version}: start ${f(nodeStart.cpu)} CPU; module compiled and instantiated: ${f(loaded - nodeStart.cpu)} CPU more (${f(loaded)} in all)`);

for (const [what, inputs] of [
  ['big.cnut', ['big.cnut']],
  ['batch (one call)', fs.readdirSync('batch').sort().map((n) => path.join('batch', n))],
]) {
  const native = repeated(NATIVE, [], inputs);
  const node = repeated(process.execPath, [cli], inputs);
  sameOutputs(node.dir, native.dir, what);
  const conversion = node.cpu - loaded;
  rows.push([what, native.cpu, conversion, node.cpu, native.wall, node.wall]);
}

// The conversion alone, in memory: the engine as the library and the page call it, the text
// copied out to JavaScript piece by piece; natively, the same function with a sink that only
// counts.
const engine = await require(path.join(WEB_DIR, '..', 'web', 'lib', 'engine.js')).load(
  require(path.join(WEB_DIR, 'cnut2nut-engine.js')),
);
function engineCpu(files) {
  const inputs = files.map((file) => fs.readFileSync(file));
  const times = [];
  for (let k = 0; k < runs; ++k) {
    const before = process.cpuUsage();
    for (const bytes of inputs) {
      const r = engine.convert(bytes, { onText: () => {} });
      if (!r.converted) throw new Error(r.message);
    }
    const used = process.cpuUsage(before);
    times.push((used.user + used.system) / 1000);
  }
  return median(times);
}
function nativeCpu(files) {
  const r = spawnSync(process.env.IN_MEMORY, [String(runs), ...files], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`convert_in_memory: ${r.stderr}`);
  return Number(r.stdout);
}

console.log(`\nCPU time, median of ${runs} runs. Processes: native whole; wasm = Node process less its start and compile`);
console.log('input                 native    wasm conversion  ratio   node process   native wall  node wall');
for (const [what, native, conversion, whole, nativeWall, nodeWall] of rows) {
  console.log(
    `${what.padEnd(20)} ${f(native).padStart(9)} ${f(conversion).padStart(12)} ${(conversion / native).toFixed(2).padStart(7)}x ${f(whole).padStart(12)} ${f(nativeWall).padStart(13)} ${f(nodeWall).padStart(10)}`,
  );
}
console.log('\nThe conversion alone, in memory (CPU, median)');
console.log('input                 native       engine   ratio');
for (const [what, files] of [
  ['big.cnut', ['big.cnut']],
  ['batch', fs.readdirSync('batch').sort().map((n) => path.join('batch', n))],
]) {
  const native = nativeCpu(files);
  const inEngine = engineCpu(files);
  console.log(`${what.padEnd(20)} ${f(native).padStart(9)} ${f(inEngine).padStart(12)} ${(inEngine / native).toFixed(2).padStart(7)}x`);
}

if (process.env.LARGE === '1') {
  const size = fs.statSync('large.cnut').size;
  const native = measure(NATIVE, [], ['large.cnut']);
  const node = measure(process.execPath, [cli], ['large.cnut']);
  sameOutputs(node.dir, native.dir, 'large.cnut');
  const outSize = fs.statSync(path.join(native.dir, 'large.nut')).size;
  console.log(`\nlarge.cnut, ${(size / 2 ** 20).toFixed(0)} MiB (text ${(outSize / 2 ** 20).toFixed(0)} MiB): peak RSS native ${native.rss.toFixed(0)} MiB, Node program ${node.rss.toFixed(0)} MiB; CPU ${f(native.cpu)} against ${f(node.cpu)}`);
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
  for (const dir of [native.dir, node.dir]) fs.rmSync(dir, { recursive: true });
}
for (const name of fs.readdirSync('.')) {
  if (name.startsWith('run-')) fs.rmSync(name, { recursive: true });
}
