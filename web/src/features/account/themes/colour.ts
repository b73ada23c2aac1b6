// Colour arithmetic on "#RRGGBB" values: WCAG luminance and ratio, and
// mixing in sRGB with each channel rounded, as the theme's checks and its
// status tints are defined.
import { formatHex, modeHsl, modeLrgb, modeRgb, useMode, wcagContrast, wcagLuminance, type Rgb } from 'culori/fn';

useMode(modeRgb);
useMode(modeLrgb);
const hsl = useMode(modeHsl);
const toRgb = useMode(modeRgb);

export type Channels = [number, number, number];

export function channels(hex: string): Channels {
  const n = Number.parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

export function fromChannels([r, g, b]: Channels): string {
  return '#' + [r, g, b].map((c) => Math.max(0, Math.min(255, Math.round(c))).toString(16).padStart(2, '0')).join('').toUpperCase();
}

const rgbOf = (hex: string): Rgb => {
  const [r, g, b] = channels(hex);
  return { mode: 'rgb', r: r / 255, g: g / 255, b: b / 255 };
};

export function luminance(hex: string): number {
  return wcagLuminance(rgbOf(hex));
}

export function contrastRatio(a: string, b: string): number {
  return wcagContrast(rgbOf(a), rgbOf(b));
}

// round(a·t + b·(1 − t)) per channel
export function mix(a: string, b: string, t: number): string {
  const ca = channels(a);
  const cb = channels(b);
  return fromChannels([0, 1, 2].map((i) => Math.round(ca[i]! * t + cb[i]! * (1 - t))) as Channels);
}

export function distance(a: string, b: string): number {
  const ca = channels(a);
  const cb = channels(b);
  return Math.hypot(ca[0] - cb[0], ca[1] - cb[1], ca[2] - cb[2]);
}

export function hslHex(h: number, s: number, l: number): string {
  return formatHex(toRgb(hsl({ mode: 'hsl', h, s, l }))).toUpperCase();
}
