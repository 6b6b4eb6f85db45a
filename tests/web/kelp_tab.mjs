// SPDX-License-Identifier: MIT
// One tab of the web build, driven as a user drives it: mouse events on the
// canvas at the centre of a frame pixel's square, keys, and the page's own
// window.kelpPage for when the program has settled, its frame and its
// folder.
import {sleep, withTimeout} from './cdp.mjs';
import {frameDifference, toColourNumbers} from './frames.mjs';

const kButtonBits = {
    left: 1,
    right: 2
};

// The key event a DOS key code comes from: printable ASCII as its
// character, the named keys the program reads, Ctrl with a letter for 1-26.
export function keyEventFor(code) {
    const named = {
        8: ['Backspace', 'Backspace', 8, ''],
        9: ['Tab', 'Tab', 9, ''],
        13: ['Enter', 'Enter', 13, '\r'],
        27: ['Escape', 'Escape', 27, ''],
    }[code];
    if (named) {
        const [key, keyCode, vk, text] = named;
        return {key, code: keyCode, windowsVirtualKeyCode: vk, text, modifiers: 0};
    }
    if (code >= 1 && code <= 26) {
        const letter = String.fromCharCode(64 + code);
        return {
            key: letter.toLowerCase(),
            code: `Key${letter}`,
            windowsVirtualKeyCode: 64 + code,
            text: '',
            modifiers: 2,
        };
    }
    if (code >= 32 && code <= 126) {
        const character = String.fromCharCode(code);
        const upper = character.toUpperCase();
        let keyCode = '';
        let vk = 0;
        if (/[A-Z]/.test(upper)) {
            keyCode = `Key${upper}`;
            vk = upper.charCodeAt(0);
        } else if (/[0-9]/.test(character)) {
            keyCode = `Digit${character}`;
            vk = code;
        } else if (character === ' ') {
            keyCode = 'Space';
            vk = 32;
        } else if (character === '.') {
            keyCode = 'Period';
            vk = 190;
        }
        return {
            key: character,
            code: keyCode,
            windowsVirtualKeyCode: vk,
            text: character,
            modifiers: 0
        };
    }
    throw new Error(`no key event for DOS code ${code}`);
}

export class KelpTab {
    constructor(browser, sessionId, targetId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.targetId = targetId;
        this.position = null;
        this.held = 0;
    }

    static async open(browser) {
        const {targetId, sessionId} = await browser.newTarget();
        const tab = new KelpTab(browser, sessionId, targetId);
        // A dialog the page opens would stop it; it is answered "OK" and
        // kept, for the case to report.
        tab.dialogs = [];
        browser.on('Page.javascriptDialogOpening', (params, from) => {
            if (from !== sessionId) return;
            tab.dialogs.push(`${params.type}: ${params.message}`);
            tab.send('Page.handleJavaScriptDialog', {accept: true}).catch(() => {});
        });
        await tab.send('Page.enable');
        await tab.send('Runtime.enable');
        return tab;
    }

    send(method, params = {}, timeout = 30000) {
        return this.browser.send(method, params, this.sessionId, timeout);
    }

    // The value of a JavaScript expression in the page (promises awaited).
    async evaluate(expression, timeout = 30000) {
        const answer = await this
                           .send(
                               'Runtime.evaluate',
                               {expression, awaitPromise: true, returnByValue: true},
                               timeout,
                               )
                           .catch((error) => {
                               error.message += `\n  (${expression.trim().split('\n')[0]})`;
                               throw error;
                           });
        if (answer.exceptionDetails) {
            const details = answer.exceptionDetails;
            const what = details.exception?.description ?? details.text;
            throw new Error(`in the page: ${what}\n  (${expression})`);
        }
        return answer.result.value;
    }

    // Loads url (or reloads, without one) and waits for the program's first
    // frame and for it to settle. Resolves with the navigation's start and
    // the page's performance.now() at its first frame.
    async load(url = null, timeout = 30000) {
        const loaded =
            this.browser.waitFor('Page.loadEventFired', {sessionId: this.sessionId, timeout});
        const started = performance.now();
        if (url === null)
            await this.send('Page.reload', {ignoreCache: true});
        else
            await this.send('Page.navigate', {url});
        await loaded;
        this.position = null;
        this.held = 0;
        const firstFrame = await this.whenStarted(timeout);
        return {started, firstFrame};
    }

    // Waits for window.kelpPage, its first frame and the program at rest;
    // resolves with performance.now() at the first frame.
    async whenStarted(timeout = 30000) {
        const deadline = Date.now() + timeout;
        while (!(await this.evaluate(
            'typeof window.kelpPage === "object" && window.kelpPage !== null'))) {
            if (Date.now() > deadline) throw new Error('the page has no window.kelpPage');
            await sleep(20);
        }
        // A program that ends before its first frame (a failed start) says
        // why; the look for the end stops with the first frame.
        const firstFrame = await this.evaluate(
            `new Promise((resolve) => {
                let started = false;
                window.kelpPage.firstFrame.then((at) => {
                    started = true;
                    resolve(at);
                });
                const look = () => {
                    if (started) return;
                    if (window.kelpPage.ended) resolve(-1);
                    else setTimeout(look, 25);
                };
                look();
            })`,
            timeout);
        if (firstFrame < 0) {
            const line = await this.evaluate('window.kelpPage.ended.line');
            throw new Error(`the program ended before its first frame: ${line}`);
        }
        await this.settled(timeout);
        return firstFrame;
    }

