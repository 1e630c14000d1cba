// Drives the built page in a headless browser, opened from file:// and served from
// 127.0.0.1, and checks it against the native program:
//   node web/test/browser.mjs [--browser chromium|firefox] [--page DIR] [--native FILE]
// Every compiled script under tests/corpus goes through the page's folder input; the zip
// the page makes must hold the native program's files byte for byte, the console lines must
// be the native ones, damaged inputs must fail in words, and no request may leave the page.
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, truncateSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { unzipSync } from 'fflate';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : fallback;
};
const browserName = option('--browser', 'chromium');
const pageDir = resolve(option('--page', join(repo, 'build-web', 'page')));
const native = resolve(option('--native', join(repo, 'build', 'cnut2nut')));

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of names) {
      const candidate = join(dir, name);
      try {
        if (statSync(candidate).isFile()) return candidate;
      } catch {}
    }
  }
  return null;
}
const executable =
  browserName === 'firefox'
    ? process.env.CNUT2NUT_FIREFOX || findOnPath(['firefox-esr', 'firefox'])
    : process.env.CNUT2NUT_CHROMIUM || findOnPath(['chromium', 'chromium-browser', 'google-chrome']);
if (!executable) throw new Error(`no ${browserName} found (set CNUT2NUT_CHROMIUM or CNUT2NUT_FIREFOX)`);

let failures = 0;
function check(ok, what, detail) {
  if (ok) return;
  failures += 1;
  console.log(`FAIL ${what}${detail === undefined ? '' : `: ${detail}`}`);
}

function walk(dir) {
  const out = [];
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) out.push(...walk(path));
    else out.push(path);
  }
  return out;
}
const rel = (root, path) => relative(root, path).split(sep).join('/');

// ---------------------------------------------------------------------------------------
// The inputs: the corpus, a script with unknown opcodes (console lines), and damaged files
// whose causes are worked out by hand below.

const work = mkdtempSync(join(tmpdir(), 'cnut2nut-browser-'));
const inputs = join(work, 'inputs');
cpSync(join(repo, 'tests', 'corpus'), join(inputs, 'corpus'), { recursive: true });
for (const file of walk(join(inputs, 'corpus'))) {
  if (!file.endsWith('.cnut')) rmSync(file);
}
const crafted = join(inputs, 'crafted');
mkdirSync(crafted);
const sample = readFileSync(join(repo, 'tests', 'corpus', 'control_flow.cnut'));
// The header's 18 bytes are read as one: a file shorter than that is cut short at byte 0.
writeFileSync(join(crafted, 'cut_in_header.cnut'), sample.subarray(0, 10));
// The file ends with the 4-byte tail tag, so three bytes less fail at the tail's start.
writeFileSync(join(crafted, 'cut_late.cnut'), sample.subarray(0, sample.length - 3));
const wrongTag = Buffer.from(sample);
wrongTag.write('XXXX', 2, 'latin1');
writeFileSync(join(crafted, 'wrong_tag.cnut'), wrongTag);
writeFileSync(join(crafted, 'not_a_script.cnut'), 'print("hello, world, from a source file");\n');
writeFileSync(join(crafted, 'zero_bytes.cnut'), '');
cpSync(join(here, 'fixtures', 'unknown_ops.cnut'), join(crafted, 'unknown_ops.cnut'));
// A text of about 20 MB: it reaches the page in several parts.
execFileSync(join(repo, 'bench', 'build-tools'), [work, 'gen_cnut']);
execFileSync(join(work, 'gen_cnut'), ['400000', join(crafted, 'big.cnut'), '7'], { stdio: 'ignore' });
// Converted after the refusal: one failure stops nothing.
cpSync(join(repo, 'tests', 'corpus', 'basics_values.cnut'), join(crafted, 'zz_after_huge.cnut'));

const damaged = {
  'cut_in_header.cnut': /cut short at byte 0\b/,
  'cut_late.cnut': new RegExp(`cut short at byte ${(sample.length - 4).toLocaleString('en-US')}\\b`),
  'wrong_tag.cnut': /not a compiled Squirrel script/,
  'not_a_script.cnut': /not a compiled Squirrel script/,
  'zero_bytes.cnut': /empty/,
  'huge.cnut': /larger than this page can hold/,
};

