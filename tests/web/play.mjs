// The browser build played in headless Chromium, served as scripts/web --serve serves it.
//   node tests/web/play.mjs build/web
// At 1x: the first visit stays under its transfer budget and gets the right headers; mouse taps
// open level 1 and touch taps win it, with its music, effects and spoken lines played through the
// page's buffer sources (never a ScriptProcessorNode); saves outlive a reload; after that visit
// the game starts and plays with the server gone; a second tab waits and takes over once the
// first one closes, its music switch stops and brings back the music, and Chinese brings its
// font; a new build is taken up whole at the next start. At 3x:
// a damaged index.data gets the failure screen and its retry starts the game; the drawing buffer
// is capped at 2x and taps land; without WebGL the 2D fallback draws full size and taps land.
// Fails on any console warning or error of the page or of the browser about it. Prints the bytes
// transferred, the time to the first frame, to the menu and to Play answering, and the frames a
// second at 3x.
// Screenshots go to build/web-test/.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';

const require = createRequire(resolve('build/web-deps/node') + '/');
const puppeteer = require('puppeteer-core');

const site = resolve(process.argv[2] || 'build/web');
const shots = resolve('build/web-test');
mkdirSync(shots, { recursive: true });
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The site's server (web/serve.py) on a port of its own; stopped, it is the network gone.
let server = null;
let port = 0;
async function startServer(dir = site) {
  server = spawn('python3', [resolve('web/serve.py'), dir, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  let line = '';
  await new Promise((done) => server.stdout.on('data', (d) => {
    line += d;
    if (line.includes('\n')) done();
  }));
  port = Number(/:(\d+)\//.exec(line)[1]);
}
function stopServer() {
  server.kill();
  return new Promise((done) => server.once('exit', done));
}
await startServer();
const origin = `http://127.0.0.1:${port}`;
// Never answers: a web request's timeout.
const slow = createServer(() => {});
await new Promise((done) => slow.listen(0, '127.0.0.1', done));

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: 'new',
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
// What service workers fetch over the wire, which their pages' counts do not see.
const workerBytes = { count: 0 };
browser.on('targetcreated', async (target) => {
  if (target.type() !== 'service_worker') return;
  const cdp = await target.createCDPSession();
  cdp.on('Network.loadingFinished', (e) => { workerBytes.count += e.encodedDataLength; });
  await cdp.send('Network.enable');
});
let failed = false;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = true;
  return ok;
}

// A page whose console warnings and errors (the browser's own too, deprecations among them),
// uncaught exceptions and failed requests are kept in `problems`, and whose bytes over the wire
// (compressed, as sent) add up in `bytes.count`. Only the GPU emulation's driver notices do not
// count. The page keeps every sound source it starts (window.startedSources) and counts the
// ScriptProcessorNodes it makes (window.scriptProcessors).
async function watchedPage(context, viewport) {
  const page = await context.newPage();
  await page.setViewport({ hasTouch: true, ...viewport });
  page.problems = [];
  page.bytes = { count: 0 };
  page.headers = {};
  await page.evaluateOnNewDocument(() => {
    window.startedSources = [];
    window.scriptProcessors = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.startedSources.push(this);
      return start.apply(this, args);
    };
    const makeProcessor = BaseAudioContext.prototype.createScriptProcessor;
    BaseAudioContext.prototype.createScriptProcessor = function (...args) {
      ++window.scriptProcessors;
      return makeProcessor.apply(this, args);
    };
  });
  const cdp = await page.target().createCDPSession();
  await cdp.send('Runtime.enable');
  await cdp.send('Network.enable');
  await cdp.send('Log.enable');
  cdp.on('Runtime.consoleAPICalled', (e) => {
    if (e.type === 'warning' || e.type === 'error') {
      page.problems.push(`console.${e.type}: ${e.args.map((a) => a.value ?? a.description).join(' ')}`);
    }
  });
  // Failed requests are the network's entries, counted below by their status.
  cdp.on('Log.entryAdded', ({ entry }) => {
    if ((entry.level === 'warning' || entry.level === 'error') && entry.source !== 'network' &&
        !(entry.source === 'rendering' && /GL Driver Message/.test(entry.text))) {
      page.problems.push(`browser ${entry.source} ${entry.level}: ${entry.text}`);
    }
  });
  cdp.on('Runtime.exceptionThrown', (e) => page.problems.push(`exception: ${e.exceptionDetails.text}`));
  cdp.on('Network.responseReceived', (e) => {
    page.headers[new URL(e.response.url).pathname] = Object.fromEntries(
      Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    if (e.response.status >= 400 && !e.response.url.endsWith('/missing')) {
      page.problems.push(`${e.response.status} for ${e.response.url}`);
    }
  });
  cdp.on('Network.loadingFinished', (e) => { page.bytes.count += e.encodedDataLength; });
  return page;
}
const scene = (page) => page.evaluate(() => document.body.dataset.scene || '');
const waitForScene = (page, name, ms) =>
  page.waitForFunction((n) => document.body.dataset.scene === n, { timeout: ms }, name);
async function mouseTap(page, x, y) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
}
// The colour of one CSS pixel of the page as shown (a 1x1 PNG: after the filter byte of its one
// row, the pixel itself).
async function pixel(page, x, y) {
  const png = await page.screenshot({ clip: { x, y, width: 1, height: 1, scale: 1 }, captureBeyondViewport: false });
  let at = 8;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    if (png.toString('ascii', at + 4, at + 8) === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const row = inflateSync(Buffer.concat(data));
  return [row[1], row[2], row[3]];
}
// The cream of the level pop-up's panel, where the menu shows sky or hills.
const isPanel = ([r, g, b]) => r >= 250 && g >= 236 && g <= 250 && b >= 196 && b <= 230;

// How many frames the program draws in `ms` milliseconds.
async function frameCount(page, ms) {
  const start = await page.evaluate(() => Module.icecreamFrames || 0);
  await sleep(ms);
  return (await page.evaluate(() => Module.icecreamFrames || 0)) - start;
}

// The save record the program keeps in its data folder's key-value store.
const progress = (page) => page.evaluate(() => {
  const prefs = JSON.parse(new TextDecoder().decode(Module.FS.readFile('/data/prefs.json')));
  return JSON.parse(prefs['ktw.json']);
});

// The names of the clips whose sources the page started, a looping one marked "(loop)".
const startedClips = (page) => page.evaluate(() => window.startedSources.map((source) => {
  const clip = Object.values(Module.icecreamAudio.clips).find((c) => c.buffer === source.buffer);
  return (clip ? clip.name : '?') + (source.loop ? ' (loop)' : '');
}));

// Every kind of sound plays through the page's own sources: the music, effects, and a spoken line from the pack fetched for the language; no ScriptProcessorNode.
async function checkSound(page) {
  const started = await startedClips(page);
  const lines = await page.evaluate(() => Module.FS.readdir('/assets/voice/en').map((f) => f.replace(/\.ogg$/, '')));
  const [processors, state] = await page.evaluate(() => [window.scriptProcessors, Module.icecreamAudio.context.state]);
  check(started.includes('menu (loop)') && started.includes('tap') && started.includes('served') &&
    started.some((name) => lines.includes(name)) && processors === 0 && state === 'running',
    `music, effects and spoken lines play through buffer sources, no script processor (${processors}; ` +
    `${state}; ${[...new Set(started)].join(', ')})`);
}

// From the menu to level 1 at 1280x720 CSS pixels: Play (it takes taps once its entrance is
// over), level 1, the details' play button; again until the level is up.
async function openLevel1(page) {
  for (let attempt = 0; attempt < 8 && (await scene(page)) !== 'Game'; ++attempt) {
    await mouseTap(page, 640, 520);
    await sleep(1200);
    await mouseTap(page, 172, 312);
    await sleep(800);
    await mouseTap(page, 940, 590);
    await sleep(2500);
  }
  return (await scene(page)) === 'Game';
}

// Level 1 wants three chocolate cones, one customer at a time: cone, scoop, hand it over.
async function winLevel1(page) {
  const before = await progress(page);
  await sleep(3000);
  for (let round = 0; round < 30; ++round) {
    for (const [x, y] of [[62, 505], [62, 650], [640, 520]]) {
      await page.touchscreen.tap(x, y);
      await sleep(450);
    }
    if (round === 0) await page.screenshot({ path: join(shots, 'level.png') });
    await sleep(1200);
    const now = await progress(page);
    if (now.levels.length > 1 && now.levels[1].isUnlocked) return [before.c, now.c];
  }
  return null;
}

// The page's half of the program's web requests: each outcome as the program is told it.
async function checkWebRequests(page) {
  const outcomes = await page.evaluate(async (slowUrl) => {
    const told = [];
    const program = Module._icecream_fetch_done;
    Module._icecream_fetch_done = (id, outcome, status, body, length) => {
      told.push([outcome, status, length > 0 && HEAPU8[body] === 60 /* '<' */]);
    };
    await Module.icecreamFetch(1, '/index.html', 1 << 20, 5000);
    await Module.icecreamFetch(2, '/index.html', 100, 5000);
    await Module.icecreamFetch(3, '/missing', 1 << 20, 5000);
    await Module.icecreamFetch(4, 'http://127.0.0.1:1/', 1 << 20, 5000);
    await Module.icecreamFetch(5, slowUrl, 1 << 20, 300);
    Module._icecream_fetch_done = program;
    return told;
  }, `http://127.0.0.1:${slow.address().port}/slow`);
  check(JSON.stringify(outcomes) === JSON.stringify([[0, 200, true], [1, 200, false], [0, 404, false], [3, 0, false],
    [2, 0, false]]), `web requests report a body, one too large, a missing page, a refused connection and a timeout (${JSON.stringify(outcomes)})`);
}

// What a server must send: the compressed copy with its encoding and the original's type, long
// caching for hashed names and none for the page.
function checkHeaders(page) {
  const wasm = Object.keys(page.headers).find((p) => /^\/index\.[0-9a-f]{12}\.wasm$/.test(p));
  const h = page.headers[wasm] || {};
  check(h['content-encoding'] === 'br' && h['content-type'] === 'application/wasm' &&
    /immutable/.test(h['cache-control']), `the program comes brotli-compressed, typed and cached for good (${wasm}: ${JSON.stringify(h)})`);
  check(page.headers['/']['cache-control'] === 'no-cache', 'the page itself is never cached without asking');
}

// First visit at 1x: budget, headers, web requests, a level won, saves across a reload, the
// upright question.
async function firstVisit(context) {
  const page = await watchedPage(context, { width: 1280, height: 720 });
  await page.goto(`${origin}/`);
  await waitForScene(page, 'Menu', 30000);
  const [ready, menuAt] = await page.evaluate(() => [document.body.dataset.ready, document.body.dataset.sceneAt]);
  await sleep(3000);
  console.log(`first visit: first frame after ${ready} ms, the menu after ${menuAt} ms; ` +
    `${(page.bytes.count / 1e6).toFixed(2)} MB transferred`);
  checkHeaders(page);
  await page.screenshot({ path: join(shots, 'menu.png') });
  const early = await page.evaluate(() => Module.icecreamPacks['voice/en/']);
  check(early === 'here', `the chosen language's lines are there before the first level speaks (${early})`);
  await checkWebRequests(page);

  // Escape on the menu asks to quit, which a page cannot: the game must go on.
  await page.keyboard.press('Escape');
  await sleep(500);
  if (!check(await openLevel1(page), 'after Escape on the menu, mouse taps open level 1')) return page;
  const coins = await winLevel1(page);
  if (!check(coins !== null, 'touch taps win level 1')) return page;
  check(coins[1] > coins[0], `the win paid coins (${coins.join(' -> ')})`);
  await checkSound(page);
  const firstPlay = page.bytes.count + workerBytes.count;
  console.log(`the first play, to level 1 won: ${(firstPlay / 1e6).toFixed(2)} MB transferred`);
  check(firstPlay < 3e6, 'the first play transfers less than 3 MB');
  const packs = await page.evaluate(() => Module.icecreamPacks);
  check(Object.keys(packs).join() === 'voice/en/', `no other pack was fetched, the CJK font neither (${JSON.stringify(packs)})`);
  await sleep(1000);
  await page.screenshot({ path: join(shots, 'won.png') });
  await page.waitForFunction(() => !Module.icecreamStorage.copying, { timeout: 10000 });

  const beforeReload = page.bytes.count + workerBytes.count;
  await page.reload();
  await waitForScene(page, 'Menu', 30000);
  await sleep(3000);
  const later = page.bytes.count + workerBytes.count - beforeReload;
  console.log(`a later visit: ${(later / 1e3).toFixed(1)} kB transferred to the menu`);
  const after = await progress(page);
  check(after.levels[1] && after.levels[1].isUnlocked && after.c === coins[1],
    `level 2 is still open and the coins kept after a reload (${after.c})`);
  const files = await page.evaluate(() => Module.FS.readdir('/data').filter((f) => !f.startsWith('.')));
  check(files.includes('prefs.json') && !files.includes('ktw.json'),
    `the records live in the key-value store (the data folder holds ${files.join(', ')})`);
  return page;
}

// With the server gone, the kept build starts and plays; then back online, a second tab waits
// and takes over once the first one closes.
async function offlineAndSecondTab(context, first) {
  await first.evaluate(() => navigator.serviceWorker.ready);
  await stopServer();
  const before = first.bytes.count;
  await first.reload();
  await waitForScene(first, 'Menu', 30000);
  await sleep(3000);
  check(await openLevel1(first), 'offline after one visit, the game starts and level 1 opens');
  check((await first.evaluate(() => Module.icecreamPacks['voice/en/'])) === 'here', 'offline, the spoken lines are there');
  check(first.bytes.count - before < 50e3, `offline, nothing came over the wire (${first.bytes.count - before} bytes)`);
  await first.screenshot({ path: join(shots, 'offline.png') });
  await startServer();

  const second = await watchedPage(context, { width: 1280, height: 720 });
  await second.goto(`${origin}/`);
  await sleep(3000);
  const waiting = await second.evaluate(() => [document.body.dataset.scene || '',
    getComputedStyle(document.getElementById('elsewhere')).display]);
  check(waiting[0] === '' && waiting[1] !== 'none', 'a second tab does not start the game while the first is open');
  await first.close();
  await waitForScene(second, 'Menu', 30000).catch(() => {});
  check((await scene(second)) === 'Menu', 'the second tab takes over once the first one closes');
  return second;
}

// With the settings open, the music switch stops the music's voice and brings it back, heard.
async function checkMusicSwitch(page) {
  const music = () => page.evaluate(() => Object.values(Module.icecreamAudio.voices)
    .filter((v) => v.loop).map((v) => `${v.clip.name} ${v.gain ? v.gain.gain.value : 'waiting'}`).join());
  const states = [await music()];
  for (let i = 0; i < 2; ++i) {
    await mouseTap(page, 740, 247);
    await sleep(800);
    states.push(await music());
  }
  check(states.join(' / ') === 'menu 1 /  / menu 1', `the music switch stops the music and brings it back (${states.join(' / ')})`);
}

// The language list shows 中文 without the CJK font; choosing it brings the font, and the texts
// are drawn again with it (build/web-test/chinese.png).
async function chooseChinese(page) {
  await sleep(3000);
  await mouseTap(page, 1195, 75);
  await sleep(1200);
  await checkMusicSwitch(page);
  await mouseTap(page, 525, 560);
  await sleep(1200);
  const before = await page.evaluate(() => Module.icecreamPacks['fonts/wqy-microhei.ttc'] || 'not asked for');
  await mouseTap(page, 972, 453);
  await page.waitForFunction(() => Module.icecreamPacks['fonts/wqy-microhei.ttc'] === 'here', { timeout: 10000 })
    .catch(() => {});
  await sleep(1000);
  await page.screenshot({ path: join(shots, 'chinese.png') });
  const after = await page.evaluate(() => Module.icecreamPacks['fonts/wqy-microhei.ttc'] || 'not asked for');
  check(before === 'not asked for' && after === 'here', `the CJK font comes once Chinese is chosen (${before}, then ${after})`);
}

// A copy of the site as the next build: its page carries a mark, and its service worker a new
// version that keeps that page.
function nextBuild() {
  const next = join(shots, 'next-build');
  rmSync(next, { recursive: true, force: true });
  cpSync(site, next, { recursive: true });
  const page = readFileSync(join(site, 'index.html'), 'utf8').replace('<head>', '<head>\n<meta name="build" content="next">');
  writeFileSync(join(next, 'index.html'), page);
  for (const suffix of ['.br', '.gz']) rmSync(join(next, 'index.html' + suffix));
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  const build = JSON.parse(/const BUILD = (.*);\n/.exec(worker)[1]);
  build.version = 'next';
  build.keep['./'] = { size: Buffer.byteLength(page), sha256: createHash('sha256').update(page).digest('hex') };
  writeFileSync(join(next, 'sw.js'), worker.replace(/const BUILD = .*;\n/, `const BUILD = ${JSON.stringify(build)};\n`));
  for (const suffix of ['.br', '.gz']) rmSync(join(next, 'sw.js' + suffix));
  return next;
}

// A new build on the server is taken up whole at the next start: the open game, reloaded, stays
// the build it is; a start after every tab closed is the new one.
async function update(context) {
  const isNext = (page) => page.evaluate(() => !!document.querySelector('meta[name="build"]'));
  let page = await watchedPage(context, { width: 1280, height: 720 });
  await page.goto(`${origin}/`);
  await waitForScene(page, 'Menu', 30000);
  await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 20000 });
  await stopServer();
  await startServer(nextBuild());
  await page.reload();
  await waitForScene(page, 'Menu', 30000);
  const reloaded = await isNext(page);
  await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting, { timeout: 30000 })
    .catch(() => {});
  // The new worker takes over a moment after the last tab closed: a start before that is the old
  // build, whole, and the test starts again.
  let restarted = false;
  for (let start = 0; start < 5 && !restarted; ++start) {
    await page.close();
    await sleep(1500);
    page = await watchedPage(context, { width: 1280, height: 720 });
    await page.goto(`${origin}/`);
    await waitForScene(page, 'Menu', 30000);
    restarted = await isNext(page);
  }
  check(!reloaded && restarted, `a new build: a reload keeps the running one (${reloaded ? 'new' : 'old'}), ` +
    `the next start takes the new one (${restarted ? 'new' : 'old'})`);
  await stopServer();
  await startServer();
  return page;
}

