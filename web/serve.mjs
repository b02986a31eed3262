// Serves a folder (the site in build/web) on 127.0.0.1, with the types a browser needs, and the
// program and pages gzip-compressed to a browser that accepts it, as a portal's CDN does.
// Usage: node web/serve.mjs [FOLDER] [PORT]; port 0 picks a free one. Prints the address.
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.xml': 'application/xml; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.mp3': 'audio/mpeg',
  '.png': 'image/png',
};

// What compresses well and is fetched whole; the packages' entries and the songs are compressed
// already, and songs are fetched in ranges.
const COMPRESSED = new Set(['.wasm', '.js', '.html']);
const gzipped = promisify(gzip);

// Starts serving root; resolves to the server once it listens. With `compress` off every file goes
// as it is, as from a plain static server.
export function serve(root, port = 0, { compress = true } = {}) {
  const base = path.resolve(root);
  // The compressed files, by path, kept while their size and time stay the same.
  const cache = new Map();
  const compressedBody = async (file, stat) => {
    const key = `${stat.size}:${stat.mtimeMs}`;
    const kept = cache.get(file);
    if (kept?.key === key) return kept.body;
    const body = await gzipped(await fs.readFile(file), { level: 9 });
    cache.set(file, { key, body });
    return body;
  };
  const server = createServer(async (request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(base, path.normalize(name));
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const stat = await fs.stat(file);
      if (!stat.isFile()) throw new Error('not a file');
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Accept-Ranges': 'bytes',
        'Cache-Control': 'no-cache',
      };
      if (compress && COMPRESSED.has(path.extname(file))) {
        headers.Vary = 'Accept-Encoding';
        if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
          // Whole: a range of the compressed bytes is of no use to a page.
          const body = await compressedBody(file, stat);
          delete headers['Accept-Ranges'];
          headers['Content-Encoding'] = 'gzip';
          headers['Content-Length'] = body.length;
          response.writeHead(200, headers);
          response.end(request.method === 'HEAD' ? undefined : body);
          return;
        }
      }
      // Songs start at a position: the browser asks for the part of the file it needs.
      const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range || '');
      let start = 0;
      let end = stat.size - 1;
      let status = 200;
      if (range && (range[1] || range[2])) {
        start = range[1] ? Number(range[1]) : Math.max(stat.size - Number(range[2]), 0);
        end = range[1] && range[2] ? Math.min(Number(range[2]), stat.size - 1) : stat.size - 1;
        if (start > end || start >= stat.size) {
          response.writeHead(416, { 'Content-Range': `bytes */${stat.size}` }).end();
          return;
        }
        status = 206;
        headers['Content-Range'] = `bytes ${start}-${end}/${stat.size}`;
      }
      headers['Content-Length'] = end - start + 1;
      response.writeHead(status, headers);
      if (request.method === 'HEAD' || stat.size === 0) {
        response.end();
        return;
      }
      createReadStream(file, { start, end }).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] ?? 8080);
  try {
    await fs.access(path.join(root, 'index.html'));
  } catch {
    console.error(`serve: no site in ${root}: run make web first`);
    process.exit(1);
  }
  try {
    const server = await serve(root, port);
    const { port: bound } = server.address();
    console.log(`Serving ${root} at http://127.0.0.1:${bound}/ (test host: http://127.0.0.1:${bound}/testhost.html); Ctrl-C stops`);
  } catch (error) {
    console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  }
}
