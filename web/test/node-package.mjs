// The npm package as a user gets it: the packed tarball installed into an empty folder, its
// command line against the native program's files, console bytes and exit statuses, and its
// library entries (ES module and CommonJS) on good and damaged scripts.
// Run by scripts/test-web, which sets NATIVE (the native program), TARBALL, ENGINE (the
// engine's script), ENGINE_LAYER (web/lib/engine.js), CORPUS and CRAFTED (the crafted
// inputs' folder).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`node-package: ${name} is not set (run scripts/test-web)`);
  return path.resolve(value);
};
const NATIVE = env('NATIVE');
const TARBALL = env('TARBALL');
const CORPUS = env('CORPUS');
const CRAFTED = env('CRAFTED');
const ENGINE = env('ENGINE');
const ENGINE_LAYER = env('ENGINE_LAYER');

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'cnut2nut-node-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));

// The package installed as `npm install ./cnut2nut-1.0.0.tgz` installs it: offline, as it
// has no dependency.
const project = path.join(work, 'project');
fs.mkdirSync(project);
const installed = spawnSync(
  'npm',
  ['install', '--offline', '--no-audit', '--no-fund', '--silent', TARBALL],
  { cwd: project, encoding: 'utf8' },
);
if (installed.status !== 0) {
  throw new Error(`npm install failed:\n${installed.stdout}\n${installed.stderr}`);
}

const corpusFolders = fs
  .readdirSync(CORPUS, { withFileTypes: true })
  .filter((d) => d.isDirectory())
  .map((d) => d.name)
  .sort();
corpusFolders.unshift('.');
const scriptsIn = (dir) =>
  fs
    .readdirSync(dir)
    .filter((n) => n.endsWith('.cnut'))
    .sort();

// Every file below `dir`, with its bytes.
function tree(dir) {
  const files = new Map();
  for (const name of fs.readdirSync(dir).sort()) {
    const full = path.join(dir, name);
    if (fs.statSync(full).isDirectory()) {
      for (const [inner, bytes] of tree(full)) files.set(`${name}/${inner}`, bytes);
    } else {
      files.set(name, fs.readFileSync(full));
    }
  }
  return files;
}

function assertSameTree(got, want, what) {
  assert.deepEqual([...got.keys()], [...want.keys()], `${what}: the files left differ`);
  for (const [name, bytes] of want) {
    assert.ok(got.get(name).equals(bytes), `${what}: ${name} differs from the native program's`);
  }
}

// Runs the native program and `npx cnut2nut` with the same arguments, each in its own copy
// of the same inputs; gives both runs.
let runNumber = 0;
function runBoth(inputs, args) {
  const run = `${runNumber++}`;
  const result = {};
  for (const side of ['native', 'npx']) {
    // npx finds the installed package from any folder inside the project.
    const dir = path.join(project, 'runs', side, run);
    fs.mkdirSync(dir, { recursive: true });
    for (const [name, from] of inputs) fs.copyFileSync(from, path.join(dir, name));
    const [command, prefix] =
      side === 'native' ? [NATIVE, []] : ['npx', ['--no-install', '--offline', 'cnut2nut']];
    // npm's own notices (an npm newer than the Node it runs on warns) stay out of the
    // program's standard error.
    const r = spawnSync(command, [...prefix, ...args], {
      cwd: dir,
      env: { ...process.env, npm_config_loglevel: 'error' },
    });
    result[side] = { status: r.status, stdout: r.stdout, stderr: r.stderr, files: tree(dir) };
  }
  return result;
}

function assertSameRun(r, what) {
  assert.equal(r.npx.status, r.native.status, `${what}: exit status`);
  assert.ok(r.npx.stdout.equals(r.native.stdout), `${what}: console bytes`);
  assert.equal(r.npx.stderr.toString(), r.native.stderr.toString(), `${what}: standard error`);
  assertSameTree(r.npx.files, r.native.files, what);
}

test('npx cnut2nut converts every corpus folder in one call as the native program does', () => {
  for (const folder of corpusFolders) {
    const names = scriptsIn(path.join(CORPUS, folder));
    assert.ok(names.length > 0, `no scripts in ${folder}`);
    const r = runBoth(
      names.map((n) => [n, path.join(CORPUS, folder, n)]),
      names,
    );
    assert.equal(r.native.status, 0, `${folder}: the native program failed`);
    assert.equal(r.native.files.size, 2 * names.length, `${folder}: an output is missing`);
    assertSameRun(r, `corpus ${folder}`);
  }
});

