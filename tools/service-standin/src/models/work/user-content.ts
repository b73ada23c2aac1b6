// The service's user-content origin: a second loopback listener, of its own
// origin, that serves each seeded App's version at
// /apps/<appId>/<versionKey>/?token=<JWT> and the test runtime the page loads
// (/runtime.js). A token is HS256 under a key made for this run, naming the
// App and version, with the expiry the App was seeded with; a missing, bad
// or expired one is answered 401 and no App page. The runtime reports what
// it found (its shell probe, its top navigation, a hostile App's tries and
// clicks) with POST /report. App frames run in an opaque origin of their
// own, so a report is a request from the origin "null": /report answers its
// preflight and lets any origin send. The runtime keeps nothing in storage
// or cookies, which that origin does not have.
//
// Control routes: `GET user-content/origin` ({origin}) and `GET
// user-content/state` ({reports, pages}: what the Apps reported and which
// pages were served or refused).
import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import type { AppRecord } from './app-bridge.ts';
import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;

const RUNTIME = readFileSync(new URL('./test-app-runtime.js', import.meta.url), 'utf8');
const MAX_REPORT_BYTES = 64 * 1024;
const PAGE = /^\/apps\/(app_[A-Za-z0-9_-]{4,128})\/([A-Za-z0-9._-]{1,128})\/$/;
// The App page's own policy: its scripts and reports stay on this origin.
// The origin is named, not 'self': WebKit matches 'self' against the
// document's origin, which in a sandboxed frame is opaque and matches
// nothing.
const pagePolicy = (origin: string) =>
  [
    "default-src 'none'",
    `script-src ${origin}`,
    `connect-src ${origin}`,
    `style-src ${origin} 'unsafe-inline'`,
    `img-src ${origin} data:`,
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');

const REPORT_CORS = { 'Access-Control-Allow-Origin': '*' };

const base64url = (value: Buffer | string) => Buffer.from(value).toString('base64url');

function escapeHtml(value: string): string {
  return value.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]!);
}

// JSON inside a script element: nothing in it can close the element.
function scriptJson(value: unknown): string {
  return JSON.stringify(value).replace(/</g, '\\u003c').replace(/>/g, '\\u003e').replace(/&/g, '\\u0026').replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029');
}

export class FrameTokens {
  private readonly key = randomBytes(32);

  constructor(private readonly clock: () => number = Date.now) {}

  sign(claims: { appId: string; versionKey: string }, ttlSeconds: number): string {
    const iat = Math.floor(this.clock() / 1000);
    const head = base64url(JSON.stringify({ alg: 'HS256', typ: 'JWT' }));
    const body = base64url(JSON.stringify({ sub: claims.appId, ver: claims.versionKey, iat, exp: iat + ttlSeconds }));
    return `${head}.${body}.${this.mac(head + '.' + body)}`;
  }

  // The claims of a token this run signed that has not expired, or null.
  verify(token: string): { appId: string; versionKey: string; exp: number } | null {
    const parts = token.split('.');
    if (parts.length !== 3) return null;
    const expected = Buffer.from(this.mac(parts[0] + '.' + parts[1]));
    const given = Buffer.from(parts[2]);
    if (expected.length !== given.length || !timingSafeEqual(expected, given)) return null;
    try {
      const head = JSON.parse(Buffer.from(parts[0], 'base64url').toString('utf8')) as Json;
      const body = JSON.parse(Buffer.from(parts[1], 'base64url').toString('utf8')) as Json;
      if (head.alg !== 'HS256' || typeof body.sub !== 'string' || typeof body.ver !== 'string' || typeof body.exp !== 'number') return null;
      if (body.exp * 1000 <= this.clock()) return null;
      return { appId: body.sub, versionKey: body.ver, exp: body.exp };
    } catch {
      return null;
    }
  }

  private mac(input: string): string {
    return createHmac('sha256', this.key).update(input).digest('base64url');
  }
}

export class UserContentOrigin implements StandinModel {
  readonly tokens: FrameTokens;
  private servers: Server[] = [];
  private reports: Json[] = [];
  private pages: Json[] = [];
  port = 0;

  constructor(
    private readonly appOf: (appId: string) => AppRecord | undefined,
    clock: () => number = Date.now,
  ) {
    this.tokens = new FrameTokens(clock);
  }

  origin(): string | null {
    return this.port === 0 ? null : 'http://localhost:' + this.port;
  }

  frameUrl(app: AppRecord): string | null {
    const origin = this.origin();
    if (origin === null) return null;
    const token = this.tokens.sign({ appId: app.seed.id, versionKey: app.versionKey }, app.tokenTtlSeconds);
    return `${origin}/apps/${app.seed.id}/${encodeURIComponent(app.versionKey)}/?token=${token}`;
  }

  reset(): void {
    this.reports = [];
    this.pages = [];
  }

