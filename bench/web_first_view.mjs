// The web book's first view: the time from asking Debian's chromium (headless) to open the
// exported index.html from disk until the first view is on the canvas, at 1366 x 768, and the
// folder's size against the album's. Prints figures only.
// Usage: node bench/web_first_view.mjs EBK ALBUM PLAYWRIGHT_CORE_DIR [--short]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [ebk, album, playwrightDir, mode] = process.argv.slice(2);
const { chromium } = createRequire(import.meta.url)(resolve(playwrightDir));
const runs = mode === '--short' ? 1 : 5;
const work = mkdtempSync(join(tmpdir(), 'ebk-web-bench-'));
try {
  const exportStart = performance.now();
  execFileSync(ebk, ['export', '--web', album, '-o', work, '-q']);
  const exportMs = performance.now() - exportStart;
  const page = join(work, 'index.html');
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  });
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const tab = await browser.newPage({ viewport: { width: 1366, height: 768 } });
    const start = performance.now();
    await tab.goto(pathToFileURL(page).href, { waitUntil: 'commit' });
    await tab.waitForSelector('body[data-state="idle"]', { timeout: 60000 });
    times.push(performance.now() - start);
    await tab.close();
  }
  await browser.close();
  times.sort((a, b) => a - b);
  const pageBytes = statSync(page).size;
  const albumBytes = statSync(album).size;
  console.log(`web book: export ${exportMs.toFixed(0)} ms; first view ${times[0].toFixed(0)} ms (best of ${runs}), ` +
    `median ${times[Math.floor(runs / 2)].toFixed(0)} ms; page ${pageBytes} bytes, ` +
    `${(pageBytes / albumBytes).toFixed(2)}x the album's ${albumBytes}`);
} finally {
  rmSync(work, { recursive: true, force: true });
}
