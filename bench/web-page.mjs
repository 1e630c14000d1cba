// The page's figures, in headless Chromium from file://: the batch's time and the longest task
// on the page's main thread while it converts, the page's weight, and a large input's time and
// peak memory. Run through bench/web-page, which makes the inputs.
//   node bench/web-page.mjs BATCH_DIR LARGE_FILE NATIVE PAGE_DIR
import { spawnSync } from 'node:child_process';
import { cpSync, readFileSync, readdirSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..');
const puppeteer = createRequire(join(repo, 'web', 'package.json'))('puppeteer-core');
const [batchDir, largeFile, native, pageDir] = process.argv.slice(2).map((p) => resolve(p));
const chromium = process.env.CNUT2NUT_CHROMIUM || '/usr/bin/chromium';

const mib = (n) => `${(n / 1048576).toFixed(1)} MiB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Weight: everything the page loads is its one file.
const loaded = readdirSync(pageDir).filter((n) => n.endsWith('.html'));
let weight = 0;
for (const name of loaded) weight += gzipSync(readFileSync(join(pageDir, name)), { level: 9 }).length;
console.log(`weight: ${loaded.join(' + ')} gzip -9: ${(weight / 1000).toFixed(1)} KB (${weight} bytes; target 250 KB)`);

// The native program on the same batch, for comparison (process per run, wall time).
const batchFiles = readdirSync(batchDir).filter((n) => n.endsWith('.cnut')).sort();
// Its outputs go to a copy, so the page's folder holds only the inputs.
const nativeDir = mkdtempSync(join(tmpdir(), 'cnut2nut-native-'));
cpSync(batchDir, nativeDir, { recursive: true });
const nativeTimes = [];
for (let run = 0; run < 5; run++) {
  const t = process.hrtime.bigint();
  const r = spawnSync(native, batchFiles, { cwd: nativeDir });
  if (r.status !== 0) throw new Error('native batch failed');
  nativeTimes.push(Number(process.hrtime.bigint() - t) / 1e6);
}

// Resident memory of the browser and everything it started, sampled.
function treeRss(root) {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(name));
    } catch {}
  }
  let total = 0;
  let largest = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    try {
      const m = /VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
      const rss = m ? Number(m[1]) * 1024 : 0;
      total += rss;
      largest = Math.max(largest, rss);
    } catch {}
    stack.push(...(children.get(pid) || []));
  }
  return { total, largest };
}

// The page's main thread: of the renderers' main threads, the one that ran the most.
function pageMainThread(events) {
  const busy = new Map();
  for (const e of events) {
    if (e.name !== 'thread_name' || e.args?.name !== 'CrRendererMain') continue;
    let sum = 0;
    for (const f of events) if (f.name === 'RunTask' && f.pid === e.pid && f.tid === e.tid && f.dur) sum += f.dur;
    busy.set(e, sum);
  }
  return [...busy].sort((a, b) => b[1] - a[1])[0][0];
}

const profile = mkdtempSync(join(tmpdir(), 'cnut2nut-bench-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  protocolTimeout: 600000,
  args: [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
  ],
});
const pageUrl = pathToFileURL(join(pageDir, 'index.html')).href;

async function convert(selector, files, count, { trace = false, sample = false } = {}) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longTasks.push(e.duration);
    }).observe({ type: 'longtask', buffered: true });
  });
  await page.goto(pageUrl, { waitUntil: 'load' });
  // The worker's engine is ready before the clock starts.
  await page.evaluate(() => window.cnut2nutPage.ready());
  await page.evaluate(() => {
    window.longTasks.length = 0;
  });
  if (trace) await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  let peak = { total: 0, largest: 0 };
  const pid = browser.process().pid;
  const sampler = sample
    ? setInterval(() => {
        const now = treeRss(pid);
        peak = { total: Math.max(peak.total, now.total), largest: Math.max(peak.largest, now.largest) };
      }, 50)
    : null;
  const started = process.hrtime.bigint();
  await (await page.$(selector)).uploadFile(...files);
  await page.waitForFunction(
    (n) => window.cnut2nutPage.items.length === n && !window.cnut2nutPage.running,
    { timeout: 0, polling: 50 },
    count,
  );
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  if (sampler) clearInterval(sampler);
  let longestTask = null;
  if (trace) {
    const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8')).traceEvents;
    const main = pageMainThread(events);
    // The task that hands the page its files also runs the driver's file-setting command
    // (the folder read, in the renderer): it is printed apart, with the page's own share.
    longestTask = { other: 0, handing: 0, handler: 0 };
    const inside = (t, e) => e.pid === t.pid && e.tid === t.tid && e.ts >= t.ts && e.ts + (e.dur || 0) <= t.ts + t.dur;
    for (const t of events) {
      if (t.name !== 'RunTask' || t.pid !== main.pid || t.tid !== main.tid || !t.dur) continue;
      const change = events.find((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'change' && inside(t, e));
      if (change) {
        longestTask.handing = Math.max(longestTask.handing, t.dur / 1000);
        longestTask.handler = Math.max(longestTask.handler, change.dur / 1000);
      } else {
        longestTask.other = Math.max(longestTask.other, t.dur / 1000);
      }
    }
  }
  const summary = await page.evaluate(() => ({
    converted: window.cnut2nutPage.items.filter((i) => i.state === 'converted').length,
    words: window.cnut2nutPage.items.map((i) => i.row.outcome.textContent).slice(0, 3),
    longTasks: window.longTasks,
  }));
  await page.close();
  return { ms, peak, longestTask, ...summary };
}

const batchRuns = [];
for (let run = 0; run < 3; run++) {
  batchRuns.push(await convert('#folder-input', [batchDir], batchFiles.length, { trace: true }));
}
const best = batchRuns.map((r) => r.ms);
console.log(
  `batch: ${batchFiles.length} files, page ${median(best).toFixed(0)} ms median of ${best.length} ` +
    `(${best.map((t) => t.toFixed(0)).join(', ')}), native program ${median(nativeTimes).toFixed(0)} ms median of ${nativeTimes.length}`,
);
for (const r of batchRuns) {
  if (r.converted !== batchFiles.length) throw new Error(`batch: only ${r.converted} converted`);
}
const worst = (key) => Math.max(...batchRuns.map((r) => r.longestTask[key]));
const reported = batchRuns.flatMap((r) => r.longTasks);
console.log(
  `longest main-thread task during the batch (trace, worst of ${batchRuns.length}; aim 50 ms): ` +
    `${worst('other').toFixed(1)} ms after the files were handed over; the task that hands them over ` +
    `${worst('handing').toFixed(1)} ms, of which the page's change handler ${worst('handler').toFixed(1)} ms ` +
    `and the rest the driver's file-setting command; long tasks (over 50 ms) the page saw: ` +
    `${reported.length ? reported.map((d) => d.toFixed(0)).join(', ') + ' ms' : 'none'}`,
);

