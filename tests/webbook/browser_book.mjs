// The exported demo album in a real browser: Debian's chromium, headless, driven by the pinned
// playwright-core, opening index.html from file:// as a reader double-clicking it would.
// Usage: node browser_book.mjs EBK DEMO_ALBUM PLAYWRIGHT_CORE_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [ebk, demoAlbum, playwrightDir] = process.argv.slice(2);
const { chromium } = createRequire(import.meta.url)(resolve(playwrightDir));
const kWaitMs = 60000;  // generous: CI runs on a loaded machine

const work = mkdtempSync(join(tmpdir(), 'ebk-web-'));
let browser;
try {
  // The album's name is shown on the page: markup in it must show as the characters it is.
  const name = '<b>Summer & <img src=x onerror=alert(1)>';  // a file name has no slash
  const album = join(work, `${name}.ebk`);
  copyFileSync(demoAlbum, album);
  const folder = join(work, 'web');
  execFileSync(ebk, ['export', '--web', album, '-o', folder, '-q'], { stdio: 'inherit' });
  // The views as `ebk render` draws them, as data: URLs (the page's policy allows no other).
  const rendered = (view) => {
    const png = join(work, `${view}.png`);
    execFileSync(ebk, ['render', album, '--view', view, '--screen', '1366x768', '-o', png], { stdio: 'ignore' });
    return `data:image/png;base64,${readFileSync(png).toString('base64')}`;
  };

  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  });
  const page = await browser.newPage({ viewport: { width: 1366, height: 768 }, hasTouch: true });
  const problems = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('dialog', (dialog) => { problems.push(`a dialog opened: ${dialog.message()}`); dialog.dismiss(); });
  // Nothing may be asked of the network; file:// for the page itself.
  page.on('request', (request) => {
    if (!/^(file|data):/.test(request.url())) problems.push(`fetched ${request.url()}`);
  });

  await page.goto(pathToFileURL(join(folder, 'index.html')).href);
  await page.waitForSelector('body[data-state="idle"][data-engine="ready"]', { timeout: kWaitMs });

  // How many colour bytes (the fourth byte of each pixel left out) of the canvas differ from the
  // picture at `pictureUrl`, counting every pixel of a size that differs; counted in the page.
  const differingBytes = (pictureUrl) => page.evaluate(async (url) => {
    const rgbOf = (data) => data.filter((_, i) => i % 4 !== 3);
    const canvas = document.getElementById('view');
    const shown = rgbOf(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
    const image = new Image();
    image.src = url;
    await image.decode();
    const scratch = new OffscreenCanvas(canvas.width, canvas.height);
    scratch.getContext('2d').drawImage(image, 0, 0);
    const other = rgbOf(scratch.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
    if (image.width !== canvas.width || image.height !== canvas.height) return shown.length;
    let differing = 0;
    for (let i = 0; i < shown.length; ++i) differing += shown[i] !== other[i];
    return differing;
  }, pictureUrl);

  // The first view on the canvas is the cover as `ebk render` draws it, pixel for pixel.
  const cover = rendered('cover');
  assert.equal(await differingBytes(cover), 0, 'the canvas shows ebk render --view cover');

  // A key turns the page. From the cover (one page wide) the spread shows at once; from spread to
  // spread the engine runs the reveal, frame by frame, and ends on the next spread.
  const turnFrames = () => page.evaluate(() => document.body.dataset.turnFrames);
  await page.keyboard.press('ArrowRight');
  await page.waitForSelector('body[data-view="1"][data-state="idle"]', { timeout: kWaitMs });
  assert.equal(await turnFrames(), '0');
  assert.equal(await differingBytes(rendered('1')), 0, 'the first spread as ebk render --view 1 draws it');
  await page.keyboard.press('PageDown');
  await page.waitForSelector('body[data-view="2"][data-state="idle"]', { timeout: kWaitMs });
  assert.equal(await turnFrames(), '25');
  // Each turn plays the page-turn sound (the music plays from the first key on).
  await page.waitForFunction(() => Number(document.body.dataset.soundsPlayed) >= 1, null, { timeout: kWaitMs });
  assert.equal(await differingBytes(rendered('3')), 0, 'the second spread as ebk render --view 3 draws it');
  await page.keyboard.press('Home');
  await page.waitForSelector('body[data-view="0"][data-state="idle"]', { timeout: kWaitMs });
  assert.equal(await differingBytes(cover), 0, 'Home brings the cover back');
  assert.equal(new URL(page.url()).hash, '#page=0', 'the address follows the turns');

  // The wheel turns too; an address naming a page opens at the view that shows it.
  await page.mouse.move(300, 300);
  await page.mouse.wheel(0, 120);
  await page.waitForSelector('body[data-view="1"][data-state="idle"]', { timeout: kWaitMs });
  const linked = await browser.newPage({ viewport: { width: 1366, height: 768 } });
  await linked.goto(`${pathToFileURL(join(folder, 'index.html')).href}#page=5`);
  await linked.waitForSelector('body[data-view="3"][data-state="idle"]', { timeout: kWaitMs });

  // A finger swiped to the left turns forward.
  const touch = await page.context().newCDPSession(page);
  const swipe = async (fromX, toX) => {
    const y = 300;
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: fromX, y }] });
    for (let step = 1; step <= 5; ++step)
      await touch.send('Input.dispatchTouchEvent', {
        type: 'touchMove', touchPoints: [{ x: fromX + ((toX - fromX) * step) / 5, y }],
      });
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await swipe(900, 300);
  await page.waitForSelector('body[data-view="2"][data-state="idle"]', { timeout: kWaitMs });

  // A click on the back turn button turns back; a click beside it does nothing.
  const clickInView = (x, y) => page.evaluate(([vx, vy]) => {
    const canvas = document.getElementById('view');
    const bounds = canvas.getBoundingClientRect();
    return [bounds.left + ((vx + 0.5) * bounds.width) / canvas.width, bounds.top + ((vy + 0.5) * bounds.height) / canvas.height];
  }, [x, y]);
  const back = await page.evaluate(() => JSON.parse(document.getElementById('book-description').textContent)
    .views[2].turnButtons.back);
  const [besideX, besideY] = await clickInView(back[0] + back[2] + 40, back[1] + back[3] / 2);
  await page.mouse.click(besideX, besideY);
  // A turn would have begun within the click's own handling.
  assert.deepEqual(await page.evaluate(() => [document.body.dataset.view, document.body.dataset.state]), ['2', 'idle']);
  const [buttonX, buttonY] = await clickInView(back[0] + back[2] / 2, back[1] + back[3] / 2);
  await page.mouse.click(buttonX, buttonY);
  await page.waitForSelector('body[data-view="1"][data-state="idle"]', { timeout: kWaitMs });

  // From a static host (a local one on 127.0.0.1) the page works alike, and asks it for nothing
  // but itself.
  const server = createServer((request, response) => {
    served.push(request.url);
    if (request.url !== '/index.html') return response.writeHead(404).end();
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(readFileSync(join(folder, 'index.html')));
  });
  const served = [];
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const hosted = await browser.newPage({ viewport: { width: 1366, height: 768 } });
    hosted.on('pageerror', (error) => problems.push(String(error)));
    await hosted.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await hosted.waitForSelector('body[data-state="idle"][data-engine="ready"]', { timeout: kWaitMs });
    await hosted.keyboard.press('End');
    await hosted.waitForSelector('body[data-view="7"][data-state="idle"]', { timeout: kWaitMs });
    assert.deepEqual(served.filter((url) => url !== '/favicon.ico'), ['/index.html']);
  } finally {
    server.close();
  }

  // The button mutes the sound: a turn plays nothing, the music stops.
  const played = await page.evaluate(() => Number(document.body.dataset.soundsPlayed));
  await page.click('#mute');
  assert.equal(await page.textContent('#mute'), 'Sound off');
  await page.keyboard.press('ArrowRight');
  await page.waitForSelector('body[data-view="2"][data-state="idle"]', { timeout: kWaitMs });
  assert.equal(await page.evaluate(() => Number(document.body.dataset.soundsPlayed)), played);

  // Album text is text.
  assert.equal(await page.textContent('#name'), name);
  assert.equal(await page.title(), name);
  assert.equal(await page.locator('b, img').count(), 0, 'no element was made from the album name');

  assert.deepEqual(problems, []);
  console.log('the web book opens from file://, draws the cover as ebk render does, turns with the keys');
} finally {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
}