// What the native program makes of the same files: one run over every file it converts
// (its console lines in that order), and each damaged file on its own must fail.
const expected = join(work, 'native');
cpSync(inputs, expected, { recursive: true });
const isDamaged = (root, f) => rel(root, f).startsWith('crafted/') && f.slice(f.lastIndexOf(sep) + 1) in damaged;
const good = walk(expected).filter((f) => !isDamaged(expected, f));
const nativeRun = spawnSync(native, good.map((f) => rel(expected, f)), { cwd: expected });
if (nativeRun.status !== 0) throw new Error(`the native program failed on the corpus: ${nativeRun.status}`);
const nativeConsole = nativeRun.stdout;
for (const name of Object.keys(damaged)) {
  if (name === 'huge.cnut') continue;
  const r = spawnSync(native, [join('crafted', name)], { cwd: expected });
  if (r.status !== 1) throw new Error(`the native program converted the damaged ${name}`);
}
// Past the page's limit, without taking the room: a sparse file, made after the copy.
writeFileSync(join(crafted, 'huge.cnut'), '');
truncateSync(join(crafted, 'huge.cnut'), 3 * 1024 ** 3);
const allInputs = walk(inputs);

const nativeFiles = new Map();
for (const f of walk(expected)) {
  if (f.endsWith('.nut')) nativeFiles.set(rel(expected, f), readFileSync(f));
}

// ---------------------------------------------------------------------------------------
// A static server that logs every request it is asked for.