  rootFor(): undefined {
    return undefined;
  }

  control(key: string): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET user-content/origin':
        return { ok: true, value: { origin: this.origin() } };
      case 'GET user-content/state':
        return { ok: true, value: { reports: structuredClone(this.reports), pages: structuredClone(this.pages) } };
      default:
        return undefined;
    }
  }

  async listen(): Promise<number> {
    this.port = await this.listenOn('127.0.0.1', 0);
    try {
      await this.listenOn('::1', this.port);
    } catch {
      // A machine without IPv6 loopback still answers on 127.0.0.1.
    }
    return this.port;
  }

  async close(): Promise<void> {
    await Promise.all(
      this.servers.splice(0).map(
        (s) =>
          new Promise<void>((resolve) => {
            s.close(() => resolve());
            s.closeAllConnections();
          }),
      ),
    );
    this.port = 0;
  }

  private listenOn(host: string, port: number): Promise<number> {
    const server = createServer((req, res) => {
      this.handle(req, res).catch(() => {
        if (!res.headersSent) this.plain(res, 500, 'User-content failure');
        else res.destroy();
      });
    });
    return new Promise((resolve, reject) => {
      server.once('error', reject);
      server.listen({ host, port, exclusive: true }, () => {
        server.off('error', reject);
        this.servers.push(server);
        resolve((server.address() as AddressInfo).port);
      });
    });
  }

  private plain(res: ServerResponse, status: number, text: string, extra: Record<string, string> = {}): void {
    res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-store', ...extra });
    res.end(text);
  }

  private async handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const url = new URL(req.url ?? '/', 'http://localhost');
    const method = req.method ?? 'GET';
    if (url.pathname === '/runtime.js' && method === 'GET') {
      res.writeHead(200, { 'Content-Type': 'text/javascript; charset=utf-8', 'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-store' });
      res.end(RUNTIME);
      return;
    }
    if (url.pathname === '/report' && method === 'OPTIONS') {
      res.writeHead(204, { ...REPORT_CORS, 'Access-Control-Allow-Methods': 'POST', 'Access-Control-Allow-Headers': 'Content-Type', 'Cache-Control': 'no-store' });
      res.end();
      return;
    }
    if (url.pathname === '/report' && method === 'POST') return this.report(req, res);
    const page = PAGE.exec(url.pathname);
    if (page && method === 'GET') return this.page(res, page[1], decodeURIComponent(page[2]), url.searchParams.get('token'));
    this.plain(res, 404, 'Not found');
  }

  private page(res: ServerResponse, appId: string, versionKey: string, token: string | null): void {
    const claims = token ? this.tokens.verify(token) : null;
    // What was served is kept without the token.
    const entry: Json = { appId, versionKey, at: new Date().toISOString(), status: 200 };
    this.pages.push(entry);
    if (!claims || claims.appId !== appId || claims.versionKey !== versionKey) {
      entry.status = 401;
      return this.plain(res, 401, 'This app link has expired or is not valid');
    }
    const app = this.appOf(appId);
    if (!app || app.versionKey !== versionKey || app.revoked) {
      entry.status = 404;
      return this.plain(res, 404, 'This app version is not available');
    }
    const config = { appId, versionKey, title: app.seed.title, behaviour: app.behaviour };
    const html = [
      '<!doctype html>',
      '<html lang="en"><head><meta charset="utf-8">',
      `<title>${escapeHtml(app.seed.title)}</title>`,
      `<script type="application/json" id="tarvels-test-app">${scriptJson(config)}</script>`,
      '<script src="/runtime.js"></script>',
      '</head><body>',
      `<h1>${escapeHtml(app.seed.title)}</h1>`,
      '<main id="app"></main>',
      '</body></html>',
    ].join('\n');
    res.writeHead(200, {
      'Content-Type': 'text/html; charset=utf-8',
      'Content-Security-Policy': pagePolicy(this.origin()!),
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      'Cache-Control': 'no-store',
    });
    res.end(html);
  }

  private async report(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const chunks: Buffer[] = [];
    let size = 0;
    for await (const chunk of req as AsyncIterable<Buffer>) {
      size += chunk.length;
      if (size > MAX_REPORT_BYTES) return this.plain(res, 413, 'The report is too large');
      chunks.push(chunk);
    }
    let body: unknown;
    try {
      body = JSON.parse(Buffer.concat(chunks).toString('utf8'));
    } catch {
      return this.plain(res, 400, 'The report is not JSON');
    }
    if (!isRecord(body) || typeof body.kind !== 'string') return this.plain(res, 400, 'A report needs a kind');
    this.reports.push({ ...body, receivedAt: new Date().toISOString() });
    res.writeHead(204, { ...REPORT_CORS, 'Cache-Control': 'no-store' });
    res.end();
  }
}
