// @vitest-environment node
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { parse, wcagContrast } from 'culori';
import { describe, expect, it } from 'vitest';
import { themeCss } from './css.ts';
import { CHROME_NAMES, THEME_TOKENS, TOKEN_NAMES, themeSwatches, type ChromeName, type ThemeName, type TokenName } from './tokens.ts';

type Name = TokenName | ChromeName;
const THEMES = Object.keys(THEME_TOKENS) as ThemeName[];

// [text or mark, what it stands on, the least ratio]: text 4.5:1, the
// outline of a control and the focus ring 3:1 (WCAG 2.1 AA).
const PAIRS: readonly [Name, Name, number][] = [
  ['foreground', 'background', 4.5],
  ['foreground', 'surface', 4.5],
  ['foreground', 'muted', 4.5],
  ['muted-foreground', 'background', 4.5],
  ['muted-foreground', 'surface', 4.5],
  ['muted-foreground', 'card', 4.5],
  ['card-foreground', 'card', 4.5],
  ['popover-foreground', 'popover', 4.5],
  ['primary-foreground', 'primary', 4.5],
  ['accent-foreground', 'accent', 4.5],
  ['muted-foreground', 'accent', 4.5],
  ['destructive-foreground', 'destructive', 4.5],
  ['warning-foreground', 'warning', 4.5],
  ['success-foreground', 'success', 4.5],
  // links, errors and cautions are also written in these colours
  ['primary', 'background', 4.5],
  ['destructive', 'background', 4.5],
  ['warning', 'background', 4.5],
  ['success', 'background', 4.5],
  ['foreground', 'document-surface', 4.5],
  // highlighted code sits on the page, a card or a muted row; its comments
  // are written in the muted text colour
  ...(['code-keyword', 'code-string', 'code-number', 'code-title', 'muted-foreground'] as const).flatMap((code) =>
    (['background', 'surface', 'card', 'muted'] as const).map((back): [Name, Name, number] => [code, back, 4.5]),
  ),
  // an error or caution in a popover or on a muted or accent row
  ...(['destructive', 'warning', 'success'] as const).flatMap((tone) => (['popover', 'muted', 'accent'] as const).map((back): [Name, Name, number] => [tone, back, 4.5])),
  ['input', 'background', 3],
  ['input', 'surface', 3],
  ['ring', 'background', 3],
  ['ring', 'surface', 3],
  ['chrome-foreground', 'chrome', 4.5],
  ['chrome-muted-foreground', 'chrome', 4.5],
  ['chrome-accent-foreground', 'chrome-accent', 4.5],
  ['chrome-foreground', 'chrome-accent', 4.5],
];

const CASES = THEMES.flatMap((theme) => PAIRS.map(([front, back, least]) => [theme, front, back, least] as const));

describe('theme contrast', () => {
  it.each(CASES)('%s: %s on %s reaches %d:1', (theme, front, back, least) => {
    const colours = THEME_TOKENS[theme].colours;
    expect(wcagContrast(colours[front], colours[back])).toBeGreaterThanOrEqual(least);
  });

  it('high contrast draws every border strongly', () => {
    const colours = THEME_TOKENS['high-contrast'].colours;
    expect(wcagContrast(colours.border, colours.background)).toBeGreaterThanOrEqual(7);
  });
});

describe('theme table', () => {
  it.each(THEMES)('%s defines every name with a colour', (theme) => {
    const colours = THEME_TOKENS[theme].colours;
    for (const name of [...TOKEN_NAMES, ...CHROME_NAMES]) expect(parse(colours[name]), `${theme} --${name}`).toBeDefined();
  });

  it('gives each theme a look of its own', () => {
    const looks = THEMES.map((theme) => {
      const c = THEME_TOKENS[theme].colours;
      return [c.background, c.primary, c.chrome].join(' ');
    });
    expect(new Set(looks).size).toBe(THEMES.length);
  });

  it('shows the swatches of the table, and both halves for the system theme', () => {
    const signal = THEME_TOKENS.signal.colours;
    expect(themeSwatches('signal')).toEqual({ chrome: signal.chrome, surface: signal.background, card: signal.card, primary: signal.primary });
    const system = themeSwatches('system');
    expect(system.surface).toBe(THEME_TOKENS.light.colours.background);
    expect(system.card).toBe(THEME_TOKENS.dark.colours.background);
  });

  it('is what the style sheet says (npm run theme:css rewrites it)', () => {
    expect(readFileSync(fileURLToPath(new URL('./theme.css', import.meta.url)), 'utf8')).toBe(themeCss());
  });
});