// A damaged index.data never starts: the failure screen, in the browser's language, with a
// retry that starts the game once the file is whole again.
async function failureAndRetry(context) {
  const page = await watchedPage(context, { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true });
  const cdp = await page.target().createCDPSession();
  await cdp.send('Emulation.setLocaleOverride', { locale: 'de-DE' });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de'] });
  });
  let damage = true;
  await page.setRequestInterception(true);
  const damaging = async (request) => {
    if (!damage || !/\/index\.[0-9a-f]{12}\.data$/.test(request.url())) return request.continue();
    const whole = Buffer.from(await (await fetch(request.url())).arrayBuffer());
    whole[whole.length >> 1] ^= 0xff;
    request.respond({ status: 200, contentType: 'application/octet-stream', body: whole });
  };
  page.on('request', damaging);
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), { timeout: 20000 })
    .catch(() => {});
  const shown = await page.evaluate(() => [document.body.dataset.scene || '',
    document.getElementById('failed-text').textContent, document.getElementById('retry').textContent,
    getComputedStyle(document.getElementById('cone')).display]);
  await page.screenshot({ path: join(shots, 'failed.png') });
  check(shown[0] === '' && /Spiel/.test(shown[1]) && /Nochmal/.test(shown[2]) && shown[3] !== 'none',
    `a damaged index.data: no game, a picture, a German message and a retry (${shown.slice(1, 3).join(' / ')})`);
  // The page's own report of the failure is the one error expected.
  check(page.problems.length === 1 && /damaged/.test(page.problems[0]), `the failure is reported once (${page.problems.join(' | ')})`);
  page.problems.length = 0;
  damage = false;
  await page.tap('#retry');
  await waitForScene(page, 'Menu', 30000).catch(() => {});
  check((await scene(page)) === 'Menu', 'the retry starts the game once the file is whole');
  // Requests after this one go on their own (the handler would find no interception to answer).
  page.off('request', damaging);
  await page.setRequestInterception(false);
  return page;
}