const size = statSync(largeFile).size;
const large = await convert('#file-input', [largeFile], 1, { sample: true });
console.log(
  `large: ${mib(size)} input, ${(large.ms / 1000).toFixed(1)} s in the page, outcome "${large.words[0]}"; ` +
    `peak resident memory: browser processes ${mib(large.peak.total)}, largest process ${mib(large.peak.largest)}`,
);
if (large.converted !== 1) throw new Error('the large input did not convert');

// The viewer on a text of about 100 MB: the first screen, the whole index, and the longest
// task meanwhile.
if (process.env.VIEW_FILE) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(pageUrl, { waitUntil: 'load' });
  await page.evaluate(() => window.cnut2nutPage.ready());
  await (await page.$('#file-input')).uploadFile(process.env.VIEW_FILE);
  await page.waitForFunction(() => window.cnut2nutPage.items.length === 1 && !window.cnut2nutPage.running, { timeout: 0, polling: 50 });
  await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  const t0 = process.hrtime.bigint();
  await page.click('li[data-state="converted"] button');
  await page.waitForFunction(() => document.getElementById('lines').textContent.length > 0, { timeout: 0, polling: 10 });
  const first = Number(process.hrtime.bigint() - t0) / 1e6;
  await page.waitForFunction(() => / lines, /.test(document.getElementById('viewer-info').textContent), { timeout: 0, polling: 20 });
  const whole = Number(process.hrtime.bigint() - t0) / 1e6;
  // A jump to the middle and to the end, as a scroll bar drag does.
  const t1 = process.hrtime.bigint();
  await page.evaluate(async () => {
    const s = document.getElementById('scroller');
    for (const to of [s.scrollHeight / 2, s.scrollHeight]) {
      s.scrollTop = to;
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    }
  });
  const jumps = Number(process.hrtime.bigint() - t1) / 1e6;
  const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8')).traceEvents;
  const main = pageMainThread(events);
  let longest = 0;
  for (const e of events) {
    if (e.name === 'RunTask' && e.pid === main.pid && e.tid === main.tid && e.dur) longest = Math.max(longest, e.dur / 1000);
  }
  const info = await page.evaluate(() => document.getElementById('viewer-info').textContent);
  const inDom = await page.evaluate(() => document.getElementById('lines').textContent.split('\n').length);
  console.log(
    `viewer: ${info.replace(/ Scroll.*/, '')} first screen ${first.toFixed(0)} ms, index done ${whole.toFixed(0)} ms, ` +
      `two jumps ${jumps.toFixed(0)} ms, lines in the document ${inDom}, longest task ${longest.toFixed(1)} ms`,
  );
  await page.close();
}

await browser.close();
rmSync(profile, { recursive: true, force: true });
rmSync(nativeDir, { recursive: true, force: true });
