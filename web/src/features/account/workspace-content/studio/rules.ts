// The reaction studio's rules: which source it takes, the square it cuts,
// the background it removes, the undo history and how the result is named
// and sized for export. Everything works on 128 × 128 pixels.
export const OUTPUT_SIZE = 128;
export const SOURCE_MAX_BYTES = 10 * 1024 * 1024;
export const EXPORT_MAX_BYTES = 524288;
export const HISTORY_LIMIT = 50;
const SOURCE_TYPES = ['image/png', 'image/jpeg', 'image/gif', 'image/webp'];

export const SOURCE_TYPE_INVALID = 'Use a PNG, JPEG, GIF, or WebP source image.';
export const SOURCE_TOO_LARGE = 'Source images must be 10MB or smaller.';
export const EXPORT_TOO_LARGE = 'Reaction exports must be 512KB or smaller.';
export const ANIMATED_TOO_LARGE = 'Animated reaction export is over 512KB after compression. Try less motion or a simpler source image.';

export function sourceProblem(file: { type: string; size: number }): string | null {
  if (!SOURCE_TYPES.includes(file.type.toLowerCase())) return SOURCE_TYPE_INVALID;
  return file.size > SOURCE_MAX_BYTES ? SOURCE_TOO_LARGE : null;
}

export type AnimationPreset = 'none' | 'party' | 'bounce' | 'pulse';
export const ANIMATION_LABELS: Record<AnimationPreset, string> = { none: 'None', party: 'Party', bounce: 'Bounce', pulse: 'Pulse' };

export interface Point {
  x: number;
  y: number;
}

export interface StudioSettings {
  zoom: number;
  cropCenterX: number;
  cropCenterY: number;
  cutoutEnabled: boolean;
  cutoutAutoEdges: boolean;
  // In source coordinates 0..1.
  cutoutSeeds: (Point & { mode: 'remove' | 'restore' })[];
  cutoutSensitivity: number;
  cutoutEdgeCleanup: number;
  eraserBrushSize: number;
  // In output pixels.
  eraserStrokes: (Point & { radius: number })[];
  animationPreset: AnimationPreset;
  animationSpeed: number;
}

export const DEFAULT_SETTINGS: StudioSettings = {
  zoom: 1, cropCenterX: 0.5, cropCenterY: 0.5, cutoutEnabled: false, cutoutAutoEdges: false, cutoutSeeds: [], cutoutSensitivity: 42,
  cutoutEdgeCleanup: 18, eraserBrushSize: 14, eraserStrokes: [], animationPreset: 'none', animationSpeed: 1,
};

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

// The square of the source that becomes the reaction, kept inside the source.
export function cropSquare(width: number, height: number, settings: Pick<StudioSettings, 'zoom' | 'cropCenterX' | 'cropCenterY'>): { x: number; y: number; side: number } {
  const side = Math.min(width, height) / clamp(settings.zoom, 1, 3);
  const x = clamp(settings.cropCenterX * width - side / 2, 0, width - side);
  const y = clamp(settings.cropCenterY * height - side / 2, 0, height - side);
  return { x, y, side };
}

// A drag of the shown square moves the centre by the drag's share of it.
export function pannedCenter(settings: StudioSettings, source: { width: number; height: number }, drag: Point, shownSide: number): Pick<StudioSettings, 'cropCenterX' | 'cropCenterY'> {
  const { side } = cropSquare(source.width, source.height, settings);
  const half = side / 2;
  const cx = clamp(settings.cropCenterX * source.width - (drag.x / shownSide) * side, half, source.width - half);
  const cy = clamp(settings.cropCenterY * source.height - (drag.y / shownSide) * side, half, source.height - half);
  return { cropCenterX: cx / source.width, cropCenterY: cy / source.height };
}

// A pointer that moved this far is a drag, not a click.
export const CLICK_SLOP_PX = 5;
export const movedBeyondClick = (from: Point, to: Point) => Math.hypot(to.x - from.x, to.y - from.y) > CLICK_SLOP_PX;

export const cutoutThreshold = (sensitivity: number) => 12 + 1.05 * clamp(sensitivity, 0, 100);

// Red-mean weighted distance: close to how far apart people see two colours.
export function colourDistance(a: readonly number[], b: readonly number[]): number {
  const rMean = (a[0]! + b[0]!) / 2;
  const dr = a[0]! - b[0]!;
  const dg = a[1]! - b[1]!;
  const db = a[2]! - b[2]!;
  return Math.sqrt(((512 + rMean) * dr * dr) / 256 + 4 * dg * dg + ((767 - rMean) * db * db) / 256);
}

export interface Pixels {
  width: number;
  height: number;
  // RGBA, row by row.
  data: Uint8ClampedArray;
}

