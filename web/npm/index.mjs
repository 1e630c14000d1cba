// The ES module entry shares the CommonJS one, and with it the engine.
import lib from './index.cjs';

export const { convert, outputName } = lib;