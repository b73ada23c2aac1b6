// Passes over a renderer's SVG, parsed into a document of its own that
// never joins the page: geometry comes from attributes, never from layout.
import { contrast, hexToRgb, hslToRgb, mixHex, pushToContrast, rgbToHex, rgbToHsl, toHex } from './colour.ts';
import type { DiagramFormatId } from './formats.ts';
import type { DiagramTheme } from './theme.ts';

export const MARK_RATIO = 3.05;
export const TEXT_RATIO = 4.5;
const SVG_NS = 'http://www.w3.org/2000/svg';
const XLINK_NS = 'http://www.w3.org/1999/xlink';
const SHAPES = 'path, polygon, rect, ellipse, circle';

const all = (root: Element, selector: string) => Array.from(root.querySelectorAll(selector));

// A presentation property as drawn: the inline style wins over the attribute.
function paint(element: Element, name: string): string | null {
  const style = element.getAttribute('style') ?? '';
  const match = new RegExp(`(?:^|;)\\s*${name}\\s*:\\s*([^;!]+)`, 'i').exec(style);
  return (match ? match[1].trim() : element.getAttribute(name)) || null;
}

function setPaint(element: Element, name: string, value: string): void {
  element.setAttribute(name, value);
  const style = element.getAttribute('style');
  if (style && new RegExp(`(?:^|;)\\s*${name}\\s*:`, 'i').test(style)) {
    element.setAttribute('style', style.replace(new RegExp(`((?:^|;)\\s*${name}\\s*:\\s*)([^;]+)`, 'gi'), `$1${value}`));
  }
}

// The nearest fill set on the element or the groups around it.
function inheritedPaint(element: Element, name: string): string | null {
  for (let at: Element | null = element; at && at.localName !== 'svg'; at = at.parentElement) {
    const value = paint(at, name);
    if (value && value !== 'inherit') return value;
  }
  return null;
}

const numbers = (text: string | null) => (text?.match(/-?\d*\.?\d+(?:e[-+]?\d+)?/gi) ?? []).map(Number);

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

function boxOf(shape: Element): Box | null {
  const n = (name: string) => Number(shape.getAttribute(name) ?? 0);
  switch (shape.localName) {
    case 'rect':
      return { x: n('x'), y: n('y'), width: n('width'), height: n('height') };
    case 'ellipse':
    case 'circle': {
      const [rx, ry] = shape.localName === 'circle' ? [n('r'), n('r')] : [n('rx'), n('ry')];
      return { x: n('cx') - rx, y: n('cy') - ry, width: rx * 2, height: ry * 2 };
    }
    default: {
      const values = numbers(shape.getAttribute(shape.localName === 'polygon' ? 'points' : 'd'));
      if (values.length < 4) return null;
      const xs = values.filter((_, i) => i % 2 === 0);
      const ys = values.filter((_, i) => i % 2 === 1);
      const [x, y] = [Math.min(...xs), Math.min(...ys)];
      return { x, y, width: Math.max(...xs) - x, height: Math.max(...ys) - y };
    }
  }
}

const inside = (box: Box, x: number, y: number) => x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;

// Texts read against what lies under them, marks against the page.
function textContrast(root: Element, theme: DiagramTheme, behind: (text: Element) => string): void {
  for (const text of all(root, 'text')) {
    const colour = toHex(inheritedPaint(text, 'fill') ?? '#000000');
    if (!colour) continue;
    const under = behind(text);
    if (contrast(colour, under) >= TEXT_RATIO) continue;
    const fixed = contrast(theme.foreground, under) >= TEXT_RATIO ? theme.foreground : contrast('#000000', under) >= contrast('#ffffff', under) ? '#000000' : '#ffffff';
    setPaint(text, 'fill', fixed);
    for (const span of all(text, 'tspan')) if (paint(span, 'fill')) setPaint(span, 'fill', fixed);
  }
}

function markContrast(marks: Element[], behind: string): void {
  for (const mark of marks) {
    for (const name of ['fill', 'stroke']) {
      const colour = toHex(paint(mark, name));
      if (colour) setPaint(mark, name, pushToContrast(colour, behind, MARK_RATIO));
    }
  }
}

function groupBackground(text: Element, theme: DiagramTheme): string {
  for (let at = text.parentElement; at && at.localName !== 'svg'; at = at.parentElement) {
    for (const shape of Array.from(at.children)) {
      if (shape === text || !shape.matches(SHAPES)) continue;
      const fill = toHex(paint(shape, 'fill'));
      if (fill) return fill;
    }
  }
  return theme.background;
}

const BLACK = new Set(['#000000']);

