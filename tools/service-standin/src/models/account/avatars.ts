// People's avatars as the service's image store serves them:
// /api/images/<id>/user-<size> (xs, sm, md, lg, xl, xxl) answers a small PNG,
// one colour per person and a size that grows with the variant, for a
// request with a bearer token the service takes; without one it is 401.
// `POST avatars` ({missing: [ids]}) makes some people's images 404.
import { crc32, deflateSync } from 'node:zlib';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { bearerOf } from '../../contract.ts';

const AVATAR_PATH = /^\/api\/images\/([A-Za-z0-9_-]{1,128})\/user-(xs|sm|md|lg|xl|xxl)$/;
export const AVATAR_SIDES: Readonly<Record<string, number>> = { xs: 16, sm: 24, md: 32, lg: 48, xl: 64, xxl: 128 };

function chunk(type: string, data: Buffer): Buffer {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body) >>> 0);
  return Buffer.concat([length, body, crc]);
}

// A square of one colour, `side` pixels wide.
export function solidPng(side: number, [r, g, b]: [number, number, number]): Buffer {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array.from({ length: side }, () => [r, g, b]).flat())]);
  const pixels = Buffer.concat(Array.from({ length: side }, () => row));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header), chunk('IDAT', deflateSync(pixels)), chunk('IEND', Buffer.alloc(0))]);
}

function colourOf(id: string): [number, number, number] {
  const hash = crc32(Buffer.from(id)) >>> 0;
  return [64 + (hash & 0x7f), 64 + ((hash >> 8) & 0x7f), 64 + ((hash >> 16) & 0x7f)];
}

export class AvatarsModel implements StandinModel {
  private missing = new Set<string>();

  constructor(private readonly bearerOk: (bearer: string) => boolean = () => true) {}

  reset(): void {
    this.missing.clear();
  }

  rootFor(): undefined {
    return undefined;
  }

  file(method: string, path: string, headers: Record<string, string | string[] | undefined> = {}): { contentType: string; body: Buffer | string; status?: number } | undefined {
    const match = method === 'GET' ? AVATAR_PATH.exec(path) : null;
    if (!match) return undefined;
    const bearer = bearerOf(headers.authorization) ?? '';
    if (bearer === '' || !this.bearerOk(bearer)) return { status: 401, contentType: 'application/json', body: JSON.stringify({ error: 'unauthenticated' }) };
    if (this.missing.has(match[1])) return { status: 404, contentType: 'application/json', body: JSON.stringify({ error: 'not found' }) };
    return { contentType: 'image/png', body: solidPng(AVATAR_SIDES[match[2]], colourOf(match[1])) };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    if (key !== 'POST avatars') return undefined;
    if (!Array.isArray(body.missing) || !body.missing.every((id) => typeof id === 'string')) return { ok: false, error: 'expected {missing: [ids]}' };
    this.missing = new Set(body.missing as string[]);
    return { ok: true, value: { missing: this.missing.size } };
  }
}
