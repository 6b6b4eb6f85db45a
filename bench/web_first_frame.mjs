// SPDX-License-Identifier: MIT
// node web_first_frame.mjs BUILD_WEB RUNS - the web build's start-up in
// headless Chromium: for each of RUNS fresh profiles (a new browser each, so
// nothing is cached), the time from Page.navigate to the program's first
// frame on the canvas, and the page's performance.now() at that frame (from
// the navigation's start, as the page counts it). Prints one line per run,
// "navigate_ms=N page_ms=M", for web_figures.sh to take the medians of.
import {Browser, serveFolder} from '../tests/web/cdp.mjs';
import {KelpTab} from '../tests/web/kelp_tab.mjs';

const [folder, runsText = '7'] = process.argv.slice(2);
if (!folder) {
    console.error('usage: web_first_frame.mjs BUILD_WEB [RUNS]');
    process.exit(2);
}
const server = await serveFolder(folder);
try {
    for (let run = 0; run < Number(runsText); ++run) {
        const browser = await Browser.launch();
        try {
            const tab = await KelpTab.open(browser);
            const origin = performance.timeOrigin;
            const {started, firstFrame} = await tab.load(server.url);
            // Both clocks count from their own origin in epoch milliseconds.
            const pageOrigin = await tab.evaluate('performance.timeOrigin');
            const navigateMs = pageOrigin + firstFrame - (origin + started);
            console.log(`navigate_ms=${navigateMs.toFixed(1)} page_ms=${firstFrame.toFixed(1)}`);
        } finally {
            await browser.close();
        }
    }
} finally {
    await server.close();
}
