// loader.js — sumtext.wasm instantiated beside this file, in Node.js or in a browser.
//
//   import { load } from './loader.js';
//   const exports = await load();   // the C interface's functions, memory, malloc and free
//
// The module needs two functions from outside: proc_exit, which it calls only when it
// aborts, and the notice that its memory grew, which the caller may take through onGrowth.

const wasmUrl = new URL('./sumtext.wasm', import.meta.url);

async function bytesOfNode() {
  const { readFile } = await import('node:fs/promises');
  return readFile(wasmUrl);
}

async function instantiate(imports) {
  if (typeof process === 'object' && process.versions?.node !== undefined && wasmUrl.protocol === 'file:') {
    return WebAssembly.instantiate(await bytesOfNode(), imports);
  }
  const response = await fetch(wasmUrl);
  if (!response.ok) throw new Error(`sumtext: ${wasmUrl} could not be loaded (${response.status})`);
  return WebAssembly.instantiateStreaming
    ? WebAssembly.instantiateStreaming(response, imports)
    : WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

export async function load(onGrowth = () => {}) {
  const imports = {
    wasi_snapshot_preview1: {
      proc_exit(status) {
        throw new Error(`sumtext: the WebAssembly module stopped (status ${status})`);
      },
    },
    env: { emscripten_notify_memory_growth: onGrowth },
  };
  const { instance } = await instantiate(imports);
  instance.exports._initialize();
  return instance.exports;
}
