// SPDX-License-Identifier: MIT
// Frames of colour numbers: the reference tool's frame files, the canvas's
// pixels taken back to colour numbers, and what differs between two frames.
import fs from 'node:fs';

const kMagic = 'KELPFRAME';

// { width, height, colours: [[r, g, b] x 16], pixels: Uint8Array }
export function readFrameFile(file) {
    const bytes = fs.readFileSync(file);
    if (bytes.subarray(0, kMagic.length).toString('latin1') !== kMagic) {
        throw new Error(`${file}: not a frame file`);
    }
    let at = kMagic.length;
    const width = bytes.readUInt16LE(at);
    const height = bytes.readUInt16LE(at + 2);
    at += 4;
    const colours = [];
    for (let c = 0; c < 16; ++c, at += 3)
        colours.push([bytes[at], bytes[at + 1], bytes[at + 2]]);
    const pixels = new Uint8Array(bytes.subarray(at, at + width * height));
    if (pixels.length !== width * height) throw new Error(`${file}: cut short`);
    return {width, height, colours, pixels};
}

// The canvas's RGBA pixels as colour numbers of the 16 colours given:
// { pixels, unmatched: count, firstUnmatched: { x, y, rgba } | null }.
// A pixel that is none of them exactly (or not opaque) stays 255.
export function toColourNumbers(rgba, width, height, colours) {
    const numbers = new Map();
    colours.forEach(([r, g, b], c) => {
        const key = (r << 16) | (g << 8) | b;
        if (!numbers.has(key)) numbers.set(key, c);
    });
    const pixels = new Uint8Array(width * height);
    let unmatched = 0;
    let firstUnmatched = null;
    for (let i = 0; i < width * height; ++i) {
        const [r, g, b, a] = [rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]];
        const c = a === 255 ? numbers.get((r << 16) | (g << 8) | b) : undefined;
        if (c === undefined) {
            pixels[i] = 255;
            if (unmatched++ === 0) {
                firstUnmatched = {x: i % width, y: Math.trunc(i / width), rgba: [r, g, b, a]};
            }
        } else {
            pixels[i] = c;
        }
    }
    return {pixels, unmatched, firstUnmatched};
}

// What differs between the page's frame and the reference's, as text, or
// null when they are the same byte for byte.
export function frameDifference(page, reference) {
    if (page.width !== reference.width || page.height !== reference.height) {
        const {width, height} = reference;
        return `the canvas is ${page.width}x${page.height}, the reference ${width}x${height}`;
    }
    const problems = [];
    if (page.unmatched > 0) {
        const {x, y, rgba} = page.firstUnmatched;
        const colour = rgba.join(', ');
        problems.push(
            `${page.unmatched} pixels are none of the 16 colours, ` +
                `the first at (${x}, ${y}): rgba(${colour})`,
        );
    }
    const {width} = page;
    let differing = 0;
    let first = -1;
    const box = {x1: width, y1: page.height, x2: -1, y2: -1};
    for (let i = 0; i < page.pixels.length; ++i) {
        if (page.pixels[i] === reference.pixels[i]) continue;
        if (differing++ === 0) first = i;
        const x = i % width;
        const y = Math.trunc(i / width);
        box.x1 = Math.min(box.x1, x);
        box.y1 = Math.min(box.y1, y);
        box.x2 = Math.max(box.x2, x);
        box.y2 = Math.max(box.y2, y);
    }
    if (differing > 0) {
        const x = first % width;
        const y = Math.trunc(first / width);
        const shown = page.pixels[first] === 255 ? 'no colour' : `colour ${page.pixels[first]}`;
        const wanted = reference.pixels[first];
        problems.push(
            `${differing} pixels differ within (${box.x1}, ${box.y1})-(${box.x2}, ${box.y2}); ` +
                `the first at (${x}, ${y}): the canvas shows ${shown}, ` +
                `the reference colour ${wanted}`,
        );
    }
    return problems.length ? problems.join('; ') : null;
}

// The first byte where two files' contents differ, as text, or null.
export function bytesDifference(got, wanted) {
    if (got === null) return 'no such file';
    const a = Buffer.from(got);
    const b = Buffer.from(wanted);
    if (a.equals(b)) return null;
    let i = 0;
    while (i < a.length && i < b.length && a[i] === b[i])
        ++i;
    return `${a.length} bytes against ${b.length}, the first difference at byte ${i}`;
}
