// A theme definition as the interface uses it. Definitions arrive from the
// service, from Apps' saved branding and from the editor's own fields, so
// every value is read strictly: a colour that is not six hex digits, a
// number that is not finite or a font face of another file type falls back
// to the default theme's value, and numbers are clamped to what a page can
// sensibly draw.

export type PaletteMode = 'light' | 'dark';

export const PALETTE_ROLES = [
  'surface',
  'surfaceSubtle',
  'surfaceCard',
  'surfaceRaised',
  'surfaceOverlay',
  'foreground',
  'proseForeground',
  'muted',
  'border',
  'accent',
  'accentForeground',
  'link',
  'danger',
  'dangerForeground',
  'warning',
  'warningForeground',
  'success',
  'successForeground',
  'focus',
] as const;
export type PaletteRole = (typeof PALETTE_ROLES)[number];
export type Palette = Record<PaletteRole, string>;

export const ROLE_LABELS: Record<PaletteRole, string> = {
  surface: 'Page background',
  surfaceSubtle: 'Subtle surface',
  surfaceCard: 'Card background',
  surfaceRaised: 'Raised surface',
  surfaceOverlay: 'Overlay',
  foreground: 'Text & icons',
  proseForeground: 'Paragraph text',
  muted: 'Secondary text',
  border: 'Borders',
  accent: 'Primary buttons',
  accentForeground: 'Button text',
  link: 'Links',
  danger: 'Error background',
  dangerForeground: 'Error text',
  warning: 'Warning background',
  warningForeground: 'Warning text',
  success: 'Success background',
  successForeground: 'Success text',
  focus: 'Focus ring',
};

export const HEADER_ROLES = ['background', 'foreground'] as const;
export type HeaderRole = (typeof HEADER_ROLES)[number];
export type HeaderPalette = Record<HeaderRole, string>;
export const HEADER_LABELS: Record<HeaderRole, string> = { background: 'Header background', foreground: 'Header text' };
export const HEADER_PALETTE_LABEL = 'Public app header';

export const CATALOG_FONTS = ['System', 'System serif', 'General Sans', 'Instrument Sans'] as const;
export type CatalogFont = (typeof CATALOG_FONTS)[number];
export const FONT_FILE_TYPES = ['.woff2', '.woff', '.ttf', '.otf'] as const;

export interface FontFaceFile {
  fileId: string;
  fileName: string;
  weight: number;
  style: 'normal' | 'italic';
}

export type FontChoice = { source: 'catalog'; family: CatalogFont } | { source: 'company'; family: string; faces: FontFaceFile[] };

export interface Typography {
  headingFont: FontChoice;
  bodyFont: FontChoice;
  // null: controls use the body font
  controlFont: FontChoice | null;
  headingSizePx: number;
  bodySizePx: number;
  bodyWeight: number;
  bodyLineHeight: number;
  headingWeight: number;
  headingLineHeight: number;
  headingLetterSpacingEm: number;
  controlSizePx: number;
  controlWeight: number;
}

export type Density = 'compact' | 'standard' | 'comfortable';
export type Elevation = 'none' | 'subtle' | 'raised';
export const DENSITIES: Density[] = ['compact', 'standard', 'comfortable'];
export const ELEVATIONS: Elevation[] = ['none', 'subtle', 'raised'];
export const ELEVATION_LABELS: Record<Elevation, string> = { none: 'Flat', subtle: 'Subtle', raised: 'Raised' };
export const DENSITY_LABELS: Record<Density, string> = { compact: 'Compact', standard: 'Standard', comfortable: 'Comfortable' };

export interface Shape {
  radiusPx: number;
  controlRadiusPx: number;
  cardRadiusPx: number;
  density: Density;
  elevation: Elevation;
  borderWidthPx: number;
}

export interface Logo {
  lightFileId: string | null;
  darkFileId: string | null;
  description: string;
}

export interface ThemeDefinition {
  version: number;
  light: Palette;
  dark: Palette;
  header: Record<PaletteMode, HeaderPalette>;
  typography: Typography;
  logo: Logo;
  shape: Shape;
}

export const HEX_MESSAGE = 'Use six hex digits, such as #123456.';

export const DEFAULT_LIGHT: Palette = {
  surface: '#FFFFFF',
  surfaceSubtle: '#F7F8FA',
  surfaceCard: '#FFFFFF',
  surfaceRaised: '#FFFFFF',
  surfaceOverlay: '#FFFFFF',
  foreground: '#17202A',
  proseForeground: '#303A46',
  muted: '#637080',
  border: '#DEE3E9',
  accent: '#3E5CDA',
  accentForeground: '#FFFFFF',
  link: '#3153CB',
  danger: '#C72C41',
  dangerForeground: '#FFFFFF',
  warning: '#926000',
  warningForeground: '#FFFFFF',
  success: '#18734A',
  successForeground: '#FFFFFF',
  focus: '#3E5CDA',
};

