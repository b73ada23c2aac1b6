import { describe, expect, it } from 'vitest';
import { contrast, mixHex, pushToContrast, toHex } from './colour.ts';
import { diagramTheme, liveDiagramTheme } from './theme.ts';

describe('colour mixing', () => {
  it.each([
    ['#ffffff', '#000000', 0.5, '#808080'],
    ['#202124', '#ffffff', 0.035, '#f7f7f7'],
    ['#e5e7eb', '#11181b', 0.07, '#20262a'],
    ['#13a3b9', '#000000', 0.62, '#0c6573'],
  ])('%s into %s at %s', (a, b, t, mixed) => {
    expect(mixHex(a, b, t)).toBe(mixed);
  });

  it.each([
    ['#abc', '#aabbcc'],
    ['rgb(255, 0, 0)', '#ff0000'],
    ['white', '#ffffff'],
    ['none', null],
    ['transparent', null],
    ['url(#gradient)', null],
    ['0 0% 100%', null],
  ])('reads %s', (text, hex) => {
    expect(toHex(text)).toBe(hex);
  });

  it.each([
    ['a pale mark on white', '#dddddd', '#ffffff'],
    ['a dark mark on a dark page', '#222a30', '#11181b'],
  ])('moves %s only as far as the mark needs', (_, colour, behind) => {
    const pushed = pushToContrast(colour, behind, 3.05);
    expect(contrast(pushed, behind)).toBeGreaterThanOrEqual(3.05);
    expect(contrast(pushed, behind)).toBeLessThan(3.2);
  });
});

describe('the diagram theme', () => {
  it.each([
    [false, { fill: '#f7f7f7', stroke: '#c9caca', line: '#59667a', extra: '#0c6573' }],
    [true, { fill: '#20262a', stroke: '#515659', line: '#a3adb2', extra: '#7feed1' }],
  ])('derives its keys (dark %s)', (dark, keys) => {
    const theme = diagramTheme(dark);
    expect(theme.categorical).toHaveLength(10);
    expect({ fill: theme.fill, stroke: theme.stroke, line: theme.line, extra: theme.categorical[5] }).toEqual(keys);
  });

  it('reads the page’s live colours, and the table where one does not read as a colour', () => {
    const root = document.documentElement;
    root.setAttribute('data-theme-scheme', 'dark');
    root.style.setProperty('--document-surface', '#101010');
    root.style.setProperty('--foreground', '0 0% 98%');
    root.style.setProperty('--chart-2', 'rgb(0, 128, 255)');
    try {
      const theme = liveDiagramTheme(root);
      expect(theme).toMatchObject({ dark: true, background: '#101010', foreground: '#e5e7eb' });
      expect(theme.categorical.slice(0, 3)).toEqual(['#30e3b5', '#0080ff', '#f7b546']);
    } finally {
      root.removeAttribute('data-theme-scheme');
      root.removeAttribute('style');
    }
  });
});
