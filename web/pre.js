// Runs inside the program's module before it starts: runs one copy at a time, keeps the data
// folder in the browser's storage, fetches the packs of assets the program asks for later,
// answers the program's web requests with fetch, opens addresses in a new tab, and passes the
// page address's options to the program. The sound is web/audio.js's.

// The data folder (/data) is an IndexedDB-backed folder. It is read back before main() runs;
// every change the program reports is copied back, one copy at a time, with a last one for
// whatever changed during a copy.
Module.preRun = Module.preRun || [];
// One copy of the game per browser profile, as on the desktop one per data folder: a second tab
// would write its older state over the first one's saves. The lock is held while the page lives;
// a second tab says so and waits for it, and takes over once the first one closes. The data is
// read only once the lock is held, so the tab that takes over starts from the last saves.
Module.preRun.push(function () {
  addRunDependency('icecream-data');
  function readData() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('icecream: could not read the saved data', error);
      removeRunDependency('icecream-data');
    });
  }
  if (!navigator.locks) return readData();
  function hold() {
    readData();
    return new Promise(function () {});
  }
  navigator.locks.request('icecream-data', { ifAvailable: true }, function (lock) {
    if (lock) return hold();
    if (Module.icecreamAlreadyOpen) Module.icecreamAlreadyOpen();
    navigator.locks.request('icecream-data', function () {
      if (Module.icecreamTakeOver) Module.icecreamTakeOver();
      return hold();
    });
    return undefined;
  });
});

Module.icecreamStorage = { copying: false, again: false, copies: 0 };
Module.icecreamPersist = function () {
  var storage = Module.icecreamStorage;
  if (storage.copying) {
    storage.again = true;
    return;
  }
  storage.copying = true;
  FS.syncfs(false, function (error) {
    if (error) console.warn('icecream: could not store the data', error);
    storage.copying = false;
    storage.copies++;
    if (storage.again) {
      storage.again = false;
      Module.icecreamPersist();
    }
  });
};

// Web requests: outcome 0 a response, 1 a body over maxBytes, 2 a timeout, 3 anything else.
Module.icecreamFetch = function (id, url, maxBytes, timeoutMs) {
  var abort = new AbortController();
  var timedOut = false;
  var timer = setTimeout(function () {
    timedOut = true;
    abort.abort();
  }, timeoutMs);
  function done(outcome, status, bytes) {
    clearTimeout(timer);
    var length = bytes ? bytes.length : 0;
    var body = _malloc(length + 1);
    if (length) HEAPU8.set(bytes, body);
    Module['_icecream_fetch_done'](id, outcome, status, body, length);
    _free(body);
  }
  return fetch(url, { signal: abort.signal, redirect: 'follow', credentials: 'omit' })
    .then(function (response) {
      var declared = Number(response.headers.get('Content-Length') || 0);
      if (declared > maxBytes) {
        abort.abort();
        return done(1, response.status, null);
      }
      return response.arrayBuffer().then(function (buffer) {
        if (buffer.byteLength > maxBytes) return done(1, response.status, null);
        done(0, response.status, new Uint8Array(buffer));
      });
    })
    .catch(function () {
      done(timedOut ? 2 : 3, 0, null);
    });
};

// A browser opens a new tab only while it counts a tap as current. The program asks from the
// frame after the tap that answered the parental gate, which still counts; where the browser
// refuses, the address opens inside the next tap instead.
Module.icecreamOpen = function (url) {
  var tab = window.open(url, '_blank');
  if (tab) {
    tab.opener = null;
    return;
  }
  function openOnTap() {
    var later = window.open(url, '_blank');
    if (later) later.opener = null;
  }
  window.addEventListener('pointerup', openOnTap, { once: true, capture: true });
};

// Packs the page fetches only once the program looks for a file in them (engine/PageAssets.h): a
// language's spoken lines, the CJK font. Each is fetched once and kept (by the service worker
// too); a failed fetch is tried again the next time the program asks.
Module.icecreamPacks = {};
Module.icecreamAwait = function (path) {
  var packs = (window.icecreamBuild && icecreamBuild.packs) || {};
  var name = path.replace(/^\/assets\//, '');
  for (var prefix in packs) {
    if (name.indexOf(prefix) !== 0) continue;
    var state = Module.icecreamPacks[prefix];
    if (state === 'here') return false;
    if (!state) icecreamFetchPack(prefix, packs[prefix]);
    return true;
  }
  return false;
};
// The chosen language's lines are asked for as soon as the game is up, so that on a first visit
// its first spoken line is heard too; another language's come once one of its lines is asked for.
Module.icecreamFetchChosenVoice = function () {
  try {
    // The settings live in the data folder's key-value store, as "settings.json".
    var store = JSON.parse(new TextDecoder().decode(FS.readFile('/data/prefs.json')));
    var lang = JSON.parse(store['settings.json']).lang;
    if (/^[a-z]{2}$/.test(lang)) Module.icecreamAwait('/assets/voice/' + lang + '/');
  } catch (e) {
    console.log('icecream: no chosen language to fetch the lines of yet', e);
  }
};
function icecreamFetchPack(prefix, entry) {
  Module.icecreamPacks[prefix] = 'coming';
  icecreamFetchChecked(entry, false).then(function (bytes) {
    var view = new DataView(bytes.buffer);
    var headerLength = view.getUint32(0, true);
    var files = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + headerLength)));
    var at = 4 + headerLength;
    files.forEach(function (file) {
      var path = '/assets/' + file[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(at, at + file[1]));
      at += file[1];
    });
    Module.icecreamPacks[prefix] = 'here';
    Module['_icecream_assets_arrived']();
  }).catch(function (e) {
    console.log('icecream: ' + prefix + ' did not arrive (' + e.message + '); asked again when next needed');
    delete Module.icecreamPacks[prefix];
  });
}

// The page address's options for the program: ?scene=Game&level=3, ?autoplay.
Module.arguments = (function () {
  var args = [];
  var query = new URLSearchParams(window.location.search);
  ['scene', 'level'].forEach(function (name) {
    if (query.get(name)) args.push('--' + name, query.get(name));
  });
  if (query.has('autoplay')) args.push('--autoplay');
  return args;
})();