// At 3x the drawing buffer stays at 2x; frames a second on the menu; Play answers a tap.
async function threeTimes(page) {
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(size[0] === 1688 && size[1] === 780, `at 3x the drawing buffer is 2x the CSS size (${size.join('x')})`);
  const fps = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    (function count() {
      if (performance.now() - start < 3000) {
        ++frames;
        requestAnimationFrame(count);
      } else done(frames / 3);
    })();
  }));
  console.log(`at 3x: ${fps.toFixed(0)} frames a second on the menu`);
  await mouseTap(page, 422, 280);
  await sleep(1200);
  check(isPanel(await pixel(page, 600, 250)), 'at 3x a tap on Play opens the levels');
  await page.screenshot({ path: join(shots, 'levels-3x.png') });

  // Another tab in front hides this one: its sound stops, and comes back when it is shown.
  const sound = () => page.evaluate(() => [document.visibilityState, Module.icecreamAudio.context.state]);
  const shown = await sound();
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await sleep(500);
  const hidden = await sound();
  await other.close();
  await page.bringToFront();
  await sleep(500);
  const back = await sound();
  check(shown.join() === 'visible,running' && hidden.join() === 'hidden,suspended' && back.join() === 'visible,running',
    `the sound stops while the tab is hidden and comes back when shown (${[shown, hidden, back].join(' / ')})`);
}

