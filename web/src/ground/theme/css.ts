// The theme style sheet, written from the token table. The sheet is a file
// (theme.css, imported by the door) so the first paint has it without a
// script; the table test holds the file to this text.
//   npm run theme:css   rewrites it after the table changed
import { CHROME_NAMES, THEME_TOKENS, TOKEN_NAMES, type ThemeName } from './tokens.ts';

// The kit's own names, so its controls follow the theme.
const KIT_ALIASES: readonly [string, string][] = [
  ['--kit-surface', 'var(--surface)'],
  ['--kit-surface-subtle', 'var(--muted)'],
  ['--kit-muted', 'var(--muted-foreground)'],
  ['--kit-muted-foreground', 'var(--muted-foreground)'],
  ['--kit-border', 'var(--border)'],
  ['--kit-destructive', 'var(--destructive)'],
  ['--kit-danger', 'var(--destructive)'],
  ['--kit-warning', 'var(--warning)'],
  ['--kit-accent', 'var(--accent)'],
  ['--kit-radius', 'var(--radius)'],
];

// Inside the chrome the text, border and highlight names take the chrome's
// values, so a control there stays legible on a chrome darker than the page.
const CHROME_SCOPE: readonly [string, string][] = [
  ['--foreground', 'var(--chrome-foreground)'],
  ['--muted-foreground', 'var(--chrome-muted-foreground)'],
  ['--border', 'var(--chrome-border)'],
  ['--accent', 'var(--chrome-accent)'],
  ['--accent-foreground', 'var(--chrome-accent-foreground)'],
];

const glow = (name: string, percent: number) => `color-mix(in srgb, var(--chrome-glow-${name}) ${percent}%, transparent)`;

// The still images behind the chrome, one per background choice; each is
// drawn from the theme's two glows, so it follows the theme.
export const CHROME_IMAGES: Record<string, string> = {
  electricity: [
    `radial-gradient(120% 55% at 0% 0%, ${glow('1', 30)}, transparent 70%)`,
    `radial-gradient(110% 50% at 100% 100%, ${glow('2', 24)}, transparent 70%)`,
  ].join(', '),
  contours: [
    `repeating-radial-gradient(circle at 0% 100%, transparent 0 17px, ${glow('1', 22)} 17px 18px)`,
    `repeating-radial-gradient(circle at 100% 0%, transparent 0 23px, ${glow('2', 16)} 23px 24px)`,
  ].join(', '),
  terraces: [
    `repeating-radial-gradient(circle at 0% 100%, ${glow('1', 12)} 0 28px, transparent 28px 56px)`,
    `radial-gradient(90% 45% at 100% 0%, ${glow('2', 16)}, transparent 70%)`,
  ].join(', '),
  halftone: [
    `linear-gradient(90deg, transparent 0%, var(--chrome) 65%)`,
    `radial-gradient(circle, ${glow('1', 38)} 1.2px, transparent 1.8px)`,
  ].join(', '),
  interference: [
    `repeating-radial-gradient(circle at 10% 20%, transparent 0 9px, ${glow('1', 16)} 9px 10px)`,
    `repeating-radial-gradient(circle at 90% 75%, transparent 0 9px, ${glow('2', 16)} 9px 10px)`,
  ].join(', '),
  refraction: [
    `repeating-linear-gradient(100deg, transparent 0 13px, ${glow('1', 18)} 13px 14px)`,
    `linear-gradient(180deg, transparent 40%, ${glow('2', 14)})`,
  ].join(', '),
  off: 'none',
};

function block(selector: string, declarations: readonly [string, string][]): string {
  return `${selector} {\n${declarations.map(([name, value]) => `  ${name}: ${value};`).join('\n')}\n}\n`;
}

function themeBlock(theme: ThemeName): string {
  const { scheme, radius, colours } = THEME_TOKENS[theme];
  const names = [...TOKEN_NAMES, ...CHROME_NAMES];
  // Light is also the page's look before the boot names a theme.
  const selector = theme === 'light' ? ':root, :root.light' : `:root.${theme}`;
  return block(selector, [['color-scheme', scheme], ['--radius', radius], ...names.map((name): [string, string] => [`--${name}`, colours[name]])]);
}

export function themeCss(): string {
  const themes = Object.keys(THEME_TOKENS) as ThemeName[];
  return [
    '/* Written by `npm run theme:css` from tokens.ts: change the table, not this file. */\n',
    ...themes.map(themeBlock),
    // Above the kit's own :root defaults, whatever order the sheets load in.
    block(':root[data-theme]', [...KIT_ALIASES, ['accent-color', 'var(--primary)']]),
    block('body', [
      ['background', 'var(--background)'],
      ['color', 'var(--foreground)'],
    ]),
    ...Object.entries(CHROME_IMAGES).map(([shader, image]) =>
      block(`:root[data-sidebar-shader='${shader}']`, [['--chrome-image', image], ...(shader === 'halftone' ? ([['--chrome-image-size', '100% 100%, 9px 9px']] as [string, string][]) : [])]),
    ),
    block('.frame-sidebar', [
      ...CHROME_SCOPE,
      ...KIT_ALIASES.filter(([, value]) => CHROME_SCOPE.some(([name]) => value === `var(${name})`)),
      ['color', 'var(--chrome-foreground)'],
      ['background-color', 'var(--chrome)'],
      ['background-image', 'var(--chrome-image, none)'],
      ['background-size', 'var(--chrome-image-size, auto)'],
    ]),
  ].join('\n');
}
