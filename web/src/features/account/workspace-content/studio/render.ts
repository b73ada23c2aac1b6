// Drawing the studio's result: the crop to 128 × 128, the cutout and eraser
// on those pixels, the animation's frames, and the export to a file.
import { encodeGif } from './gif.ts';
import {
  ANIMATION_FRAMES, EXPORT_TOO_LARGE, OUTPUT_SIZE, animatedExport, applyCutout, applyEraser, cropSquare, exportFileName, frameDelayMs, stillExport,
  type Pixels, type StudioSettings,
} from './rules.ts';

export const CANVAS_UNAVAILABLE = 'Canvas rendering is unavailable.';
export const EXPORT_FAILED = 'Failed to export reaction image.';

export interface Source {
  image: CanvasImageSource;
  width: number;
  height: number;
}

function canvas(): { canvas: HTMLCanvasElement; context: CanvasRenderingContext2D } {
  const element = document.createElement('canvas');
  element.width = OUTPUT_SIZE;
  element.height = OUTPUT_SIZE;
  const context = element.getContext('2d');
  if (!context) throw new Error(CANVAS_UNAVAILABLE);
  return { canvas: element, context };
}

export function renderStill(source: Source, settings: StudioSettings): Pixels {
  const { context } = canvas();
  const crop = cropSquare(source.width, source.height, settings);
  context.drawImage(source.image, crop.x, crop.y, crop.side, crop.side, 0, 0, OUTPUT_SIZE, OUTPUT_SIZE);
  let pixels: Pixels = context.getImageData(0, 0, OUTPUT_SIZE, OUTPUT_SIZE);
  if (settings.cutoutEnabled) {
    // Seeds are kept in source coordinates so that a later pan keeps them on the same spot.
    const seeds = settings.cutoutSeeds
      .map((s) => ({ ...s, x: (s.x * source.width - crop.x) / crop.side, y: (s.y * source.height - crop.y) / crop.side }))
      .filter((s) => s.x >= 0 && s.x < 1 && s.y >= 0 && s.y < 1);
    pixels = applyCutout(pixels, { ...settings, cutoutSeeds: seeds });
  }
  return settings.eraserStrokes.length > 0 ? applyEraser(pixels, settings.eraserStrokes) : pixels;
}

const TINTS = ['#ff4d6d', '#ffb703', '#06d6a0', '#118ab2', '#9b5de5'];

// One frame of the preset at progress p (frame / 10).
export function renderFrame(still: Pixels, preset: StudioSettings['animationPreset'], frame: number): Pixels {
  if (preset === 'none') return still;
  const base = canvas();
  base.context.putImageData(new ImageData(new Uint8ClampedArray(still.data), still.width, still.height), 0, 0);
  const { context } = canvas();
  const p = frame / ANIMATION_FRAMES;
  const half = OUTPUT_SIZE / 2;
  context.save();
  if (preset === 'pulse') {
    context.globalAlpha = 0.16 + 0.12 * Math.abs(Math.sin(2 * Math.PI * p));
    context.fillStyle = '#ffe066';
    context.beginPath();
    context.arc(half, half, OUTPUT_SIZE * 0.42, 0, 2 * Math.PI);
    context.fill();
    context.globalAlpha = 1;
    const scale = 1 + 0.09 * Math.abs(Math.sin(2 * Math.PI * p));
    context.translate(half, half);
    context.scale(scale, scale);
    context.translate(-half, -half);
  } else if (preset === 'bounce') {
    const lift = 12 * Math.sin(Math.PI * p);
    const squash = 1 - 0.08 * Math.cos(2 * Math.PI * p);
    context.translate(half, OUTPUT_SIZE - lift);
    context.scale(2 - squash, squash);
    context.translate(-half, -OUTPUT_SIZE);
  } else {
    context.translate(half, half);
    context.rotate(0.16 * Math.sin(2 * Math.PI * p));
    context.transform(1, 0, 0.06 * Math.sin(2 * Math.PI * p), 1, 0, 0);
    context.scale(1.04, 1.04);
    context.translate(-half, -half);
  }
  context.drawImage(base.canvas, 0, 0);
  context.restore();
  if (preset === 'party') {
    context.globalCompositeOperation = 'source-atop';
    context.globalAlpha = 0.18;
    context.fillStyle = TINTS[frame % TINTS.length]!;
    context.fillRect(0, 0, OUTPUT_SIZE, OUTPUT_SIZE);
  }
  return context.getImageData(0, 0, OUTPUT_SIZE, OUTPUT_SIZE);
}

function blobOf(pixels: Pixels, type: string, quality?: number): Promise<Blob | null> {
  const { canvas: element, context } = canvas();
  context.putImageData(new ImageData(new Uint8ClampedArray(pixels.data), pixels.width, pixels.height), 0, 0);
  return new Promise((resolve) => element.toBlob((blob) => resolve(blob && blob.type === type ? blob : null), type, quality));
}

export async function exportReaction(source: Source, settings: StudioSettings, name: string): Promise<File> {
  const still = renderStill(source, settings);
  if (settings.animationPreset !== 'none') {
    const frames = Array.from({ length: ANIMATION_FRAMES }, (_, i) => renderFrame(still, settings.animationPreset, i));
    const { file } = animatedExport((colours) => new Blob([encodeGif(frames, frameDelayMs(settings.animationSpeed), colours) as BlobPart], { type: 'image/gif' }));
    return new File([file], exportFileName(name, 'gif'), { type: 'image/gif' });
  }
  const webp = await blobOf(still, 'image/webp', 0.9);
  const png = webp && webp.size <= 524288 ? null : await blobOf(still, 'image/png');
  if (!webp && !png) throw new Error(EXPORT_FAILED);
  const kind = stillExport(webp, png);
  const blob = kind === 'webp' ? webp! : png!;
  if (blob.size > 524288) throw new Error(EXPORT_TOO_LARGE);
  return new File([blob], exportFileName(name, kind), { type: blob.type });
}