export const DEFAULT_DARK: Palette = {
  surface: '#15191F',
  surfaceSubtle: '#1C222A',
  surfaceCard: '#202731',
  surfaceRaised: '#28313C',
  surfaceOverlay: '#202731',
  foreground: '#F2F4F7',
  proseForeground: '#D5DBE3',
  muted: '#A0ABB9',
  border: '#394350',
  accent: '#9AAFFF',
  accentForeground: '#152357',
  link: '#B4C3FF',
  danger: '#FF9DA9',
  dangerForeground: '#4A111C',
  warning: '#EBC276',
  warningForeground: '#392700',
  success: '#8CDEB5',
  successForeground: '#123D29',
  focus: '#9AAFFF',
};

export const DEFAULT_RADIUS_PX = 8;

// Numbers a definition may hold, with their bounds and defaults.
export const LIMITS = {
  headingSizePx: { min: 8, max: 96, fallback: 32 },
  bodySizePx: { min: 8, max: 96, fallback: 16 },
  controlSizePx: { min: 8, max: 96, fallback: 14 },
  bodyWeight: { min: 100, max: 900, fallback: 400 },
  headingWeight: { min: 100, max: 900, fallback: 600 },
  controlWeight: { min: 100, max: 900, fallback: 650 },
  bodyLineHeight: { min: 0.8, max: 3, fallback: 1.6 },
  headingLineHeight: { min: 0.8, max: 3, fallback: 1.12 },
  headingLetterSpacingEm: { min: -0.2, max: 0.5, fallback: -0.025 },
  radiusPx: { min: 0, max: 32, fallback: DEFAULT_RADIUS_PX },
  borderWidthPx: { min: 0, max: 8, fallback: 1 },
} as const;
export type LimitedNumber = keyof typeof LIMITS;

const SYSTEM_FONT: FontChoice = { source: 'catalog', family: 'System' };

export function defaultTheme(): ThemeDefinition {
  return {
    version: 1,
    light: { ...DEFAULT_LIGHT },
    dark: { ...DEFAULT_DARK },
    header: {
      light: { background: DEFAULT_LIGHT.surface, foreground: DEFAULT_LIGHT.foreground },
      dark: { background: DEFAULT_DARK.surface, foreground: DEFAULT_DARK.foreground },
    },
    typography: {
      headingFont: SYSTEM_FONT,
      bodyFont: SYSTEM_FONT,
      controlFont: null,
      headingSizePx: LIMITS.headingSizePx.fallback,
      bodySizePx: LIMITS.bodySizePx.fallback,
      bodyWeight: LIMITS.bodyWeight.fallback,
      bodyLineHeight: LIMITS.bodyLineHeight.fallback,
      headingWeight: LIMITS.headingWeight.fallback,
      headingLineHeight: LIMITS.headingLineHeight.fallback,
      headingLetterSpacingEm: LIMITS.headingLetterSpacingEm.fallback,
      controlSizePx: LIMITS.controlSizePx.fallback,
      controlWeight: LIMITS.controlWeight.fallback,
    },
    logo: { lightFileId: null, darkFileId: null, description: '' },
    shape: {
      radiusPx: DEFAULT_RADIUS_PX,
      controlRadiusPx: DEFAULT_RADIUS_PX,
      cardRadiusPx: Math.min(32, DEFAULT_RADIUS_PX + 8),
      density: 'standard',
      elevation: 'subtle',
      borderWidthPx: 1,
    },
  };
}

const HEX = /^#[0-9a-fA-F]{6}$/;

// A colour as the theme keeps it ("#RRGGBB"), or null.
export function readHex(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const trimmed = value.trim();
  return HEX.test(trimmed) ? trimmed.toUpperCase() : null;
}

export function hexProblem(value: string): string | null {
  return readHex(value) ? null : HEX_MESSAGE;
}

export function clampNumber(value: unknown, limit: { min: number; max: number; fallback: number }): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return limit.fallback;
  return Math.min(limit.max, Math.max(limit.min, value));
}

const record = (value: unknown): Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

function readPalette(value: unknown, fallback: Palette): Palette {
  const source = record(value);
  const palette = { ...fallback };
  for (const role of PALETTE_ROLES) palette[role] = readHex(source[role]) ?? fallback[role];
  return palette;
}

// Family names reach CSS only as a quoted string through setProperty;
// control characters and runaway lengths are dropped before that.
export function cleanFamilyName(value: unknown): string {
  if (typeof value !== 'string') return '';
  return value.replace(/[\u0000-\u001f\u007f]/g, '').trim().slice(0, 100);
}