test('without arguments npx cnut2nut prints the usage line and fails', () => {
  const r = runBoth([], []);
  assert.equal(r.npx.stdout.toString(), 'usage: cnut2nut filename.cnut\n');
  assert.equal(r.npx.status, 1);
  assertSameRun(r, 'usage');
});

// Between two good scripts: the damaged one ends the run, the first keeps its output, the
// last is never looked at.
test('a damaged input ends the run with the native status and files', () => {
  const damaged = [
    'broken_empty.cnut',
    'broken_header_only.cnut',
    'broken_magic.cnut',
    'broken_single_byte.cnut',
    'broken_tail.cnut',
    'broken_truncated.cnut',
    'broken_word_size.cnut',
    'count_0_ffffffff.cnut',
    'cut_32_101.cnut',
    'cut_64u_150.cnut',
    'nulls_ffffffff.cnut',
    'string_length_80000000.cnut',
    'too_deep.cnut',
    'deep.cnut',
    'wide_header.cnut',
    'expanding.cnut',
  ];
  const good = path.join(CORPUS, 'basics_values.cnut');
  for (const name of damaged) {
    const from = path.join(CRAFTED, name);
    assert.ok(fs.existsSync(from), `crafted input ${name} is missing`);
    const r = runBoth(
      [
        ['a.cnut', good],
        [name, from],
        ['z.cnut', good],
      ],
      ['a.cnut', name, 'z.cnut'],
    );
    assert.equal(r.native.status, 1, `${name}: the native program did not fail`);
    assert.deepEqual([...r.npx.files.keys()].sort(), ['a.cnut', 'a.nut', name, 'z.cnut'].sort());
    assertSameRun(r, name);
  }
});

test('unusual good inputs convert in one call as the native program does', () => {
  const names = fs
    .readdirSync(CRAFTED)
    .filter((n) => /^(full_.*|odd|deepest)\.cnut$/.test(n))
    .sort();
  assert.ok(names.includes('deepest.cnut') && names.includes('odd.cnut'));
  const r = runBoth(
    names.map((n) => [n, path.join(CRAFTED, n)]),
    names,
  );
  assert.equal(r.native.status, 0);
  assertSameRun(r, 'crafted good inputs');
});

// The entries as a user's code reaches them, through the package's exports.
fs.writeFileSync(path.join(project, 'probe.mjs'), "export * from 'cnut2nut';\n");
const requireHere = createRequire(path.join(project, 'probe.cjs'));
const cjs = requireHere('cnut2nut');
const esm = await import(pathToFileURL(path.join(project, 'probe.mjs')).href);

test('the ES module and CommonJS entries give the native bytes of every corpus script', async () => {
  for (const folder of corpusFolders) {
    // The native outputs the corpus run left.
    const nativeRun = path.join(project, 'runs', 'native', `${corpusFolders.indexOf(folder)}`);
    for (const name of scriptsIn(path.join(CORPUS, folder))) {
      const bytes = fs.readFileSync(path.join(CORPUS, folder, name));
      const want = fs.readFileSync(path.join(nativeRun, name.replace(/\.cnut$/, '.nut')));
      for (const [entry, lib] of [
        ['ESM', esm],
        ['CJS', cjs],
      ]) {
        const r = await lib.convert(bytes);
        assert.equal(r.converted, true, `${entry} ${folder}/${name}: ${r.message}`);
        assert.deepEqual([r.cause, r.offset, r.message], ['', 0, '']);
        assert.ok(Buffer.from(r.text).equals(want), `${entry} ${folder}/${name}: text differs`);
        assert.deepEqual(r.console, []);
      }
    }
  }
});

test('convert gives the console lines the native program prints', async () => {
  const odd = fs.readFileSync(path.join(CRAFTED, 'odd.cnut'));
  const native = spawnSync(NATIVE, ['odd.cnut'], { cwd: fs.mkdtempSync(path.join(work, 'odd-')) });
  const dir = fs.mkdtempSync(path.join(work, 'odd-'));
  fs.writeFileSync(path.join(dir, 'odd.cnut'), odd);
  const run = spawnSync(NATIVE, ['odd.cnut'], { cwd: dir });
  assert.equal(native.status, 1); // no such file there
  assert.equal(run.status, 0);
  const r = await esm.convert(odd);
  assert.equal(r.converted, true);
  assert.ok(r.console.length > 0);
  assert.equal(r.console.join(''), run.stdout.toString());
  assert.ok(Buffer.from(r.text).equals(fs.readFileSync(path.join(dir, 'odd.nut'))));
});

