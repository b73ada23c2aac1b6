// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { CROP_PRESETS, NO_DIMENSIONS, NO_SURFACE, READ_FAILURE, clampCrop, croppedName, exportCrop, type DrawingSurface, type ExportDeps, type OutputType } from './export.ts';

interface Attempt {
  width: number;
  height: number;
  type: string;
  quality: number | undefined;
}

// A surface whose encoder answers a blob of `size(attempt)` bytes in the type
// `answers(type)` gives (null: no blob), and records every attempt and fill.
function fakeDeps(size: (a: Attempt) => number, answers: (type: string) => string | null = (t) => t, context = true) {
  const attempts: Attempt[] = [];
  const fills: string[] = [];
  const deps: ExportDeps = {
    load: async () => ({ width: 1200, height: 1600, source: {} as CanvasImageSource }),
    surface: (width, height): DrawingSurface => ({
      getContext: () =>
        context
          ? ({
              set fillStyle(v: string) {
                fills.push(v);
              },
              fillRect: () => undefined,
              drawImage: () => undefined,
            } as never)
          : null,
      toBlob: (done, type, quality) => {
        const attempt = { width, height, type, quality };
        attempts.push(attempt);
        const given = answers(type);
        done(given === null ? null : new Blob([new Uint8Array(size(attempt))], { type: given }));
      },
    }),
  };
  return { deps, attempts, fills };
}

const MIB = 1024 * 1024;
const photo = Object.assign(new Blob(['x'], { type: 'image/png' }), { name: 'holiday.photo.png' });
const crop = { x: 0, y: 0, width: 600, height: 800 };

describe('exporting a crop', () => {
  it('sends a crop that fits in WebP at 0.92 as WebP, named after its source', async () => {
    const { deps, attempts } = fakeDeps(() => 1000);
    const file = await exportCrop(photo, crop, CROP_PRESETS.avatar, deps);
    expect([file.name, file.type, file.size]).toEqual(['holiday.photo-cropped.webp', 'image/webp', 1000]);
    expect(attempts).toEqual([{ width: 768, height: 1024, type: 'image/webp', quality: 0.92 }]);
  });

  it('lowers the quality, then takes the next type, with a white ground under JPEG', async () => {
    const { deps, attempts, fills } = fakeDeps((a) => (a.type === 'image/jpeg' && a.quality === 0.86 ? 4 * MIB : 6 * MIB));
    const file = await exportCrop(photo, crop, CROP_PRESETS.avatar, deps);
    expect(file.name).toBe('holiday.photo-cropped.jpg');
    expect(attempts.map((a) => a.type + '@' + a.quality)).toEqual([...[0.92, 0.86, 0.8, 0.74, 0.68, 0.6].map((q) => 'image/webp@' + q), 'image/jpeg@0.92', 'image/jpeg@0.86']);
    expect(fills).toEqual(['#ffffff']);
  });

  it('encodes PNG once, at the encoder\'s own quality', async () => {
    const { deps, attempts } = fakeDeps((a) => (a.type === 'image/png' ? 10 : 6 * MIB));
    const file = await exportCrop(Object.assign(new Blob(['x']), { name: '' }), crop, CROP_PRESETS['account-logo'], deps);
    expect(file.name).toBe('image-cropped.png');
    expect(attempts.filter((a) => a.type === 'image/png')).toEqual([{ width: 512, height: 512, type: 'image/png', quality: undefined }]);
  });

  it('counts a canvas that answers PNG for WebP as not encoded, so the name matches the bytes', async () => {
    const { deps } = fakeDeps(() => 1000, (type) => (type === 'image/webp' ? 'image/png' : type));
    const file = await exportCrop(photo, crop, CROP_PRESETS.avatar, deps);
    expect([file.name, file.type]).toEqual(['holiday.photo-cropped.jpg', 'image/jpeg']);
  });

  it('tries a profile photo that never fits at widths 768 down to 175, then fails', async () => {
    const { deps, attempts } = fakeDeps(() => 5 * MIB + 1);
    await expect(exportCrop(photo, crop, CROP_PRESETS.avatar, deps)).rejects.toThrow('Profile photo could not be compressed below 5MB. Try a simpler image.');
    const sizes = [...new Set(attempts.map((a) => a.width + 'x' + a.height))];
    expect(sizes).toEqual(['768x1024', '652x870', '554x739', '470x628', '399x533', '339x453', '288x385', '244x327', '207x277', '175x235']);
    expect(attempts).toHaveLength(10 * 12);
  });

  it.each<[string, Partial<ExportDeps> | null, (type: string) => string | null, boolean, string]>([
    ['an image that cannot be read', { load: () => Promise.reject(new Error('decode')) }, (t) => t, true, READ_FAILURE],
    ['an image without a size', { load: async () => ({ width: 0, height: 0, source: {} as CanvasImageSource }) }, (t) => t, true, NO_DIMENSIONS],
    ['no drawing surface', null, (t) => t, false, NO_SURFACE],
    ['an encoder that never gives a blob', null, () => null, true, 'Profile photo could not be converted to an uploadable image.'],
  ])('fails on %s', async (_name, override, answers, context, message) => {
    const { deps } = fakeDeps(() => 10, answers, context);
    await expect(exportCrop(photo, crop, CROP_PRESETS.avatar, { ...deps, ...override })).rejects.toThrow(message);
  });
});

describe('crop rectangles and names', () => {
  it.each([
    [{ x: -3, y: -1, width: 100, height: 100 }, { x: 0, y: 0, width: 100, height: 100 }],
    [{ x: 150, y: 10, width: 100, height: 300 }, { x: 150, y: 10, width: 50, height: 190 }],
  ])('%j inside a 200×200 image is %j', (area, clamped) => expect(clampCrop(area, { width: 200, height: 200 })).toEqual(clamped));

  it.each<[string, OutputType, string]>([
    ['me.jpeg', 'image/webp', 'me-cropped.webp'],
    ['.png', 'image/png', 'image-cropped.png'],
    ['no-extension', 'image/jpeg', 'no-extension-cropped.jpg'],
  ])('%s as %s is %s', (name, type, expected) => expect(croppedName(name, type)).toBe(expected));
});
