// SPDX-License-Identifier: MIT
// The web build in headless Chromium, against the program's own headless
// run: the same steps are played on the page and by the reference tool, and
// the canvas, taken back to the 16 colours, must equal the reference frame
// byte for byte; files saved, stored, put in and downloaded must keep their
// bytes; the page at rest runs nothing.
//
//   node browser_test.mjs --web BUILD_WEB --reference WEB_REFERENCE --icons KELP_ICN [--only WORD]
//
// Each case runs in a browser of its own with a fresh profile. Exits with
// 0 when every case passes, 1 when one fails, 77 when the web build is not
// there (nothing to test).
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {parseArgs} from 'node:util';

import {Browser, serveFolder, sleep, withTimeout} from './cdp.mjs';
import {bytesDifference} from './frames.mjs';
import {KelpTab} from './kelp_tab.mjs';
import {Reference} from './reference.mjs';
import * as s from './steps.mjs';

const {values: options} = parseArgs({
    options: {
        web: {type: 'string'},
        reference: {type: 'string'},
        icons: {type: 'string'},
        only: {type: 'string'},
    },
});
if (!options.web || !options.reference || !options.icons) {
    console.error(
        'usage: browser_test.mjs --web BUILD_WEB --reference WEB_REFERENCE --icons KELP_ICN');
    process.exit(2);
}
if (!fs.existsSync(path.join(options.web, 'index.html'))) {
    const where = options.web;
    console.log(`skipped: no web build in ${where} (no index.html; ./kelp.sh web builds it)`);
    process.exit(77);
}

// A case's failures are collected, so one run shows all that differs.
class Checks {
    constructor() { this.failures = []; }
    fail(text) { this.failures.push(text); }
    that(condition, text) {
        if (!condition) this.fail(text);
    }
    // A difference (text, or null for none) under a heading.
    none(difference, what) {
        if (difference !== null) this.fail(`${what}: ${difference}`);
    }
    all(differences) {
        for (const difference of differences)
            this.fail(difference);
    }
}

const reference = new Reference(options.reference, options.icons);

// A fresh browser and tab at the page, for one case.
async function withPage(server, body) {
    const browser = await Browser.launch();
    try {
        const tab = await KelpTab.open(browser);
        await tab.load(server.url);
        await body(tab, browser);
        if (tab.dialogs.length)
            throw new Error(`the page opened dialogs: ${tab.dialogs.join('; ')}`);
    } finally {
        await browser.close();
    }
}

// Plays steps by the reference and on the page, comparing every frame.
async function playBoth(tab, checks, steps, files = {}) {
    const run = await reference.run(steps, files);
    checks.all(await tab.play(steps, run.frames));
    return run;
}

const kNewName = 'MY.ICN';
const savedDrawing =
    () => [...s.useNewFile(kNewName), ...s.drawing(), ...s.save(), ...s.look('saved')];

