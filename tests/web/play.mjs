// The browser build played in headless Chromium: the menu comes up, mouse taps open level 1,
// touch taps serve its three customers, and after a reload level 2 is open and the coins are still
// there; a second tab does not start. Screenshots of the menu and the level go to build/web-test/.
//   node tests/web/play.mjs build/web
// Prints the times to the first frame and to the menu, and the bytes the page transferred.
import { createRequire } from 'node:module';
import { createReadStream, mkdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve } from 'node:path';

const require = createRequire(resolve('build/web-deps/node') + '/');
const puppeteer = require('puppeteer-core');

const site = resolve(process.argv[2] || 'build/web');
const shots = resolve('build/web-test');
mkdirSync(shots, { recursive: true });

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };
const server = createServer((request, response) => {
  if (request.url === '/slow') return;  // never answers: a web request's timeout
  const path = join(site, decodeURIComponent(new URL(request.url, 'http://x').pathname));
  let file = path.startsWith(site) ? path : '';
  try {
    if (file && statSync(file).isDirectory()) file = join(file, 'index.html');
    statSync(file);
  } catch {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
    'Content-Length': statSync(file).size });
  createReadStream(file).pipe(response);
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: 'new',
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
let failed = false;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = true;
  return ok;
}

try {
  const page = await browser.newPage();
  // Landscape phone-sized screen with touch; the mouse still works on it.
  await page.setViewport({ width: 1280, height: 720, hasTouch: true });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (/\[error\]/.test(m.text())) errors.push(m.text());
  });
  let transferred = 0;
  page.on('response', (r) => {
    transferred += Number(r.headers()['content-length'] || 0);
    if (r.status() >= 400 && !r.url().endsWith('/missing')) errors.push(`${r.status()} for ${r.url()}`);
  });

  const scene = () => page.evaluate(() => document.body.dataset.scene || '');
  async function waitForScene(name, ms) {
    await page.waitForFunction((n) => document.body.dataset.scene === n, { timeout: ms }, name);
  }
  // Reads the store of saved records the program keeps in its data folder.
  const progress = () => page.evaluate(() => {
    const prefs = JSON.parse(new TextDecoder().decode(Module.FS.readFile('/data/prefs.json')));
    return JSON.parse(prefs['ktw.json']);
  });
  // The page as a player opens it: the intro, then the menu.
  async function open() {
    await page.goto(`${origin}/`, { waitUntil: 'load' });
    await waitForScene('Menu', 30000);
  }
  async function mouseTap(x, y) {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await sleep(80);
    await page.mouse.up();
  }

  await open();
  const times = await page.evaluate(() => [document.body.dataset.ready, document.body.dataset.sceneAt]);
  console.log(`first frame after ${times[0]} ms, the menu after ${times[1]} ms (the intro's length included); ` +
    `${(transferred / 1e6).toFixed(1)} MB transferred uncompressed`);
  await sleep(1500);
  await page.screenshot({ path: join(shots, 'menu.png') });

  // The page's half of the program's web requests: each outcome as the program is told it.
  const outcomes = await page.evaluate(async () => {
    const told = [];
    const program = Module._icecream_fetch_done;
    Module._icecream_fetch_done = (id, outcome, status, body, length) => {
      told.push([outcome, status, length > 0 && HEAPU8[body] === 60 /* '<' */]);
    };
    await Module.icecreamFetch(1, '/index.html', 1 << 20, 5000);
    await Module.icecreamFetch(2, '/index.html', 100, 5000);
    await Module.icecreamFetch(3, '/missing', 1 << 20, 5000);
    await Module.icecreamFetch(4, 'http://127.0.0.1:1/', 1 << 20, 5000);
    await Module.icecreamFetch(5, '/slow', 1 << 20, 300);
    Module._icecream_fetch_done = program;
    return told;
  });
  check(JSON.stringify(outcomes) === JSON.stringify([[0, 200, true], [1, 200, false], [0, 404, false], [3, 0, false],
    [2, 0, false]]), `web requests report a body, one too large, a missing page, a refused connection and a timeout (${JSON.stringify(outcomes)})`);

  // A second tab would write over the first one's saves: it waits with a notice instead.
  const second = await browser.newPage();
  await second.goto(`${origin}/`, { waitUntil: 'load' });
  await sleep(3000);
  const secondState = await second.evaluate(() => [document.body.dataset.scene || '',
    getComputedStyle(document.getElementById('elsewhere')).display]);
  check(secondState[0] === '' && secondState[1] !== 'none', 'a second tab does not start the game');
  await second.close();

  // Escape on the menu asks to quit, which a page cannot: the game must go on.
  await page.keyboard.press('Escape');
  await sleep(500);

  // Play (it takes taps once its entrance is over), level 1, the details' play button: again
  // until the level is up, as the first play may come before the entrance ended.
  for (let attempt = 0; attempt < 8 && (await scene()) !== 'Game'; ++attempt) {
    await mouseTap(640, 520);
    await sleep(1200);
    await mouseTap(172, 312);
    await sleep(800);
    await mouseTap(940, 590);
    await sleep(2500);
  }
  if (!check((await scene()) === 'Game', 'after Escape on the menu, mouse taps open level 1')) {
    throw new Error('no level');
  }

  // Level 1 wants three chocolate cones, one customer at a time: cone, scoop, hand it over.
  const before = await progress();
  let won = false;
  await sleep(3000);
  for (let round = 0; round < 30 && !won; ++round) {
    for (const [x, y] of [[62, 505], [62, 650], [640, 520]]) {
      await page.touchscreen.tap(x, y);
      await sleep(450);
    }
    if (round === 0) await page.screenshot({ path: join(shots, 'level.png') });
    await sleep(1200);
    const now = await progress();
    won = now.levels.length > 1 && now.levels[1].isUnlocked;
  }
  check(won, 'touch taps win level 1');
  const coins = (await progress()).c;
  check(coins > before.c, `the win paid coins (${before.c} -> ${coins})`);
  await sleep(1000);
  await page.screenshot({ path: join(shots, 'won.png') });
  // Let the copy to the browser's storage finish before the reload.
  await page.waitForFunction(() => !Module.icecreamStorage.copying, { timeout: 10000 });

  await page.reload({ waitUntil: 'load' });
  await open();
  const after = await progress();
  check(after.levels[1] && after.levels[1].isUnlocked, 'level 2 is still open after a reload');
  check(after.c === coins, `the coins were kept (${after.c})`);
  const files = await page.evaluate(() => Module.FS.readdir('/data').filter((f) => !f.startsWith('.')));
  check(files.includes('prefs.json') && !files.includes('ktw.json'),
    `the records live in the key-value store (the data folder holds ${files.join(', ')})`);
  await sleep(4500);
  await mouseTap(640, 520);
  await sleep(1500);
  await page.screenshot({ path: join(shots, 'menu-after-reload.png') });

  // Held upright, the page asks to turn the phone and the game keeps its landscape size behind.
  await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
  await sleep(500);
  const upright = await page.evaluate(() => [getComputedStyle(document.getElementById('rotate')).display,
    Module.canvas.clientWidth, Module.canvas.clientHeight]);
  check(upright[0] === 'flex' && upright[1] === 844 && upright[2] === 390,
    `upright: the question shows over a landscape game (${upright.join(', ')})`);
  await page.screenshot({ path: join(shots, 'upright.png') });

  check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
} catch (e) {
  check(false, String(e));
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
