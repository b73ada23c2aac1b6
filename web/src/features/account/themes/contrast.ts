// Theme contrast: which colour pairs of a palette must read (text on every
// surface, the focus ring on every surface, each fill's own text, text on
// the status colours' tinted backgrounds, the public header), and the repair
// that moves only failing colours towards black or white.
import { contrastRatio, distance, mix } from './colour.ts';
import { HEADER_LABELS, PALETTE_ROLES, ROLE_LABELS, type HeaderPalette, type Palette, type PaletteMode, type PaletteRole, type ThemeDefinition } from './definition.ts';

export const TEXT_RATIO = 4.5;
export const FOCUS_RATIO = 3;
// Shades the interface derives (repaired colours, status tints) must clear
// the mark with room to spare, so rounding never lands them just below it.
export const DERIVED_MARGIN = 0.05;

export const SURFACE_ROLES = ['surface', 'surfaceSubtle', 'surfaceCard', 'surfaceRaised', 'surfaceOverlay'] as const satisfies readonly PaletteRole[];
export const TEXT_ROLES = ['foreground', 'proseForeground', 'muted', 'link'] as const satisfies readonly PaletteRole[];
export const FILL_PAIRS: [PaletteRole, PaletteRole][] = [
  ['accentForeground', 'accent'],
  ['dangerForeground', 'danger'],
  ['warningForeground', 'warning'],
  ['successForeground', 'success'],
];
export const STATUS_TINTS = { danger: 0.14, warning: 0.18, success: 0.16 } as const;
export type StatusRole = keyof typeof STATUS_TINTS;
const STATUSES = Object.keys(STATUS_TINTS) as StatusRole[];

// What a colour is checked against: a palette role, the header's
// background, or a status colour's tint.
export type ColourKey = PaletteRole | 'headerBackground' | 'headerForeground' | `${StatusRole}Tint`;

export interface ContrastIssue {
  mode: PaletteMode;
  role: ColourKey;
  against: ColourKey;
  ratio: number;
  required: number;
  label: string;
}

export const CONTRAST_TITLE = 'Contrast issues';
export const CONTRAST_HINT = 'Fix these before publishing. Select a color to edit it.';
export const FIX_CONTRAST = 'Fix contrast';
export const FIX_CONTRAST_HINT = 'Adjusts failing colors only. You can Undo the repair.';

export function colourLabel(key: ColourKey): string {
  if (key === 'headerBackground') return HEADER_LABELS.background;
  if (key === 'headerForeground') return HEADER_LABELS.foreground;
  if (key.endsWith('Tint')) return `${ROLE_LABELS[key.slice(0, -4) as StatusRole].replace(' background', '')} tint`;
  return ROLE_LABELS[key as PaletteRole];
}

export function statusTint(status: string, card: string, role: StatusRole): string {
  return mix(status, card, STATUS_TINTS[role]);
}

// Ratios as people read them: cut, never rounded up past a failing mark.
export function formatRatio(ratio: number): string {
  return `${(Math.floor(ratio * 100) / 100).toFixed(2)}:1`;
}

interface Pair {
  role: ColourKey;
  against: ColourKey;
  colour: string;
  background: string;
  required: number;
}

function pairsOf(palette: Palette, header: HeaderPalette): Pair[] {
  const pairs: Pair[] = [];
  const add = (role: ColourKey, against: ColourKey, colour: string, background: string, required: number) => pairs.push({ role, against, colour, background, required });
  for (const role of TEXT_ROLES) for (const surface of SURFACE_ROLES) add(role, surface, palette[role], palette[surface], TEXT_RATIO);
  for (const surface of SURFACE_ROLES) add('focus', surface, palette.focus, palette[surface], FOCUS_RATIO);
  for (const [fg, fill] of FILL_PAIRS) add(fg, fill, palette[fg], palette[fill], TEXT_RATIO);
  for (const status of STATUSES) add('foreground', `${status}Tint`, palette.foreground, statusTint(palette[status], palette.surfaceCard, status), TEXT_RATIO + DERIVED_MARGIN);
  add('headerForeground', 'headerBackground', header.foreground, header.background, TEXT_RATIO);
  return pairs;
}

export function checkPalette(palette: Palette, header: HeaderPalette, mode: PaletteMode): ContrastIssue[] {
  const issues: ContrastIssue[] = [];
  for (const pair of pairsOf(palette, header)) {
    const ratio = contrastRatio(pair.colour, pair.background);
    if (ratio >= pair.required) continue;
    issues.push({
      mode,
      role: pair.role,
      against: pair.against,
      ratio,
      required: pair.required,
      label: `${colourLabel(pair.role)} on ${colourLabel(pair.against)}: ${formatRatio(ratio)}, needs ${pair.required}:1`,
    });
  }
  return issues;
}

