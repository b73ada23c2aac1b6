import { describe, expect, it, vi } from 'vitest';
import { MAX_FONT_BYTES, readFontFace } from './font.ts';
import { renderDiagram, SVG_URL_PREFIX, type PipelineParts } from './pipeline.ts';
import { diagramTheme } from './theme.ts';

const SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 60" style="max-width: 120px"><text fill="#202124">Ship</text></svg>';

function parts(fontFace: string | null = null) {
  const renderer = vi.fn(async () => SVG);
  const given: PipelineParts = { renderers: { mermaid: renderer, graphviz: renderer, 'vega-lite': renderer }, fontFace: vi.fn(async () => fontFace) };
  return { given, renderer };
}

const svgOf = (url: string) => new DOMParser().parseFromString(decodeURIComponent(url.slice(SVG_URL_PREFIX.length)), 'image/svg+xml').documentElement;

describe('a block’s render', () => {
  it.each(['mermaid', 'graphviz', 'vega-lite'] as const)('fails a %s source of 20,001 characters before anything loads', async (format) => {
    const { given, renderer } = parts();
    await expect(renderDiagram({ format, source: 'x'.repeat(20_001), theme: diagramTheme(false) }, given)).rejects.toThrow('Diagram exceeds 20,000 characters.');
    expect(renderer).not.toHaveBeenCalled();
    expect(given.fontFace).not.toHaveBeenCalled();
  });

  it('draws a source of 20,000 characters', async () => {
    const { given, renderer } = parts();
    await renderDiagram({ format: 'graphviz', source: 'x'.repeat(20_000), theme: diagramTheme(false) }, given);
    expect(renderer).toHaveBeenCalledOnce();
  });

  it.each([
    ['with the font', '@font-face{font-family:"Instrument Sans"}', '"Instrument Sans", ui-sans-serif'],
    ['without it', null, 'ui-sans-serif'],
  ])('gives an image address sized from the view box, %s', async (_, face, family) => {
    const { given, renderer } = parts(face);
    const url = await renderDiagram({ format: 'mermaid', source: 'graph TD\n  A-->B', theme: diagramTheme(true) }, given);
    expect(url.startsWith(SVG_URL_PREFIX)).toBe(true);
    const root = svgOf(url);
    expect([root.getAttribute('width'), root.getAttribute('height'), root.hasAttribute('style')]).toEqual(['120', '60', false]);
    expect(root.querySelector('style')?.textContent ?? null).toBe(face);
    expect((renderer.mock.calls[0] as unknown[])[1]).toMatchObject({ dark: true, theme: { fontFamily: expect.stringMatching(new RegExp('^' + family)) } });
  });

  it('stops after the font when the render was cancelled meanwhile', async () => {
    const { given, renderer } = parts();
    const controller = new AbortController();
    controller.abort();
    await expect(renderDiagram({ format: 'vega-lite', source: '{}', theme: diagramTheme(false), signal: controller.signal }, given)).rejects.toThrow('Diagram rendering cancelled.');
    expect(renderer).not.toHaveBeenCalled();
  });
});

describe('the embedded font', () => {
  const PAGE = 'http://127.0.0.1:4000/tarvels/launch';
  const answer = (bytes: number, ok = true) => vi.fn(async () => ({ ok, arrayBuffer: async () => new Uint8Array(bytes).fill(65).buffer }) as unknown as Response);
  it.each([
    ['a file of our own', '/assets/font.woff2', answer(3), 'QUFB'],
    ['a file of exactly the limit', '/assets/font.woff2', answer(MAX_FONT_BYTES), 'QUFB'],
    ['a file over the limit', '/assets/font.woff2', answer(MAX_FONT_BYTES + 1), null],
    ['a missing file', '/assets/font.woff2', answer(3, false), null],
    ['a file of another origin', 'https://fonts.example.com/font.woff2', answer(3), null],
    ['a file of another port', 'http://127.0.0.1:4001/font.woff2', answer(3), null],
  ])('%s', async (_, url, fetcher, data) => {
    const face = await readFontFace(url, fetcher as unknown as typeof fetch, PAGE);
    if (data === null) expect(face).toBeNull();
    else expect(face).toMatch(new RegExp(`^@font-face\\{font-family:"Instrument Sans";.*font-weight:400 700;src:url\\(data:font/woff2;base64,${data}`));
    if (url.includes('//')) expect(fetcher).not.toHaveBeenCalled();
  });
});
