// Theme and background-shader settings of the window chrome. Applied by the
// boot before the first render, so the first paint already has the right
// colours, and again by the application whenever the selection changes.
import { THEME_TOKENS, themeSwatches } from '@ground/theme/index.ts';

export const THEME_STORAGE_KEY = 'tarvels-theme';
export const SHADER_STORAGE_KEY = 'tarvels-sidebar-shader';
export const SHADER_CHANGE_EVENT = 'tarvels:sidebar-shader-change';

export type ThemeSelection =
  | 'system'
  | 'light'
  | 'dark'
  | 'signal'
  | 'paper'
  | 'midnight'
  | 'high-contrast'
  | 'amoled';
export type ResolvedTheme = Exclude<ThemeSelection, 'system'>;
export type ThemeScheme = 'light' | 'dark';

export interface ThemePreview {
  chrome: string;
  surface: string;
  card: string;
  primary: string;
}

export interface ThemeRecord {
  value: ThemeSelection;
  label: string;
  family: string;
  // null: follows the device
  scheme: ThemeScheme | null;
  description: string;
  chromeTreatment: 'shader';
  preview: ThemePreview;
}

// The swatches are the theme's own colours, read from the token table.
const preview = (theme: ThemeSelection): ThemePreview => themeSwatches(theme);

export const THEMES: readonly ThemeRecord[] = [
  {
    value: 'system',
    label: 'System',
    family: 'Adaptive',
    scheme: null,
    description: 'Match your device and fall back to the default light or dark theme.',
    chromeTreatment: 'shader',
    preview: preview('system'),
  },
  {
    value: 'light',
    label: 'Light',
    family: 'Minimal',
    scheme: 'light',
    description: 'Crisp minimal light with cool paper surfaces and mint-cyan accents.',
    chromeTreatment: 'shader',
    preview: preview('light'),
  },
  {
    value: 'dark',
    label: 'Dark',
    family: 'Minimal',
    scheme: 'dark',
    description: 'Restrained graphite dark with steel chrome and a teal action accent.',
    chromeTreatment: 'shader',
    preview: preview('dark'),
  },
  {
    value: 'signal',
    label: 'Signal',
    family: 'Bold',
    scheme: 'light',
    description: 'Bold cobalt light theme with bright neutrals and aqua-coral energy.',
    chromeTreatment: 'shader',
    preview: preview('signal'),
  },
  {
    value: 'paper',
    label: 'Paper',
    family: 'Editorial',
    scheme: 'light',
    description: 'Warm editorial ivory palette with espresso chrome and rust-olive accents.',
    chromeTreatment: 'shader',
    preview: preview('paper'),
  },
  {
    value: 'midnight',
    label: 'Midnight',
    family: 'Bold',
    scheme: 'dark',
    description: 'Bold indigo dark theme with near-black surfaces and neon cyan-magenta contrast.',
    chromeTreatment: 'shader',
    preview: preview('midnight'),
  },
  {
    value: 'high-contrast',
    label: 'High Contrast',
    family: 'Accessible',
    scheme: 'dark',
    description: 'Accessibility-first black, white, yellow, and electric blue.',
    chromeTreatment: 'shader',
    preview: preview('high-contrast'),
  },
  {
    value: 'amoled',
    label: 'AMOLED',
    family: 'Special',
    scheme: 'dark',
    description: 'Pure black OLED theme with vivid emerald and gold contrast.',
    chromeTreatment: 'shader',
    preview: preview('amoled'),
  },
];

export const THEME_NAMES: readonly ResolvedTheme[] = THEMES.filter(
  (t): t is ThemeRecord & { value: ResolvedTheme } => t.value !== 'system',
).map((t) => t.value);

export function themeScheme(theme: ResolvedTheme): ThemeScheme {
  return THEME_TOKENS[theme].scheme;
}

export function parseThemeSelection(value: unknown): ThemeSelection {
  return THEMES.some((t) => t.value === value) ? (value as ThemeSelection) : 'system';
}

export interface AppliedTheme {
  selection: ThemeSelection;
  resolvedTheme: ResolvedTheme;
  scheme: ThemeScheme;
}

export function resolveTheme(selection: ThemeSelection, prefersDark: boolean): ResolvedTheme {
  if (selection !== 'system') return selection;
  return prefersDark ? 'dark' : 'light';
}

export function applyTheme(doc: Document, selection: ThemeSelection, prefersDark: boolean): AppliedTheme {
  const resolvedTheme = resolveTheme(selection, prefersDark);
  const scheme = themeScheme(resolvedTheme);
  const root = doc.documentElement;
  root.classList.remove(...THEME_NAMES);
  root.classList.add(resolvedTheme);
  root.setAttribute('data-theme', resolvedTheme);
  root.setAttribute('data-theme-scheme', scheme);
  return { selection, resolvedTheme, scheme };
}

