// SPDX-License-Identifier: MIT
// The page's side of the web backend (web_backend.cpp): the canvas, the
// mouse and key events, and the waits that yield to the page. The page's
// own script is told of frames, rest, the title, the document's file and
// the end through Module's onKelp* functions, when it has them.
mergeInto(LibraryManager.library, {
    $KelpWeb: {
        backend: 0,  // the WebBackend, while the program runs
        canvas: null,
        context: null,
        waker: null,    // resumes the program's wait, while it waits
        atRest: false,  // waiting for input with the frame shown current
        held: 0,        // the mouse buttons pressed on the canvas, as bits
        presents: 0,

        tell: function(name, a, b) {
            var hook = Module[name];
            if (typeof hook == 'function') hook(a, b);
        },

        wake: function() {
            if (KelpWeb.waker) KelpWeb.waker();
        },

        // Whether input goes to the program: it runs and has not aborted.
        taking: function() { return KelpWeb.backend != 0 && !ABORT; },

        // The frame pixel under a mouse event, kept inside the frame.
        framePoint: function(event) {
            var canvas = KelpWeb.canvas;
            var box = canvas.getBoundingClientRect();
            var x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
            var y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
            return [
                Math.min(Math.max(x, 0), canvas.width - 1),
                Math.min(Math.max(y, 0), canvas.height - 1)
            ];
        },

        // Browser button numbers (0 left, 1 middle, 2 right) as the mouse
        // driver's (0 left, 1 right, 2 middle).
        driverButton: function(
            button) { return button == 0 ? 0 :
                          button == 2    ? 1 :
                          button == 1    ? 2 :
                                           -1; },

        // Lets go of the held buttons in mask (the driver's button bits) at
        // the frame pixel p: buttons released where the page did not see it.
        letGo: function(mask, p) {
            for (var button = 0; button < 3; ++button) {
                if (!(KelpWeb.held & mask & (1 << button))) continue;
                KelpWeb.held &= ~(1 << button);
                _kelp_web_button(KelpWeb.backend, p[0], p[1], button, 0);
            }
        },

        listen: function() {
            var canvas = KelpWeb.canvas;
            var last = [0, 0];  // the frame pixel of the last mouse event
            canvas.tabIndex = 0;
            canvas.addEventListener('mousedown', function(event) {
                event.preventDefault();
                canvas.focus();
                var button = KelpWeb.driverButton(event.button);
                if (!KelpWeb.taking() || button < 0) return;
                var p = last = KelpWeb.framePoint(event);
                KelpWeb.held |= 1 << button;
                _kelp_web_button(KelpWeb.backend, p[0], p[1], button, 1);
                KelpWeb.wake();
            });
            // Releases and drags are followed past the canvas's edge.
            window.addEventListener('mouseup', function(event) {
                var button = KelpWeb.driverButton(event.button);
                if (!KelpWeb.taking() || button < 0 || !(KelpWeb.held & (1 << button))) return;
                last = KelpWeb.framePoint(event);
                KelpWeb.letGo(1 << button, last);
                KelpWeb.wake();
            });
            window.addEventListener('mousemove', function(event) {
                if (!KelpWeb.taking() || (event.target !== canvas && !KelpWeb.held)) return;
                var p = last = KelpWeb.framePoint(event);
                // event.buttons has the driver's bit order (1 left, 2 right,
                // 4 middle).
                KelpWeb.letGo(KelpWeb.held & ~event.buttons, p);
                _kelp_web_motion(KelpWeb.backend, p[0], p[1]);
                KelpWeb.wake();
            });
            // A window that loses the pointer's buttons (another window came
            // up mid-drag) lets them go.
            window.addEventListener('blur', function() {
                if (!KelpWeb.taking() || !KelpWeb.held) return;
                KelpWeb.letGo(KelpWeb.held, last);
                KelpWeb.wake();
            });
            canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
            canvas.addEventListener('keydown', function(event) {
                if (!KelpWeb.taking()) return;
                stringToUTF8(event.key, _kelp_web_key_name(KelpWeb.backend), 64);
                var held = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) |
                    (event.metaKey ? 4 : 0) | (event.getModifierState('AltGraph') ? 8 : 0);
                if (_kelp_web_key(KelpWeb.backend, held, event.repeat ? 1 : 0)) {
                    event.preventDefault();
                    KelpWeb.wake();
                }
            });
        },
    },

    kelp_web_attach__deps: ['$KelpWeb'],
    kelp_web_attach: function(backend) {
        KelpWeb.backend = backend;
        KelpWeb.canvas = Module['canvas'] || document.getElementById('screen');
        KelpWeb.context = KelpWeb.canvas.getContext('2d', {alpha: false});
        KelpWeb.listen();
        KelpWeb.canvas.focus();
        Module['kelpAtRest'] = function() { return KelpWeb.atRest; };
    },

    kelp_web_open__deps: ['$KelpWeb'],
    kelp_web_open: function(width, height) {
        var canvas = KelpWeb.canvas;
        if (canvas.width != width) canvas.width = width;
        if (canvas.height != height) canvas.height = height;
        KelpWeb.tell('onKelpResize', width, height);
    },

    // Puts the changed rectangles (x, y, width, height each) of the RGBA
    // frame on the canvas.
    kelp_web_present__deps: ['$KelpWeb'],
    kelp_web_present: function(rgba, width, height, rects, count) {
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        var image = new ImageData(pixels, width, height);
        for (var i = 0; i < count; ++i) {
            var at = (rects >> 2) + 4 * i;
            KelpWeb.context.putImageData(
                image, 0, 0, HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
        }
        KelpWeb.presents++;
        KelpWeb.tell('onKelpFrame', KelpWeb.presents);
    },

    // Yields to the page until the next input event, or (untilFrame) until
    // the next animation frame if that comes first; 1 when the animation
    // frame woke it. No timer runs meanwhile.
    kelp_web_wait__deps: ['$KelpWeb'],
    kelp_web_wait: function(untilFrame) {
        return Asyncify.handleSleep(function(wakeUp) {
            var frame = 0;
            KelpWeb.waker = function(byFrame) {
                KelpWeb.waker = null;
                KelpWeb.atRest = false;
                if (frame) cancelAnimationFrame(frame);
                wakeUp(byFrame ? 1 : 0);
            };
            if (untilFrame) {
                frame = requestAnimationFrame(function() {
                    frame = 0;
                    if (KelpWeb.waker) KelpWeb.waker(true);
                });
            } else {
                KelpWeb.atRest = true;
                KelpWeb.tell('onKelpRest');
            }
        });
    },

    kelp_web_set_title: function(title) {
        document.title = UTF8ToString(title);
        KelpWeb.tell('onKelpTitle', document.title);
    },

    kelp_web_set_document__deps: ['$KelpWeb'],
    kelp_web_set_document: function(path) { KelpWeb.tell('onKelpDocument', UTF8ToString(path)); },

    kelp_web_ended__deps: ['$KelpWeb'],
    kelp_web_ended: function(exitCode, line) {
        KelpWeb.backend = 0;
        KelpWeb.waker = null;
        KelpWeb.tell('onKelpEnded', exitCode, UTF8ToString(line));
    },
});
