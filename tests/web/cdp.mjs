// SPDX-License-Identifier: MIT
// A small DevTools-protocol client: starts headless Chromium with a fresh
// profile and talks to it over its debugging pipe (fds 3 and 4, one JSON
// message per NUL-terminated record). Every wait has a timeout, so a caller
// never hangs on a browser that stopped answering.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export {serveFolder} from './static_server.mjs';

export class TimeoutError extends Error {}

// Resolves as promise does, or rejects after ms with what it was waiting for.
export function withTimeout(promise, ms, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new TimeoutError(`timed out after ${ms} ms: ${what}`)), ms);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function chromiumPath() {
    if (process.env.KELP_CHROMIUM) return process.env.KELP_CHROMIUM;
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
        const candidate = path.join(dir || '.', 'chromium');
        try {
            fs.accessSync(candidate, fs.constants.X_OK);
            return candidate;
        } catch {
            // not in this folder
        }
    }
    return null;
}

export class Browser {
    // Starts Chromium. userDataDir: a profile folder to use (kept at close);
    // without it a fresh one is made and removed at close.
    static async launch({userDataDir = null, windowSize = [1400, 1100], timeout = 20000} = {}) {
        const executable = chromiumPath();
        if (executable === null) throw new Error('no chromium on PATH (or set KELP_CHROMIUM)');
        const ownProfile = userDataDir === null;
        const profile = userDataDir ?? fs.mkdtempSync(path.join(os.tmpdir(), 'kelp-chromium-'));
        const args = [
            '--headless=new',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--no-default-browser-check',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--remote-debugging-pipe',
            `--user-data-dir=${profile}`,
            `--window-size=${windowSize[0]},${windowSize[1]}`,
        ];
        if (process.getuid?.() === 0) args.push('--no-sandbox');
        args.push('about:blank');
        const child = spawn(executable, args, {
            stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
        });
        const browser = new Browser(child, profile, ownProfile);
        try {
            await withTimeout(browser.send('Browser.getVersion'), timeout, 'Chromium to answer');
        } catch (error) {
            await browser.close();
            throw new Error(`${error.message}\n${browser.stderrTail()}`);
        }
        return browser;
    }

    constructor(child, profile, ownProfile) {
        this.child = child;
        this.profile = profile;
        this.ownProfile = ownProfile;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = new Set();
        this.stderr = '';
        this.exited = new Promise((resolve) => child.once('exit', resolve));
        this.closed = false;
        this.writer = child.stdio[3];
        this.writer.on('error', () => {});
        child.stdio[2].on('data', (data) => {
            this.stderr = (this.stderr + data.toString()).slice(-8000);
        });
        let buffered = Buffer.alloc(0);
        child.stdio[4].on('data', (data) => {
            buffered = Buffer.concat([buffered, data]);
            for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
                const text = buffered.subarray(0, end).toString('utf8');
                buffered = buffered.subarray(end + 1);
                this.receive(JSON.parse(text));
            }
        });
        this.exited.then(() => {
            for (const {reject, method} of this.pending.values()) {
                reject(new Error(`Chromium ended before answering ${method}`));
            }
            this.pending.clear();
        });
    }

    stderrTail() { return this.stderr.trim().split('\n').slice(-10).join('\n'); }

    receive(message) {
        if (message.id !== undefined) {
            const waiting = this.pending.get(message.id);
            if (!waiting) return;
            this.pending.delete(message.id);
            if (message.error) {
                waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
            } else {
                waiting.resolve(message.result);
            }
            return;
        }
        for (const listener of [...this.listeners])
            listener(message);
    }

    // Sends a command (to the browser, or to the session given) and resolves
    // with its result; rejects on an error answer or after timeout ms.
    send(method, params = {}, sessionId = undefined, timeout = 30000) {
        if (this.closed && method !== 'Browser.close') {
            return Promise.reject(new Error(`browser closed: ${method}`));
        }
        const id = this.nextId++;
        const message = {id, method, params};
        if (sessionId) message.sessionId = sessionId;
        const answer = new Promise((resolve, reject) => {
            this.pending.set(id, {resolve, reject, method});
        });
        this.writer.write(`${JSON.stringify(message)}\0`);
        return withTimeout(answer, timeout, method).finally(() => this.pending.delete(id));
    }

    // Calls handler(params, sessionId) for every event of that name until
    // the returned function is called.
    on(method, handler) {
        const listener = (message) => {
            if (message.method === method) handler(message.params, message.sessionId);
        };
        this.listeners.add(listener);
        return () => this.listeners.delete(listener);
    }

    // Resolves with the params of the first event of that name (from that
    // session, when one is given) that test accepts; starts listening at
    // once, so call it before the command that causes the event.
    waitFor(method, {sessionId, test = () => true, timeout = 30000} = {}) {
        let off = () => {};
        const seen = new Promise((resolve) => {
            off = this.on(method, (params, from) => {
                if (sessionId !== undefined && from !== sessionId) return;
                if (test(params)) resolve(params);
            });
        });
        return withTimeout(seen, timeout, `event ${method}`).finally(off);
    }

    // A new tab attached with a flat session: { targetId, sessionId }.
    async newTarget(url = 'about:blank') {
        const {targetId} = await this.send('Target.createTarget', {url});
        const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
        return {targetId, sessionId};
    }

    // Browser.close, then a kill if it does not end; the profile folder made
    // for it goes too.
    async close() {
        if (!this.closed) {
            this.closed = true;
            if (this.child.exitCode === null && this.child.signalCode === null) {
                await this.send('Browser.close', {}, undefined, 5000).catch(() => {});
                await withTimeout(this.exited, 5000, 'Chromium to end').catch(() => {
                    this.child.kill('SIGKILL');
                });
                await withTimeout(this.exited, 5000, 'Chromium to be killed').catch(() => {});
            }
        }
        if (this.ownProfile) {
            fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 3});
        }
    }
}
