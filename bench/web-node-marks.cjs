'use strict';
// Runs the Node program with CPU marks: `node web-node-marks.cjs CLI.js FILE...` writes to
// $MARKS the process's CPU time (user + system, ms, every thread) when this script starts
// (Node's own start), when the module is instantiated (its compile) and at exit.
const started = process.cpuUsage();
const fs = require('fs');
const path = require('path');
const cli = path.resolve(process.argv[2]);
process.argv.splice(1, 2, cli);
let loaded = null;
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async (...args) => {
  const result = await instantiate(...args);
  loaded = process.cpuUsage();
  return result;
};
const ms = (usage) => (usage ? (usage.user + usage.system) / 1000 : NaN);
process.on('exit', () => {
  const ended = process.cpuUsage();
  fs.writeFileSync(process.env.MARKS, JSON.stringify({ start: ms(started), loaded: ms(loaded), end: ms(ended) }));
});
require(cli);
