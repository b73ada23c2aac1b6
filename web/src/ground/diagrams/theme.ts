// The colours and font a diagram is drawn with, one set per appearance;
// inside a document they follow the page's live colours.
import { mixHex, toHex } from './colour.ts';

export interface DiagramTheme {
  background: string;
  foreground: string;
  muted: string;
  border: string;
  accent: string;
  danger: string;
  categorical: string[];
  line: string;
  fill: string;
  stroke: string;
  groupFill: string;
  dark: boolean;
  fontFamily: string;
}

export type BaseColours = Pick<DiagramTheme, 'background' | 'foreground' | 'muted' | 'border' | 'accent' | 'danger' | 'categorical'>;

export const DIAGRAM_FONT = 'ui-sans-serif, system-ui, -apple-system, "Segoe UI", Roboto, sans-serif';
export const EMBEDDED_FONT = 'Instrument Sans';

export const BASE_COLOURS: Readonly<Record<'light' | 'dark', BaseColours>> = {
  light: {
    background: '#ffffff',
    foreground: '#202124',
    muted: '#59667a',
    border: '#c5d0dc',
    accent: '#0f9e6e',
    danger: '#db2828',
    categorical: ['#13a3b9', '#2b58c2', '#0f9e6e', '#ef8b33', '#df2c6b'],
  },
  dark: {
    background: '#11181b',
    foreground: '#e5e7eb',
    muted: '#a3adb2',
    border: '#2f393e',
    accent: '#25c49c',
    danger: '#e5484d',
    categorical: ['#30e3b5', '#47bdf5', '#f7b546', '#c17ce8', '#ec5a88'],
  },
};

export function diagramTheme(dark: boolean, base: BaseColours = BASE_COLOURS[dark ? 'dark' : 'light'], fontFamily = DIAGRAM_FONT): DiagramTheme {
  const { background, foreground, muted } = base;
  const toward = dark ? '#ffffff' : '#000000';
  const first = base.categorical.slice(0, 5);
  return {
    ...base,
    categorical: [...first, ...first.map((colour) => mixHex(colour, toward, 0.62))],
    line: muted,
    fill: mixHex(foreground, background, dark ? 0.07 : 0.035),
    stroke: mixHex(foreground, background, dark ? 0.3 : 0.24),
    groupFill: mixHex(foreground, background, dark ? 0.035 : 0.018),
    dark,
    fontFamily,
  };
}

export function withFont(theme: DiagramTheme, family: string): DiagramTheme {
  return { ...theme, fontFamily: `"${family}", ${DIAGRAM_FONT}` };
}

export function isDarkRoot(root: Element): boolean {
  const scheme = root.getAttribute('data-theme-scheme');
  if (scheme === 'dark' || scheme === 'light') return scheme === 'dark';
  return root.classList.contains('dark');
}

const LIVE: [Exclude<keyof BaseColours, 'categorical'>, string][] = [
  ['background', '--document-surface'],
  ['foreground', '--foreground'],
  ['muted', '--muted-foreground'],
  ['border', '--border'],
  ['accent', '--primary'],
  ['danger', '--destructive'],
];

// The theme as the page shows it around `element`: each live colour that
// reads as a colour, the table's where it does not.
export function liveDiagramTheme(element: Element = document.documentElement): DiagramTheme {
  const dark = isDarkRoot(element.ownerDocument.documentElement);
  const fallback = BASE_COLOURS[dark ? 'dark' : 'light'];
  const style = getComputedStyle(element);
  const read = (name: string, otherwise: string) => toHex(style.getPropertyValue(name)) ?? otherwise;
  const base = { ...fallback, categorical: fallback.categorical.map((colour, i) => read(`--chart-${i + 1}`, colour)) };
  for (const [key, name] of LIVE) base[key] = read(name, fallback[key]);
  return diagramTheme(dark, base);
}