export function checkContrast(theme: ThemeDefinition): ContrastIssue[] {
  return [...checkPalette(theme.light, theme.header.light, 'light'), ...checkPalette(theme.dark, theme.header.dark, 'dark')];
}

const BLACK = '#000000';
const WHITE = '#FFFFFF';
const STEPS = 20;

// The passing mix of `start` towards black or white nearest to `start`, or
// null when neither end passes.
export function repairColour(start: string, passes: (colour: string) => boolean): string | null {
  if (passes(start)) return start;
  let best: string | null = null;
  for (const end of [BLACK, WHITE]) {
    if (!passes(end)) continue;
    let lo = 0;
    let hi = 1;
    for (let i = 0; i < STEPS; i++) {
      const mid = (lo + hi) / 2;
      if (passes(mix(end, start, mid))) hi = mid;
      else lo = mid;
    }
    const found = mix(end, start, hi);
    if (best === null || distance(found, start) < distance(best, start)) best = found;
  }
  return best;
}

export interface ColourChange {
  mode: PaletteMode;
  role: ColourKey;
  from: string;
  to: string;
}

const mark = (required: number) => required + DERIVED_MARGIN;

function repairPalette(input: Palette, inputHeader: HeaderPalette, mode: PaletteMode): { palette: Palette; header: HeaderPalette; changes: ColourChange[] } {
  const palette = { ...input };
  const header = { ...inputHeader };
  const tints = () => STATUSES.map((status) => statusTint(palette[status], palette.surfaceCard, status));
  // Text reads on every surface; body text also on the status tints, which
  // are derived and so held to the derived mark.
  const readsOn = (role: PaletteRole, required: number) => (colour: string) =>
    SURFACE_ROLES.every((s) => contrastRatio(colour, palette[s]) >= required) &&
    (role !== 'foreground' || tints().every((tint) => contrastRatio(colour, tint) >= TEXT_RATIO + DERIVED_MARGIN));
  const failsAnySurface = (role: PaletteRole, required: number) => !readsOn(role, required)(palette[role]);

  // Text that cannot pass on every surface at once means the surfaces
  // disagree: bring them to the side the better of black or white reads on.
  const surfaceBound: [PaletteRole, number][] = [...TEXT_ROLES.map((r): [PaletteRole, number] => [r, TEXT_RATIO]), ['focus', FOCUS_RATIO]];
  const stuck = surfaceBound.some(([role, required]) => failsAnySurface(role, required) && repairColour(palette[role], readsOn(role, mark(required))) === null);
  if (stuck) {
    const worst = (ink: string) => Math.min(...SURFACE_ROLES.map((s) => contrastRatio(ink, palette[s])));
    const ink = worst(BLACK) >= worst(WHITE) ? BLACK : WHITE;
    for (const surface of SURFACE_ROLES) {
      if (contrastRatio(ink, palette[surface]) >= mark(TEXT_RATIO)) continue;
      palette[surface] = repairColour(palette[surface], (c) => contrastRatio(c, ink) >= mark(TEXT_RATIO)) ?? palette[surface];
    }
  }
  for (const [role, required] of surfaceBound) {
    if (failsAnySurface(role, required)) palette[role] = repairColour(palette[role], readsOn(role, mark(required))) ?? palette[role];
  }
  for (const [fg, fill] of FILL_PAIRS) {
    if (contrastRatio(palette[fg], palette[fill]) < TEXT_RATIO) palette[fg] = repairColour(palette[fg], (c) => contrastRatio(c, palette[fill]) >= mark(TEXT_RATIO)) ?? palette[fg];
  }
  if (contrastRatio(header.foreground, header.background) < TEXT_RATIO) {
    header.foreground = repairColour(header.foreground, (c) => contrastRatio(c, header.background) >= mark(TEXT_RATIO)) ?? header.foreground;
  }

  const changes: ColourChange[] = [];
  for (const role of PALETTE_ROLES) if (palette[role] !== input[role]) changes.push({ mode, role, from: input[role], to: palette[role] });
  if (header.foreground !== inputHeader.foreground) changes.push({ mode, role: 'headerForeground', from: inputHeader.foreground, to: header.foreground });
  return { palette, header, changes };
}

// The theme with its failing colours repaired; `changes` says which moved
// (the editor keeps the theme before it for Undo).
export function repairContrast(theme: ThemeDefinition): { theme: ThemeDefinition; changes: ColourChange[] } {
  const light = repairPalette(theme.light, theme.header.light, 'light');
  const dark = repairPalette(theme.dark, theme.header.dark, 'dark');
  return {
    theme: { ...theme, light: light.palette, dark: dark.palette, header: { light: light.header, dark: dark.header } },
    changes: [...light.changes, ...dark.changes],
  };
}
