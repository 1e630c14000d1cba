'use strict';
// The page: collects files, hands them to the worker one at a time, shows each outcome in
// the engine's words, views and saves the texts. No rule about an input lives here.
(() => {
  const $ = (id) => document.getElementById(id);
  const numbers = new Intl.NumberFormat('en-US');
  const decoder = new TextDecoder('utf-8');

  const ui = {
    drop: $('drop'),
    pickFiles: $('pick-files'),
    pickFolder: $('pick-folder'),
    inPlace: $('convert-in-place'),
    inPlaceNote: $('in-place-note'),
    fileInput: $('file-input'),
    folderInput: $('folder-input'),
    progressArea: $('progress-area'),
    progressFiles: $('progress-files'),
    progressBytes: $('progress-bytes'),
    progressText: $('progress-text'),
    stop: $('stop'),
    status: $('status'),
    resultsArea: $('results-area'),
    results: $('results'),
    downloadAll: $('download-all'),
    clear: $('clear'),
    zipStatus: $('zip-status'),
  };

  function bytesInWords(n) {
    if (n < 1024 * 1024) return `${numbers.format(n)} byte${n === 1 ? '' : 's'}`;
    const units = ['KiB', 'MiB', 'GiB', 'TiB'];
    let value = n / 1024;
    let unit = 0;
    while (value >= 1024 && unit < units.length - 1) {
      value /= 1024;
      unit += 1;
    }
    return `${value.toFixed(1)} ${units[unit]}`;
  }

  function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function lastPart(path) {
    return path.slice(path.lastIndexOf('/') + 1);
  }

  // ---------------------------------------------------------------------------------------
  // The worker, made from source already in the page: a file:// page may not load one by URL.

  const workerUrl = URL.createObjectURL(
    new Blob([$('worker-source').textContent], { type: 'text/javascript' }),
  );
  let worker = null;
  let workerReady = null;
  let workerHandler = null;

  function startWorker() {
    worker = new Worker(workerUrl);
    workerReady = new Promise((resolve, reject) => {
      worker.onmessage = (event) => {
        const m = event.data;
        if (m.type === 'ready') resolve();
        else if (m.type === 'load-failed') reject(new Error(m.error));
        else if (workerHandler) workerHandler(m);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        const error = new Error(event.message || 'the converter stopped');
        reject(error);
        if (workerHandler) workerHandler({ type: 'crashed', error: error.message });
      };
    });
    workerReady.catch(() => {});
  }

  function stopWorker() {
    if (worker) worker.terminate();
    worker = null;
    workerReady = null;
  }

  // One request at a time; the answer (or the worker's end) settles it.
  async function ask(message) {
    if (!worker) startWorker();
    await workerReady;
    return new Promise((resolve) => {
      workerHandler = (m) => {
        workerHandler = null;
        resolve(m);
      };
      worker.postMessage(message);
    });
  }

  // ---------------------------------------------------------------------------------------
  // Collecting files

  let nextId = 1;
  const items = []; // every file listed, in order
  let queue = [];
  let running = false;
  let stopRequested = false;
  const batch = { files: 0, bytes: 0, doneFiles: 0, doneBytes: 0, unsized: [] };

  function add(entries) {
    // entries: [{ file, path, place }] where place, if given, is the folder handle to write to.
    if (entries.length === 0) return;
    entries.sort((a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0));
    if (!running) {
      batch.files = 0;
      batch.bytes = 0;
      batch.doneFiles = 0;
      batch.doneBytes = 0;
      batch.unsized = [];
    }
    for (const entry of entries) {
      const item = { id: nextId++, ...entry, size: null, state: 'waiting' };
      items.push(item);
      queue.push(item);
      batch.unsized.push(item);
      batch.files += 1;
      item.row = renderWaiting(item);
    }
    ui.resultsArea.hidden = false;
    measureSizes();
    if (!running) run();
    else showProgress();
  }

  // A File's size costs the browser a look at the disk: a few hundred at once would hold up
  // the page, so they are asked a slice at a time (the worker tells those it got to first).
  let measuring = false;
  async function measureSizes() {
    if (measuring) return;
    measuring = true;
    while (batch.unsized.length > 0) {
      const until = performance.now() + 8;
      while (batch.unsized.length > 0 && performance.now() < until) sized(batch.unsized.shift(), null);
      showProgress();
      if (batch.unsized.length > 0) await new Promise((resolve) => setTimeout(resolve, 0));
    }
    measuring = false;
    showProgress();
  }

  function sized(item, size) {
    if (item.size !== null) return;
    item.size = size === null ? item.file.size : size;
    batch.bytes += item.size;
  }

  function fromInput(input) {
    const entries = [];
    for (const file of input.files) {
      entries.push({ file, path: file.webkitRelativePath || file.name });
    }
    input.value = '';
    add(entries);
  }

  function readAllEntries(reader) {
    return new Promise((resolve, reject) => {
      const all = [];
      const more = () =>
        reader.readEntries((batchOf) => {
          if (batchOf.length === 0) resolve(all);
          else {
            all.push(...batchOf);
            more();
          }
        }, reject);
      more();
    });
  }

  async function walkEntry(entry, out) {
    if (entry.isFile) {
      const file = await new Promise((resolve, reject) => entry.file(resolve, reject));
      out.push({ file, path: entry.fullPath.replace(/^\/+/, '') });
    } else if (entry.isDirectory) {
      for (const child of await readAllEntries(entry.createReader())) await walkEntry(child, out);
    }
  }

  async function fromDrop(dataTransfer) {
    const roots = [];
    for (const item of dataTransfer.items) {
      const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
      if (entry) roots.push(entry);
    }
    const entries = [];
    if (roots.length === 0) {
      for (const file of dataTransfer.files) entries.push({ file, path: file.name });
    }
    for (const root of roots) await walkEntry(root, entries);
    add(entries);
  }

  async function walkHandle(dir, prefix, out) {
    for await (const handle of dir.values()) {
      const path = prefix + handle.name;
      if (handle.kind === 'file') out.push({ file: await handle.getFile(), path, place: dir });
      else await walkHandle(handle, path + '/', out);
    }
  }

  async function convertInPlace() {
    let dir;
    try {
      dir = await window.showDirectoryPicker({ mode: 'readwrite' });
    } catch (error) {
      if (error.name !== 'AbortError') say(`The folder could not be opened (${error.message}).`);
      return;
    }
    const entries = [];
    await walkHandle(dir, dir.name + '/', entries);
    add(entries);
  }

  // ---------------------------------------------------------------------------------------
  // Converting

  function showProgress() {
    const several = batch.files > 1;
    ui.progressArea.hidden = !several;
    if (!several) return;
    ui.progressFiles.max = batch.files;
    ui.progressFiles.value = batch.doneFiles;
    ui.progressBytes.max = Math.max(1, batch.bytes);
    ui.progressBytes.value = batch.doneBytes;
    const total = batch.unsized.length > 0 ? `at least ${bytesInWords(batch.bytes)}` : bytesInWords(batch.bytes);
    ui.progressText.textContent =
      `${numbers.format(batch.doneFiles)} of ${numbers.format(batch.files)} files, ` +
      `${bytesInWords(batch.doneBytes)} of ${total}`;
  }

  function say(text) {
    ui.status.textContent = text;
  }

  async function run() {
    running = true;
    stopRequested = false;
    ui.stop.hidden = false;
    showProgress();
    let writes = Promise.resolve();
    while (queue.length > 0 && !stopRequested) {
      const item = queue.shift();
      item.state = 'converting';
      item.row.outcome.textContent = 'Converting…';
      let answer;
      try {
        answer = await ask({ type: 'convert', id: item.id, file: item.file, path: item.path });
      } catch (error) {
        answer = { type: 'crashed', error: error.message };
      }
      if (stopRequested) {
        queue.unshift(item);
        break;
      }
      if (answer.type === 'crashed') {
        stopWorker();
        finish(item, {
          converted: false,
          pageFailure: `The converter stopped while working on this file (${answer.error}); ` +
            'it was restarted for the next one.',
        });
      } else if (answer.converted && item.place) {
        finish(item, answer, true);
        writes = writes.then(() => writeBeside(item));
      } else {
        finish(item, answer);
      }
      sized(item, typeof answer.size === 'number' ? answer.size : null);
      batch.doneFiles += 1;
      batch.doneBytes += item.size;
      showProgress();
    }
    for (const item of queue) {
      item.state = 'stopped';
      item.row.outcome.textContent = 'Not converted: stopped.';
      item.row.outcome.className = 'outcome';
    }
    const stopped = queue.length;
    queue = [];
    await writes;
    running = false;
    ui.stop.hidden = true;
    summarize(stopped);
  }

  function stop() {
    stopRequested = true;
    stopWorker();
    if (workerHandler) workerHandler({ type: 'stopped' });
  }

  function summarize(stopped) {
    const done = items.filter((i) => i.state === 'converted').length;
    const failed = items.filter((i) => i.state === 'failed').length;
    let text = `Done: ${numbers.format(done)} converted, ${numbers.format(failed)} failed`;
    if (stopped > 0) text += `, ${numbers.format(stopped)} not converted (stopped)`;
    say(text + '.');
    ui.downloadAll.disabled = done === 0;
    document.body.dataset.state = 'idle';
  }

  // ---------------------------------------------------------------------------------------
  // Showing outcomes

  function renderWaiting(item) {
    const li = element('li');
    li.dataset.id = String(item.id);
    const path = element('div', 'path', item.path);
    const outcome = element('p', 'outcome', 'Waiting.');
    li.append(path, outcome);
    ui.results.append(li);
    return { li, outcome };
  }

  function outcomeWords(item, answer) {
    if (answer.pageFailure) return answer.pageFailure;
    if (answer.converted) {
      const name = lastPart(answer.outputName);
      return `Converted to ${name}, ${bytesInWords(answer.textSize)}.`;
    }
    if (answer.readError) {
      return `Not converted: the browser could not read this file (${answer.readError}).`;
    }
    if (answer.nameRefused) {
      return `Not converted: ${answer.message || 'refused, since this name would be its own output'}.`;
    }
    return `Not converted: ${answer.message}.`;
  }

  function finish(item, answer, writing) {
    item.answer = answer;
    item.state = answer.converted ? 'converted' : 'failed';
    const { li, outcome } = item.row;
    li.dataset.state = item.state;
    outcome.className = answer.converted ? 'outcome ok' : 'outcome bad';
    outcome.textContent = outcomeWords(item, answer);
    if (answer.cause !== undefined) li.dataset.cause = answer.cause;
    if (answer.console && answer.console.length > 0) {
      const pre = element('pre', 'console', decoder.decode(answer.console));
      pre.setAttribute('aria-label', 'Console lines');
      li.append(pre);
    }
    if (answer.converted) {
      item.outputName = answer.outputName;
      item.text = answer.text;
      const buttons = element('div', 'buttons');
      const view = element('button', null, 'View');
      view.type = 'button';
      view.addEventListener('click', () => openViewer(item, view));
      const save = element('button', null, 'Download');
      save.type = 'button';
      save.addEventListener('click', () => download(item.text, lastPart(item.outputName)));
      buttons.append(view, save);
      li.append(buttons);
      if (writing) {
        item.row.written = element('p', 'note', 'Writing beside the input…');
        li.append(item.row.written);
      }
    }
    say(`${item.path}: ${outcome.textContent}`);
  }

  // Writes the text beside its input: createWritable() keeps the old file until close(),
  // and abort() leaves it untouched; a file made only for this write is removed again.
  async function writeBeside(item) {
    const name = lastPart(item.outputName);
    const note = item.row.written;
    let existed = true;
    try {
      await item.place.getFileHandle(name);
    } catch {
      existed = false;
    }
    let writable = null;
    try {
      const handle = await item.place.getFileHandle(name, { create: true });
      writable = await handle.createWritable();
      await writable.write(item.text);
      await writable.close();
      note.textContent = `Written beside the input as ${name}.`;
      item.row.li.dataset.written = 'yes';
    } catch (error) {
      if (writable) await writable.abort().catch(() => {});
      if (!existed) await item.place.removeEntry(name).catch(() => {});
      note.textContent = `${name} could not be written (${error.message}); the folder was left as it was.`;
      note.className = 'outcome bad';
      item.row.li.dataset.written = 'no';
    }
  }

  function download(blob, name) {
    const a = element('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }

  // The zip is made in the worker, so a large one never holds up the page.
  async function buildZip() {
    const entries = items
      .filter((i) => i.state === 'converted')
      .map((i) => ({ name: i.outputName, blob: i.text }));
    if (entries.length === 0 || running) return null;
    ui.downloadAll.disabled = true;
    ui.zipStatus.textContent = 'Making the zip…';
    let answer;
    try {
      answer = await ask({ type: 'zip', id: 0, entries });
    } catch (error) {
      answer = { type: 'crashed', error: error.message };
    }
    ui.downloadAll.disabled = false;
    if (answer.type !== 'zipped') {
      if (answer.type === 'crashed') stopWorker();
      ui.zipStatus.textContent = `The zip could not be made (${answer.error || 'stopped'}).`;
      return null;
    }
    ui.zipStatus.textContent =
      `The zip holds ${numbers.format(entries.length)} files, ${bytesInWords(answer.blob.size)}.`;
    return answer.blob;
  }

  async function downloadAll() {
    const zip = await buildZip();
    if (zip) download(zip, 'cnut2nut-output.zip');
  }

  function clearList() {
    if (running) return;
    items.length = 0;
    ui.results.textContent = '';
    ui.resultsArea.hidden = true;
    ui.progressArea.hidden = true;
    ui.zipStatus.textContent = '';
    closeViewer();
    say('');
  }

  // ---------------------------------------------------------------------------------------
  // The viewer: only the lines in sight are in the document; line starts are indexed once,
  // a slice at a time, so a long text never blocks the page.

  const view = {
    section: $('viewer'),
    title: $('viewer-title'),
    info: $('viewer-info'),
    scroller: $('scroller'),
    spacer: $('spacer'),
    window: $('window'),
    gutter: $('gutter'),
    lines: $('lines'),
    save: $('viewer-download'),
    close: $('viewer-close'),
    item: null,
    bytes: null,
    starts: null,
    count: 0,
    complete: false,
    token: 0,
    opener: null,
    frame: 0,
  };
  const LINE_HEIGHT = 18;
  const MAX_SPACER = 8_000_000; // px: browsers cap an element's height near here
  const MAX_SHOWN = 4000; // characters of one line put on screen

  async function openViewer(item, opener) {
    const token = ++view.token;
    view.item = item;
    view.opener = opener;
    view.section.hidden = false;
    view.title.textContent = item.outputName;
    view.info.textContent = 'Loading…';
    view.lines.textContent = '';
    view.gutter.textContent = '';
    view.scroller.scrollTop = 0;
    view.title.focus();
    view.bytes = null;
    let buffer;
    try {
      buffer = await item.text.arrayBuffer();
    } catch (error) {
      if (token === view.token) view.info.textContent = `This text cannot be shown here (${error.message}); download it instead.`;
      return;
    }
    if (token !== view.token) return;
    view.bytes = new Uint8Array(buffer);
    view.starts = new Float64Array(1024);
    view.starts[0] = 0;
    view.count = 0;
    view.complete = false;
    await indexLines(token);
  }

  async function indexLines(token) {
    const bytes = view.bytes;
    let at = 0;
    let firstSlice = true;
    while (at < bytes.length) {
      const until = performance.now() + 8;
      while (at < bytes.length && performance.now() < until) {
        for (let k = 0; k < 4096 && at < bytes.length; k++) {
          let end = bytes.indexOf(10, at);
          end = end < 0 ? bytes.length : end + 1;
          if (view.count + 2 > view.starts.length) {
            const grown = new Float64Array(view.starts.length * 2);
            grown.set(view.starts);
            view.starts = grown;
          }
          view.count += 1;
          view.starts[view.count] = end;
          at = end;
        }
      }
      if (firstSlice || at >= bytes.length) {
        firstSlice = false;
        layout();
      }
      if (at < bytes.length) {
        view.info.textContent = `${numbers.format(view.count)} lines so far…`;
        await new Promise((resolve) => setTimeout(resolve, 0));
        if (token !== view.token) return;
      }
    }
    view.complete = true;
    view.info.textContent =
      `${numbers.format(view.count)} lines, ${bytesInWords(bytes.length)}. ` +
      'Scroll or use the arrow and Page keys inside the text.';
    layout();
  }

  function layout() {
    // Room for the widest number, so the text does not shift sideways while scrolling.
    view.gutter.style.minWidth = `calc(${String(view.count).length}ch + 1.2rem)`;
    const height = Math.min(view.count * LINE_HEIGHT, MAX_SPACER);
    view.spacer.style.height = `${height}px`;
    render();
  }

  function firstVisibleLine() {
    const visible = Math.ceil(view.scroller.clientHeight / LINE_HEIGHT);
    const full = view.count * LINE_HEIGHT;
    if (full <= MAX_SPACER) return Math.floor(view.scroller.scrollTop / LINE_HEIGHT);
    const room = Math.max(1, MAX_SPACER - view.scroller.clientHeight);
    const fraction = Math.min(1, view.scroller.scrollTop / room);
    return Math.round(fraction * Math.max(0, view.count - visible));
  }

  function lineText(k) {
    let from = view.starts[k];
    let to = view.starts[k + 1];
    if (to > from && view.bytes[to - 1] === 10) to -= 1;
    if (to > from && view.bytes[to - 1] === 13) to -= 1;
    const cut = to - from > MAX_SHOWN * 4;
    let text = decoder.decode(view.bytes.subarray(from, cut ? from + MAX_SHOWN * 4 : to));
    if (cut || text.length > MAX_SHOWN) {
      text = `${text.slice(0, MAX_SHOWN)} … [line cut here for display; the download holds it whole]`;
    }
    return text;
  }

  function render() {
    view.frame = 0;
    if (!view.bytes) return;
    const first = Math.min(firstVisibleLine(), Math.max(0, view.count - 1));
    const shown = Math.ceil(view.scroller.clientHeight / LINE_HEIGHT) + 2;
    const last = Math.min(view.count, first + shown);
    const numbersShown = [];
    const texts = [];
    for (let k = first; k < last; k++) {
      numbersShown.push(String(k + 1));
      texts.push(lineText(k));
    }
    view.gutter.textContent = numbersShown.join('\n');
    view.lines.textContent = texts.join('\n');
    const offset = view.scroller.scrollTop - (view.scroller.scrollTop % LINE_HEIGHT);
    const full = view.count * LINE_HEIGHT;
    view.window.style.top = `${full <= MAX_SPACER ? first * LINE_HEIGHT : offset}px`;
  }

  function closeViewer() {
    view.token += 1;
    view.section.hidden = true;
    view.bytes = null;
    view.starts = null;
    view.item = null;
    if (view.opener && view.opener.isConnected) view.opener.focus();
    view.opener = null;
  }

  view.scroller.addEventListener('scroll', () => {
    if (!view.frame) view.frame = requestAnimationFrame(render);
  });
  view.close.addEventListener('click', closeViewer);
  view.save.addEventListener('click', () => {
    if (view.item) download(view.item.text, lastPart(view.item.outputName));
  });
  view.section.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeViewer();
  });
  window.addEventListener('resize', () => {
    if (!view.section.hidden && !view.frame) view.frame = requestAnimationFrame(render);
  });

  // ---------------------------------------------------------------------------------------
  // Wiring

  ui.pickFiles.addEventListener('click', () => ui.fileInput.click());
  ui.pickFolder.addEventListener('click', () => ui.folderInput.click());
  ui.fileInput.addEventListener('change', () => fromInput(ui.fileInput));
  ui.folderInput.addEventListener('change', () => fromInput(ui.folderInput));
  if (typeof window.showDirectoryPicker === 'function') {
    ui.inPlace.hidden = false;
    ui.inPlaceNote.hidden = false;
    ui.inPlace.addEventListener('click', convertInPlace);
  }
  ui.stop.addEventListener('click', stop);
  ui.downloadAll.addEventListener('click', downloadAll);
  ui.clear.addEventListener('click', clearList);
  const onlyFailed = $('only-failed');
  onlyFailed.addEventListener('change', () => ui.results.classList.toggle('only-failed', onlyFailed.checked));

  for (const type of ['dragenter', 'dragover']) {
    document.addEventListener(type, (event) => {
      event.preventDefault();
      ui.drop.classList.add('over');
    });
  }
  for (const type of ['dragleave', 'dragend']) {
    document.addEventListener(type, () => ui.drop.classList.remove('over'));
  }
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    ui.drop.classList.remove('over');
    fromDrop(event.dataTransfer).catch((error) => say(`The dropped items could not be read (${error.message}).`));
  });

  // A handle for the tests and for anyone scripting the page from its console; it exposes
  // only what the page shows.
  window.cnut2nutPage = {
    items,
    get running() {
      return running;
    },
    buildZip,
    ready: () => workerReady,
  };
  startWorker();
})();