// Radar curves, sankey flows and venn sets take the theme's categorical
// colours in order; a sankey's by distinct colour, so a flow keeps its
// source node's colour.
function categoricalParts(root: Element, theme: DiagramTheme): void {
  const kind = root.getAttribute('aria-roledescription') ?? '';
  const colourAt = (i: number) => theme.categorical[i % theme.categorical.length];
  if (/^radar/.test(kind)) {
    for (const curve of all(root, '[class*="radarCurve-"]')) {
      const index = Number(/radarCurve-(\d+)/.exec(curve.getAttribute('class') ?? '')?.[1] ?? 0);
      for (const name of ['fill', 'stroke']) if (toHex(paint(curve, name))) setPaint(curve, name, colourAt(index));
    }
  } else if (/^sankey/.test(kind)) {
    const order = new Map<string, string>();
    for (const rect of all(root, '.nodes rect, .node rect')) {
      const fill = toHex(paint(rect, 'fill'));
      if (fill && !order.has(fill)) order.set(fill, colourAt(order.size));
    }
    for (const element of all(root, '*')) {
      for (const name of ['fill', 'stroke', 'stop-color']) {
        const colour = toHex(paint(element, name));
        const mapped = colour ? order.get(colour) : undefined;
        if (mapped) setPaint(element, name, mapped);
      }
    }
  } else if (/^venn/.test(kind)) {
    all(root, 'circle, ellipse, path')
      .filter((shape) => toHex(paint(shape, 'fill')) !== null && !shape.closest('marker'))
      .forEach((shape, i) => {
        setPaint(shape, 'fill', colourAt(i));
        if (toHex(paint(shape, 'stroke'))) setPaint(shape, 'stroke', colourAt(i));
      });
  }
}

function mermaidPasses(root: Element, theme: DiagramTheme): void {
  for (const filter of all(root, 'filter')) if (/shadow/i.test(filter.id)) filter.remove();
  for (const element of all(root, '[filter]')) if (/shadow/i.test(element.getAttribute('filter') ?? '')) element.removeAttribute('filter');
  for (const element of all(root, '[style*="drop-shadow"]')) element.setAttribute('style', (element.getAttribute('style') ?? '').replace(/filter\s*:[^;]*drop-shadow[^;]*;?/gi, ''));
  for (const element of all(root, '*')) {
    const stroke = toHex(paint(element, 'stroke'));
    if (stroke && BLACK.has(stroke)) setPaint(element, 'stroke', theme.line);
    if (element.closest('marker')) {
      const fill = toHex(paint(element, 'fill'));
      if (fill && BLACK.has(fill)) setPaint(element, 'fill', theme.line);
    }
  }
  if (root.getAttribute('aria-roledescription') === 'er') {
    for (const shape of all(root, 'marker *')) {
      if (!shape.matches(SHAPES)) continue;
      setPaint(shape, 'fill', theme.background);
      setPaint(shape, 'stroke', theme.line);
    }
  }
  for (const element of all(root, '*')) {
    if (paint(element, 'font-size') === '4ex') {
      setPaint(element, 'font-size', '20px');
      setPaint(element, 'font-weight', '600');
    }
    const family = paint(element, 'font-family');
    if (family && /open sans/i.test(family)) setPaint(element, 'font-family', theme.fontFamily);
    for (const name of ['fill', 'stroke']) {
      if (toHex(paint(element, name)) === '#444444') setPaint(element, name, name === 'stroke' ? theme.line : element.localName === 'text' ? theme.muted : theme.line);
    }
  }
  for (const rect of all(root, 'g.node rect')) {
    if (!rect.getAttribute('rx') && !rect.getAttribute('ry')) {
      rect.setAttribute('rx', '6');
      rect.setAttribute('ry', '6');
    }
  }
  if (root.getAttribute('aria-roledescription') === 'pie') {
    const group = root.ownerDocument.createElementNS(SVG_NS, 'g');
    group.setAttribute('transform', 'scale(0.7)');
    for (const child of Array.from(root.childNodes)) if (!(child instanceof Element && ['style', 'defs'].includes(child.localName))) group.append(child);
    root.append(group);
    const box = numbers(root.getAttribute('viewBox'));
    if (box.length === 4) root.setAttribute('viewBox', box.map((v) => +(v * 0.7).toFixed(3)).join(' '));
    markContrast(all(root, 'path.pieCircle'), theme.background);
  }
  categoricalParts(root, theme);
  if (root.getAttribute('aria-roledescription') === 'mindmap') for (const text of all(root, 'text')) text.setAttribute('text-anchor', 'middle');
  textContrast(root, theme, (text) => groupBackground(text, theme));
}

