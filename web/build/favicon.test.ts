// @vitest-environment node
// The page's icons: each one the page skeleton links is one the build
// serves and emits, and the SVG is the desktop entry's own icon.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { favicon, faviconPng, faviconSvg } from './favicon.ts';

const repo = (path: string) => fileURLToPath(new URL('../../' + path, import.meta.url));

function emitted(): Map<string, string | Uint8Array> {
  const files = new Map<string, string | Uint8Array>();
  const plugin = favicon() as unknown as { generateBundle(this: { emitFile(f: { fileName: string; source: string | Uint8Array }): void }): void };
  plugin.generateBundle.call({ emitFile: (f) => void files.set(f.fileName, f.source) });
  return files;
}

describe('the page icon', () => {
  it('links only icons the build emits, an SVG first', () => {
    const html = readFileSync(repo('web/index.html'), 'utf8');
    const links = [...html.matchAll(/<link rel="icon" type="([^"]+)"[^>]* href="\/([^"]+)"/g)].map((m) => [m[1], m[2]]);
    expect(links[0]).toEqual(['image/svg+xml', 'favicon.svg']);
    const files = emitted();
    for (const [, name] of links) expect(files.has(name!), name).toBe(true);
  });

  it("is the desktop entry's icon", () => {
    const icon = /^Icon=(.+)$/m.exec(readFileSync(repo('packaging/tarvels.desktop'), 'utf8'))![1];
    expect(faviconSvg()).toBe(readFileSync(repo(`packaging/icons/${icon}.svg`), 'utf8'));
    expect(faviconSvg()).toMatch(/^<svg[^>]*viewBox=/);
    expect([...faviconPng().subarray(1, 4)]).toEqual([0x50, 0x4e, 0x47]);
  });
});
