'use strict';
// The page's worker: converts one file at a time with the engine and zips outputs. It only
// moves bytes; every rule and every word about an input comes from the engine.

// The worker never needs the network. The engine's loader tries fetch() on the data: URL of
// its embedded module before decoding it in place; refused here, that never reaches the
// network layer nor asks the page's policy (connect-src 'none') to block it.
self.fetch = () => Promise.reject(new TypeError('this page makes no network request'));

const READ_SLICE = 16 << 20;
const BLOB_PART = 8 << 20;
let engine = null;

function post(message, transfer) {
  self.postMessage(message, transfer || []);
}

// Output text is gathered into blobs a few megabytes at a time, so a long text does not
// stay on this worker's heap.
class TextCollector {
  constructor() {
    this.parts = [];
    this.staging = null;
    this.used = 0;
    this.size = 0;
  }
  add(chunk) {
    this.size += chunk.length;
    let at = 0;
    while (at < chunk.length) {
      if (this.staging === null) this.staging = new Uint8Array(BLOB_PART);
      const n = Math.min(chunk.length - at, BLOB_PART - this.used);
      this.staging.set(chunk.subarray(at, at + n), this.used);
      this.used += n;
      at += n;
      if (this.used === BLOB_PART) this.flush();
    }
  }
  flush() {
    if (this.used > 0) this.parts.push(new Blob([this.staging.subarray(0, this.used)]));
    this.used = 0;
  }
  finish() {
    this.flush();
    this.staging = null;
    return new Blob(this.parts, { type: 'text/plain' });
  }
}

// Reads a file into `target` slice by slice, so no second whole copy is made.
function readInto(file, target) {
  const reader = new FileReaderSync();
  for (let at = 0; at < file.size; at += READ_SLICE) {
    const end = Math.min(file.size, at + READ_SLICE);
    target.set(new Uint8Array(reader.readAsArrayBuffer(file.slice(at, end))), at);
  }
}

function convertOne({ id, file, path }) {
  const base = { type: 'outcome', id, size: file.size };
  const outputName = engine.outputName(path);
  if (!outputName) {
    const words = typeof engine.nameRefused === 'function' ? engine.nameRefused(path) : '';
    post({ ...base, converted: false, cause: 'name', message: words, nameRefused: true });
    return;
  }
  const refused = engine.sizeRefused(file.size);
  if (refused) {
    post({ ...base, converted: false, cause: 'size', message: refused, outputName });
    return;
  }

  const text = new TextCollector();
  const consoleLines = [];
  const sinks = {
    onText: (chunk) => text.add(chunk),
    onConsole: (line) => consoleLines.push(line.slice()),
  };
  let result;
  if (typeof engine.inputBuffer === 'function' && typeof engine.convertInput === 'function') {
    const room = engine.inputBuffer(file.size);
    if (room === null) {
      // The engine's own words for an input its memory cannot take.
      result = engine.convert(null, sinks);
    } else {
      readInto(file, room);
      result = engine.convertInput(file.size, sinks);
    }
  } else {
    let bytes = new Uint8Array(file.size);
    try {
      readInto(file, bytes);
    } catch (error) {
      // A file changed or removed since it was chosen: the browser refuses to read it.
      bytes = null;
      post({ ...base, converted: false, cause: 'read', readError: describe(error), outputName });
      return;
    }
    result = engine.convert(bytes, sinks);
  }
  const consoleBytes = Cnut2nut.joinBytes(consoleLines);
  post(
    {
      ...base,
      converted: result.converted,
      cause: result.cause,
      offset: result.offset,
      message: result.message,
      outputName,
      text: result.converted ? text.finish() : null,
      textSize: text.size,
      console: consoleBytes,
    },
    [consoleBytes.buffer],
  );
}

function zipAll({ id, entries }) {
  const reader = new FileReaderSync();
  const chunks = [];
  let failure = null;
  const zip = new fflate.Zip((error, chunk) => {
    if (error) failure = error;
    else chunks.push(new Blob([chunk]));
  });
  for (const { name, blob } of entries) {
    const entry = new fflate.ZipDeflate(name, { level: 6 });
    zip.add(entry);
    for (let at = 0; at < blob.size || at === 0; at += READ_SLICE) {
      const end = Math.min(blob.size, at + READ_SLICE);
      const piece = new Uint8Array(reader.readAsArrayBuffer(blob.slice(at, end)));
      entry.push(piece, end >= blob.size);
      if (end >= blob.size) break;
    }
  }
  zip.end();
  if (failure) throw failure;
  post({ type: 'zipped', id, blob: new Blob(chunks, { type: 'application/zip' }) });
}

function describe(error) {
  return error && error.name ? `${error.name}: ${error.message}` : String(error);
}

self.onmessage = (event) => {
  const message = event.data;
  if (engine === null) return;
  try {
    if (message.type === 'convert') convertOne(message);
    else if (message.type === 'zip') zipAll(message);
  } catch (error) {
    // The engine's state cannot be trusted after a throw from inside it: the page starts a
    // fresh worker for the next file.
    post({ type: 'crashed', id: message.id, what: message.type, error: describe(error) });
  }
};

Cnut2nut.load(createCnut2nutEngine).then(
  (loaded) => {
    engine = loaded;
    post({ type: 'ready' });
  },
  (error) => post({ type: 'load-failed', error: describe(error) }),
);
