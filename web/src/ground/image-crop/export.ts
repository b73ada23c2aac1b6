// Turning a crop of an image into a file that fits its preset: drawn at the
// preset's size, encoded in each output type at falling qualities, then
// drawn smaller until something fits or the image gets too narrow.

export type OutputType = 'image/webp' | 'image/png' | 'image/jpeg';

export interface CropPreset {
  label: string;
  // Width over height of the crop frame.
  aspect: number;
  width: number;
  height: number;
  maxBytes: number;
  types: readonly OutputType[];
}

const MIB = 1024 * 1024;

export const CROP_PRESETS = {
  avatar: { label: 'Profile photo', aspect: 3 / 4, width: 768, height: 1024, maxBytes: 5 * MIB, types: ['image/webp', 'image/jpeg'] },
  'account-logo': { label: 'Account logo', aspect: 1, width: 512, height: 512, maxBytes: 5 * MIB, types: ['image/webp', 'image/png', 'image/jpeg'] },
  reaction: { label: 'Reaction image', aspect: 1, width: 256, height: 256, maxBytes: 5 * MIB, types: ['image/webp', 'image/png'] },
} as const satisfies Record<string, CropPreset>;

export type CropPresetId = keyof typeof CROP_PRESETS;

// The images the crop dialog takes, and how a screen names them.
export const CROP_TYPES: readonly string[] = ['image/png', 'image/jpeg', 'image/webp', 'image/gif'];
export const CROP_TYPE_LABEL = 'PNG, JPEG, WebP, or GIF';

export const QUALITIES = [0.92, 0.86, 0.8, 0.74, 0.68, 0.6] as const;
const SHRINK = 0.85;
const NARROWEST = 160;

export const READ_FAILURE = 'Could not read this image. Try another file.';
export const NO_DIMENSIONS = 'Could not determine image dimensions.';
export const NO_SURFACE = 'Image cropping is not available in this browser.';

export class CropExportError extends Error {}

export interface CropArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface LoadedImage {
  width: number;
  height: number;
  source: CanvasImageSource;
}

export interface DrawingSurface {
  getContext(kind: '2d'): Pick<CanvasRenderingContext2D, 'drawImage' | 'fillRect' | 'fillStyle'> | null;
  toBlob(done: (blob: Blob | null) => void, type: string, quality?: number): void;
}

export interface ExportDeps {
  load(file: Blob): Promise<LoadedImage>;
  surface(width: number, height: number): DrawingSurface;
}

export const BROWSER_EXPORT: ExportDeps = {
  load: async (file) => {
    const bitmap = await createImageBitmap(file);
    return { width: bitmap.width, height: bitmap.height, source: bitmap };
  },
  surface: (width, height) => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return canvas as unknown as DrawingSurface;
  },
};

// The crop inside the image, whatever the dialog's rounding gave.
export function clampCrop(area: CropArea, image: { width: number; height: number }): CropArea {
  const x = Math.min(Math.max(0, area.x), image.width - 1);
  const y = Math.min(Math.max(0, area.y), image.height - 1);
  return { x, y, width: Math.max(1, Math.min(area.width, image.width - x)), height: Math.max(1, Math.min(area.height, image.height - y)) };
}

const EXTENSION: Record<OutputType, string> = { 'image/webp': 'webp', 'image/png': 'png', 'image/jpeg': 'jpg' };

export function croppedName(sourceName: string, type: OutputType): string {
  const base = sourceName.replace(/\.[^./\\]*$/, '');
  return (base === '' ? 'image' : base) + '-cropped.' + EXTENSION[type];
}

const encode = (surface: DrawingSurface, type: OutputType, quality: number | undefined) =>
  new Promise<Blob | null>((resolve) => {
    try {
      surface.toBlob(resolve, type, quality);
    } catch {
      resolve(null);
    }
  });

// The sizes tried, largest first: each 85 % of the one before (rounded
// down) while at least 160 wide.
export function exportSizes(preset: Pick<CropPreset, 'width' | 'height'>): { width: number; height: number }[] {
  const sizes = [];
  for (let width = preset.width, height = preset.height; width >= NARROWEST; width = Math.floor(width * SHRINK), height = Math.floor(height * SHRINK)) {
    sizes.push({ width, height });
  }
  return sizes;
}

export async function exportCrop(file: Blob & { name?: string }, crop: CropArea, preset: CropPreset, deps: ExportDeps = BROWSER_EXPORT): Promise<File> {
  let image: LoadedImage;
  try {
    image = await deps.load(file);
  } catch {
    throw new CropExportError(READ_FAILURE);
  }
  if (!(image.width > 0) || !(image.height > 0)) throw new CropExportError(NO_DIMENSIONS);
  const area = clampCrop(crop, image);
  let encoded = false;
  for (const { width, height } of exportSizes(preset)) {
    for (const type of preset.types) {
      const surface = deps.surface(width, height);
      const context = surface.getContext('2d');
      if (!context) throw new CropExportError(NO_SURFACE);
      if (type === 'image/jpeg') {
        context.fillStyle = '#ffffff';
        context.fillRect(0, 0, width, height);
      }
      context.drawImage(image.source, area.x, area.y, area.width, area.height, 0, 0, width, height);
      for (const quality of type === 'image/png' ? [undefined] : QUALITIES) {
        const blob = await encode(surface, type, quality);
        // WebKit answers PNG when asked for WebP; a name must match its bytes.
        if (!blob || blob.type !== type) continue;
        encoded = true;
        if (blob.size <= preset.maxBytes) return new File([blob], croppedName(file.name ?? '', type), { type });
      }
    }
  }
  throw new CropExportError(
    encoded
      ? `${preset.label} could not be compressed below ${Math.floor(preset.maxBytes / (1024 * 1024))}MB. Try a simpler image.`
      : `${preset.label} could not be converted to an uploadable image.`,
  );
}
