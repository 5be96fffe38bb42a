// The web book's shell: it shows the views the exporter drew, turns pages on the reader's keys,
// and has the transition engine (WebAssembly, the same C++ as the book window) compose the page
// turn's reveal on the canvas. Album text reaches the page through textContent only.

const kFrameStep = 4;      // progress per frame, as the book window's picture control steps
const kFrameDelayMs = 40;  // and its delay between frames

const description = JSON.parse(document.getElementById('book-description').textContent);
const canvas = document.getElementById('view');
const context = canvas.getContext('2d');

// --- The engine: its module travels in the page as base64, since browsers refuse to fetch files
// from file://; the page's policy allows compiling it and nothing else.
async function startEngine() {
  const text = document.getElementById('engine').textContent.trim();
  const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const noSystem = new Proxy({}, { get: () => () => 52 /* ENOSYS: the engine needs no system */ });
  const { instance } = await WebAssembly.instantiate(bytes, { wasi_snapshot_preview1: noSystem });
  instance.exports._initialize();
  return instance.exports;
}

// --- The views' pixels, decoded by the browser from the pictures the exporter drew.
function loadPicture(url) {
  const image = new Image();
  image.src = url;
  return image.decode().then(() => image);
}

function pixelsOf(image) {
  const scratch = new OffscreenCanvas(image.width, image.height);
  const scratchContext = scratch.getContext('2d', { willReadFrequently: true });
  scratchContext.drawImage(image, 0, 0);
  return scratchContext.getImageData(0, 0, image.width, image.height);
}

// --- Sound: the page-turn sound on every turn and the album's music, which browsers let start only
// after the reader's first gesture; one button mutes both.
const sound = {
  muted: false,
  turn: description.turnSound ? new Audio(description.turnSound) : null,
  music: description.music ? new Audio(description.music) : null,
  played: 0,
};
if (sound.music) sound.music.loop = true;
const muteButton = document.getElementById('mute');
muteButton.hidden = !sound.turn && !sound.music;

function play(audio) {
  if (!audio || sound.muted) return;
  audio.currentTime = 0;
  audio.play().then(() => { document.body.dataset.soundsPlayed = String(++sound.played); }, () => {});
}

function startMusicOnFirstGesture() {
  if (sound.music && !sound.muted && sound.music.paused) sound.music.play().catch(() => {});
}
for (const gesture of ['keydown', 'pointerdown']) document.addEventListener(gesture, startMusicOnFirstGesture, { once: true });

muteButton.addEventListener('click', () => {
  sound.muted = !sound.muted;
  muteButton.textContent = sound.muted ? 'Sound off' : 'Sound on';
  if (sound.music) {
    if (sound.muted) sound.music.pause();
    else sound.music.play().catch(() => {});
  }
});

// --- The book's state and the address bar.
const state = { view: 0, turning: false, pictures: [], engine: null };

function showPlace() {
  document.getElementById('name').textContent = description.name;
  document.getElementById('place').textContent = `${state.view + 1} / ${description.views.length}`;
  document.title = description.name;
  document.body.dataset.view = String(state.view);
  const page = description.views[state.view].pages[0];
  if (page !== undefined && viewOfAddress() !== state.view) history.replaceState(null, '', `#page=${page}`);
}

// The view that shows the page the address names (#page=N, 0 the front cover), or null.
function viewOfAddress() {
  const match = /^#page=(\d{1,6})$/.exec(location.hash);
  if (!match) return null;
  const page = Number(match[1]);
  const found = description.views.findIndex((view) => view.pages.includes(page));
  return found >= 0 ? found : null;
}

// Each view has the size of the book window showing it (a cover is one page wide, a spread two).
function drawView(index) {
  const picture = state.pictures[index];
  if (canvas.width !== picture.width || canvas.height !== picture.height) {
    canvas.width = picture.width;
    canvas.height = picture.height;
  }
  context.drawImage(picture, 0, 0);
}

// Runs the turn from the view on show to `target` frame by frame, then shows the target.
async function turnTo(target) {
  const last = description.views.length - 1;
  target = Math.max(0, Math.min(last, target));
  if (target === state.view || state.turning) return;
  state.turning = true;
  document.body.dataset.state = 'turning';
  play(sound.turn);
  try {
    const [from, to] = await Promise.all([state.view, target].map((i) => state.pictures[i]));
    await runReveal(from, to, target > state.view ? description.turnStyles.forward : description.turnStyles.back);
  } finally {
    state.view = target;
    drawView(target);
    showPlace();
    state.turning = false;
    document.body.dataset.state = 'idle';
  }
}

