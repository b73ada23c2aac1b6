import { describe, expect, it } from 'vitest';
import { encodeGif, type GifFrame } from './gif.ts';

// Reads the first frame back: its palette, transparent entry and indices.
function firstFrame(gif: Uint8Array) {
  let at = 13;
  const ascii = (from: number, n: number) => String.fromCharCode(...gif.slice(from, from + n));
  const loop = ascii(at + 3, 11);
  at += 19;
  const transparent = gif[at + 6]!;
  const delay = gif[at + 4]! | (gif[at + 5]! << 8);
  at += 8;
  const width = gif[at + 5]! | (gif[at + 6]! << 8);
  const height = gif[at + 7]! | (gif[at + 8]! << 8);
  const entries = 1 << ((gif[at + 9]! & 7) + 1);
  at += 10;
  const table = Array.from({ length: entries }, (_, i) => [gif[at + i * 3]!, gif[at + i * 3 + 1]!, gif[at + i * 3 + 2]!]);
  at += entries * 3;
  const minCode = gif[at++]!;
  const data: number[] = [];
  while (gif[at] !== 0) {
    data.push(...gif.slice(at + 1, at + 1 + gif[at]!));
    at += gif[at]! + 1;
  }
  let size = minCode + 1;
  const clear = 1 << minCode;
  let dictionary: number[][] = [];
  const reset = () => {
    dictionary = Array.from({ length: clear + 2 }, (_, i) => [i]);
    size = minCode + 1;
  };
  reset();
  const out: number[] = [];
  let bitPos = 0;
  let previous: number[] | null = null;
  for (;;) {
    let code = 0;
    for (let b = 0; b < size; b++, bitPos++) code |= ((data[bitPos >> 3]! >> (bitPos & 7)) & 1) << b;
    if (code === clear) {
      reset();
      previous = null;
      continue;
    }
    if (code === clear + 1) break;
    const entry: number[] = code < dictionary.length ? dictionary[code]! : [...previous!, previous![0]!];
    out.push(...entry);
    if (previous) dictionary.push([...previous, entry[0]!]);
    if (dictionary.length === 1 << size && size < 12) size++;
    previous = entry;
  }
  return { loop, delay, width, height, table, transparent, indices: out, trailer: gif[gif.length - 1] };
}

function frame(width: number, height: number, colour: (x: number, y: number) => number[]): GifFrame {
  const data = new Uint8ClampedArray(width * height * 4);
  for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) data.set(colour(x, y), (y * width + x) * 4);
  return { width, height, data };
}

describe('the GIF', () => {
  it('loops, carries the frame delay and reads back pixel for pixel with a transparent entry', () => {
    const image = frame(4, 3, (x, y) => (x === 0 ? [0, 0, 0, 10] : y === 1 ? [255, 0, 0, 255] : [0, 0, 255, 255]));
    const gif = encodeGif([image, image], 50, 128);
    expect(String.fromCharCode(...gif.slice(0, 6))).toBe('GIF89a');
    const read = firstFrame(gif);
    expect([read.loop, read.delay, read.width, read.height, read.trailer]).toEqual(['NETSCAPE2.0', 5, 4, 3, 0x3b]);
    const colourOf = (i: number) => (i === read.transparent ? 'clear' : read.table[i]!.join(','));
    expect(read.indices.map(colourOf)).toEqual([
      'clear', '0,0,255', '0,0,255', '0,0,255',
      'clear', '255,0,0', '255,0,0', '255,0,0',
      'clear', '0,0,255', '0,0,255', '0,0,255',
    ]);
  });

  it('keeps no more colours than asked, and a noisy 128 × 128 frame still reads back whole', () => {
    const noisy = frame(128, 128, (x, y) => [(x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256, 255]);
    const read = firstFrame(encodeGif([noisy], 50, 32));
    expect(read.indices).toHaveLength(128 * 128);
    expect(Math.max(...read.indices)).toBeLessThan(32);
  });
});
