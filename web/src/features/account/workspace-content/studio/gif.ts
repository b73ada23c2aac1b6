// A looping GIF of RGBA frames: each frame's colours are cut to 4 bits a
// channel, the most used ones make its palette, alpha below 32 becomes the
// palette's transparent entry, and frames are disposed to background.
export interface GifFrame {
  width: number;
  height: number;
  data: Uint8ClampedArray;
}

const TRANSPARENT_BELOW = 32;

class Bytes {
  private chunks: number[] = [];
  byte(...values: number[]) {
    for (const v of values) this.chunks.push(v & 0xff);
  }
  word(value: number) {
    this.byte(value & 0xff, (value >> 8) & 0xff);
  }
  text(value: string) {
    for (const c of value) this.byte(c.charCodeAt(0));
  }
  result(): Uint8Array {
    return Uint8Array.from(this.chunks);
  }
}

// 4 bits a channel: 4096 colours to choose a palette from.
const key = (data: Uint8ClampedArray, i: number) => ((data[i]! >> 4) << 8) | ((data[i + 1]! >> 4) << 4) | (data[i + 2]! >> 4);
const channel = (nibble: number) => (nibble << 4) | nibble;

function palette(frame: GifFrame, colours: number): { table: number[]; indices: Uint8Array; transparent: number } {
  const counts = new Map<number, number>();
  for (let i = 0; i < frame.data.length; i += 4) if (frame.data[i + 3]! >= TRANSPARENT_BELOW) counts.set(key(frame.data, i), (counts.get(key(frame.data, i)) ?? 0) + 1);
  const kept = [...counts.entries()].sort((a, b) => b[1] - a[1]).slice(0, colours - 1).map(([k]) => k);
  const transparent = kept.length;
  const table = [...kept, 0];
  const nearest = new Map<number, number>();
  const indexOf = (k: number) => {
    const known = nearest.get(k);
    if (known !== undefined) return known;
    let best = 0;
    let bestDistance = Infinity;
    kept.forEach((c, i) => {
      const d = ((c >> 8) - (k >> 8)) ** 2 + (((c >> 4) & 15) - ((k >> 4) & 15)) ** 2 + ((c & 15) - (k & 15)) ** 2;
      if (d < bestDistance) [best, bestDistance] = [i, d];
    });
    nearest.set(k, best);
    return best;
  };
  const indices = new Uint8Array(frame.width * frame.height);
  for (let p = 0; p < indices.length; p++) indices[p] = frame.data[p * 4 + 3]! < TRANSPARENT_BELOW || kept.length === 0 ? transparent : indexOf(key(frame.data, p * 4));
  return { table, indices, transparent };
}

function lzw(indices: Uint8Array, minCodeSize: number, out: Bytes) {
  const clear = 1 << minCodeSize;
  const end = clear + 1;
  let size = minCodeSize + 1;
  let next = end + 1;
  let dictionary = new Map<string, number>();
  const packed: number[] = [];
  let buffer = 0;
  let bits = 0;
  const emit = (code: number) => {
    buffer |= code << bits;
    bits += size;
    while (bits >= 8) {
      packed.push(buffer & 0xff);
      buffer >>= 8;
      bits -= 8;
    }
  };
  emit(clear);
  let prefix = String(indices[0]);
  let prefixCode = indices[0]!;
  for (let i = 1; i < indices.length; i++) {
    const k = indices[i]!;
    const joined = prefix + ',' + k;
    const found = dictionary.get(joined);
    if (found !== undefined) {
      prefix = joined;
      prefixCode = found;
      continue;
    }
    emit(prefixCode);
    if (next < 4096) {
      dictionary.set(joined, next++);
      if (next > 1 << size && size < 12) size++;
    } else {
      emit(clear);
      dictionary = new Map();
      size = minCodeSize + 1;
      next = end + 1;
    }
    prefix = String(k);
    prefixCode = k;
  }
  emit(prefixCode);
  emit(end);
  if (bits > 0) packed.push(buffer & 0xff);
  out.byte(minCodeSize);
  for (let i = 0; i < packed.length; i += 255) {
    const block = packed.slice(i, i + 255);
    out.byte(block.length, ...block);
  }
  out.byte(0);
}

export function encodeGif(frames: readonly GifFrame[], delayMs: number, colours: number): Uint8Array {
  const out = new Bytes();
  const { width, height } = frames[0]!;
  out.text('GIF89a');
  out.word(width);
  out.word(height);
  out.byte(0, 0, 0);
  out.byte(0x21, 0xff, 11);
  out.text('NETSCAPE2.0');
  out.byte(3, 1, 0, 0, 0);
  for (const frame of frames) {
    const { table, indices, transparent } = palette(frame, colours);
    const bitsPerEntry = Math.max(1, Math.ceil(Math.log2(table.length)));
    // Disposal 2 (to background) with a transparent entry.
    out.byte(0x21, 0xf9, 4, (2 << 2) | 1);
    out.word(Math.round(delayMs / 10));
    out.byte(transparent, 0);
    out.byte(0x2c);
    out.word(0);
    out.word(0);
    out.word(width);
    out.word(height);
    out.byte(0x80 | (bitsPerEntry - 1));
    for (let i = 0; i < 1 << bitsPerEntry; i++) {
      const c = table[i] ?? 0;
      out.byte(channel(c >> 8), channel((c >> 4) & 15), channel(c & 15));
    }
    lzw(indices, Math.max(2, bitsPerEntry), out);
  }
  out.byte(0x3b);
  return out.result();
}