// A fresh visit on a phone: Play answers this long after navigation (taps from the first frame).
async function timeToPlay(context) {
  const page = await watchedPage(context, { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true });
  const start = Date.now();
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => document.body.dataset.ready, { timeout: 30000 });
  let answered = 0;
  while (!answered && Date.now() - start < 15000) {
    await page.touchscreen.tap(422, 280);
    await sleep(100);
    if (isPanel(await pixel(page, 600, 250))) answered = Date.now() - start;
  }
  // A figure, not a check: most of it is the intro and the menu's entrance, timed by the game.
  console.log(`Play answered ${answered} ms after navigation, tapping from the first frame (goal: 2500 ms)`);
  check(answered > 0, 'on a fresh visit, a tap on Play opens the levels');
  await page.close();
  return page;
}

// Without WebGL the 2D fallback fills the window at 3x and a tap on Play lands on it.
async function withoutWebgl(context) {
  const page = await watchedPage(context, { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true });
  await page.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
    };
  });
  await page.goto(`${origin}/`);
  await waitForScene(page, 'Menu', 30000);
  await sleep(3500);
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(size[0] === 844 && size[1] === 390, `without WebGL the canvas draws at 1x (${size.join('x')})`);
  // The menu's green hills reach the bottom right corner.
  const corner = await pixel(page, 830, 380);
  check(corner[1] > corner[0] && corner[1] > corner[2], `without WebGL the drawing fills the window (${corner})`);
  await mouseTap(page, 422, 280);
  await sleep(1200);
  check(isPanel(await pixel(page, 600, 250)), 'without WebGL a tap on Play opens the levels');
  await page.screenshot({ path: join(shots, 'levels-2d.png') });
  return page;
}

