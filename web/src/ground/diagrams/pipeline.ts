// One diagram block's render: limits, the font, the format's renderer, the
// checks on its answer and the finishing passes, ending in an image address.
import { finish, sizeFromViewBox } from './finishing.ts';
import { diagramFontFace } from './font.ts';
import type { DiagramFormatId } from './formats.ts';
import { DIAGRAM_MESSAGES, DiagramError, MAX_OUTPUT, MAX_SOURCE } from './messages.ts';
import { renderMermaid } from './mermaid.ts';
import { renderChart, renderGraphviz } from './renderers.ts';
import { EMBEDDED_FONT, withFont, type DiagramTheme } from './theme.ts';

const SVG_NS = 'http://www.w3.org/2000/svg';
export const SVG_URL_PREFIX = 'data:image/svg+xml;charset=utf-8,';

export interface RenderRequest {
  format: DiagramFormatId;
  source: string;
  theme: DiagramTheme;
  signal?: AbortSignal;
}

type Renderer = (source: string, options: { dark: boolean; theme: DiagramTheme; signal?: AbortSignal }) => Promise<string>;

export interface PipelineParts {
  renderers: Record<DiagramFormatId, Renderer>;
  fontFace: () => Promise<string | null>;
}

const PARTS: PipelineParts = {
  renderers: { mermaid: renderMermaid, graphviz: renderGraphviz, 'vega-lite': renderChart },
  fontFace: diagramFontFace,
};

// The renderer's text as an SVG root of a document of its own.
export function parseSvg(text: string): Element {
  if (text.length > MAX_OUTPUT) throw new DiagramError(DIAGRAM_MESSAGES.tooLarge);
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  const root = parsed.documentElement;
  if (!root || root.localName !== 'svg' || root.namespaceURI !== SVG_NS || parsed.getElementsByTagName('parsererror').length > 0) {
    throw new DiagramError(DIAGRAM_MESSAGES.invalidSvg);
  }
  return root;
}

export async function renderDiagram({ format, source, theme, signal }: RenderRequest, parts: PipelineParts = PARTS): Promise<string> {
  if (source.length > MAX_SOURCE) throw new DiagramError(DIAGRAM_MESSAGES.tooLong);
  const fontFace = await parts.fontFace();
  if (signal?.aborted) throw new DiagramError(DIAGRAM_MESSAGES.cancelled);
  const drawn = fontFace ? withFont(theme, EMBEDDED_FONT) : theme;
  const root = parseSvg(await parts.renderers[format](source, { dark: drawn.dark, theme: drawn, signal }));
  finish(root, format, drawn);
  sizeFromViewBox(root);
  if (fontFace) {
    const style = root.ownerDocument.createElementNS(SVG_NS, 'style');
    style.textContent = fontFace;
    root.insertBefore(style, root.firstChild);
  }
  return SVG_URL_PREFIX + encodeURIComponent(new XMLSerializer().serializeToString(root));
}
