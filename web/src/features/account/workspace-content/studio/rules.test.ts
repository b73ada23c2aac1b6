import { describe, expect, it } from 'vitest';
import {
  ANIMATED_TOO_LARGE, DEFAULT_SETTINGS, EXPORT_TOO_LARGE, animatedExport, applyCutout, applyEraser, automaticEdgeSeeds, changed, colourDistance, cropSquare,
  cutoutThreshold, exportFileName, floodFrom, frameDelayMs, freshHistory, movedBeyondClick, pannedCenter, redone, sourceProblem, stillExport, strokePoints, undone,
  type Pixels,
} from './rules.ts';

// A picture drawn from rows of letters: each letter a colour, "." transparent.
const COLOURS: Record<string, number[]> = { w: [255, 255, 255], o: [250, 250, 248], r: [220, 20, 30], b: [20, 40, 220], g: [120, 120, 120] };
function picture(rows: string[]): Pixels {
  const data = new Uint8ClampedArray(rows.length * rows[0]!.length * 4);
  rows.join('').split('').forEach((c, i) => {
    if (c === '.') return;
    data.set([...COLOURS[c]!, 255], i * 4);
  });
  return { width: rows[0]!.length, height: rows.length, data };
}
const alphaRows = (p: Pixels) => Array.from({ length: p.height }, (_, y) => Array.from({ length: p.width }, (_, x) => (p.data[(y * p.width + x) * 4 + 3] === 0 ? '.' : p.data[(y * p.width + x) * 4 + 3] === 255 ? '#' : '~')).join(''));

describe('the source', () => {
  it.each([
    [{ type: 'image/png', size: 10 * 1024 * 1024 }, null],
    [{ type: 'image/WEBP', size: 10 }, null],
    [{ type: 'image/svg+xml', size: 10 }, 'Use a PNG, JPEG, GIF, or WebP source image.'],
    [{ type: 'image/jpeg', size: 10 * 1024 * 1024 + 1 }, 'Source images must be 10MB or smaller.'],
  ])('%o', (file, expected) => {
    expect(sourceProblem(file)).toBe(expected);
  });
});

describe('the crop', () => {
  it.each([
    ['the centred square of a wide source', 400, 200, { zoom: 1, cropCenterX: 0.5, cropCenterY: 0.5 }, { x: 100, y: 0, side: 200 }],
    ['a zoomed square', 400, 200, { zoom: 2, cropCenterX: 0.5, cropCenterY: 0.5 }, { x: 150, y: 50, side: 100 }],
    ['a centre near the edge, kept inside', 400, 200, { zoom: 2, cropCenterX: 0.99, cropCenterY: 0 }, { x: 300, y: 0, side: 100 }],
  ])('%s', (_, width, height, settings, expected) => {
    expect(cropSquare(width, height, settings)).toEqual(expected);
  });

  it('pans by the drag share of the shown square, never out of the source', () => {
    const zoomed = { ...DEFAULT_SETTINGS, zoom: 2 };
    expect(pannedCenter(zoomed, { width: 400, height: 200 }, { x: -64, y: 0 }, 128)).toEqual({ cropCenterX: 0.625, cropCenterY: 0.5 });
    expect(pannedCenter(zoomed, { width: 400, height: 200 }, { x: -1000, y: 1000 }, 128)).toEqual({ cropCenterX: 0.875, cropCenterY: 0.25 });
    expect([movedBeyondClick({ x: 0, y: 0 }, { x: 3, y: 4 }), movedBeyondClick({ x: 0, y: 0 }, { x: 4, y: 4 })]).toEqual([false, true]);
  });
});

