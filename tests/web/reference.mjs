// SPDX-License-Identifier: MIT
// Runs the native reference tool over a list of steps: the program's own
// headless run, in a working folder of its own, with the frames the steps
// take and the files it leaves.
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {readFrameFile} from './frames.mjs';
import {scriptText} from './steps.mjs';

export class Reference {
    // tool: the web_reference program; icons: the Kelp.ICN it starts with.
    constructor(tool, icons) {
        this.tool = tool;
        this.icons = icons;
        this.folders = [];
    }

    // The folders of the runs so far go.
    removeFolders() {
        for (const folder of this.folders.splice(0)) {
            fs.rmSync(folder, {recursive: true, force: true});
        }
    }

    // Plays steps in a fresh folder that holds Kelp.ICN and the files given
    // ({ name: bytes }). Resolves with { exit, text, frames: { label: frame },
    // file(name) -> Buffer | null }; removeFolders() takes the folders away.
    async run(steps, files = {}) {
        const top = fs.mkdtempSync(path.join(os.tmpdir(), 'kelp-reference-'));
        this.folders.push(top);
        const folder = path.join(top, 'work');
        const frames = path.join(top, 'frames');
        fs.mkdirSync(folder);
        fs.mkdirSync(frames);
        for (const [name, bytes] of Object.entries(files))
            fs.writeFileSync(path.join(folder, name), bytes);
        const script = path.join(top, 'steps.txt');
        fs.writeFileSync(script, scriptText(steps, frames));
        const output = await new Promise((resolve, reject) => {
            execFile(
                this.tool, [this.icons, folder, script], {timeout: 60000},
                (error, stdout, stderr) => {
                    if (error)
                        reject(new Error(`${this.tool}: ${error.message}\n${stderr}`));
                    else
                        resolve(stdout);
                });
        });
        const [first, ...rest] = output.split('\n');
        const result = {
            exit: first.replace(/^exit /, ''),
            text: rest.join('\n'),
            frames: {},
            file: (name) => {
                const file = path.join(folder, name);
                return fs.existsSync(file) ? fs.readFileSync(file) : null;
            },
        };
        for (const [op, label] of steps) {
            if (op === 'frame')
                result.frames[label] = readFrameFile(path.join(frames, `${label}.frame`));
        }
        return result;
    }
}