export function isFontFileName(name: string): boolean {
  const lower = name.toLowerCase();
  return FONT_FILE_TYPES.some((type) => lower.endsWith(type) && lower.length > type.length);
}

function readFace(value: unknown): FontFaceFile | null {
  const face = record(value);
  const fileId = typeof face.fileId === 'string' && /^file_[A-Za-z0-9_-]{1,200}$/.test(face.fileId) ? face.fileId : null;
  const fileName = typeof face.fileName === 'string' ? face.fileName : '';
  if (!fileId || !isFontFileName(fileName)) return null;
  const weight = Math.round(clampNumber(face.weight, { min: 100, max: 900, fallback: 400 }));
  return { fileId, fileName, weight, style: face.style === 'italic' ? 'italic' : 'normal' };
}

export function readFont(value: unknown, fallback: FontChoice): FontChoice {
  const font = record(value);
  if (font.source === 'catalog') {
    return CATALOG_FONTS.includes(font.family as CatalogFont) ? { source: 'catalog', family: font.family as CatalogFont } : fallback;
  }
  if (font.source === 'company') {
    const family = cleanFamilyName(font.family);
    if (!family) return fallback;
    const faces = (Array.isArray(font.faces) ? font.faces : []).map(readFace).filter((face): face is FontFaceFile => face !== null);
    return { source: 'company', family, faces };
  }
  return fallback;
}

function readTypography(value: unknown, fallback: Typography): Typography {
  const source = record(value);
  const number = (key: Exclude<LimitedNumber, 'radiusPx' | 'borderWidthPx'>) => clampNumber(source[key], LIMITS[key]);
  return {
    headingFont: readFont(source.headingFont, fallback.headingFont),
    bodyFont: readFont(source.bodyFont, fallback.bodyFont),
    controlFont: source.controlFont == null ? null : readFont(source.controlFont, fallback.bodyFont),
    headingSizePx: number('headingSizePx'),
    bodySizePx: number('bodySizePx'),
    bodyWeight: Math.round(number('bodyWeight')),
    bodyLineHeight: number('bodyLineHeight'),
    headingWeight: Math.round(number('headingWeight')),
    headingLineHeight: number('headingLineHeight'),
    headingLetterSpacingEm: number('headingLetterSpacingEm'),
    controlSizePx: number('controlSizePx'),
    controlWeight: Math.round(number('controlWeight')),
  };
}

function readShape(value: unknown): Shape {
  const source = record(value);
  const radiusPx = clampNumber(source.radiusPx, LIMITS.radiusPx);
  const radius = (key: string, fallback: number) => clampNumber(source[key], { min: 0, max: 32, fallback });
  return {
    radiusPx,
    controlRadiusPx: radius('controlRadiusPx', radiusPx),
    cardRadiusPx: radius('cardRadiusPx', Math.min(32, radiusPx + 8)),
    density: DENSITIES.includes(source.density as Density) ? (source.density as Density) : 'standard',
    elevation: ELEVATIONS.includes(source.elevation as Elevation) ? (source.elevation as Elevation) : 'subtle',
    borderWidthPx: clampNumber(source.borderWidthPx, LIMITS.borderWidthPx),
  };
}

const FILE_ID = /^file_[A-Za-z0-9_-]{1,200}$/;

function readLogo(value: unknown): Logo {
  const logo = record(value);
  const fileId = (v: unknown) => (typeof v === 'string' && FILE_ID.test(v) ? v : null);
  return {
    lightFileId: fileId(logo.lightFileId),
    darkFileId: fileId(logo.darkFileId),
    description: typeof logo.description === 'string' ? logo.description.slice(0, 500) : '',
  };
}

// Any value as a definition: what is well-formed is kept, the rest is the
// default theme's.
export function readDefinition(value: unknown): ThemeDefinition {
  const source = record(value);
  const base = defaultTheme();
  const light = readPalette(source.light, base.light);
  const dark = readPalette(source.dark, base.dark);
  const header = record(source.header);
  const readHeader = (mode: PaletteMode, palette: Palette): HeaderPalette => {
    const entry = record(header[mode]);
    return { background: readHex(entry.background) ?? palette.surface, foreground: readHex(entry.foreground) ?? palette.foreground };
  };
  const version = typeof source.version === 'number' && Number.isInteger(source.version) && source.version >= 1 ? source.version : 1;
  return {
    version,
    light,
    dark,
    header: { light: readHeader('light', light), dark: readHeader('dark', dark) },
    typography: readTypography(source.typography, base.typography),
    logo: readLogo(source.logo),
    shape: readShape(source.shape),
  };
}
