// Colour arithmetic on hex colours: the diagram theme mixes and every
// finishing pass compares colours through these.
import { formatHex, parse } from 'culori';

export type Rgb = [number, number, number];

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

export function hexToRgb(hex: string): Rgb {
  const digits = hex.replace(/^#/, '');
  const full = digits.length === 3 ? digits.replace(/./g, (c) => c + c) : digits.slice(0, 6);
  const value = parseInt(full, 16);
  return [(value >> 16) & 255, (value >> 8) & 255, value & 255];
}

export function rgbToHex([r, g, b]: Rgb): string {
  return '#' + [r, g, b].map((c) => clamp(Math.round(c), 0, 255).toString(16).padStart(2, '0')).join('');
}

// `a` weighted by `t`, `b` by the rest, channel by channel.
export function mixHex(a: string, b: string, t: number): string {
  const [x, y] = [hexToRgb(a), hexToRgb(b)];
  return rgbToHex([0, 1, 2].map((i) => Math.round(x[i] * t + y[i] * (1 - t))) as Rgb);
}

// Any CSS colour as hex, or null for none, transparent, paint servers and
// what does not parse. Colours with alpha count as opaque.
export function toHex(value: string | null | undefined): string | null {
  const text = value?.trim();
  if (!text || text === 'none' || text === 'transparent' || text.startsWith('url(') || text === 'currentColor' || text === 'inherit') return null;
  if (/^#([0-9a-f]{3}|[0-9a-f]{6})$/i.test(text)) return text.length === 4 ? rgbToHex(hexToRgb(text)) : text.toLowerCase();
  const parsed = parse(text);
  if (!parsed || ('alpha' in parsed && parsed.alpha === 0)) return null;
  return formatHex(parsed) ?? null;
}

function channel(c: number): number {
  const s = c / 255;
  return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
}

export function luminance(hex: string): number {
  const [r, g, b] = hexToRgb(hex);
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

export function contrast(a: string, b: string): number {
  const [x, y] = [luminance(a), luminance(b)];
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

export function rgbToHsl([r, g, b]: Rgb): [number, number, number] {
  const [x, y, z] = [r / 255, g / 255, b / 255];
  const max = Math.max(x, y, z);
  const min = Math.min(x, y, z);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  const h = max === x ? (y - z) / d + (y < z ? 6 : 0) : max === y ? (z - x) / d + 2 : (x - y) / d + 4;
  return [h / 6, s, l];
}

export function hslToRgb([h, s, l]: [number, number, number]): Rgb {
  if (s === 0) return [l * 255, l * 255, l * 255];
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const p = 2 * l - q;
  const hue = (t: number) => {
    const u = t < 0 ? t + 1 : t > 1 ? t - 1 : t;
    if (u < 1 / 6) return p + (q - p) * 6 * u;
    if (u < 1 / 2) return q;
    if (u < 2 / 3) return p + (q - p) * (2 / 3 - u) * 6;
    return p;
  };
  return [hue(h + 1 / 3) * 255, hue(h) * 255, hue(h - 1 / 3) * 255];
}

// The least move of `colour` towards black or white (whichever `behind`
// contrasts more with) that reaches `ratio`, found in 16 halvings.
export function pushToContrast(colour: string, behind: string, ratio: number): string {
  if (contrast(colour, behind) >= ratio) return colour;
  const target = contrast('#000000', behind) >= contrast('#ffffff', behind) ? '#000000' : '#ffffff';
  let [low, high] = [0, 1];
  for (let step = 0; step < 16; step++) {
    const mid = (low + high) / 2;
    if (contrast(mixHex(target, colour, mid), behind) >= ratio) high = mid;
    else low = mid;
  }
  return mixHex(target, colour, high);
}