const rgbAt = (pixels: Pixels, i: number) => [pixels.data[i * 4]!, pixels.data[i * 4 + 1]!, pixels.data[i * 4 + 2]!];

// From one seed, the non-transparent pixels its colour reaches through
// 4-neighbours: close to the seed, or close to the pixel before and not too
// far from the seed, so soft gradients are followed without leaking.
export function floodFrom(pixels: Pixels, start: number, threshold: number, blocked?: Uint8Array): Uint8Array {
  const reached = new Uint8Array(pixels.width * pixels.height);
  if (pixels.data[start * 4 + 3] === 0 || blocked?.[start]) return reached;
  const seed = rgbAt(pixels, start);
  const stack = [start];
  reached[start] = 1;
  while (stack.length > 0) {
    const at = stack.pop()!;
    const x = at % pixels.width;
    const here = rgbAt(pixels, at);
    const around = [x > 0 ? at - 1 : -1, x < pixels.width - 1 ? at + 1 : -1, at - pixels.width, at + pixels.width];
    for (const next of around) {
      if (next < 0 || next >= reached.length || reached[next] || blocked?.[next] || pixels.data[next * 4 + 3] === 0) continue;
      const colour = rgbAt(pixels, next);
      const toSeed = colourDistance(colour, seed);
      if (toSeed <= threshold || (colourDistance(colour, here) <= 0.58 * threshold && toSeed <= 1.45 * threshold)) {
        reached[next] = 1;
        stack.push(next);
      }
    }
  }
  return reached;
}

const seedIndex = (pixels: Pixels, seed: Point) => Math.min(pixels.height - 1, Math.floor(seed.y * pixels.height)) * pixels.width + Math.min(pixels.width - 1, Math.floor(seed.x * pixels.width));

// Border samples grouped by colour; the large groups seed the removal, as
// a background usually runs along the edges.
export function automaticEdgeSeeds(pixels: Pixels, threshold: number): Point[] {
  const { width: w, height: h } = pixels;
  const step = Math.max(1, Math.floor(Math.min(w, h) / 18));
  const samples: number[] = [];
  for (let x = 0; x < w; x += step) samples.push(x, (h - 1) * w + x);
  for (let y = step; y < h - 1; y += step) samples.push(y * w, y * w + w - 1);
  const joinWithin = Math.max(18, 0.72 * threshold);
  const clusters: { colour: number[]; members: number[] }[] = [];
  for (const sample of samples) {
    if (pixels.data[sample * 4 + 3] === 0) continue;
    const colour = rgbAt(pixels, sample);
    const cluster = clusters.find((c) => colourDistance(c.colour, colour) <= joinWithin);
    if (cluster) {
      const n = cluster.members.push(sample);
      cluster.colour = cluster.colour.map((v, i) => v + (colour[i]! - v) / n);
    } else {
      clusters.push({ colour, members: [sample] });
    }
  }
  const least = Math.max(2, Math.ceil(0.035 * samples.length));
  const kept = clusters.filter((c) => c.members.length >= least).sort((a, b) => b.members.length - a.members.length).slice(0, 5);
  const pool = kept.flatMap((c) => c.members);
  if (pool.length === 0) return [];
  const count = Math.min(28, pool.length);
  return Array.from({ length: count }, (_, i) => {
    const at = pool[Math.floor((i * pool.length) / count)]!;
    return { x: ((at % w) + 0.5) / w, y: (Math.floor(at / w) + 0.5) / h };
  });
}

