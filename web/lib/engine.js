// A thin layer over the WebAssembly engine (cnut2nut-engine.js): it moves bytes in and out
// and keeps no rule of the program's. The same file serves a classic worker script (the
// global Cnut2nut), CommonJS and, through CommonJS, Node's ES modules.
(function (root, make) {
  'use strict';
  if (typeof module === 'object' && module.exports) {
    module.exports = make();
  } else {
    root.Cnut2nut = make();
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  // Loads an engine from the factory the engine's script defines (createCnut2nutEngine),
  // given or found as a global.
  async function load(factory) {
    if (factory === undefined && typeof createCnut2nutEngine === 'function') {
      // eslint-disable-next-line no-undef
      factory = createCnut2nutEngine;
    }
    if (typeof factory !== 'function') {
      throw new TypeError('cnut2nut: the engine (cnut2nut-engine.js) is not loaded');
    }
    let instance = null;
    let handlers = null;
    const copy = (ptr, len) => instance.HEAPU8.slice(ptr, ptr + len);
    instance = await factory({
      cnutText(ptr, len) {
        if (handlers && handlers.onText) handlers.onText(copy(ptr, len));
      },
      cnutConsole(ptr, len) {
        if (handlers && handlers.onConsole) handlers.onConsole(copy(ptr, len));
      },
    });
    const m = instance;
    const text = (ptr) => m.UTF8ToString(ptr);

    function outcome() {
      const cause = text(m._cnut_outcome_cause());
      return {
        converted: cause === '',
        cause,
        offset: m._cnut_outcome_offset(),
        message: text(m._cnut_outcome_message()),
      };
    }

    function withString(value, use) {
      const size = m.lengthBytesUTF8(value) + 1;
      const ptr = m._malloc(size);
      if (!ptr) throw new RangeError('cnut2nut: no memory for a name');
      try {
        m.stringToUTF8(value, ptr, size);
        return use(ptr);
      } finally {
        m._free(ptr);
      }
    }

    return {
      outputName(path) {
        return withString(String(path), (ptr) => text(m._cnut_output_name(ptr)));
      },
      sizeRefused(size) {
        return text(m._cnut_size_refused(size));
      },
      // bytes: a Uint8Array. Text pieces and console lines go to the handlers as they are
      // made, each a Uint8Array of its own.
      convert(bytes, on) {
        if (handlers) throw new Error('cnut2nut: one conversion at a time');
        const size = bytes.length;
        const ptr = m._cnut_input_buffer(size);
        if (!ptr) return outcome();
        // Read after the buffer is had: a memory that grew has a new view.
        m.HEAPU8.set(bytes, ptr);
        handlers = on || {};
        try {
          m._cnut_convert(ptr, size);
        } finally {
          handlers = null;
        }
        return outcome();
      },
    };
  }

  // One Uint8Array holding `pieces` one after another.
  function joinBytes(pieces) {
    let size = 0;
    for (const piece of pieces) size += piece.length;
    const all = new Uint8Array(size);
    let at = 0;
    for (const piece of pieces) {
      all.set(piece, at);
      at += piece.length;
    }
    return all;
  }

  return { load, joinBytes };
});
