// Serves a built web game from one folder on 127.0.0.1: static files only, with the content
// types a browser needs for wasm and the manifest, no listings and nothing outside the folder.
//
//   node web/server.mjs --root build-web [--port 8080]
//
// The address is printed as the first line once the server answers, then it serves until stopped.
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

function usage(message) {
  process.stderr.write(`server: ${message}\nusage: node web/server.mjs --root DIR [--port P]\n`);
  process.exit(2);
}

function parseArguments(argv) {
  const options = { root: null, port: 8080 };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (value === undefined) usage(`${name} needs a value`);
    if (name === '--root') options.root = path.resolve(value);
    else if (name === '--port') options.port = Number(value);
    else usage(`unknown option ${name}`);
  }
  if (!options.root) usage('--root is required');
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
    usage('--port must be a number from 0 to 65535');
  return options;
}

// The file a request names inside root, or null when the path is malformed or leaves the root.
export function resolveInside(root, url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
  if (pathname.includes('\0') || pathname.includes('\\')) return null;
  if (pathname.split('/').some((part) => part === '..')) return null;
  if (pathname.endsWith('/')) pathname += 'index.html';
  const file = path.resolve(root, '.' + pathname);
  return file.startsWith(root + path.sep) ? file : null;
}

function refuse(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text + '\n');
}

async function serveFile(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD')
    return refuse(response, 405, 'method not allowed');
  const file = resolveInside(root, request.url);
  if (!file) return refuse(response, 400, 'bad path');
  let info;
  try {
    info = await stat(file);
  } catch {
    return refuse(response, 404, 'not found');
  }
  if (!info.isFile()) return refuse(response, 404, 'not found');
  response.writeHead(200, {
    'Content-Type': types[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
    'Content-Length': info.size,
    // The service worker decides what is cached; the server only keeps the browser from
    // using a stale copy of the worker itself.
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  });
  if (request.method === 'HEAD') return response.end();
  createReadStream(file).on('error', () => response.destroy()).pipe(response);
}

export function startServer(root, port, host = '127.0.0.1') {
  const server = createServer((request, response) => {
    serveFile(root, request, response).catch(() => refuse(response, 500, 'server error'));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const { root, port } = parseArguments(process.argv.slice(2));
  try {
    const info = await stat(root);
    if (!info.isDirectory()) usage(`${root} is not a folder`);
  } catch {
    usage(`${root} does not exist`);
  }
  const server = await startServer(root, port).catch((error) => {
    process.stderr.write(`server: cannot listen on 127.0.0.1:${port}: ${error.message}\n`);
    process.exit(1);
  });
  process.stdout.write(`http://127.0.0.1:${server.address().port}/\n`);
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
}
