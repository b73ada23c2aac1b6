// Reading at most the first bytes of a body: a text preview needs only its
// start, and a long file should not be held whole in the page.
export const TEXT_PREVIEW_BYTES = 1024 * 1024;
export const TRUNCATED_NOTE = 'Preview truncated to the first 1 MiB.';

export interface CappedBytes {
  bytes: Uint8Array;
  // More followed the cap and was not read.
  truncated: boolean;
}

// Reads chunks until `cap` bytes are in, then cancels the rest of the
// stream. A body of exactly `cap` bytes is whole: one more read tells.
export async function readCapped(stream: ReadableStream<Uint8Array>, cap: number): Promise<CappedBytes> {
  const reader = stream.getReader();
  const chunks: Uint8Array[] = [];
  let size = 0;
  let truncated = false;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (!value || value.length === 0) continue;
      if (size >= cap) {
        truncated = true;
        break;
      }
      const room = cap - size;
      if (value.length > room) {
        chunks.push(value.subarray(0, room));
        size = cap;
        truncated = true;
        break;
      }
      chunks.push(value);
      size += value.length;
    }
  } finally {
    if (truncated) await reader.cancel().catch(() => undefined);
    reader.releaseLock();
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return { bytes, truncated };
}

// UTF-8 text of the bytes read; a character cut by the cap is left out
// rather than shown as a replacement mark.
export function decodeCapped({ bytes, truncated }: CappedBytes): string {
  return new TextDecoder('utf-8').decode(bytes, { stream: truncated });
}