const watched = [];
try {
  const online = browser.defaultBrowserContext();
  const first = await firstVisit(online);
  watched.push(first);
  // Held upright, the page asks to turn the phone and the game keeps its landscape size behind.
  await first.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
  await sleep(500);
  const upright = await first.evaluate(() => [getComputedStyle(document.getElementById('rotate')).display,
    Module.canvas.clientWidth, Module.canvas.clientHeight]);
  check(upright[0] === 'flex' && upright[1] === 844 && upright[2] === 390,
    `upright: the question shows over a landscape game (${upright.join(', ')})`);
  const framesUpright = await frameCount(first, 1000);
  await first.setViewport({ width: 1280, height: 720, hasTouch: true });
  const framesTurned = await frameCount(first, 1000);
  check(framesUpright === 0 && framesTurned > 10,
    `the game waits while upright and goes on once turned (${framesUpright} and ${framesTurned} frames in a second)`);
  const second = await offlineAndSecondTab(online, first);
  watched.push(second);
  await chooseChinese(second);

  const fresh = await browser.createIncognitoBrowserContext();
  watched.push(await timeToPlay(fresh));
  watched.push(await update(await browser.createIncognitoBrowserContext()));
  const phone = await failureAndRetry(await browser.createIncognitoBrowserContext());
  watched.push(phone);
  await threeTimes(phone);
  watched.push(await withoutWebgl(await browser.createIncognitoBrowserContext()));
} catch (e) {
  check(false, String(e));
} finally {
  const problems = watched.flatMap((p) => p.problems);
  check(problems.length === 0, `no warning or error on the pages${problems.length ? ': ' + problems.join(' | ') : ''}`);
  await browser.close();
  server.kill();
  slow.close();
}
process.exit(failed ? 1 : 0);
