import { describe, expect, it } from 'vitest';
import { contrast, hexToRgb, rgbToHsl, toHex } from './colour.ts';
import { finish, MARK_RATIO, sizeFromViewBox, TEXT_RATIO } from './finishing.ts';
import { parseSvg } from './pipeline.ts';
import { diagramTheme } from './theme.ts';

const light = diagramTheme(false);
const dark = diagramTheme(true);

// What Graphviz draws for a cluster, a linked node with an image, a light
// ellipse and an edge, trimmed.
const GRAPH = `<svg viewBox="0.00 0.00 94.00 157.00" xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
<g id="graph0" class="graph"><polygon fill="transparent" stroke="none" points="-4,4 -4,-152.8 90,-152.8 90,4 -4,4"/>
<g id="clust1" class="cluster"><path fill="none" stroke="${light.border}" d="M20,-64C20,-64 66,-64 66,-64 72,-64 78,-70 78,-76 78,-76 78,-128.8 78,-128.8 78,-134.8 72,-140.8 66,-140.8 66,-140.8 20,-140.8 20,-140.8 14,-140.8 8,-134.8 8,-128.8 8,-128.8 8,-76 8,-76 8,-70 14,-64 20,-64"/>
<text x="43" y="-124.2" font-family="Helvetica,sans-Serif">X</text></g>
<g id="node1" class="node"><g id="a_node1"><a xlink:href="https://x.test" xlink:title="a">
<path fill="#f7f7f7" stroke="#c9caca" d="M58,-108C58,-108 28,-108 28,-108 22,-108 16,-102 16,-96 16,-96 16,-84 16,-84 16,-78 22,-72 28,-72 28,-72 58,-72 58,-72 64,-72 70,-78 70,-84 70,-84 70,-96 70,-96 70,-102 64,-108 58,-108"/>
<image xlink:href="https://x.test/x.png" width="10" height="10"/>
<text x="43" y="-85.8" font-family="Helvetica,sans-Serif" fill="#e5e7eb">a</text></a></g></g>
<g id="node2" class="node"><ellipse fill="#ffeecc" stroke="#c9caca" cx="43" cy="-18" rx="27" ry="18"/>
<text x="43" y="-13.8" font-family="Helvetica,sans-Serif" fill="#eeeeee">b</text></g>
<g id="edge1" class="edge"><path fill="none" stroke="#dddddd" d="M43,-71.7C43,-64.41 43,-55.73 43,-47.54"/>
<polygon fill="#dddddd" stroke="#dddddd" points="46.5,-47.62 43,-37.62 39.5,-47.62 46.5,-47.62"/></g>
</g></svg>`;

const colourOf = (element: Element | null, name: string) => toHex(element?.getAttribute(name));

describe('finishing a Graphviz picture', () => {
  it('takes out links and images, and draws rounded outlines as rounded rectangles', () => {
    const root = parseSvg(GRAPH);
    finish(root, 'graphviz', light);
    expect(root.querySelectorAll('a, image').length).toBe(0);
    expect(root.outerHTML).not.toContain('href');
    expect(root.querySelector('#node1 text')?.textContent).toBe('a');
    const [cluster, node] = [root.querySelector('#clust1 rect'), root.querySelector('#node1 rect')];
    expect([cluster?.getAttribute('rx'), cluster?.getAttribute('width'), cluster?.getAttribute('height')]).toEqual(['10', '70', '76.8']);
    expect([node?.getAttribute('rx'), node?.getAttribute('x'), node?.getAttribute('y')]).toEqual(['6', '16', '-108']);
    expect(root.querySelectorAll('g.node path, g.cluster path').length).toBe(0);
    for (const text of Array.from(root.querySelectorAll('text'))) expect(text.getAttribute('font-family')).toBe(light.fontFamily);
  });

  it('darkens light fills in dark appearance, greys to the page’s own tint', () => {
    const root = parseSvg(GRAPH);
    finish(root, 'graphviz', dark);
    const ellipse = colourOf(root.querySelector('#node2 ellipse'), 'fill')!;
    // #ffeecc is at lightness 0.9: 0.086 for the page, 0.16 and 0.03 more.
    const [hue, saturation, lightness] = rgbToHsl(hexToRgb(ellipse));
    expect([+hue.toFixed(2), +saturation.toFixed(2), +lightness.toFixed(2)]).toEqual([0.11, 0.55, 0.28]);
    expect(colourOf(root.querySelector('#node1 rect'), 'fill')).toBe('#192023');
  });

  it.each([
    ['light', light],
    ['dark', dark],
  ])('makes texts and edges read against what lies under them (%s)', (_, theme) => {
    const root = parseSvg(GRAPH);
    finish(root, 'graphviz', theme);
    const nodeFill = colourOf(root.querySelector('#node2 ellipse'), 'fill')!;
    expect(contrast(colourOf(root.querySelector('#node2 text'), 'fill')!, nodeFill)).toBeGreaterThanOrEqual(TEXT_RATIO);
    expect(contrast(colourOf(root.querySelector('#node1 text'), 'fill')!, colourOf(root.querySelector('#node1 rect'), 'fill')!)).toBeGreaterThanOrEqual(TEXT_RATIO);
    for (const name of ['stroke', 'fill']) expect(contrast(colourOf(root.querySelector('#edge1 polygon'), name)!, theme.background)).toBeGreaterThanOrEqual(MARK_RATIO);
  });
});

