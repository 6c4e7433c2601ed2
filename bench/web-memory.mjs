// The browser build's memory beside the desktop's figures: the page opens level 30 (milkshakes,
// cupcakes, four counter places) with the automatic player serving, plays for a while in headless
// Chromium, and reports the WebAssembly memory (the module's whole heap: it only grows), the
// JavaScript heap in use and the resident memory of the page's renderer process, then the same
// in the menu. Prints tab-separated lines (figure, measured, goal, how) for scripts/bench's table.
//   node bench/web-memory.mjs [build/web] [--seconds S]
import { createRequire } from 'node:module';
import { readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { join, resolve } from 'node:path';

const require = createRequire(resolve('build/web-deps/node') + '/');
const puppeteer = require('puppeteer-core');

const args = process.argv.slice(2);
const secondsFlag = args.indexOf('--seconds');
const seconds = secondsFlag >= 0 ? Number(args[secondsFlag + 1]) : 40;
const site = resolve(args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--seconds') || 'build/web');

const types = { html: 'text/html', js: 'text/javascript', wasm: 'application/wasm' };
// The site's files by name; anything else is not found.
const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
  if (!/^[\w.-]+$/.test(name)) return response.writeHead(404).end();
  let body;
  try {
    body = readFileSync(join(site, name));
  } catch {
    return response.writeHead(404).end();
  }
  response.writeHead(200, { 'Content-Type': types[name.split('.').pop()] || 'application/octet-stream' });
  response.end(body);
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}`;

// The page's renderer process under the browser, found by its command line: its proportional
// resident memory in MB.
let processes = 0;
function rendererRssMb(browserPid) {
  let kb = 0;
  processes = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      const parent = Number(/PPid:\s+(\d+)/.exec(status)[1]);
      const cmdline = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmdline.includes('--type=renderer') || !isDescendant(parent, browserPid)) continue;
      // The proportional share: the renderer maps much that other Chromium processes share. The
      // page's renderer is the largest; the others are Chromium's spares.
      kb = Math.max(kb, Number(/Pss:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]));
      ++processes;
    } catch {
      // gone meanwhile
    }
  }
  return kb / 1024;
}
function isDescendant(pid, ancestor) {
  for (let p = pid, guard = 0; p > 1 && guard < 64; ++guard) {
    if (p === ancestor) return true;
    try {
      p = Number(/PPid:\s+(\d+)/.exec(readFileSync(`/proc/${p}/status`, 'utf8'))[1]);
    } catch {
      return false;
    }
  }
  return false;
}

function report(figure, measured, goal, how) {
  console.log([figure, measured, goal, how].join('\t'));
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: 'new',
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const measure = async (what, query, wait) => {
    await page.goto(`${origin}/${query}`, { waitUntil: 'load' });
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.HEAPU8, { timeout: 60000 });
    await new Promise((done) => setTimeout(done, wait * 1000));
    const wasm = await page.evaluate(() => Module.HEAPU8.length / 1048576);
    const { JSHeapUsedSize } = await page.metrics();
    const rss = rendererRssMb(browser.process().pid);
    const scene = await page.evaluate(() => document.body.dataset.scene || 'none');
    const how = `headless Chromium (SwiftShader), 1280x720, scene ${scene} after ${wait} s`;
    report(`browser: WebAssembly memory, ${what}`, `${wasm.toFixed(1)} MB`, '-', `${how}; the module's heap, which only grows`);
    report(`browser: JavaScript heap, ${what}`, `${(JSHeapUsedSize / 1048576).toFixed(1)} MB`, '-', how);
    report(`browser: page's renderer process, ${what}`, `${rss.toFixed(1)} MB`, '-',
      `${how}; proportional resident memory (PSS), the largest of ${processes} renderers`);
  };
  await measure('menu', '?scene=Menu', 10);
  await measure('busy level 30', '?scene=Game&level=30&autoplay', seconds);
} finally {
  await browser.close();
  server.close();
}
