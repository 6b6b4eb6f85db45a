// SPDX-License-Identifier: MIT
// The steps a browser case plays, the same for the page and for the native
// reference run (tests/web/web_reference.cpp): each is an array,
//   ['move', x, y], ['press', 'left'|'right'], ['release', 'left'|'right'],
//   ['key', code], ['idle', polls], ['frame', label]
// with frame pixels for places. Below them, places on the main screen in
// 640 x 350 and the steps a user takes for the commands the cases use.

export const cell = (column, row) => ({x: 114 + 13 * (column - 1), y: 42 + 13 * (row - 1)});
export const swatchCentre = (colour) => ({x: 40 * colour + 20, y: 330});

// Where the pointer rests while a case looks at the screen: over the colour
// bar's far right end (640 x 350) or the lowest row's (640 x 480).
export const park = (maxY = 349) => ({x: 637, y: maxY - 1});

// Places to click, in frame pixels (640 x 350).
const at = (x, y) => ({x, y});
export const kLineTool = at(614, 75);
export const kExit = at(40, 244);
export const kSave = at(24, 217);
export const kLoad = at(63, 217);
export const kFileName = at(43, 165);
export const kVideoModeMenu = at(221, 8);
export const kVgaHi = at(254, 72);
export const kInfoContinue = at(319, 285);

// The program's questions, as its message boxes lay them out.
export const kVerifySave = ['//C1Verify Save Icon:', 'Continue', '', 'Abort'];
export const kVerifyLoad = ['//C1Verify Load New Image:', 'Continue', '', 'Abort'];
export const kNewFile = ['//C1New File?', 'Yes', '', 'No'];

// Where a user clicks button `which` (1 for the first present one) of the
// question's box on a screen whose last row is maxY: across its middle, 6
// pixels above its bottom edge.
export function answerPoint([message, left, centre, right], which, maxY = 349) {
    const labels = [left, centre, right];
    const count = labels.filter((label) => label !== '').length;
    const bw = 8 * Math.max(...labels.map((label) => label.length));
    const boxWidth = Math.max(8 * (message.length + 1), (bw + 14) * count + 14);
    const y2box = message === '' ? maxY - 50 : Math.trunc(maxY / 2) + 25;
    const x1 = Math.trunc((639 - boxWidth) / 2);
    const x2 = Math.trunc((639 + boxWidth) / 2);
    const y1 = y2box - 20;
    const y2 = y2box - 7;
    const present = [];
    if (left !== '') present.push([x1 + 7, x1 + bw + 12]);
    if (centre !== '')
        present.push([Math.trunc((639 - bw) / 2) - 7, Math.trunc((639 + bw) / 2) + 7]);
    if (right !== '') present.push([x2 - bw - 12, x2 - 7]);
    const [bx1, bx2] = present[which - 1];
    return {x: Math.trunc((bx1 + bx2) / 2), y: y2 - 6};
}

export const move = ({x, y}) => [['move', x, y]];
export const click = ({x, y}, button = 'left') => [
    ['move', x, y],
    ['press', button],
    ['release', button],
];
export const idle = (polls) => [['idle', polls]];
export const keys = (...codes) => codes.map((code) => ['key', code]);
// Plain ASCII text, one key a character.
export const type = (text) => keys(...[...text].map((c) => c.charCodeAt(0)));

// Parks the pointer, lets the screen settle and takes the frame as label.
export const look = (label, maxY = 349) => [...move(park(maxY)), ...idle(2), ['frame', label]];

// A drag in a few moves, ending with a pause as a user's does.
export function drag(from, to, button = 'left') {
    const out = [...move(from), ['press', button]];
    for (let step = 1; step <= 3; ++step) {
        out.push([
            'move',
            from.x + Math.trunc(((to.x - from.x) * step) / 3),
            from.y + Math.trunc(((to.y - from.y) * step) / 3),
        ]);
    }
    return [...out, ['release', button], ...idle(3)];
}

export const answer = (question, which, maxY = 349) =>
    [...click(answerPoint(question, which, maxY)),
     ...idle(2),
];

// A typed file name that exists; one that does not yet, made with "Yes".
export const useFile = (name) => [...click(kFileName), ...type(name), ...keys(13), ...idle(2)];
export const useNewFile = (name) => [...useFile(name), ...answer(kNewFile, 1)];
export const save = () => [...click(kSave), ...answer(kVerifySave, 1)];
export const load = () => [...click(kLoad), ...answer(kVerifyLoad, 1)];

// The start-up screen, after the program has settled.
export const startScreen = (label = 'start') => [...idle(2), ['frame', label]];

// A small drawing of the pixel tool in two colours.
export const drawing = () =>
    [...click(swatchCentre(12)),
     ...click(cell(3, 3)),
     ...click(cell(4, 4)),
     ...click(cell(5, 5)),
     ...click(swatchCentre(14)),
     ...click(cell(30, 18)),
     ...click(cell(1, 20)),
];

// The steps as the reference tool's script, its frames written into
// folder as LABEL.frame (labels are single words).
export function scriptText(steps, folder) {
    for (const [op, label] of steps) {
        if (op === 'frame' && !/^[\w.-]+$/.test(label))
            throw new Error(`frame label '${label}' is not one word`);
    }
    return steps
        .map(
            ([op, ...args]) =>
                (op === 'frame' ? `frame ${folder}/${args[0]}.frame` : [op, ...args].join(' ')))
        .join('\n')
        .concat('\n');
}
