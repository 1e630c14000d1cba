'use strict';
// The library entry: one engine per process, loaded on first use.
const { load, joinBytes } = require('./lib/engine.js');
const createCnut2nutEngine = require('./cnut2nut-engine.js');

let loading = null;
function engine() {
  if (loading === null) loading = load(createCnut2nutEngine);
  return loading;
}

function asBytes(input) {
  if (input instanceof Uint8Array) return input;
  if (input instanceof ArrayBuffer) return new Uint8Array(input);
  if (ArrayBuffer.isView(input)) {
    return new Uint8Array(input.buffer, input.byteOffset, input.byteLength);
  }
  throw new TypeError('cnut2nut: convert takes a Uint8Array, a Buffer or an ArrayBuffer');
}

async function convert(input) {
  const bytes = asBytes(input);
  const e = await engine();
  const pieces = [];
  const lines = [];
  const decoder = new TextDecoder();
  const result = e.convert(bytes, {
    onText: (piece) => pieces.push(piece),
    onConsole: (line) => lines.push(decoder.decode(line)),
  });
  // A failed conversion gives no text, as the command line leaves no file.
  result.text = result.converted ? joinBytes(pieces) : new Uint8Array(0);
  result.console = lines;
  return result;
}

async function outputName(path) {
  return (await engine()).outputName(path);
}

module.exports = { convert, outputName };