    // Waits until the program waits for input at rest, or has ended (then
    // there is nothing left to settle). Resolves with 'settled' or 'ended'.
    settled(timeout = 15000) {
        return this.evaluate(
            `new Promise((resolve) => {
                let timer = 0;
                const check = () => {
                    if (window.kelpPage.ended) resolve('ended');
                    else timer = setTimeout(check, 25);
                };
                window.kelpPage.settled().then(() => {
                    clearTimeout(timer);
                    resolve('settled');
                });
                if (timer === 0) timer = setTimeout(check, 25);
            })`,
            timeout,
        );
    }

    // The canvas: its backing store's size and its place on the screen.
    canvas() {
        return this.evaluate(`(() => {
            const canvas = document.querySelector('canvas#screen');
            const r = canvas.getBoundingClientRect();
            return { width: canvas.width, height: canvas.height,
                     left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height };
        })()`);
    }

    // The page position of the centre of frame pixel (x, y).
    async pagePoint(x, y) {
        const c = await this.canvas();
        return {
            x: c.left + ((x + 0.5) * c.cssWidth) / c.width,
            y: c.top + ((y + 0.5) * c.cssHeight) / c.height,
        };
    }

    async mouse(type, button) {
        const {x, y} = this.position;
        const heldName = Object.keys(kButtonBits).find((name) => this.held & kButtonBits[name]);
        await this.send('Input.dispatchMouseEvent', {
            type,
            x,
            y,
            button: button ?? heldName ?? 'none',
            buttons: this.held,
            clickCount: type === 'mouseMoved' ? 0 : 1,
        });
    }

    async moveTo(x, y) {
        this.position = await this.pagePoint(x, y);
        await this.mouse('mouseMoved');
    }
    // The mouse to a page position outside the canvas (for a click on the
    // page's own controls, or to leave the canvas alone).
    async moveToPage(x, y) {
        this.position = {x, y};
        await this.mouse('mouseMoved');
    }
    async press(button = 'left') {
        this.held |= kButtonBits[button];
        await this.mouse('mousePressed', button);
    }
    async release(button = 'left') {
        this.held &= ~kButtonBits[button];
        await this.mouse('mouseReleased', button);
    }
    async key(code) {
        const event = keyEventFor(code);
        await this.send('Input.dispatchKeyEvent', {type: 'keyDown', ...event});
        const {text, ...up} = event;
        await this.send('Input.dispatchKeyEvent', {type: 'keyUp', ...up});
    }

    // A click of the left button on the page element that selector finds.
    async clickElement(selector) {
        const r = await this.evaluate(`(() => {
            const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        })()`);
        await this.moveToPage(r.x, r.y);
        await this.press();
        await this.release();
    }

    // The canvas's pixels, RGBA.
    async rgba() {
        const c = await this.canvas();
        const base64 = await this.evaluate(`(() => {
            const canvas = document.querySelector('canvas#screen');
            let context = canvas.getContext('2d');
            if (context === null) {
                const copy = document.createElement('canvas');
                copy.width = canvas.width;
                copy.height = canvas.height;
                context = copy.getContext('2d');
                context.drawImage(canvas, 0, 0);
            }
            const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
            let text = '';
            for (let i = 0; i < data.length; i += 0x8000) {
                text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
            }
            return btoa(text);
        })()`);
        return {width: c.width, height: c.height, rgba: Buffer.from(base64, 'base64')};
    }

    // What differs between the canvas, taken to the reference's colours, and
    // the reference frame (null when nothing does).
    async differenceFrom(reference) {
        const {width, height, rgba} = await this.rgba();
        const numbers = toColourNumbers(rgba, width, height, reference.colours);
        return frameDifference({width, height, ...numbers}, reference);
    }

    // Plays the steps, settling after each event; at each frame step the
    // canvas is compared with the reference's frame of that label. Resolves
    // with the differences, as text, one per frame that differs.
    async play(steps, referenceFrames) {
        const differences = [];
        for (const [op, ...args] of steps) {
            if (op === 'move')
                await this.moveTo(args[0], args[1]);
            else if (op === 'press')
                await this.press(args[0]);
            else if (op === 'release')
                await this.release(args[0]);
            else if (op === 'key')
                await this.key(args[0]);
            else if (op === 'idle')
                continue;
            else if (op === 'frame') {
                await this.settled();
                const difference = await this.differenceFrom(referenceFrames[args[0]]);
                if (difference !== null) differences.push(`frame '${args[0]}': ${difference}`);
                continue;
            } else
                throw new Error(`no step '${op}'`);
            await this.settled();
        }
        return differences;
    }

    // The program's working folder, through the page.
    folderFiles() { return this.evaluate('Array.from(window.kelpPage.folderFiles())'); }
    async readFile(name) {
        const base64 = await this.evaluate(`(() => {
            const bytes = window.kelpPage.readFile(${JSON.stringify(name)});
            if (bytes === null || bytes === undefined) return null;
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000) {
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            }
            return btoa(text);
        })()`);
        return base64 === null ? null : Buffer.from(base64, 'base64');
    }

    // Polls the page's expression until it is truthy; resolves with it.
    async until(expression, what, timeout = 15000) {
        let waiting = true;
        const poll = async () => {
            while (waiting) {
                const value = await this.evaluate(expression);
                if (value) return value;
                await sleep(25);
            }
            return null;
        };
        return withTimeout(poll(), timeout, what).finally(() => {
            waiting = false;
        });
    }
}
