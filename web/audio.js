// The game's sound in the page (engine/web/WebAudioOutput.cpp): the browser decodes each clip, and
// each voice is an AudioBufferSourceNode through a gain of its own and the master gain (the
// program's mute). No ScriptProcessorNode, and no mixing on the main thread.
//
// Browsers let a page start sound only from a tap or a key, so the context is made on the first
// one; clips are decoded before that, by an offline context (their buffers serve any context).
// A voice that waits (for that tap, or its clip's decoding) counts as playing for its clip's
// length and starts from the beginning when it can; a looping one waits for ever. While the tab is
// hidden the browser stops the frames, and with them the program's own muting: the context is
// suspended then, and resumed when shown.
Module.icecreamAudio = (function () {
  var Context = window.AudioContext || window.webkitAudioContext;
  var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
  var maxVoices = 32;
  var audio = {
    available: !!Context,
    context: null,
    decoder: null,
    master: null,
    muted: false,
    hiddenSound: false,
    clips: {},
    voices: {},
    lastClip: 0,
    lastVoice: 0
  };

  function decode(clip) {
    if (!audio.decoder) audio.decoder = audio.context || (Offline ? new Offline(1, 1, 48000) : null);
    if (!audio.decoder) return;
    var bytes = clip.bytes;
    clip.bytes = null;
    audio.decoder.decodeAudioData(bytes.buffer).then(function (buffer) {
      clip.buffer = buffer;
      eachVoice(function (voice) { if (voice.clip === clip) start(voice); });
    }, function (error) {
      clip.failed = true;
      console.warn('icecream: a sound cannot be decoded (' + clip.name + '): ' + error);
      eachVoice(function (voice) { if (voice.clip === clip) delete audio.voices[voice.id]; });
    });
  }

  function makeContext() {
    audio.context = new Context();
    audio.master = audio.context.createGain();
    audio.master.gain.value = audio.muted ? 0 : 1;
    audio.master.connect(audio.context.destination);
    for (var id in audio.clips) if (audio.clips[id].bytes) decode(audio.clips[id]);
    eachVoice(start);
  }

  // Where a voice's clip is, in seconds from its start.
  function position(voice) {
    if (!voice.source) return voice.offset;
    var at = voice.offset + audio.context.currentTime - voice.startedAt;
    return voice.loop ? at % voice.clip.buffer.duration : at;
  }

  function start(voice) {
    if (voice.source || voice.paused || !audio.context || !voice.clip.buffer) return;
    var context = audio.context;
    var source = context.createBufferSource();
    source.buffer = voice.clip.buffer;
    source.loop = voice.loop;
    voice.gain = context.createGain();
    voice.gain.gain.value = voice.volume;
    source.connect(voice.gain);
    voice.gain.connect(audio.master);
    source.onended = function () {
      if (voice.source !== source) return;
      release(voice);
      delete audio.voices[voice.id];
    };
    voice.source = source;
    voice.startedAt = context.currentTime;
    source.start(0, voice.offset);
  }

  // Lets go of a voice's nodes; its place in its clip stays in voice.offset.
  function release(voice) {
    if (!voice.source) return;
    voice.offset = position(voice);
    voice.source.onended = null;
    voice.source.stop();
    voice.source.disconnect();
    voice.gain.disconnect();
    voice.source = voice.gain = null;
  }

  // A voice that has not started yet ends once its clip's length has passed.
  function waitedOut(voice) {
    return !voice.source && !voice.loop && !voice.paused && performance.now() - voice.waitingSince >= voice.length * 1000;
  }

  function voiceOf(id) {
    var voice = audio.voices[id];
    if (voice && waitedOut(voice)) {
      delete audio.voices[id];
      return null;
    }
    return voice || null;
  }

  // Each voice still playing (or waiting); the ended ones are forgotten on the way.
  function eachVoice(action) {
    for (var id in audio.voices) {
      var voice = voiceOf(id);
      if (voice) action(voice);
    }
  }

  audio.addClip = function (bytes, name) {
    var id = ++audio.lastClip;
    audio.clips[id] = { name: name, bytes: bytes, buffer: null, failed: false };
    decode(audio.clips[id]);
    return id;
  };
  audio.dropClip = function (id) { delete audio.clips[id]; };

  // The new voice's id, or 0 when every voice is busy.
  audio.play = function (clipId, volume, loop, length) {
    var clip = audio.clips[clipId];
    if (!clip || clip.failed) return 0;
    eachVoice(function () {});
    if (Object.keys(audio.voices).length >= maxVoices) return 0;
    audio.lastVoice = audio.lastVoice >= 0x7fffffff ? 1 : audio.lastVoice + 1;
    var voice = { id: audio.lastVoice, clip: clip, volume: volume, loop: loop, length: length, paused: false,
                  offset: 0, source: null, gain: null, startedAt: 0, waitingSince: performance.now() };
    audio.voices[voice.id] = voice;
    start(voice);
    return voice.id;
  };
  audio.stop = function (id) {
    var voice = voiceOf(id);
    if (!voice) return;
    release(voice);
    delete audio.voices[id];
  };
  audio.setVolume = function (id, volume) {
    var voice = voiceOf(id);
    if (!voice) return;
    voice.volume = volume;
    if (voice.gain) voice.gain.gain.value = volume;
  };
  audio.setPaused = function (id, paused) {
    var voice = voiceOf(id);
    if (!voice || voice.paused === paused) return;
    if (paused) {
      release(voice);
      voice.paused = true;
    } else {
      voice.paused = false;
      voice.waitingSince = performance.now();
      start(voice);
    }
  };
  audio.isPlaying = function (id) { return !!voiceOf(id); };
  audio.setMuted = function (muted) {
    audio.muted = muted;
    if (audio.master) audio.master.gain.value = muted ? 0 : 1;
  };

  // The first tap or key makes the context; later ones resume it where a browser suspended it.
  function wake() {
    if (document.hidden) return;
    if (!audio.context) makeContext();
    if (audio.context.state === 'suspended') audio.context.resume();
  }
  if (audio.available) {
    ['pointerdown', 'pointerup', 'touchend', 'keydown'].forEach(function (name) {
      window.addEventListener(name, wake, true);
    });
  }
  document.addEventListener('visibilitychange', function () {
    var context = audio.context;
    if (!context) return;
    if (document.hidden && context.state === 'running') {
      audio.hiddenSound = true;
      context.suspend();
    } else if (!document.hidden && audio.hiddenSound) {
      audio.hiddenSound = false;
      context.resume();
    }
  });
  return audio;
})();