describe('the cutout', () => {
  it('measures colours by red mean and thresholds by sensitivity', () => {
    expect(colourDistance([0, 0, 0], [0, 0, 0])).toBe(0);
    expect(colourDistance([0, 10, 0], [0, 0, 0])).toBe(20);
    expect([cutoutThreshold(0), cutoutThreshold(42), cutoutThreshold(100), cutoutThreshold(500)]).toEqual([12, 12 + 1.05 * 42, 117, 117]);
  });

  it('floods a near-white background around a subject and stops at transparency', () => {
    const source = picture(['wwow.w', 'wrrw.w', 'wrrw.w', 'wwww.w']);
    const reached = floodFrom(source, 0, cutoutThreshold(42));
    expect(Array.from(reached).join('')).toBe('111100' + '100100' + '100100' + '111100');
  });

  it('keeps what a restore seed protects, and softens the pixels beside the removal', () => {
    const source = picture(['wwwww', 'wrrrw', 'wrwrw', 'wrrrw', 'wwwww']);
    const removeOnly = applyCutout(source, { ...DEFAULT_SETTINGS, cutoutEdgeCleanup: 0, cutoutSeeds: [{ x: 0, y: 0, mode: 'remove' }] });
    expect(alphaRows(removeOnly)).toEqual(['.....', '.###.', '.###.', '.###.', '.....']);
    const withRestore = applyCutout(source, { ...DEFAULT_SETTINGS, cutoutEdgeCleanup: 0, cutoutSeeds: [{ x: 0, y: 0, mode: 'remove' }, { x: 0.1, y: 0.5, mode: 'restore' }] });
    expect(alphaRows(withRestore)).toEqual(['#####', '#####', '#####', '#####', '#####']);
    const softened = applyCutout(source, { ...DEFAULT_SETTINGS, cutoutEdgeCleanup: 50, cutoutSeeds: [{ x: 0, y: 0, mode: 'remove' }] });
    expect(alphaRows(softened)).toEqual(['.....', '.~~~.', '.~#~.', '.~~~.', '.....']);
  });

  it('seeds the largest border colours, leaving a lone border pixel', () => {
    const rows = Array.from({ length: 36 }, (_, y) => Array.from({ length: 36 }, (_, x) => (x === 0 && y === 10 ? 'b' : x > 10 && x < 25 && y > 10 && y < 25 ? 'r' : 'w')).join(''));
    const source = picture(rows);
    const seeds = automaticEdgeSeeds(source, cutoutThreshold(42));
    expect(seeds).toHaveLength(28);
    const onBlue = seeds.filter((s) => Math.floor(s.x * 36) === 0 && Math.floor(s.y * 36) === 10);
    expect(onBlue).toEqual([]);
    const cut = applyCutout(source, { ...DEFAULT_SETTINGS, cutoutAutoEdges: true, cutoutEdgeCleanup: 0 });
    expect(cut.data[(18 * 36 + 18) * 4 + 3]).toBe(255);
    expect(cut.data[(1 * 36 + 1) * 4 + 3]).toBe(0);
  });
});

describe('the eraser', () => {
  it('adds a point every 6 px of travel and clears pixels whose centres are within the radius', () => {
    expect(strokePoints({ x: 0, y: 0 }, { x: 13, y: 0 }, 4)).toEqual([{ x: 6, y: 0, radius: 4 }, { x: 12, y: 0, radius: 4 }]);
    expect(strokePoints({ x: 0, y: 0 }, { x: 5, y: 0 }, 4)).toEqual([]);
    const erased = applyEraser(picture(['rrrrr', 'rrrrr', 'rrrrr']), [{ x: 2.5, y: 1.5, radius: 1 }]);
    expect(alphaRows(erased)).toEqual(['##.##', '#...#', '##.##']);
  });
});

describe('the history', () => {
  it('undoes and redoes changes, keeps the 50 newest and clears redo on a change', () => {
    let history = freshHistory();
    for (let i = 1; i <= 60; i++) history = changed(history, { ...history.present, zoom: 1 + i / 100 });
    expect(history.undo).toHaveLength(50);
    history = undone(undone(history));
    expect(history.present.zoom).toBeCloseTo(1.58);
    history = redone(history);
    expect(history.present.zoom).toBeCloseTo(1.59);
    history = changed(history, { ...history.present, cutoutEnabled: true });
    expect(history.redo).toEqual([]);
    expect(undone(freshHistory())).toEqual(freshHistory());
  });
});

describe('the export', () => {
  it.each([
    ['Party Parrot!', 'webp', '_arty_arrot_.webp'],
    ['party_parrot', 'gif', 'party_parrot.gif'],
    ['', 'png', 'reaction.png'],
  ] as const)('names %j', (name, extension, expected) => {
    expect(exportFileName(name, extension)).toBe(expected);
  });

  it('prefers WebP when it fits, else PNG, else refuses', () => {
    expect(stillExport({ size: 524288 }, { size: 10 })).toBe('webp');
    expect(stillExport({ size: 524289 }, { size: 1000 })).toBe('png');
    expect(stillExport(null, { size: 1000 })).toBe('png');
    expect(() => stillExport({ size: 600000 }, { size: 600000 })).toThrow(EXPORT_TOO_LARGE);
  });

  it('shrinks the palette until the animation fits, and refuses one that never does', () => {
    const tried: number[] = [];
    const sized = (fitsAt: number) => (colours: number) => (tried.push(colours), { size: colours <= fitsAt ? 1000 : 600000 });
    expect(animatedExport(sized(64)).colours).toBe(64);
    expect(tried).toEqual([128, 96, 64]);
    expect(() => animatedExport(sized(0))).toThrow(ANIMATED_TOO_LARGE);
    expect([frameDelayMs(1), frameDelayMs(2), frameDelayMs(0.5), frameDelayMs(0.3)]).toEqual([50, 25, 100, 100]);
  });
});
