// The web book's transition engine in WebAssembly (node's V8, as in Chromium): the time of one
// frame of every style at 1920 x 1080, against a frame copy (progress 100) in the same module.
// Prints figures only. Usage: node bench/web_engine.mjs build/wasm/ebk-engine.wasm [--short]
import { readFileSync } from 'node:fs';

const [enginePath, mode] = process.argv.slice(2);
const width = 1920;
const height = 1080;
const progresses = mode === '--short' ? [50] : [10, 30, 50, 70, 90];
const noSystem = new Proxy({}, { get: () => () => 52 });
const { instance } = await WebAssembly.instantiate(readFileSync(enginePath), { wasi_snapshot_preview1: noSystem });
const engine = instance.exports;
engine._initialize();
if (engine.ebk_open(width, height) !== 1) throw new Error('the engine refused 1920 x 1080');
const bytes = width * height * 4;
const fill = (at, shift) => {
  const pixels = new Uint8Array(engine.memory.buffer, at, bytes);
  for (let i = 0; i < bytes; ++i) pixels[i] = (i * 7 + shift) & 255;
};
fill(engine.ebk_old_pixels(), 0);
fill(engine.ebk_new_pixels(), 101);
engine.ebk_take_pictures();

// The least of a few runs: the figure a quiet machine gives.
function frameMs(style, progress) {
  let best = Infinity;
  for (let run = 0; run < 3; ++run) {
    const start = performance.now();
    engine.ebk_draw(style, progress, 1);
    best = Math.min(best, performance.now() - start);
  }
  return best;
}

const copyMs = frameMs(1, 100);
let logSum = 0;
let worst = { ms: 0 };
let count = 0;
for (let style = 1; style <= 171; ++style) {
  for (const progress of progresses) {
    const ms = frameMs(style, progress);
    logSum += Math.log(ms);
    ++count;
    if (ms > worst.ms) worst = { ms, style, progress };
  }
}
const geometricMean = Math.exp(logSum / count);
console.log(`web engine, ${width} x ${height}: frame copy ${copyMs.toFixed(2)} ms; ` +
  `styles: geometric mean ${geometricMean.toFixed(2)} ms (${(geometricMean / copyMs).toFixed(2)}x a copy), ` +
  `worst ${worst.ms.toFixed(2)} ms (style ${worst.style} at ${worst.progress}, ${(worst.ms / copyMs).toFixed(2)}x)`);