// The outline Graphviz draws for style=rounded: one path of 50 numbers.
function roundedOutline(shape: Element, radius: number): void {
  if (shape.localName !== 'path' || numbers(shape.getAttribute('d')).length !== 50) return;
  const box = boxOf(shape);
  if (!box) return;
  const rect = shape.ownerDocument.createElementNS(SVG_NS, 'rect');
  for (const attribute of Array.from(shape.attributes)) if (attribute.name !== 'd') rect.setAttribute(attribute.name, attribute.value);
  const r = Math.min(radius, box.width / 2, box.height / 2);
  for (const [name, value] of Object.entries({ x: box.x, y: box.y, width: box.width, height: box.height, rx: r, ry: r })) rect.setAttribute(name, String(+value.toFixed(3)));
  shape.replaceWith(rect);
}

function darkFill(fill: string, theme: DiagramTheme): string {
  const [h, s, l] = rgbToHsl(hexToRgb(fill));
  if (l < 0.8) return fill;
  if (s < 0.08) return mixHex(theme.foreground, theme.background, 0.04);
  const backgroundLightness = rgbToHsl(hexToRgb(theme.background))[2];
  return rgbToHex(hslToRgb([h, Math.min(s, 0.55), Math.min(0.32, backgroundLightness + (1 - l) * 1.6 + 0.03)]));
}

function graphvizPasses(root: Element, theme: DiagramTheme): void {
  for (const link of all(root, 'a')) link.replaceWith(...Array.from(link.childNodes));
  for (const image of all(root, 'image')) image.remove();
  for (const element of all(root, '*')) {
    element.removeAttribute('href');
    element.removeAttributeNS(XLINK_NS, 'href');
    element.removeAttribute('xlink:href');
    const family = paint(element, 'font-family');
    if (family && /helvetica/i.test(family)) setPaint(element, 'font-family', theme.fontFamily);
  }
  for (const shape of all(root, 'g.node *')) {
    if (!shape.matches(SHAPES)) continue;
    const stroke = paint(shape, 'stroke');
    if ((!stroke || toHex(stroke) === null) && toHex(paint(shape, 'fill')) === theme.fill) setPaint(shape, 'fill', 'none');
  }
  for (const shape of all(root, 'g.node path')) roundedOutline(shape, 6);
  for (const shape of all(root, 'g.cluster path')) roundedOutline(shape, 10);
  const areas = all(root, 'g.graph > polygon, g.cluster *, g.node *').filter((shape) => shape.matches(SHAPES));
  if (theme.dark) {
    for (const shape of areas) {
      const fill = toHex(paint(shape, 'fill'));
      if (fill) setPaint(shape, 'fill', darkFill(fill, theme));
    }
  }
  // The last drawn shape under a point is what lies behind it there.
  const filled = areas.flatMap((shape) => {
    const fill = toHex(paint(shape, 'fill'));
    const box = fill ? boxOf(shape) : null;
    return box && fill ? [{ box, fill, node: shape.closest('g.node') !== null }] : [];
  });
  const under = (x: number, y: number, nodes = true) => {
    const hits = filled.filter((area) => (nodes || !area.node) && inside(area.box, x, y));
    return hits.length > 0 ? hits[hits.length - 1].fill : theme.background;
  };
  for (const mark of all(root, 'g.edge path, g.edge polygon')) {
    const box = boxOf(mark);
    markContrast([mark], box ? under(box.x + box.width / 2, box.y + box.height / 2, false) : theme.background);
  }
  textContrast(root, theme, (text) => under(Number(text.getAttribute('x')), Number(text.getAttribute('y'))));
}

function chartPasses(root: Element, theme: DiagramTheme): void {
  markContrast(all(root, '[class*="mark-"] > path, [class*="mark-"] > rect, [class*="mark-"] > line, .role-legend-symbol path'), theme.background);
  textContrast(root, theme, () => theme.background);
}

export function finish(root: Element, format: DiagramFormatId, theme: DiagramTheme): void {
  if (format === 'mermaid') mermaidPasses(root, theme);
  else if (format === 'graphviz') graphvizPasses(root, theme);
  else chartPasses(root, theme);
}

// Width and height from the view box, when it is a usable one.
export function sizeFromViewBox(root: Element): void {
  const box = numbers(root.getAttribute('viewBox'));
  if (box.length !== 4 || !box.every(Number.isFinite) || box[2] <= 0 || box[3] <= 0) return;
  root.setAttribute('width', String(box[2]));
  root.setAttribute('height', String(box[3]));
  root.removeAttribute('style');
}
