// The page side of the web runtime: canvas, input, loading, storage, sound and the bridge to the
// page that embeds the game. Linked into hix.js as a library; the program calls the hix_page_*
// functions, and the page's events reach the program through its hix_web_* entry points.
//
// Page settings, read from the Module object before the program starts:
//   Module.canvas      the canvas to draw on; its parent element is the game's area
//   Module.hixDataUrl  the URL of the data folder (default "data/")
//   Module.onHixFrame  called after each picture, with the number of pictures shown
//   Module.hixPrefetch fetches the page began itself, by URL (a promise of the response each):
//                      the program's load of that URL takes it instead of fetching again
// What the page can read: Module.hixLog (recent log lines, {time, line}), Module.hixFrames and
// Module.hixCallbacks (the names of the game's callbacks, in the order they were registered).

var HixPageLibrary = {
  $HixPage: {
    canvas: null,
    area: null,
    context: null,
    picture: null,
    pictureImage: null,
    overlay: null,
    overlayPlace: null,
    ratio: 1,
    audio: null,
    clips: {},
    channels: {},
    songs: {},
    suspended: false,
    gestured: false,
    host: null,
    exposed: {},
    wheelRest: 0,
    maxLog: 1000,

    // A string for the program, allocated with malloc; the receiver frees it.
    cstr: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      if (ptr) stringToUTF8(text, ptr, size);
      return ptr;
    },

    // Texts and the program: bytes with their length, never ended by a NUL, which is a character
    // like any other. UTF-8, except that a lone surrogate takes the three bytes of its code unit
    // (as WTF-8 writes it), so that the program hands back exactly the text it was given, a
    // damaged record included.
    textBytes: function (text) {
      var bytes = new Uint8Array(text.length * 3);
      var n = 0;
      for (var i = 0; i < text.length; i++) {
        var c = text.charCodeAt(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.length) {
          var low = text.charCodeAt(i + 1);
          if (low >= 0xDC00 && low < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i++;
          }
        }
        if (c < 0x80) {
          bytes[n++] = c;
        } else if (c < 0x800) {
          bytes[n++] = 0xC0 | (c >> 6);
          bytes[n++] = 0x80 | (c & 0x3F);
        } else if (c < 0x10000) {
          bytes[n++] = 0xE0 | (c >> 12);
          bytes[n++] = 0x80 | ((c >> 6) & 0x3F);
          bytes[n++] = 0x80 | (c & 0x3F);
        } else {
          bytes[n++] = 0xF0 | (c >> 18);
          bytes[n++] = 0x80 | ((c >> 12) & 0x3F);
          bytes[n++] = 0x80 | ((c >> 6) & 0x3F);
          bytes[n++] = 0x80 | (c & 0x3F);
        }
      }
      return bytes.subarray(0, n);
    },

    // The text of `length` bytes at ptr, read as textBytes writes; a byte that starts no sequence
    // reads as U+FFFD.
    bytesText: function (ptr, length) {
      var bytes = HEAPU8.subarray(ptr, ptr + length);
      var more = function (at, count) {
        for (var k = 1; k <= count; k++) {
          if (at + k >= bytes.length || (bytes[at + k] & 0xC0) !== 0x80) return false;
        }
        return true;
      };
      var units = [];
      var text = '';
      for (var i = 0; i < bytes.length;) {
        var b = bytes[i];
        var c = 0xFFFD;
        var size = 1;
        if (b < 0x80) {
          c = b;
        } else if (b >= 0xC2 && b < 0xE0 && more(i, 1)) {
          c = ((b & 0x1F) << 6) | (bytes[i + 1] & 0x3F);
          size = 2;
        } else if (b >= 0xE0 && b < 0xF0 && more(i, 2)) {
          var c3 = ((b & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
          if (c3 >= 0x800) {
            c = c3;
            size = 3;
          }
        } else if (b >= 0xF0 && b < 0xF5 && more(i, 3)) {
          var c4 = ((b & 0x07) << 18) | ((bytes[i + 1] & 0x3F) << 12) | ((bytes[i + 2] & 0x3F) << 6) |
                   (bytes[i + 3] & 0x3F);
          if (c4 >= 0x10000 && c4 < 0x110000) {
            c = c4;
            size = 4;
          }
        }
        if (c >= 0x10000) units.push(0xD800 + ((c - 0x10000) >> 10), 0xDC00 + ((c - 0x10000) & 0x3FF));
        else units.push(c);
        i += size;
        if (units.length >= 4096) {
          text += String.fromCharCode.apply(null, units);
          units = [];
        }
      }
      return text + String.fromCharCode.apply(null, units);
    },

    // Calls an entry point with a text and its length, freeing it afterwards; null stays a null
    // pointer.
    withText: function (text, call) {
      if (text === null) return call(0, 0);
      var bytes = HixPage.textBytes(text);
      var ptr = _malloc(Math.max(bytes.length, 1));
      if (!ptr) throw new Error('hix: out of memory for ' + bytes.length + ' bytes');
      HEAPU8.set(bytes, ptr);
      try {
        return call(ptr, bytes.length);
      } finally {
        _free(ptr);
      }
    },

    // A text for the program, allocated with malloc (the receiver frees it), its length stored at
    // lengthPtr.
    answerText: function (text, lengthPtr) {
      var bytes = HixPage.textBytes(text);
      var ptr = _malloc(Math.max(bytes.length, 1));
      if (ptr) HEAPU8.set(bytes, ptr);
      HEAP32[lengthPtr >> 2] = ptr ? bytes.length : 0;
      return ptr;
    },

    // Calls an entry point with strings, freeing them afterwards; null stays a null pointer.
    withStrings: function (texts, call) {
      var ptrs = texts.map(function (t) { return t === null ? 0 : HixPage.cstr(t); });
      try {
        return call.apply(null, ptrs);
      } finally {
        ptrs.forEach(function (p) { if (p) _free(p); });
      }
    },

    // What was thrown, as text; what the page throws may itself throw when it is read.
    problemOf: function (error) {
      try {
        if (error && error.name && error.message) return error.name + ': ' + error.message;
        return String(error && error.message ? error.message : error);
      } catch (e) {
        return 'something that cannot be shown as text';
      }
    },

    // Position of a pointer event in CSS pixels of the game's area.
    areaPoint: function (event) {
      var box = HixPage.area.getBoundingClientRect();
      return [event.clientX - box.left, event.clientY - box.top];
    },

    reportSize: function () {
      HixPage.ratio = window.devicePixelRatio || 1;
      _hix_web_resize(HixPage.area.clientWidth, HixPage.area.clientHeight, HixPage.ratio);
    },

    // Browsers let a page make sound after the user's first gesture.
    gesture: function () {
      if (HixPage.gestured) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (Context) {
        try {
          HixPage.audio = new Context();
          HixPage.audio.resume();
        } catch (e) {
          console.warn('hix: no sound: ' + HixPage.problemOf(e));
          HixPage.audio = null;
        }
      }
      HixPage.gestured = true;
      _hix_web_gesture();
    },

    attachInput: function () {
      var canvas = HixPage.canvas;
      var mouse = function (kind, event) {
        var p = HixPage.areaPoint(event);
        _hix_web_mouse(kind, p[0], p[1]);
      };
      window.addEventListener('mousedown', HixPage.gesture, true);
      window.addEventListener('touchend', HixPage.gesture, true);
      window.addEventListener('keydown', HixPage.gesture, true);
      canvas.addEventListener('mousedown', function (event) {
        if (event.button !== 0) return;
        // Keys go to the game once it is clicked, also inside a portal's frame.
        window.focus();
        mouse(0, event);
      });
      window.addEventListener('mouseup', function (event) {
        if (event.button === 0) mouse(1, event);
      });
      window.addEventListener('mousemove', function (event) { mouse(2, event); });
      HixPage.area.addEventListener('mouseenter', function (event) { mouse(3, event); });
      HixPage.area.addEventListener('mouseleave', function (event) { mouse(4, event); });
      canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
      canvas.addEventListener('wheel', function (event) {
        event.preventDefault();
        // One notch is about 100 pixels; touchpads send many small steps.
        var unit = event.deltaMode === 1 ? 33 : event.deltaMode === 2 ? 400 : 1;
        HixPage.wheelRest -= event.deltaY * unit;
        var notches = Math.trunc(HixPage.wheelRest / 100);
        if (notches === 0 && Math.abs(event.deltaY * unit) >= 100) notches = HixPage.wheelRest > 0 ? 1 : -1;
        if (notches !== 0) {
          HixPage.wheelRest = 0;
          _hix_web_wheel(notches);
        }
      }, { passive: false });
      var key = function (down, event) {
        if (event.isComposing) return;
        var used = HixPage.withStrings([event.key || '', event.code || ''], function (k, c) {
          return _hix_web_key(down, k, c, event.ctrlKey, event.altKey, event.shiftKey);
        });
        // The game's keys are its own, but browser shortcuts, full screen and the tools stay.
        if (used && !event.ctrlKey && !event.metaKey && event.code !== 'F11' && event.code !== 'F12') {
          event.preventDefault();
        }
      };
      window.addEventListener('keydown', function (event) { key(1, event); });
      window.addEventListener('keyup', function (event) { key(0, event); });
    },

    attach: function () {
      HixPage.canvas = Module['canvas'];
      if (!HixPage.canvas) throw new Error('hix: the page gives no canvas (Module.canvas)');
      HixPage.area = HixPage.canvas.parentElement;
      HixPage.context = HixPage.canvas.getContext('2d', { alpha: false });
      HixPage.canvas.style.position = 'absolute';
      HixPage.canvas.tabIndex = -1;
      Module['hixLog'] = [];
      Module['hixFrames'] = 0;
      Module['hixCallbacks'] = [];
      try {
        if (window.parent !== window && window.parent.document) HixPage.host = window.parent;
      } catch (e) {
        // A page of another origin embeds the game: it cannot be reached.
        HixPage.host = null;
      }
      HixPage.attachInput();
      if (window.ResizeObserver) new ResizeObserver(HixPage.reportSize).observe(HixPage.area);
      window.addEventListener('resize', HixPage.reportSize);
      document.addEventListener('visibilitychange', function () {
        _hix_web_visibility(document.hidden ? 1 : 0);
      });
      HixPage.reportSize();
      if (document.hidden) _hix_web_visibility(1);
    },

    // Sound.
    releaseChannel: function (id) {
      var channel = HixPage.channels[id];
      if (!channel) return;
      delete HixPage.channels[id];
      if (channel.source) {
        channel.source.onended = null;
        try { channel.source.stop(); } catch (e) { /* it had ended */ }
        channel.source.disconnect();
        channel.gain.disconnect();
      } else if (channel.element) {
        channel.element.pause();
        channel.element.removeAttribute('src');
        channel.element.load();
      }
    },

    songElement: function (id, url) {
      var element = new Audio();
      element.preload = 'auto';
      element.addEventListener('error', function () {
        var error = element.error;
        if (!error || !HixPage.songs[id]) return;
        var why = ['', 'aborted', 'network error', 'cannot decode', 'not found or not an MP3'][error.code] || 'failed';
        HixPage.withStrings(['cannot load (' + why + ')'], function (p) { _hix_web_song_failed(id, p); });
      });
      element.src = url;
      return element;
    },
  },

  hix_page_attach: function () {
    HixPage.attach();
  },

  hix_page_data_url: function () {
    return HixPage.cstr(Module['hixDataUrl'] || 'data/');
  },

  hix_page_now: function () {
    return performance.now();
  },

  hix_page_log: function (ptr) {
    var line = UTF8ToString(ptr);
    var log = Module['hixLog'];
    log.push({ time: performance.now(), line: line });
    if (log.length > HixPage.maxLog) log.splice(0, log.length - HixPage.maxLog);
    if (line.indexOf('[ERROR]') === 0) console.error(line);
    else if (line.indexOf('[WARN') === 0) console.warn(line);
    else console.log(line);
  },

  hix_page_place_canvas: function (x, y, width, height, ratio) {
    var canvas = HixPage.canvas;
    canvas.width = Math.max(width, 1);
    canvas.height = Math.max(height, 1);
    canvas.style.left = x / ratio + 'px';
    canvas.style.top = y / ratio + 'px';
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
  },

  hix_page_show_picture: function (ptr, width, height, x, y, w, h) {
    if (!HixPage.picture || HixPage.picture.width !== width || HixPage.picture.height !== height) {
      HixPage.picture = document.createElement('canvas');
      HixPage.picture.width = width;
      HixPage.picture.height = height;
      HixPage.pictureImage = new ImageData(width, height);
    }
    HixPage.pictureImage.data.set(HEAPU8.subarray(ptr, ptr + width * height * 4));
    HixPage.picture.getContext('2d').putImageData(HixPage.pictureImage, 0, 0);
    var context = HixPage.context;
    context.fillStyle = '#000';
    context.fillRect(0, 0, HixPage.canvas.width, HixPage.canvas.height);
    context.imageSmoothingEnabled = true;
    context.drawImage(HixPage.picture, x, y, w, h);
    var place = HixPage.overlayPlace;
    if (HixPage.overlay && place) {
      context.save();
      context.beginPath();
      context.rect(place.clip[0], place.clip[1], place.clip[2], place.clip[3]);
      context.clip();
      context.drawImage(HixPage.overlay, place.x, place.y);
      context.restore();
    }
    var frames = ++Module['hixFrames'];
    if (Module['onHixFrame']) Module['onHixFrame'](frames);
  },

  hix_page_show_overlay: function (ptr, width, height, x, y, clipX, clipY, clipWidth, clipHeight) {
    if (!ptr) {
      HixPage.overlay = null;
      return;
    }
    var overlay = document.createElement('canvas');
    overlay.width = width;
    overlay.height = height;
    var image = new ImageData(width, height);
    image.data.set(HEAPU8.subarray(ptr, ptr + width * height * 4));
    overlay.getContext('2d').putImageData(image, 0, 0);
    HixPage.overlay = overlay;
    HixPage.overlayPlace = { x: x, y: y, clip: [clipX, clipY, clipWidth, clipHeight] };
  },

  hix_page_set_cursor: function (hand) {
    HixPage.canvas.style.cursor = hand ? 'pointer' : 'default';
  },

  hix_page_fetch: function (id, urlPtr) {
    var url = UTF8ToString(urlPtr);
    var fail = function (problem) {
      HixPage.withStrings([problem], function (p) { _hix_web_load_failed(id, p); });
    };
    var prefetch = Module['hixPrefetch'] || {};
    var started = prefetch[url];
    delete prefetch[url];
    (started || fetch(url, { credentials: 'same-origin' })).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status + (response.statusText ? ' ' + response.statusText : ''));
      // A compressed response's length is not the length of what it gives.
      var total = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
      var reader = response.body.getReader();
      var chunks = [];
      var loaded = 0;
      var step = function (result) {
        if (result.done) return;
        chunks.push(result.value);
        loaded += result.value.length;
        _hix_web_load_progress(id, loaded, total);
        return reader.read().then(step);
      };
      return reader.read().then(step).then(function () {
        var ptr = _malloc(Math.max(loaded, 1));
        if (!ptr) throw new Error('out of memory for ' + loaded + ' bytes');
        var at = ptr;
        chunks.forEach(function (chunk) {
          HEAPU8.set(chunk, at);
          at += chunk.length;
        });
        chunks = null;
        try {
          _hix_web_load_done(id, ptr, loaded);
        } finally {
          _free(ptr);
        }
      });
    }).catch(function (error) {
      fail(error && error.message ? error.message : String(error));
    });
  },

  hix_page_storage_read: function (keyPtr, keyLength, lengthPtr) {
    var answer;
    try {
      var value = window.localStorage.getItem(HixPage.bytesText(keyPtr, keyLength));
      answer = value === null ? 'n' : 'v' + value;
    } catch (e) {
      answer = 'e' + HixPage.problemOf(e);
    }
    return HixPage.answerText(answer, lengthPtr);
  },

  hix_page_storage_write: function (keyPtr, keyLength, valuePtr, valueLength) {
    try {
      window.localStorage.setItem(HixPage.bytesText(keyPtr, keyLength), HixPage.bytesText(valuePtr, valueLength));
      return 0;
    } catch (e) {
      return HixPage.cstr(HixPage.problemOf(e));
    }
  },

  hix_page_open_window: function (urlPtr) {
    var opened = window.open(UTF8ToString(urlPtr), '_blank');
    if (!opened) return 0;
    try { opened.opener = null; } catch (e) { /* another origin already */ }
    return 1;
  },

  hix_page_host_available: function () {
    return HixPage.host ? 1 : 0;
  },

  // The page's functions are looked up inside the guard too: a property of the page may be a
  // getter or a proxy that throws, and nothing the page throws may stop the game's frames.
  hix_page_host_call: function (namePtr, argumentPtr) {
    var host = HixPage.host;
    var name = UTF8ToString(namePtr);
    try {
      var fn = host && host[name];
      if (typeof fn !== 'function') return;
      if (argumentPtr) fn.call(host, UTF8ToString(argumentPtr));
      else fn.call(host);
    } catch (e) {
      console.error('hix: the page function ' + name + ' failed: ' + HixPage.problemOf(e));
    }
  },

  hix_page_host_call_result: function (namePtr) {
    var host = HixPage.host;
    var name = UTF8ToString(namePtr);
    var text = 'null';
    try {
      var fn = host && host[name];
      if (typeof fn === 'function') {
        var answer = fn.call(host);
        text = JSON.stringify(answer === undefined ? null : answer) || 'null';
      }
    } catch (e) {
      console.error('hix: the page function ' + name + ' failed: ' + HixPage.problemOf(e));
      text = 'null';
    }
    return HixPage.cstr(text);
  },

  hix_page_expose_callback: function (namePtr) {
    var name = UTF8ToString(namePtr);
    if (!name || (name in window && !HixPage.exposed[name])) return 0;
    HixPage.exposed[name] = true;
    Module['hixCallbacks'].push(name);
    window[name] = function (argument) {
      var text = argument === undefined || argument === null ? null : String(argument);
      HixPage.withStrings([name], function (n) {
        HixPage.withText(text, function (a, length) { _hix_web_host_invoke(n, a, length); });
      });
    };
    return 1;
  },

  hix_page_create_clip: function (id, samplesPtr, frames, channels, rate) {
    try {
      var buffer = new AudioBuffer({ length: Math.max(frames, 1), numberOfChannels: channels, sampleRate: rate });
      var first = samplesPtr >> 1;
      for (var c = 0; c < channels; c++) {
        var data = buffer.getChannelData(c);
        for (var i = 0; i < frames; i++) data[i] = HEAP16[first + i * channels + c] / 32768;
      }
      HixPage.clips[id] = buffer;
    } catch (e) {
      console.warn('hix: a sound cannot play here: ' + HixPage.problemOf(e));
    }
  },

  hix_page_release_clip: function (id) {
    delete HixPage.clips[id];
  },

  hix_page_start_sound: function (id, clip, offsetMs, durationMs, loop, volume) {
    var audio = HixPage.audio;
    var buffer = HixPage.clips[clip];
    if (!audio || !buffer) return;
    HixPage.releaseChannel(id);
    var source = audio.createBufferSource();
    var gain = audio.createGain();
    source.buffer = buffer;
    source.loop = !!loop;
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(audio.destination);
    source.onended = function () {
      if (HixPage.channels[id] && HixPage.channels[id].source === source) HixPage.releaseChannel(id);
    };
    source.start(0, Math.min(offsetMs / 1000, buffer.duration));
    source.stop(audio.currentTime + durationMs / 1000);
    HixPage.channels[id] = { source: source, gain: gain };
  },

  hix_page_open_song: function (id, urlPtr) {
    var url = UTF8ToString(urlPtr);
    var song = { url: url, spare: null };
    HixPage.songs[id] = song;
    // The first element loads ahead and tells the song's length; the first play takes it.
    song.spare = HixPage.songElement(id, url);
    song.spare.addEventListener('loadedmetadata', function () {
      var duration = song.spare ? song.spare.duration : NaN;
      if (isFinite(duration)) _hix_web_song_length(id, duration * 1000);
    });
  },

  hix_page_close_song: function (id) {
    var song = HixPage.songs[id];
    if (!song) return;
    delete HixPage.songs[id];
    if (song.spare) {
      song.spare.removeAttribute('src');
      song.spare.load();
    }
  },

  hix_page_start_song: function (id, songId, offsetMs, loop, volume) {
    var song = HixPage.songs[songId];
    if (!song) return;
    HixPage.releaseChannel(id);
    var element = song.spare || HixPage.songElement(songId, song.url);
    song.spare = null;
    element.volume = Math.min(Math.max(volume, 0), 1);
    element.loop = !!loop;
    element.currentTime = offsetMs / 1000;
    element.addEventListener('playing', function () {
      if (HixPage.channels[id] && HixPage.channels[id].element === element) {
        _hix_web_song_playing(id, element.currentTime * 1000);
      }
    });
    HixPage.channels[id] = { element: element };
    if (!HixPage.suspended) {
      element.play().catch(function (e) { console.warn('hix: a song did not start: ' + HixPage.problemOf(e)); });
    }
  },

  hix_page_set_volume: function (id, volume) {
    var channel = HixPage.channels[id];
    if (!channel) return;
    if (channel.gain) channel.gain.gain.value = volume;
    else channel.element.volume = Math.min(Math.max(volume, 0), 1);
  },

  hix_page_stop_channel: function (id) {
    HixPage.releaseChannel(id);
  },

  hix_page_suspend_audio: function (suspended) {
    HixPage.suspended = !!suspended;
    if (HixPage.audio) {
      (suspended ? HixPage.audio.suspend() : HixPage.audio.resume()).catch(function () {});
    }
    Object.keys(HixPage.channels).forEach(function (id) {
      var element = HixPage.channels[id].element;
      if (!element) return;
      if (suspended) element.pause();
      else element.play().catch(function () {});
    });
  },
};

autoAddDeps(HixPageLibrary, '$HixPage');
mergeInto(LibraryManager.library, HixPageLibrary);