// The reveal runs between views of one size, as the book window runs it over its page area; a
// turn that changes the window's size (to or from a cover) shows the new view at once.
function runReveal(from, to, style) {
  const engine = state.engine;
  const { width, height } = to;
  document.body.dataset.turnFrames = '0';
  if (!engine || from.width !== width || from.height !== height) return Promise.resolve();
  if (engine.ebk_open(width, height) !== 1) return Promise.resolve();
  const bytes = width * height * 4;
  // The engine's memory may grow while opening: views on it are taken afterwards.
  new Uint8Array(engine.memory.buffer, engine.ebk_old_pixels(), bytes).set(pixelsOf(from).data);
  new Uint8Array(engine.memory.buffer, engine.ebk_new_pixels(), bytes).set(pixelsOf(to).data);
  engine.ebk_take_pictures();
  const seed = crypto.getRandomValues(new Uint32Array(1))[0];
  const frame = new ImageData(width, height);
  return new Promise((resolve) => {
    let progress = 0;
    let drawn = 0;
    const step = () => {
      progress = Math.min(100, progress + kFrameStep);
      if (engine.ebk_draw(style, progress, seed) === 1) {
        frame.data.set(new Uint8Array(engine.memory.buffer, engine.ebk_frame_pixels(), bytes));
        context.putImageData(frame, 0, 0);
        ++drawn;
      }
      // What the last turn drew, for anyone checking that the engine ran it.
      document.body.dataset.turnFrames = String(drawn);
      if (progress >= 100) resolve();
      else setTimeout(step, kFrameDelayMs);
    };
    step();
  });
}

// --- Input: the keys a reader expects.
const keyTurns = {
  ArrowRight: () => state.view + 1,
  ArrowDown: () => state.view + 1,
  PageDown: () => state.view + 1,
  ' ': () => state.view + 1,
  ArrowLeft: () => state.view - 1,
  ArrowUp: () => state.view - 1,
  PageUp: () => state.view - 1,
  Home: () => 0,
  End: () => description.views.length - 1,
};

// The wheel turns a page per notch, down for forward.
document.addEventListener('wheel', (event) => {
  if (event.deltaY === 0 || event.ctrlKey) return;
  event.preventDefault();
  turnTo(state.view + (event.deltaY > 0 ? 1 : -1));
}, { passive: false });

// A click on a turn button turns that way; the buttons are where the view's picture shows them.
canvas.addEventListener('click', (event) => {
  const bounds = canvas.getBoundingClientRect();
  const x = ((event.clientX - bounds.left) * canvas.width) / bounds.width;
  const y = ((event.clientY - bounds.top) * canvas.height) / bounds.height;
  const inside = (box) => box && x >= box[0] && x < box[0] + box[2] && y >= box[1] && y < box[1] + box[3];
  const buttons = description.views[state.view].turnButtons;
  if (inside(buttons.forward)) turnTo(state.view + 1);
  else if (inside(buttons.back)) turnTo(state.view - 1);
});

// A swipe on a touch screen: a finger moved mostly sideways by a good part of the book; to the
// left turns forward, as a page is pulled.
const kSwipeShare = 0.15;
let swipeStart = null;
canvas.addEventListener('pointerdown', (event) => {
  if (event.pointerType === 'touch') swipeStart = { x: event.clientX, y: event.clientY };
});
canvas.addEventListener('pointerup', (event) => {
  if (!swipeStart || event.pointerType !== 'touch') return;
  const dx = event.clientX - swipeStart.x;
  const dy = event.clientY - swipeStart.y;
  swipeStart = null;
  if (Math.abs(dx) < canvas.getBoundingClientRect().width * kSwipeShare || Math.abs(dx) < 2 * Math.abs(dy)) return;
  turnTo(state.view + (dx < 0 ? 1 : -1));
});
canvas.addEventListener('pointercancel', () => { swipeStart = null; });

window.addEventListener('hashchange', () => {
  const view = viewOfAddress();
  if (view !== null) turnTo(view);
});

document.addEventListener('keydown', (event) => {
  const turn = keyTurns[event.key];
  if (!turn || event.altKey || event.ctrlKey || event.metaKey) return;
  event.preventDefault();
  turnTo(turn());
});

// --- Start: the view the address names (the cover otherwise) as soon as its picture is decoded;
// the others and the engine after.
async function start() {
  state.view = viewOfAddress() ?? 0;
  showPlace();
  const pictures = description.views.map((view) => loadPicture(view.picture));
  state.pictures = [...pictures];
  state.pictures[state.view] = await pictures[state.view];
  drawView(state.view);
  document.body.dataset.state = 'idle';
  state.pictures = await Promise.all(pictures);
  state.engine = await startEngine().catch((error) => {
    console.error('the page turn engine did not start:', error);
    return null;
  });
  document.body.dataset.engine = state.engine ? 'ready' : 'missing';
}

start();
