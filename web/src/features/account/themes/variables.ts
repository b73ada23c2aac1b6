// The "--tarvels-host-…" variables a theme hands to Apps (and to the
// editor's preview). Values come only from a definition that was read
// strictly, and they reach an element only through style.setProperty, so
// no theme value is ever parsed as style text.
// The catalogue font that ships with the interface, so the editor's preview
// shows it; a face is fetched only once some text is set in it.
import '@fontsource/instrument-sans/400.css';
import '@fontsource/instrument-sans/500.css';
import '@fontsource/instrument-sans/600.css';
import '@fontsource/instrument-sans/700.css';
import { hslHex } from './colour.ts';
import { readDefinition, type FontChoice, type PaletteMode, type PaletteRole, type ThemeDefinition } from './definition.ts';

export const HOST_PREFIX = '--tarvels-host-';

const COLOUR_VARIABLES: [string, PaletteRole][] = [
  ['surface', 'surface'],
  ['surface-subtle', 'surfaceSubtle'],
  ['surface-card', 'surfaceCard'],
  ['surface-raised', 'surfaceRaised'],
  ['surface-overlay', 'surfaceOverlay'],
  ['foreground', 'foreground'],
  ['prose-foreground', 'proseForeground'],
  ['muted', 'muted'],
  ['border', 'border'],
  ['accent', 'accent'],
  ['accent-foreground', 'accentForeground'],
  ['link', 'link'],
  ['danger', 'danger'],
  ['danger-foreground', 'dangerForeground'],
  ['warning', 'warning'],
  ['warning-foreground', 'warningForeground'],
  ['success', 'success'],
  ['success-foreground', 'successForeground'],
  ['focus', 'focus'],
];

export const ENTITY_HUES: Record<string, number> = {
  calendar: 15,
  todolist: 75,
  research: 105,
  thread: 135,
  app: 165,
  channel: 195,
  document: 225,
  plan: 255,
  datatable: 285,
  transcript: 315,
  workstream: 345,
};

// Text and background shade per kind and mode; the text stays readable on
// its background in both modes.
export const ENTITY_SHADES: Record<string, Record<PaletteMode, { text: string; background: string }>> = Object.fromEntries(
  Object.entries(ENTITY_HUES).map(([kind, hue]) => [
    kind,
    {
      light: { text: hslHex(hue, 0.7, 0.24), background: hslHex(hue, 0.7, 0.94) },
      dark: { text: hslHex(hue, 0.75, 0.78), background: hslHex(hue, 0.35, 0.2) },
    },
  ]),
);

const CATALOG_STACKS: Record<string, string> = {
  System: 'system-ui, -apple-system, "Segoe UI", Roboto, sans-serif',
  'System serif': 'ui-serif, Georgia, "Times New Roman", serif',
  'General Sans': '"General Sans", system-ui, sans-serif',
  'Instrument Sans': '"Instrument Sans", system-ui, sans-serif',
};

// A family name as one CSS string: whatever it holds stays inside the quotes.
export function quoteFamily(family: string): string {
  return '"' + family.replace(/\\/g, '\\\\').replace(/"/g, '\\"') + '"';
}

export function fontStack(font: FontChoice): string {
  if (font.source === 'catalog') return CATALOG_STACKS[font.family]!;
  return quoteFamily(font.family) + ', system-ui, sans-serif';
}

const SHADOWS = {
  none: { card: 'none', hover: 'none', button: 'none' },
  subtle: { card: '0 1px 3px rgba(0, 0, 0, 0.08)', hover: '0 4px 16px rgba(0, 0, 0, 0.12)', button: '0 1px 2px rgba(0, 0, 0, 0.08)' },
  raised: { card: '0 4px 16px rgba(0, 0, 0, 0.12)', hover: '0 4px 16px rgba(0, 0, 0, 0.12)', button: '0 1px 2px rgba(0, 0, 0, 0.08)' },
} as const;

const SPACE = { compact: '0.8', standard: '1', comfortable: '1.25' } as const;

const px = (n: number) => `${Number(n.toFixed(3))}px`;
const num = (n: number) => `${Number(n.toFixed(4))}`;

export function variablesOf(theme: ThemeDefinition, mode: PaletteMode): Record<string, string> {
  const palette = theme[mode];
  const { typography: type, shape } = theme;
  const shadows = SHADOWS[shape.elevation];
  const vars: Record<string, string> = {};
  for (const [name, role] of COLOUR_VARIABLES) vars[HOST_PREFIX + name] = palette[role];
  vars[HOST_PREFIX + 'radius'] = px(shape.radiusPx);
  for (const [kind, shades] of Object.entries(ENTITY_SHADES)) {
    vars[`${HOST_PREFIX}entity-${kind}`] = shades[mode].text;
    vars[`${HOST_PREFIX}entity-${kind}-bg`] = shades[mode].background;
  }
  Object.assign(vars, {
    [HOST_PREFIX + 'header-background']: theme.header[mode].background,
    [HOST_PREFIX + 'header-foreground']: theme.header[mode].foreground,
    [HOST_PREFIX + 'secondary-background']: palette.surfaceSubtle,
    [HOST_PREFIX + 'secondary-foreground']: palette.foreground,
    [HOST_PREFIX + 'heading-font']: fontStack(type.headingFont),
    [HOST_PREFIX + 'body-font']: fontStack(type.bodyFont),
    [HOST_PREFIX + 'body-size']: px(type.bodySizePx),
    [HOST_PREFIX + 'body-weight']: String(type.bodyWeight),
    [HOST_PREFIX + 'body-line-height']: num(type.bodyLineHeight),
    [HOST_PREFIX + 'heading-size']: px(type.headingSizePx),
    [HOST_PREFIX + 'heading-weight']: String(type.headingWeight),
    [HOST_PREFIX + 'heading-line-height']: num(type.headingLineHeight),
    [HOST_PREFIX + 'heading-tracking']: `${num(type.headingLetterSpacingEm)}em`,
    [HOST_PREFIX + 'control-size']: px(type.controlSizePx),
    [HOST_PREFIX + 'control-weight']: String(type.controlWeight),
    [HOST_PREFIX + 'control-font']: fontStack(type.controlFont ?? type.bodyFont),
    [HOST_PREFIX + 'control-radius']: px(shape.controlRadiusPx),
    [HOST_PREFIX + 'card-radius']: px(shape.cardRadiusPx),
    [HOST_PREFIX + 'border-width']: px(shape.borderWidthPx),
    [HOST_PREFIX + 'space-multiplier']: SPACE[shape.density],
    [HOST_PREFIX + 'card-shadow']: shadows.card,
    [HOST_PREFIX + 'card-shadow-hover']: shadows.hover,
    [HOST_PREFIX + 'button-shadow']: shadows.button,
  });
  return vars;
}

// Any value (a saved definition, an App's branding, null) as variables.
export function hostVariables(definition: unknown, mode: PaletteMode): Record<string, string> {
  return variablesOf(readDefinition(definition), mode === 'dark' ? 'dark' : 'light');
}

export function applyHostVariables(element: HTMLElement, vars: Record<string, string>): void {
  for (const [name, value] of Object.entries(vars)) {
    if (name.startsWith(HOST_PREFIX)) element.style.setProperty(name, value);
  }
}