// A file of the page's folder, given to the page through "Open files…".
async function openFiles(tab, files) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelp-open-'));
    try {
        const paths = Object.entries(files).map(([name, bytes]) => {
            const file = path.join(folder, name);
            fs.writeFileSync(file, bytes);
            return file;
        });
        const {root} = await tab.send('DOM.getDocument');
        const {nodeId} = await tab.send(
            'DOM.querySelector', {nodeId: root.nodeId, selector: 'input#open-input'});
        await tab.send('DOM.setFileInputFiles', {nodeId, files: paths});
        await tab.evaluate('window.kelpPage.stored', 15000);
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

const cases = [
    {
        name: 'the main screen equals the native frame at 640x350, and after Video-Mode at 640x480',
        async run(tab, checks) {
            const steps = [
                ...s.startScreen(),
                ...s.click(s.kVideoModeMenu),
                ...s.click(s.kVgaHi),
                ...s.idle(4),
                ...s.look('640x480', 479),
            ];
            await playBoth(tab, checks, steps);
            const canvas = await tab.canvas();
            checks.that(
                canvas.cssWidth === 640 * Math.round(canvas.cssWidth / 640) &&
                    canvas.cssHeight * 640 === canvas.cssWidth * 480,
                `the canvas is shown at ${canvas.cssWidth}x${canvas.cssHeight}` +
                    ', not an integer scale of 640x480',
            );
        },
    },
    {
        name: 'a click in the grid draws a pixel and a drag with the line tool draws the line',
        async run(tab, checks) {
            const steps = [
                ...s.click(s.cell(5, 4)),
                ...s.look('pixel'),
                ...s.click(s.kLineTool),
                ...s.drag(s.cell(3, 16), s.cell(28, 6)),
                ...s.look('line'),
                ...s.drag(s.cell(30, 2), s.cell(8, 19), 'right'),
                ...s.look('right-line'),
            ];
            await playBoth(tab, checks, steps);
        },
    },
    {
        name: 'Save writes the native bytes, and they are there after a reload',
        async run(tab, checks) {
            const run = await playBoth(tab, checks, savedDrawing());
            const wanted = run.file(kNewName);
            checks.that(wanted !== null, `the reference did not save ${kNewName}`);
            checks.none(
                bytesDifference(await tab.readFile(kNewName), wanted),
                `${kNewName} as saved on the page`);
            checks.none(
                bytesDifference(await tab.readFile('Kelp.ICN'), run.file('Kelp.ICN')),
                'Kelp.ICN in the page folder',
            );
            // Away from the canvas, so the new page sees no pointer move.
            await tab.moveToPage(1, 1);
            await tab.load();
            checks.none(
                bytesDifference(await tab.readFile(kNewName), wanted),
                `${kNewName} after the reload`);
            checks.that(
                (await tab.folderFiles()).includes(kNewName),
                `${kNewName} is not listed after the reload`);
            const start = await reference.run(s.startScreen());
            checks.none(
                await tab.differenceFrom(start.frames.start), 'the main screen after the reload');
        },
    },
    {
        name: 'a file put in through "Open files…" is in the folder and loads',
        async run(tab, checks) {
            const made = await reference.run(savedDrawing());
            const bytes = made.file(kNewName);
            const name = 'HEART.ICN';
            await openFiles(tab, {[name]: bytes});
            checks.that((await tab.folderFiles()).includes(name), `${name} is not in the folder`);
            checks.none(bytesDifference(await tab.readFile(name), bytes), `${name} in the folder`);
            const choices = await tab.evaluate(`Array.from(
                document.querySelectorAll('#download-choice option'), (o) => o.textContent)`);
            checks.that(
                choices.includes(name), `${name} is not among the files to download: ${choices}`);
            const steps = [...s.useFile(name), ...s.load(), ...s.look('loaded')];
            const run = await playBoth(tab, checks, steps, {[name]: bytes});
        },
    },
    {
        name: '"Download" hands over the bytes of the folder\'s file',
        async run(tab, checks, browser) {
            const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelp-download-'));
            try {
                const extra = Buffer.from(await tab.readFile('Kelp.ICN')).subarray(0, 900);
                await openFiles(tab, {'PART.ICN': extra});
                await browser.send('Browser.setDownloadBehavior', {
                    behavior: 'allow',
                    downloadPath: folder,
                    eventsEnabled: true,
                });
                const selected = await tab.evaluate(`
                    document.querySelector('#download-choice').selectedOptions[0]?.textContent`);
                checks.that(
                    selected === 'Kelp.ICN',
                    `the current icon file is not the one chosen: ${selected}`);
                for (const name of ['Kelp.ICN', 'PART.ICN']) {
                    const quoted = JSON.stringify(name);
                    await tab.evaluate(`(() => {
                        const choice = document.querySelector('#download-choice');
                        const option = [...choice.options].find((o) => o.textContent === ${quoted});
                        choice.value = option.value;
                    })()`);
                    const begins = browser.waitFor('Browser.downloadWillBegin', {timeout: 15000});
                    const done = browser.waitFor('Browser.downloadProgress', {
                        test: (p) => p.state === 'completed' || p.state === 'canceled',
                        timeout: 15000,
                    });
                    await tab.clickElement('button#download');
                    const {suggestedFilename} = await begins;
                    const {state} = await done;
                    checks.that(state === 'completed', `the download of ${name} was ${state}`);
                    checks.that(
                        suggestedFilename === name, `${name} downloads as ${suggestedFilename}`);
                    const file = path.join(folder, suggestedFilename);
                    const got = fs.existsSync(file) ? fs.readFileSync(file) : null;
                    checks.none(
                        bytesDifference(got, await tab.readFile(name)), `the download of ${name}`);
                }
            } finally {
                fs.rmSync(folder, {recursive: true, force: true});
            }
        },
    },
    {
        name: 'a second tab keeps a folder of its own and says so; the stored folder is untouched',
        async run(tab, checks, browser) {
            const stored = await reference.run(s.startScreen());
            checks.that(
                !(await tab.evaluate('window.kelpPage.visitOnly')),
                'the first tab does not keep the folder');
            const url = await tab.evaluate('location.href');
            const second = await KelpTab.open(browser);
            await second.load(url);
            checks.that(
                await second.evaluate('window.kelpPage.visitOnly'),
                'the second tab keeps the folder too');
            const line = await second.evaluate('document.getElementById("help").textContent');
            checks.that(line.includes('another tab'), `the second tab's line: ${line}`);
            // It works as the first does, in a folder of its own.
            const run = await playBoth(second, checks, savedDrawing());
            checks.none(
                bytesDifference(await second.readFile(kNewName), run.file(kNewName)),
                `${kNewName} as saved in the second tab`);
            await browser.send('Target.closeTarget', {targetId: second.targetId});
            // What the second tab saved never reached the stored folder.
            await tab.moveToPage(1, 1);
            await tab.load();
            checks.that(
                !(await tab.evaluate('window.kelpPage.visitOnly')),
                'the first tab lost the folder on its reload');
            checks.that(
                !(await tab.folderFiles()).includes(kNewName),
                `${kNewName} of the second tab is in the stored folder`);
            checks.none(
                bytesDifference(await tab.readFile('Kelp.ICN'), stored.file('Kelp.ICN')),
                'Kelp.ICN in the stored folder');
        },
    },
    {
        name: 'at rest for 5 s the page runs no script',
        async run(tab, checks) {
            // The main screen with a pixel drawn, the program waiting for
            // the next command.
            await tab.play(s.click(s.cell(2, 2)), {});
            await tab.moveToPage(1, 1);
            await tab.settled();
            await sleep(1000);
            await tab.send('Performance.enable');
            const metrics = async () => {
                const {metrics: list} = await tab.send('Performance.getMetrics');
                return Object.fromEntries(list.map(({name, value}) => [name, value]));
            };
            const before = await metrics();
            const presents = await tab.evaluate('window.kelpPage.presents');
            await sleep(5000);
            const after = await metrics();
            // At rest no script runs at all: a timer that woke the page even
            // once a second would add script time. Tasks do run: the two
            // metrics calls and the browser's own housekeeping, about 1 ms
            // in 5 s here; a page woken 30 times a second would run well over
            // 5 ms of them.
            const script = (after.ScriptDuration - before.ScriptDuration) * 1000;
            const task = (after.TaskDuration - before.TaskDuration) * 1000;
            checks.that(script < 0.05, `${script.toFixed(3)} ms of script ran in 5 s at rest`);
            checks.that(task < 5, `${task.toFixed(2)} ms of tasks ran in 5 s at rest`);
            const presentsAfter = await tab.evaluate('window.kelpPage.presents');
            checks.that(
                presentsAfter === presents,
                `${presentsAfter - presents} frames were presented at rest`);
        },
    },
    {
        name: 'Exit shows the ending, and "Start again" brings the main screen back',
        async run(tab, checks) {
            const steps = [
                ...s.startScreen(),
                ...s.click(s.kExit),
                ...s.move(s.kExit),
                ...s.idle(1),
                ...s.click(s.kExit),
                ...s.look('info-box'),
                ...s.click(s.kInfoContinue),
            ];
            const run = await playBoth(tab, checks, steps);
            checks.that(run.exit === '0', `the reference ended with ${run.exit}`);
            const ended = await tab.until('window.kelpPage.ended', 'the program to end', 5000)
                              .catch(() => null);
            checks.that(
                ended !== null && ended.code === 0,
                `the page's program ended with ${JSON.stringify(ended)}`);
            const ending = await tab.evaluate(`(() => {
                const ending = document.querySelector('#ending');
                return { shown: !ending.hidden && getComputedStyle(ending).display !== 'none',
                         line: document.querySelector('#ending-line').textContent.trim() };
            })()`);
            checks.that(ending.shown, '#ending is not shown');
            checks.that(ending.line !== '', '#ending-line is empty');
            const loaded = tab.browser.waitFor(
                'Page.loadEventFired', {sessionId: tab.sessionId, timeout: 15000});
            await tab.clickElement('button#start-again');
            await loaded;
            await tab.whenStarted();
            checks.none(
                await tab.differenceFrom(run.frames.start), 'the main screen after "Start again"');
            const shown = await tab.evaluate('!document.querySelector(\'#ending\').hidden');
            checks.that(!shown, '#ending is still shown after "Start again"');
        },
    },
];

// The server the cases use: the three files with their types, nothing
// outside the folder, no listing.
async function checkServer(server, checks) {
    const get = (urlPath) => new Promise((resolve, reject) => {
        // As sent, with no normalising of the path on the way.
        http.get({host: '127.0.0.1', port: server.port, path: urlPath}, (response) => {
                response.resume();
                resolve([response.statusCode, response.headers['content-type'] ?? '']);
            }).on('error', reject);
    });
    const wanted = [
        ['/', 200, 'text/html'],
        ['/kelp.js', 200, 'text/javascript'],
        ['/kelp.wasm', 200, 'application/wasm'],
        ['/../index.html', 404],
        ['/%2e%2e/index.html', 404],
        ['/nothing-here', 404],
    ];
    for (const [urlPath, status, type] of wanted) {
        const [gotStatus, gotType] = await get(urlPath);
        checks.that(
            gotStatus === status && (type === undefined || gotType.startsWith(type)),
            `${urlPath}: ${gotStatus} ${gotType}, wanted ${status} ${type ?? ''}`,
        );
    }
}

const server = await serveFolder(options.web);
let failed = 0;
const started = Date.now();
try {
    const serverChecks = new Checks();
    await checkServer(server, serverChecks);
    if (serverChecks.failures.length) {
        ++failed;
        console.log(
            `FAIL the test server serves the web build\n  ${serverChecks.failures.join('\n  ')}`);
    }
    for (const c of cases) {
        if (options.only && !c.name.includes(options.only)) continue;
        const checks = new Checks();
        const caseStart = Date.now();
        try {
            await withTimeout(
                withPage(server, (tab, browser) => c.run(tab, checks, browser)),
                60000,
                c.name,
            );
        } catch (error) {
            checks.fail(`stopped: ${error.stack ?? error}`);
        }
        reference.removeFolders();
        const seconds = ((Date.now() - caseStart) / 1000).toFixed(1);
        if (checks.failures.length) {
            ++failed;
            console.log(`FAIL ${c.name} (${seconds} s)\n  ${checks.failures.join('\n  ')}`);
        } else {
            console.log(`ok   ${c.name} (${seconds} s)`);
        }
    }
} finally {
    await server.close();
}
const total = ((Date.now() - started) / 1000).toFixed(1);
console.log(`${failed ? 'some cases failed' : 'all passed'} in ${total} s`);
process.exit(failed ? 1 : 0);
