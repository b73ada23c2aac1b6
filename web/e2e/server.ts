// Serves the built interface on loopback the way the shell serves its
// assets: files as they are, every other path the application page, and
// pages under a policy without eval (no 'unsafe-eval', no
// 'wasm-unsafe-eval'), as the application's is.
import { createServer, type Server } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import type { AddressInfo } from 'node:net';

export const POLICY = [
  "default-src 'self'",
  "connect-src 'self' http://localhost:* ws://localhost:*",
  "font-src 'self' data:",
  "style-src 'self' 'unsafe-inline'",
  // The application's own image sources: the service's on loopback (the stand-in's).
  "img-src 'self' data: blob: http://localhost:*",
  // The application's own media sources: players show files through object addresses.
  "media-src 'self' data: blob: mediastream: https://*.tarvels.app https://files.tarvels-storage.net https://*.files.tarvels-storage.net https://storage.googleapis.com https://*.storage.googleapis.com",
  "script-src 'self' blob:",
  "worker-src 'self' blob:",
  "base-uri 'self'",
  "form-action 'none'",
  "object-src 'none'",
  // The application's frame sources: the user-content origins (the stand-in's on loopback) and the embeds.
  "frame-src 'self' http://localhost:* https://preview.tarvelsusercontent.net https://tarvelsusercontent.net https://www.youtube-nocookie.com https://www.youtube.com https://player.vimeo.com https://www.loom.com https://docs.google.com https://drive.google.com",
].join('; ');

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
};

export interface AssetServer {
  origin: string;
  close(): Promise<void>;
}

// `page` is the document every path without a file answers (the root's
// index.html unless given).
export async function serveAssets(root: string, page: string = join(root, 'index.html')): Promise<AssetServer> {
  const server: Server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url ?? '/', 'http://localhost').pathname);
    const file = normalize(join(root, path));
    let body: Buffer | undefined;
    let type = TYPES['.html'];
    if (file.startsWith(root + sep) && extname(file) !== '' && path !== '/index.html') {
      body = await readFile(file).catch(() => undefined);
      type = TYPES[extname(file)] ?? 'application/octet-stream';
      if (!body) {
        res.writeHead(404).end();
        return;
      }
    } else {
      body = await readFile(page);
    }
    const headers: Record<string, string> = { 'content-type': type, 'cache-control': 'no-store' };
    if (type === TYPES['.html']) headers['content-security-policy'] = POLICY;
    res.writeHead(200, headers).end(body);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    origin: `http://127.0.0.1:${port}`,
    close: () => new Promise<void>((resolve) => server.close(() => resolve())),
  };
}
