#!/usr/bin/env node
'use strict';
// The command-line program compiled for Node: it reads its arguments and ends the process
// with its exit status.
require('../cnut2nut-cli.js');