// Removes the background the seeds reach and softens what borders it.
export function applyCutout(pixels: Pixels, settings: Pick<StudioSettings, 'cutoutSeeds' | 'cutoutSensitivity' | 'cutoutEdgeCleanup' | 'cutoutAutoEdges'>): Pixels {
  const threshold = cutoutThreshold(settings.cutoutSensitivity);
  const size = pixels.width * pixels.height;
  const protectedPixels = new Uint8Array(size);
  for (const seed of settings.cutoutSeeds.filter((s) => s.mode === 'restore')) {
    floodFrom(pixels, seedIndex(pixels, seed), 0.72 * threshold).forEach((v, i) => (protectedPixels[i] ||= v));
  }
  const removed = new Uint8Array(size);
  const seeds = [...settings.cutoutSeeds.filter((s) => s.mode === 'remove'), ...(settings.cutoutAutoEdges ? automaticEdgeSeeds(pixels, threshold) : [])];
  for (const seed of seeds) floodFrom(pixels, seedIndex(pixels, seed), threshold, protectedPixels).forEach((v, i) => (removed[i] ||= v));
  const c = clamp(settings.cutoutEdgeCleanup, 0, 100);
  const reach = c >= 68 ? 2 : 1;
  const grow = threshold * (0.38 + c / 180);
  const { width: w } = pixels;
  const grown = removed.slice();
  for (let i = 0; i < size; i++) {
    if (!removed[i]) continue;
    const x = i % w;
    const y = Math.floor(i / w);
    for (let dy = -reach; dy <= reach; dy++) {
      for (let dx = -reach; dx <= reach; dx++) {
        const nx = x + dx;
        const ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= pixels.height) continue;
        const j = ny * w + nx;
        if (!grown[j] && !protectedPixels[j] && colourDistance(rgbAt(pixels, j), rgbAt(pixels, i)) <= grow) grown[j] = 1;
      }
    }
  }
  const data = new Uint8ClampedArray(pixels.data);
  for (let i = 0; i < size; i++) {
    if (grown[i]) {
      data[i * 4 + 3] = 0;
      continue;
    }
    const x = i % w;
    const y = Math.floor(i / w);
    let k = 0;
    for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) {
      const nx = x + dx;
      const ny = y + dy;
      if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < pixels.height && grown[ny * w + nx]) k++;
    }
    if (k > 0) data[i * 4 + 3] = Math.round(data[i * 4 + 3]! * (1 - Math.min(0.58, (c / 100) * (0.18 + 0.04 * k))));
  }
  return { width: pixels.width, height: pixels.height, data };
}

// Stroke points every 6 px of pointer travel.
export function strokePoints(from: Point, to: Point, radius: number, spacing = 6): (Point & { radius: number })[] {
  const distance = Math.hypot(to.x - from.x, to.y - from.y);
  const steps = Math.floor(distance / spacing);
  return Array.from({ length: steps }, (_, i) => {
    const t = ((i + 1) * spacing) / distance;
    return { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, radius };
  });
}

export function applyEraser(pixels: Pixels, strokes: StudioSettings['eraserStrokes']): Pixels {
  const data = new Uint8ClampedArray(pixels.data);
  for (const point of strokes) {
    const r = clamp(point.radius, 1, 64);
    for (let y = Math.max(0, Math.floor(point.y - r)); y <= Math.min(pixels.height - 1, Math.ceil(point.y + r)); y++) {
      for (let x = Math.max(0, Math.floor(point.x - r)); x <= Math.min(pixels.width - 1, Math.ceil(point.x + r)); x++) {
        if (Math.hypot(x + 0.5 - point.x, y + 0.5 - point.y) <= r) data[(y * pixels.width + x) * 4 + 3] = 0;
      }
    }
  }
  return { width: pixels.width, height: pixels.height, data };
}

export interface History {
  present: StudioSettings;
  undo: StudioSettings[];
  redo: StudioSettings[];
}

export const freshHistory = (): History => ({ present: DEFAULT_SETTINGS, undo: [], redo: [] });

export function changed(history: History, next: StudioSettings): History {
  return { present: next, undo: [...history.undo, history.present].slice(-HISTORY_LIMIT), redo: [] };
}

export function undone(history: History): History {
  if (history.undo.length === 0) return history;
  return { present: history.undo[history.undo.length - 1]!, undo: history.undo.slice(0, -1), redo: [...history.redo, history.present].slice(-HISTORY_LIMIT) };
}

export function redone(history: History): History {
  if (history.redo.length === 0) return history;
  return { present: history.redo[history.redo.length - 1]!, undo: [...history.undo, history.present].slice(-HISTORY_LIMIT), redo: history.redo.slice(0, -1) };
}

export const frameDelayMs = (speed: number) => Math.round(50 / clamp(speed, 0.5, 2));
export const ANIMATION_FRAMES = 10;

export function exportFileName(name: string, extension: 'webp' | 'png' | 'gif'): string {
  const base = name.replace(/[^a-z0-9_+-]+/g, '_');
  return (base === '' ? 'reaction' : base) + '.' + extension;
}

// The still export: WebP when it fits, else the PNG, which must fit.
export function stillExport(webp: { size: number } | null, png: { size: number } | null): 'webp' | 'png' {
  if (webp && webp.size <= EXPORT_MAX_BYTES) return 'webp';
  if (png && png.size <= EXPORT_MAX_BYTES) return 'png';
  throw new Error(EXPORT_TOO_LARGE);
}

export const PALETTE_STEPS = [128, 96, 64, 32] as const;

// The richest palette whose animation fits; the encoder runs once a step.
export function animatedExport<T extends { size: number }>(encode: (colours: number) => T): { colours: number; file: T } {
  for (const colours of PALETTE_STEPS) {
    const file = encode(colours);
    if (file.size <= EXPORT_MAX_BYTES) return { colours, file };
  }
  throw new Error(ANIMATED_TOO_LARGE);
}
