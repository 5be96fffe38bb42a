// The WebAssembly engine draws the same frames as the native one: every style at several progress
// points, compared by hash with the lines the native program prints.
// Usage: node engine_hashes.mjs NATIVE_PROGRAM ENGINE.wasm
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const [nativeProgram, enginePath] = process.argv.slice(2);
const width = 161;
const height = 97;
const seed = 12345;
const progresses = [0, 1, 7, 33, 50, 77, 99, 100];
const styleCount = 171;

// The same pictures as tests/webbook/EnginePattern.h.
function fillPattern(rgba, picture) {
  let i = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x, i += 4) {
      rgba[i] = (x * 5 + y * 3 + picture * 97) & 255;
      rgba[i + 1] = (x * y + picture * 31) & 255;
      rgba[i + 2] = (x ^ y ^ (picture * 200)) & 255;
      rgba[i + 3] = 255;
    }
  }
}

// The module needs no system: a call into WASI would mean the engine tried to print or to open a
// file, which it must not.
const wasi = new Proxy({}, { get: (_, name) => () => { throw new Error(`engine called WASI ${String(name)}`); } });
const { instance } = await WebAssembly.instantiate(readFileSync(enginePath), { wasi_snapshot_preview1: wasi });
const engine = instance.exports;
engine._initialize();
if (engine.ebk_open(width, height) !== 1) throw new Error('the engine refused the size');
const bytes = width * height * 4;
fillPattern(new Uint8Array(engine.memory.buffer, engine.ebk_old_pixels(), bytes), 0);
fillPattern(new Uint8Array(engine.memory.buffer, engine.ebk_new_pixels(), bytes), 1);
engine.ebk_take_pictures();

const lines = [];
for (let style = 1; style <= styleCount; ++style) {
  for (const progress of progresses) {
    if (engine.ebk_draw(style, progress, seed) !== 1) throw new Error(`style ${style} not drawn`);
    const hash = BigInt.asUintN(64, engine.ebk_frame_hash()).toString(16).padStart(16, '0');
    lines.push(`${style} ${progress} ${hash}`);
  }
}
// Out of range is refused, not drawn.
if (engine.ebk_draw(0, 50, seed) !== 0 || engine.ebk_draw(172, 50, seed) !== 0 || engine.ebk_draw(5, 101, seed) !== 0)
  throw new Error('the engine drew a style or a progress out of range');

const native = execFileSync(nativeProgram, [width, height, seed, ...progresses].map(String), { encoding: 'utf8' })
  .trim().split('\n');
let differing = 0;
for (let i = 0; i < Math.max(lines.length, native.length); ++i) {
  if (lines[i] !== native[i]) {
    if (differing < 20) console.error(`native "${native[i]}" but WebAssembly "${lines[i]}"`);
    ++differing;
  }
}
const distinct = new Set(lines.map((line) => line.split(' ')[2])).size;
console.log(`${lines.length} frames, ${distinct} distinct, ${differing} differing`);
// A table of equal hashes proves nothing if the frames were all alike.
if (distinct < styleCount) throw new Error('too few distinct frames for a meaningful comparison');
process.exit(differing === 0 ? 0 : 1);
