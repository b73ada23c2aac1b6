// Text on a colour that is not the theme's: of a light and a dark ink, the
// one that reads better on it (the light one when both read alike).
import { wcagContrast } from 'culori';

export function readableInk(background: string, light = '#ffffff', dark = '#000000'): string {
  return wcagContrast(background, light) >= wcagContrast(background, dark) ? light : dark;
}