// Storage that cannot be read gives the default; a write that fails is
// ignored.
function readStorage(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function writeStorage(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // a full or unavailable storage keeps the old value
  }
}

export function readStoredTheme(): ThemeSelection {
  return parseThemeSelection(readStorage(THEME_STORAGE_KEY));
}

// A theme chosen on this device: kept for the next start and shown now.
export function setTheme(selection: ThemeSelection, doc: Document = document): AppliedTheme {
  writeStorage(THEME_STORAGE_KEY, selection);
  return applyTheme(doc, selection, prefersDarkScheme());
}

export function prefersDarkScheme(): boolean {
  try {
    return window.matchMedia('(prefers-color-scheme: dark)').matches;
  } catch {
    return false;
  }
}

// ---- shader ----------------------------------------------------------------

export type ShaderValue = 'electricity' | 'contours' | 'terraces' | 'halftone' | 'interference' | 'refraction' | 'off';

export interface ShaderOption {
  value: ShaderValue;
  label: string;
  description: string;
}

export const SHADER_OPTIONS: readonly ShaderOption[] = [
  { value: 'electricity', label: 'Aurora', description: 'Soft glows of your theme color' },
  { value: 'contours', label: 'Contours', description: 'Faint topographic lines around the edges' },
  { value: 'terraces', label: 'Terraces', description: 'Layered elevation bands around the edges' },
  { value: 'halftone', label: 'Halftone', description: 'A print-style dot field around the edges' },
  { value: 'interference', label: 'Interference', description: 'Two ring patterns crossing into moiré' },
  { value: 'refraction', label: 'Refraction', description: 'Ruled lines bending as if through glass' },
  { value: 'off', label: 'Off', description: 'A quiet, flat background' },
];

export const DEFAULT_SHADER: ShaderValue = 'electricity';

// Older releases stored only on or off: "on" is the default shader.
export function parseShader(value: unknown): ShaderValue {
  if (value === 'on') return DEFAULT_SHADER;
  return SHADER_OPTIONS.some((o) => o.value === value) ? (value as ShaderValue) : DEFAULT_SHADER;
}

export function isShaderOn(value: ShaderValue): boolean {
  return value !== 'off';
}

export function readStoredShader(): ShaderValue {
  return parseShader(readStorage(SHADER_STORAGE_KEY));
}

export function currentShader(doc: Document = document): ShaderValue {
  const attr = doc.documentElement.getAttribute('data-sidebar-shader');
  return attr !== null ? parseShader(attr) : readStoredShader();
}

export function applyShader(doc: Document, value: ShaderValue): void {
  doc.documentElement.setAttribute('data-sidebar-shader', value);
}

export function applyStoredShader(doc: Document = document): ShaderValue {
  const value = readStoredShader();
  applyShader(doc, value);
  return value;
}

export function setShader(value: ShaderValue, doc: Document = document): void {
  writeStorage(SHADER_STORAGE_KEY, value);
  applyShader(doc, value);
  window.dispatchEvent(new Event(SHADER_CHANGE_EVENT));
}

export function setShaderOn(on: boolean, doc: Document = document): void {
  setShader(on ? DEFAULT_SHADER : 'off', doc);
}

export function subscribeShader(handler: () => void): () => void {
  const onStorage = (e: StorageEvent) => {
    if (e.key === null || e.key === SHADER_STORAGE_KEY) handler();
  };
  window.addEventListener('storage', onStorage);
  window.addEventListener(SHADER_CHANGE_EVENT, handler);
  return () => {
    window.removeEventListener('storage', onStorage);
    window.removeEventListener(SHADER_CHANGE_EVENT, handler);
  };
}

// Boot step one: the stored theme and shader; the device's dark preference
// is read once here.
export function applyStoredAppearance(doc: Document = document): AppliedTheme {
  const applied = applyTheme(doc, readStoredTheme(), prefersDarkScheme());
  applyStoredShader(doc);
  return applied;
}

// Every window shows the appearance chosen in any of them: another window's
// choice arrives as a storage event (or one without a key when storage was
// cleared), and "system" follows the device when its scheme changes.
export function followAppearance(doc: Document = document): () => void {
  const reapplyTheme = () => applyTheme(doc, readStoredTheme(), prefersDarkScheme());
  const onStorage = (e: StorageEvent) => {
    if (e.key === null || e.key === THEME_STORAGE_KEY) reapplyTheme();
    if (e.key === null || e.key === SHADER_STORAGE_KEY) applyStoredShader(doc);
  };
  window.addEventListener('storage', onStorage);
  let scheme: MediaQueryList | null = null;
  try {
    scheme = window.matchMedia('(prefers-color-scheme: dark)');
    scheme.addEventListener('change', reapplyTheme);
  } catch {
    scheme = null;
  }
  return () => {
    window.removeEventListener('storage', onStorage);
    scheme?.removeEventListener('change', reapplyTheme);
  };
}
