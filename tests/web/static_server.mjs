// SPDX-License-Identifier: MIT
// A static file server for one folder on 127.0.0.1 (a port of the system's
// choosing): "/" is index.html, every other path a regular file inside the
// folder. Directories are not listed, and no path leads outside the folder.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
};

// The file a request path names inside root, or null for one that is not
// there or not allowed.
export function fileFor(root, urlPath) {
    let decoded;
    try {
        decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
    } catch {
        return null;
    }
    if (decoded.includes('\0') || decoded.includes('\\')) return null;
    const parts = decoded.split('/').filter((part) => part !== '');
    if (parts.some((part) => part === '..' || part === '.')) return null;
    const file = path.join(root, ...(parts.length ? parts : ['index.html']));
    return inside(root, file) ? file : null;
}

function inside(root, file) {
    const relative = path.relative(root, file);
    return !(
        relative === '..' || relative.startsWith(`..${path.sep}`) || path.isAbsolute(relative));
}

// Serves folder; resolves with { url, port, close() } once it listens.
export function serveFolder(folder) {
    const root = fs.realpathSync(folder);
    const server = http.createServer((request, response) => {
        const refuse = (code) => {
            response.writeHead(code, {'Content-Type': 'text/plain'});
            response.end(`${code}\n`);
        };
        if (request.method !== 'GET' && request.method !== 'HEAD') return refuse(405);
        const file = fileFor(root, request.url);
        if (file === null) return refuse(404);
        let real;
        let stat;
        try {
            real = fs.realpathSync(file);
            stat = fs.statSync(real);
        } catch {
            return refuse(404);
        }
        // A link inside the folder must not lead out of it either.
        if (!inside(root, real) || !stat.isFile()) return refuse(404);
        response.writeHead(200, {
            'Content-Type': kTypes[path.extname(real).toLowerCase()] ?? 'application/octet-stream',
            'Content-Length': stat.size,
            'Cache-Control': 'no-store',
        });
        if (request.method === 'HEAD') return response.end();
        fs.createReadStream(real).pipe(response);
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            resolve({
                port,
                url: `http://127.0.0.1:${port}/`,
                close: () => new Promise((done) => {
                    server.closeAllConnections?.();
                    server.close(() => done());
                }),
            });
        });
    });
}