describe('what lies behind a Graphviz mark', () => {
  it.each([
    ['the page', 'transparent', light.background],
    ['a filled graph', '#333333', '#333333'],
  ])('an edge inside a filled cluster reads against the cluster, its label outside against %s', (_, graphFill, behindLabel) => {
    const root = parseSvg(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><g class="graph"><polygon fill="${graphFill}" points="0,0 100,0 100,100 0,100"/>
<g class="cluster"><polygon fill="#1f1f1f" points="0,0 50,0 50,50 0,50"/></g>
<g class="edge"><path fill="none" stroke="#3a3a3a" d="M10,10C20,20 30,30 40,40"/></g>
<text x="80" y="80" fill="#777777">label</text></g></svg>`);
    finish(root, 'graphviz', light);
    const stroke = colourOf(root.querySelector('g.edge path'), 'stroke')!;
    expect(contrast(stroke, '#1f1f1f')).toBeGreaterThanOrEqual(MARK_RATIO);
    expect(contrast(colourOf(root.querySelector('text'), 'fill')!, behindLabel)).toBeGreaterThanOrEqual(TEXT_RATIO);
  });
});

describe('finishing a Mermaid picture', () => {
  it('scales a pie to 0.7 and keeps its slices apart from the page', () => {
    const root = parseSvg(
      `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 500 400" aria-roledescription="pie" style="max-width: 500px"><style>.x{}</style><g><path class="pieCircle" fill="#f4f4f4" d="M0,0L10,10"/><text fill="#000000">Dogs</text></g></svg>`,
    );
    finish(root, 'mermaid', light);
    expect(root.getAttribute('viewBox')).toBe('0 0 350 280');
    expect(root.querySelector(':scope > g')?.getAttribute('transform')).toBe('scale(0.7)');
    expect(root.querySelector(':scope > style')).not.toBeNull();
    expect(contrast(colourOf(root.querySelector('path.pieCircle'), 'fill')!, light.background)).toBeGreaterThanOrEqual(MARK_RATIO);
  });

  it('drops shadows, takes black lines to the line colour and rounds plain node boxes', () => {
    const root = parseSvg(
      `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><defs><filter id="drop-shadow"/><marker id="arrow"><path fill="black" d="M0,0L1,1"/></marker></defs><g class="node" filter="url(#drop-shadow)"><rect width="5" height="5" style="fill:#f7f7f7;stroke:#000000"/></g></svg>`,
    );
    finish(root, 'mermaid', dark);
    expect(root.querySelector('filter')).toBeNull();
    expect(root.querySelector('g.node')?.hasAttribute('filter')).toBe(false);
    expect(colourOf(root.querySelector('marker path'), 'fill')).toBe(dark.line);
    const rect = root.querySelector('g.node rect')!;
    expect([rect.getAttribute('rx'), rect.getAttribute('style')]).toEqual(['6', `fill:#f7f7f7;stroke:${dark.line}`]);
  });
});

describe('categorical colours of Mermaid parts', () => {
  const svg = (kind: string, body: string) => parseSvg(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" aria-roledescription="${kind}">${body}</svg>`);
  const fills = (root: Element, selector: string) => Array.from(root.querySelectorAll(selector)).map((e) => e.getAttribute('fill'));
  it.each([
    ['radar curves by their number', 'radar', '<path class="radarCurve-1" fill="#123456"/><path class="radarCurve-0" fill="#654321"/>', 'path', [light.categorical[1], light.categorical[0]]],
    [
      'sankey flows by distinct source colour, in any case',
      'sankey',
      '<g class="nodes"><g class="node"><rect fill="#AA0000"/></g><g class="node"><rect fill="#00aa00"/></g></g><g class="links"><path fill="#aa0000"/></g>',
      'rect, path',
      [light.categorical[0], light.categorical[1], light.categorical[0]],
    ],
    ['venn sets in order', 'venn', '<circle fill="#111111"/><circle fill="#222222"/><text fill="#000">A</text>', 'circle', [light.categorical[0], light.categorical[1]]],
  ])('%s', (_, kind, body, selector, colours) => {
    const root = svg(kind, body);
    finish(root, 'mermaid', light);
    expect(fills(root, selector)).toEqual(colours);
  });
});

describe('the picture’s size and its checks', () => {
  it.each([
    ['0 0 120 80', ['120', '80', false]],
    ['0 0 0 80', ['10', '10', true]],
    ['0 0 120', ['10', '10', true]],
    ['0 0 NaN 80', ['10', '10', true]],
  ])('a view box of "%s"', (box, [width, height, styled]) => {
    const root = parseSvg(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="${box}" width="10" height="10" style="max-width: 10px"/>`);
    sizeFromViewBox(root);
    expect([root.getAttribute('width'), root.getAttribute('height'), root.hasAttribute('style')]).toEqual([width, height, styled]);
  });

  it.each([
    ['an HTML document', '<html><body>no</body></html>', 'Renderer did not produce a valid SVG.'],
    ['broken markup', '<svg xmlns="http://www.w3.org/2000/svg"><g></svg>', 'Renderer did not produce a valid SVG.'],
    ['an svg element without its namespace', '<svg><g/></svg>', 'Renderer did not produce a valid SVG.'],
    ['an answer over 2,000,000 characters', `<svg xmlns="http://www.w3.org/2000/svg"><!--${'x'.repeat(2_000_000)}--></svg>`, 'Rendered diagram is too large.'],
  ])('refuses %s', (_, text, message) => {
    expect(() => parseSvg(text)).toThrow(message);
  });
});
