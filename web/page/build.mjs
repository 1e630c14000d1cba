// Assembles the page into one self-contained file, build-web/page/index.html, and packs
// build-web/cnut2nut-1.0.0-web.zip (the page, its README, the licence).
//   node web/page/build.mjs [--out DIR] [--engine FILE] [--lib FILE]
// The zip writer is bundled from web/node_modules (`npm ci` in web/, run here if missing).
// Everything inline: a page opened from disk may load neither a worker nor a script by URL
// in every browser, and inline code lets the security policy name each piece by its hash.
import { createHash } from 'node:crypto';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const web = resolve(here, '..');
const repo = resolve(web, '..');

const args = process.argv.slice(2);
function option(name, fallback) {
  const at = args.indexOf(name);
  return at >= 0 ? resolve(args[at + 1]) : fallback;
}
// The output folder may also come first, alone (as scripts/build-web passes it).
const out = args[0] && !args[0].startsWith('--') ? resolve(args[0]) : option('--out', join(repo, 'build-web'));
const enginePath = option('--engine', join(out, 'cnut2nut-engine.js'));
const libPath = option('--lib', join(web, 'lib', 'engine.js'));
const version = /project\(cnut2nut\s+VERSION\s+([0-9.]+)/.exec(readFileSync(join(repo, 'CMakeLists.txt'), 'utf8'))[1];

const read = (path) => readFileSync(path, 'utf8');
// The zip writer comes pinned from web/package-lock.json.
if (!existsSync(join(web, 'node_modules', 'fflate', 'package.json'))) {
  const r = spawnSync('npm', ['ci', '--no-audit', '--no-fund'], { cwd: web, stdio: 'inherit' });
  if (r.status !== 0) throw new Error('npm ci in web/ failed');
}
const require = createRequire(join(web, 'package.json'));
const fflatePath = join(dirname(require.resolve('fflate/package.json')), 'umd', 'index.js');
const fflate = require('fflate');

// Text inside <script> or <style> must not end the element early nor open a comment that
// changes how the parser looks for its end.
function checkedInline(name, text) {
  const bad = /<\/(script|style)|<!--/i.exec(text);
  if (bad) throw new Error(`${name}: "${bad[0]}" cannot stand inside the page's inline code`);
  return text;
}
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const style = checkedInline('style.css', read(join(here, 'style.css')));
const script = checkedInline('app.js', read(join(here, 'app.js')));
const workerSource = checkedInline(
  'worker',
  [read(enginePath), read(fflatePath), read(libPath), read(join(here, 'worker.js'))]
    .map((part) => part.replace(/\s+$/, ''))
    .join('\n;\n') + '\n',
);

// The worker runs from a blob: URL and takes this policy with it; the engine's module is
// compiled in place, which needs 'wasm-unsafe-eval'. Downloads are blob: navigations, which
// no fetch directive covers.
const csp = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  'worker-src blob:',
  "connect-src 'none'",
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const template = read(join(here, 'index.html'));
const pieces = { '@CSP@': csp, '@STYLE@': style, '@SCRIPT@': script, '@WORKER@': workerSource };
for (const key of Object.keys(pieces)) {
  if (template.split(key).length !== 2) throw new Error(`index.html: ${key} must appear once`);
}
// One pass, so no piece's text is searched for the next marker.
const page = template.replace(/@(CSP|STYLE|SCRIPT|WORKER)@/g, (key) => pieces[key]);

const pageDir = join(out, 'page');
mkdirSync(pageDir, { recursive: true });
writeFileSync(join(pageDir, 'index.html'), page);
const readme = read(join(here, 'README.md'));
writeFileSync(join(pageDir, 'README.md'), readme);
const licence = read(join(repo, 'LICENSE'));
writeFileSync(join(pageDir, 'LICENSE'), licence);

// A fixed time stamp keeps the zip the same from build to build (zip times are local).
const top = `cnut2nut-${version}-web/`;
const when = { mtime: new Date(2026, 0, 1, 0, 0, 0), level: 9 };
const zipped = fflate.zipSync(
  {
    [top + 'index.html']: [fflate.strToU8(page), when],
    [top + 'README.md']: [fflate.strToU8(readme), when],
    [top + 'LICENSE']: [fflate.strToU8(licence), when],
  },
  when,
);
const zipPath = join(out, `cnut2nut-${version}-web.zip`);
writeFileSync(zipPath, zipped);
console.log(`page: ${join(pageDir, 'index.html')} (${Buffer.byteLength(page)} bytes)`);
console.log(`zip:  ${zipPath} (${zipped.length} bytes)`);