// Offsets worked out from the layout: an 18-byte header read in one piece, the first
// section's 4-byte tag after it, and the 4-byte tail tag "LIAT" that ends the file.
test('convert on a damaged script gives its cause, offset and words', async () => {
  const script = fs.readFileSync(path.join(CORPUS, 'adventure_long.cnut'));
  assert.equal(script.length, 16258);
  assert.equal(script.subarray(-4).toString('latin1'), 'LIAT');
  const signature = Buffer.from(script);
  signature[0] = 0x78;
  const cases = [
    ['empty', new Uint8Array(0), 'empty', 0, 'an empty file'],
    ['inside the header', script.subarray(0, 10), 'cut-short', 0, 'cut short at byte 0'],
    ['inside the first tag', script.subarray(0, 20), 'cut-short', 18, 'cut short at byte 18'],
    ['inside the tail', script.subarray(0, 16256), 'cut-short', 16254, 'cut short at byte 16,254'],
    ['no signature', signature, 'header', 0, 'not a compiled Squirrel script'],
  ];
  for (const [what, bytes, cause, offset, message] of cases) {
    for (const lib of [esm, cjs]) {
      const r = await lib.convert(bytes);
      assert.deepEqual(
        { converted: r.converted, cause: r.cause, offset: r.offset, message: r.message },
        { converted: false, cause, offset, message },
        what,
      );
      assert.equal(r.text.length, 0, `${what}: a failed conversion gives no text`);
    }
  }
  // Closures that would expand a small file to gigabytes: 64 bytes per input byte plus 16 MiB.
  const expanding = fs.readFileSync(path.join(CRAFTED, 'expanding.cnut'));
  const limit = (64 * expanding.length + 16 * 2 ** 20).toLocaleString('en-US');
  for (const lib of [esm, cjs]) {
    const r = await lib.convert(expanding);
    assert.equal(r.cause, 'output-limit');
    assert.equal(r.message, `the text would pass its limit of ${limit} bytes`);
  }
  // An ArrayBuffer and a Buffer's slice of a larger buffer hold the same script.
  const padded = Buffer.concat([Buffer.from('xx'), script]).subarray(2);
  const fromView = await cjs.convert(padded);
  const fromBuffer = await cjs.convert(new Uint8Array(script).buffer);
  assert.ok(fromView.converted && fromBuffer.converted);
  assert.ok(Buffer.from(fromView.text).equals(Buffer.from(fromBuffer.text)));
  await assert.rejects(cjs.convert('not bytes'), TypeError);
});

test('outputName follows the command line', async () => {
  const cases = [
    ['dir/a.cnut', 'dir/a.nut'],
    ['a.b.cnut', 'a.b.nut'],
    ['data', 'data.nut'],
    ['dir.v/data', 'dir.v/data.nut'],
    ['a.nut', ''],
  ];
  for (const [input, want] of cases) {
    assert.equal(await esm.outputName(input), want, input);
    assert.equal(await cjs.outputName(input), want, input);
  }
});

// The engine itself, as the page loads it: sizes it cannot hold are refused before any
// memory is asked for.
test('the engine refuses an input larger than its memory, in words', async () => {
  const { load } = createRequire(import.meta.url)(ENGINE_LAYER);
  const engine = await load(createRequire(import.meta.url)(ENGINE));
  assert.equal(engine.sizeRefused(256 * 2 ** 20), '');
  assert.equal(engine.sizeRefused(2 ** 31), 'larger than this page can hold (2 GiB)');
  const huge = { length: 2 ** 31 };
  assert.deepEqual(engine.convert(huge), {
    converted: false,
    cause: 'too-large',
    offset: 0,
    message: 'larger than this page can hold (2 GiB)',
  });
  // And the next input converts.
  const r = engine.convert(fs.readFileSync(path.join(CORPUS, 'basics_values.cnut')));
  assert.equal(r.converted, true);
});

test('the TypeScript declarations compile', (t) => {
  const compiler = process.env.TSC || 'tsc';
  const tsc = spawnSync(compiler, ['--version']);
  if (tsc.error) {
    t.skip('no TypeScript compiler (tsc) on this machine');
    return;
  }
  fs.writeFileSync(
    path.join(project, 'use.mts'),
    [
      "import { convert, outputName, type Conversion } from 'cnut2nut';",
      'const r: Conversion = await convert(new Uint8Array(0));',
      'const n: string = await outputName("a.cnut");',
      'const cause: string = r.cause; const lines: string[] = r.console;',
      'console.log(r.text.byteLength, r.offset, n, cause, lines);',
      '',
    ].join('\n'),
  );
  const r = spawnSync(
    compiler,
    ['--noEmit', '--strict', '--module', 'node16', '--target', 'es2022', 'use.mts'],
    { cwd: project, encoding: 'utf8' },
  );
  assert.equal(r.status, 0, r.stdout + r.stderr);
});