const served = [];
const server = createServer((req, res) => {
  served.push(req.url);
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = join(pageDir, path === '/' ? 'index.html' : path);
  try {
    if (!file.startsWith(pageDir)) throw new Error('outside');
    const body = readFileSync(file);
    res.writeHead(200, { 'content-type': file.endsWith('.html') ? 'text/html; charset=utf-8' : 'application/octet-stream' });
    res.end(body);
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const httpUrl = `http://127.0.0.1:${server.address().port}/index.html`;
const fileUrl = pathToFileURL(join(pageDir, 'index.html')).href;

const profile = mkdtempSync(join(tmpdir(), 'cnut2nut-profile-'));
const launch =
  browserName === 'firefox'
    ? { browser: 'firefox', executablePath: executable, headless: true, userDataDir: profile, extraPrefsFirefox: { 'network.proxy.type': 0 } }
    : {
        executablePath: executable,
        headless: true,
        userDataDir: profile,
        args: [
          '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
          '--disable-background-networking', '--disable-component-update', '--disable-sync',
          ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
        ],
      };
const browser = await puppeteer.launch(launch);

// Chromium takes the whole folder through the folder input (paths under "inputs/"); the
// WebDriver BiDi of Firefox sets no folder, so there each folder's files go through the
// file input in turn, the list cleared between them.
function uploads() {
  if (browserName !== 'firefox') return [{ selector: '#folder-input', files: [inputs], prefix: 'inputs/' }];
  const folders = new Map();
  for (const f of allInputs) {
    const dir = rel(inputs, dirname(f));
    if (!folders.has(dir)) folders.set(dir, []);
    folders.get(dir).push(f);
  }
  return [...folders].map(([dir, files]) => ({ selector: '#file-input', files, prefix: 'inputs/' + dir + '/' }));
}

async function runGroup(page, label, group, listedAll) {
  const input = await page.$(group.selector);
  await input.uploadFile(...group.files);
  const count = group.selector === '#folder-input' ? allInputs.length : group.files.length;
  await page.waitForFunction(
    (n) => {
      const p = window.cnut2nutPage;
      return p.items.length === n && !p.running;
    },
    { timeout: 120000, polling: 100 },
    count,
  );
  const listed = await page.evaluate(() =>
    window.cnut2nutPage.items.map((i) => ({
      path: i.path,
      state: i.state,
      outputName: i.outputName || '',
      words: i.row.outcome.textContent,
      console: i.answer && i.answer.console ? Array.from(i.answer.console) : [],
      shownConsole: i.row.li.querySelector('.console')?.textContent ?? '',
    })),
  );
  check(listed.length === count, `${label}: every file listed`, `${listed.length} of ${count}`);
  // The path an item stands for under inputs/, and so under the native run's folder.
  const full = (path) => (group.prefix + path.slice(path.lastIndexOf('/') + 1)).replace(/^inputs\//, '');
  for (const item of listed) {
    item.key = group.selector === '#folder-input' ? item.path.replace(/^inputs\//, '') : full(item.path);
    listedAll.set(item.key, item);
  }

  // The texts, through the zip the page makes.
  const zipBase64 = await page.evaluate(async () => {
    const blob = await window.cnut2nutPage.buildZip();
    if (!blob) return '';
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let s = '';
    for (let k = 0; k < bytes.length; k += 0x8000) s += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
    return btoa(s);
  });
  const zip = zipBase64 ? unzipSync(new Uint8Array(Buffer.from(zipBase64, 'base64'))) : {};
  const converted = listed.filter((i) => i.state === 'converted');
  check(Object.keys(zip).length === converted.length, `${label}: one zip entry per converted file`, `${Object.keys(zip).length} vs ${converted.length}`);
  let same = 0;
  for (const [name, bytes] of Object.entries(zip)) {
    const key = group.selector === '#folder-input' ? name.replace(/^inputs\//, '') : full(name);
    const want = nativeFiles.get(key);
    if (want && Buffer.from(bytes).equals(want)) same += 1;
    else check(false, `${label}: ${key} has the native bytes`);
  }
  await page.click('#clear');
  return same;
}

// "Convert a folder in place", on a folder of the origin's private file system standing in
// for the one a user would pick: each text beside its input, a failed file's old output
// left as it was, nothing else made.
async function inPlace(page, label) {
  const put = {
    'good.cnut': readFileSync(join(inputs, 'corpus', 'control_flow.cnut')),
    'deeper/also.cnut': readFileSync(join(inputs, 'corpus', '64', 'exceptions.cnut')),
    'broken.cnut': readFileSync(join(crafted, 'cut_late.cnut')),
    'broken.nut': Buffer.from('old text\r\nkept\r\n'),
  };
  const want = {
    ...put,
    'good.nut': nativeFiles.get('corpus/control_flow.nut'),
    'deeper/also.nut': nativeFiles.get('corpus/64/exceptions.nut'),
  };
  const found = await page.evaluate(async (files) => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry('place', { recursive: true }).catch(() => {});
    const place = await root.getDirectoryHandle('place', { create: true });
    const dirOf = async (path) => {
      let dir = place;
      const parts = path.split('/');
      for (const part of parts.slice(0, -1)) dir = await dir.getDirectoryHandle(part, { create: true });
      return [dir, parts[parts.length - 1]];
    };
    for (const [path, base64] of Object.entries(files)) {
      const [dir, name] = await dirOf(path);
      const w = await (await dir.getFileHandle(name, { create: true })).createWritable();
      await w.write(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
      await w.close();
    }
    const before = window.cnut2nutPage.items.length;
    window.showDirectoryPicker = async () => place;
    document.getElementById('convert-in-place').click();
    await new Promise((resolve) => {
      const wait = () => (window.cnut2nutPage.items.length > before && !window.cnut2nutPage.running ? resolve() : setTimeout(wait, 20));
      wait();
    });
    const out = {};
    const walk = async (dir, prefix) => {
      for await (const h of dir.values()) {
        if (h.kind === 'directory') await walk(h, prefix + h.name + '/');
        else {
          const bytes = new Uint8Array(await (await h.getFile()).arrayBuffer());
          out[prefix + h.name] = btoa(String.fromCharCode(...bytes));
        }
      }
    };
    await walk(place, '');
    return out;
  }, Object.fromEntries(Object.entries(put).map(([k, v]) => [k, v.toString('base64')])));
  check(
    JSON.stringify(Object.keys(found).sort()) === JSON.stringify(Object.keys(want).sort()),
    `${label}: in place, the folder holds its inputs and the two texts only`,
    Object.keys(found).sort().join(', '),
  );
  for (const [path, bytes] of Object.entries(want)) {
    check(found[path] !== undefined && Buffer.from(found[path], 'base64').equals(bytes), `${label}: in place, ${path} as expected`);
  }
  console.log(`${label}: in place, ${Object.keys(found).length} files in the folder checked`);
  await page.click('#clear');
}

// A literal full of markup, in a file whose name is markup too, stays characters: in the
// list and in the viewer.
async function markup(page, label) {
  const name = '<b>markup<b>.cnut'; // a file name holds no slash
  const dir = join(work, 'markup');
  mkdirSync(dir, { recursive: true });
  cpSync(join(here, 'fixtures', 'markup.cnut'), join(dir, name));
  const title = await page.title();
  await (await page.$('#file-input')).uploadFile(join(dir, name));
  await page.waitForFunction(() => window.cnut2nutPage.items.length === 1 && !window.cnut2nutPage.running, { polling: 50 });
  await page.click('li[data-state="converted"] button');
  await page.waitForFunction(() => document.getElementById('lines').textContent.length > 0, { polling: 50 });
  const seen = await page.evaluate(() => ({
    path: document.querySelector('#results .path').textContent,
    elementsInList: document.querySelectorAll('#results .path *, #results .outcome *').length,
    elementsInText: document.querySelectorAll('#lines *, #gutter *').length,
    text: document.getElementById('lines').textContent,
    heading: document.getElementById('viewer-title').textContent,
  }));
  const literal = 'stack[1] = "<img src=x onerror=\\"document.title=\'injected\'\\"><b>bold</b>";';
  check(seen.path === name && seen.elementsInList === 0, `${label}: a name of markup listed as text`, seen.path);
  check(seen.heading === '<b>markup<b>.nut', `${label}: the viewer's heading as text`, seen.heading);
  check(seen.elementsInText === 0 && seen.text.includes(literal), `${label}: a literal of markup shown as text`);
  check((await page.title()) === title, `${label}: the title untouched`);
  await page.click('#viewer-close');
  await page.click('#clear');
}

// A file changed on disk after it was chosen cannot be read in Chromium (Firefox reads the
// bytes up to the size it had): it fails in words, and the next file converts. The page gets
// both by a drop, the changed one first.
async function changedOnDisk(page, label) {
  const dir = join(work, 'changed');
  mkdirSync(dir, { recursive: true });
  const first = join(dir, 'a_changed.cnut');
  cpSync(join(inputs, 'corpus', 'control_flow.cnut'), first);
  cpSync(join(inputs, 'corpus', 'exceptions.cnut'), join(dir, 'b_kept.cnut'));
  await page.evaluate(() => {
    const probe = document.createElement('input');
    probe.type = 'file';
    probe.multiple = true;
    probe.id = 'probe';
    document.body.append(probe);
  });
  await (await page.$('#probe')).uploadFile(first, join(dir, 'b_kept.cnut'));
  writeFileSync(first, Buffer.concat([readFileSync(first), Buffer.from('more')]));
  await page.evaluate(() => {
    const probe = document.getElementById('probe');
    const data = new DataTransfer();
    for (const f of probe.files) data.items.add(f);
    probe.remove();
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => window.cnut2nutPage.items.length === 2 && !window.cnut2nutPage.running, { polling: 50 });
  const seen = await page.evaluate(() => window.cnut2nutPage.items.map((i) => [i.state, i.row.outcome.textContent]));
  check(seen[0][0] === 'failed' && /could not read this file/.test(seen[0][1]), `${label}: a file changed on disk fails in words`, seen[0][1]);
  check(seen[1][0] === 'converted', `${label}: and the next converts`, seen[1][1]);
  await page.click('#clear');
}

// Stop, while the first of five long files converts: the rest are listed as stopped, none
// stays half done, and a file chosen next converts in a fresh worker.
async function stopping(page, label) {
  const dir = join(work, 'stop');
  mkdirSync(dir, { recursive: true });
  const files = [1, 2, 3, 4, 5].map((k) => join(dir, `long${k}.cnut`));
  for (const f of files) cpSync(join(crafted, 'big.cnut'), f);
  await (await page.$('#file-input')).uploadFile(...files);
  await page.waitForFunction(() => window.cnut2nutPage.items.some((i) => i.state === 'converting'), { polling: 'mutation' });
  await page.click('#stop');
  await page.waitForFunction(() => !window.cnut2nutPage.running, { polling: 50 });
  const states = await page.evaluate(() => window.cnut2nutPage.items.map((i) => [i.state, i.row.outcome.textContent]));
  const stopped = states.filter(([s, w]) => s === 'stopped' && w === 'Not converted: stopped.').length;
  check(stopped >= 1 && states.every(([s]) => s === 'stopped' || s === 'converted'), `${label}: Stop leaves files stopped or converted`, JSON.stringify(states));
  await page.click('#clear');
  await (await page.$('#file-input')).uploadFile(join(inputs, 'corpus', 'control_flow.cnut'));
  await page.waitForFunction(() => window.cnut2nutPage.items.length === 1 && !window.cnut2nutPage.running, { polling: 50 });
  const after = await page.evaluate(() => window.cnut2nutPage.items[0].state);
  check(after === 'converted', `${label}: after Stop the next file converts`, after);
  await page.click('#clear');
}

async function runMode(url, label) {
  const page = await browser.newPage();
  const requests = [];
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  await page.goto(url, { waitUntil: 'load' });
  page.on('request', (r) => requests.push(r.url()));
  const servedBefore = served.length;
  await page.evaluate(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });

  const listed = new Map();
  let same = 0;
  for (const group of uploads()) same += await runGroup(page, label, group, listed);
  await markup(page, label);
  await stopping(page, label);
  if (browserName === 'chromium') await changedOnDisk(page, label);
  // The private file system is the origin's: a page from disk has none.
  if (browserName === 'chromium' && url.startsWith('http:')) await inPlace(page, label);
  check(same === nativeFiles.size, `${label}: every native output came through the zip`, `${same} of ${nativeFiles.size}`);

  for (const [name, words] of Object.entries(damaged)) {
    const item = listed.get('crafted/' + name);
    check(item && item.state === 'failed' && words.test(item.words), `${label}: ${name} fails in words`, item && item.words);
  }
  const after = listed.get('crafted/zz_after_huge.cnut');
  check(after && after.state === 'converted', `${label}: the file after a refused one converts`, after && after.words);

  // Console lines: the unknown opcodes' lines as the native program prints them, and all
  // lines together in the native run's order.
  const odd = listed.get('crafted/unknown_ops.cnut');
  const oddLines = 'Error: squirrel reverse compile(op = 61).\nError: squirrel reverse compile(op = 255).\n';
  check(odd && Buffer.from(odd.console).toString('latin1') === oddLines, `${label}: console bytes of unknown opcodes`);
  check(odd && odd.shownConsole === oddLines, `${label}: console lines shown`, odd && JSON.stringify(odd.shownConsole));
  const inOrder = Buffer.concat(good.map((f) => Buffer.from(listed.get(rel(expected, f))?.console ?? [])));
  check(inOrder.equals(nativeConsole), `${label}: console lines match the native run`);

  const violations = await page.evaluate(() => window.violations);
  check(violations.length === 0, `${label}: no security-policy violation`, violations.join(', '));
  // A worker started afresh (after Stop) loads the page's own in-memory blob: URL, which
  // never leaves the browser; anything else is a request.
  const leaving = requests.filter((u) => !u.startsWith('blob:'));
  check(leaving.length === 0, `${label}: no request after load`, leaving.join(', '));
  check(served.length === servedBefore, `${label}: the server was asked for nothing after load`, served.slice(servedBefore).join(', '));
  check(problems.length === 0, `${label}: no page errors`, problems.join(' | '));
  const failed = [...listed.values()].filter((i) => i.state !== 'converted').length;
  console.log(`${label}: ${listed.size - failed} converted, ${failed} failed as expected, ${same} texts byte-identical`);
  await page.close();
}

try {
  await runMode(fileUrl, `${browserName} file://`);
  await runMode(httpUrl, `${browserName} http://127.0.0.1`);
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
  rmSync(profile, { recursive: true, force: true });
}
if (failures > 0) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
console.log(`${browserName}: all checks passed`);
