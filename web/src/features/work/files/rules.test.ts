// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { decodeCapped, readCapped, TEXT_PREVIEW_BYTES } from './capped-read.ts';
import { contentFailure, downloadProtectedFile, fetchFileContent, INVALID_FILE_ADDRESS, SIGN_IN_AGAIN, type FileContentIO } from './content.ts';
import { fileTitle, mergePages, sourceLabel, uploaderName, type FileLink } from './file-facts.ts';
import { previewKindOf } from './preview-kind.ts';

describe('how a content type previews', () => {
  it.each([
    ['image/png', 'image'],
    ['IMAGE/JPEG', 'image'],
    ['image/gif', 'image'],
    ['image/webp', 'image'],
    ['image/avif', 'image'],
    // An SVG can carry scripts and outside addresses: never drawn.
    ['image/svg+xml', 'none'],
    ['image/bmp', 'none'],
    ['application/pdf', 'pdf'],
    ['text/plain; charset=utf-8', 'text'],
    ['text/csv', 'text'],
    ['application/json', 'text'],
    ['application/ld+json', 'text'],
    [' Text/Markdown ; charset=UTF-8', 'markdown'],
    ['text/html', 'none'],
    ['application/xhtml+xml', 'none'],
    ['audio/mpeg', 'audio'],
    ['video/mp4', 'video'],
    ['video/', 'none'],
    ['audiovisual/x', 'none'],
    ['application/octet-stream', 'none'],
    ['', 'none'],
    [null, 'none'],
  ])('%j → %s', (type, kind) => {
    expect(previewKindOf(type)).toBe(kind);
  });
});

// A body delivered in the given chunk sizes, recording whether the reader
// cancelled it and how many chunks were pulled.
function body(sizes: number[], fill = 0x61) {
  const seen = { pulled: 0, cancelled: false };
  let i = 0;
  const stream = new ReadableStream<Uint8Array>({
    pull(controller) {
      if (i === sizes.length) return controller.close();
      seen.pulled++;
      controller.enqueue(new Uint8Array(sizes[i++]!).fill(fill));
    },
    cancel() {
      seen.cancelled = true;
    },
  }, { highWaterMark: 0 });
  return { stream, seen };
}

describe('reading at most the first bytes of a body', () => {
  it.each([
    ['a short body whole', [3, 4], 10, 7, false, false],
    ['exactly the cap, with nothing after it', [5, 5], 10, 10, false, false],
    ['the cap reached inside a chunk', [6, 6, 6], 10, 10, true, true],
    ['the cap reached at a chunk edge, more after', [5, 5, 1], 10, 10, true, true],
    ['an empty body', [], 10, 0, false, false],
  ])('%s', async (_name, sizes, cap, length, truncated, cancelled) => {
    const { stream, seen } = body(sizes);
    const read = await readCapped(stream, cap);
    expect([read.bytes.length, read.truncated, seen.cancelled]).toEqual([length, truncated, cancelled]);
  });

  it('stops pulling a 3 MiB body once the first 1 MiB is in', async () => {
    const { stream, seen } = body(Array.from({ length: 48 }, () => 65536));
    const read = await readCapped(stream, TEXT_PREVIEW_BYTES);
    expect([read.bytes.length, read.truncated, seen.cancelled]).toEqual([1048576, true, true]);
    expect(seen.pulled).toBeLessThanOrEqual(17);
  });

  it.each([
    // "é" is two bytes: a cap between them leaves it out instead of a mark.
    ['a cut character is left out', 'abé', 3, 'ab'],
    ['a whole body keeps every character', 'abé', 10, 'abé'],
  ])('%s', async (_name, text, cap, shown) => {
    const bytes = new TextEncoder().encode(text);
    const stream = new ReadableStream<Uint8Array>({
      start(controller) {
        controller.enqueue(bytes);
        controller.close();
      },
    });
    expect(decodeCapped(await readCapped(stream, cap))).toBe(shown);
  });
});

describe('loading a file\'s bytes', () => {
  const API = 'https://api.tarvels.test';
  function io(token: string | null, status = 200): FileContentIO & { fetch: ReturnType<typeof vi.fn> } {
    return { apiBase: () => API, token: async () => token, fetch: vi.fn(async () => new Response('x', { status })) };
  }

  it('sends the bearer to the service\'s origin only, with no cookies or referrer', async () => {
    const calls = io('tok');
    await fetchFileContent('file_1', calls);
    const [url, init] = calls.fetch.mock.calls[0]! as [string, RequestInit];
    expect([url, init.headers, init.credentials, init.referrerPolicy]).toEqual([API + '/api/files/file_1/content?delivery=bytes', { Authorization: 'Bearer tok' }, 'omit', 'no-referrer']);
  });

  it.each([
    ['no token', null, 200, 'file_1', SIGN_IN_AGAIN, 0],
    ['a refusal', 'tok', 403, 'file_1', contentFailure(403), 1],
    ['a server error', 'tok', 500, 'file_1', 'File content failed to load (500).', 1],
    // An id that is no file id could point the request elsewhere.
    ['an id with a slash', 'tok', 200, 'file_1/../../x', INVALID_FILE_ADDRESS, 0],
    ['an id of another type', 'tok', 200, 'doc_1', INVALID_FILE_ADDRESS, 0],
  ])('%s fails with its text', async (_name, token, status, fileId, message, requests) => {
    const calls = io(token, status);
    await expect(fetchFileContent(fileId, calls)).rejects.toThrow(message);
    expect(calls.fetch).toHaveBeenCalledTimes(requests);
  });
});

const link = (fileId: string, extra: Partial<FileLink> = {}): FileLink => ({
  fileId,
  tarvelId: 't',
  displayName: null,
  sourceKind: 'direct',
  createdAt: '2026-01-01T00:00:00Z',
  viewerCanManage: true,
  viewerCanDelete: true,
  tags: [],
  file: { filename: fileId + '.txt', contentType: 'text/plain', sizeBytes: 1, purpose: null, status: 'ready', extractionStatus: null },
  source: null,
  uploader: { id: 'u', displayName: 'Ada' },
  ...extra,
});

describe('downloading a protected address', () => {
  it.each(['/api/files/doc_1/content', 'https://api.test/other', 'not an address at all'])('refuses %s before fetching anything', async (address) => {
    const fetch = vi.fn();
    const io: FileContentIO = { apiBase: () => 'https://api.test', token: async () => 'tok', fetch };
    await expect(downloadProtectedFile(address, 'a.txt', io)).rejects.toThrow(INVALID_FILE_ADDRESS);
    expect(fetch).not.toHaveBeenCalled();
  });
});

describe('what is said of a file', () => {
  it.each([
    [{ displayName: 'Notes' }, 'Notes'],
    [{ displayName: '   ' }, 'f.txt'],
    [{ displayName: null }, 'f.txt'],
  ])('title of %j', (extra, title) => {
    expect(fileTitle(link('f', extra))).toBe(title);
  });

  it.each([
    [{}, 'Uploaded'],
    [{ sourceKind: 'message', source: { objectId: 'm', kind: 'message', label: 'Kickoff', available: true } }, 'Chat message · Kickoff'],
    [{ sourceKind: 'app', source: null }, 'App'],
    [{ sourceKind: 'manifest' }, 'App manifest'],
    [{ sourceKind: 'something-new' }, 'Uploaded'],
  ])('source of %j', (extra, label) => {
    expect(sourceLabel(link('f', extra as Partial<FileLink>))).toBe(label);
  });

  it.each([
    [{ id: 'u', displayName: 'Ada' }, 'Ada'],
    [null, 'Deleted user'],
    [{ id: 'u', displayName: ' ' }, 'Deleted user'],
  ])('uploader %j', (uploader, name) => {
    expect(uploaderName({ uploader })).toBe(name);
  });

  it('joins pages without showing a file twice', () => {
    expect(mergePages([link('a'), link('b')], [link('b'), link('c')]).map((l) => l.fileId)).toEqual(['a', 'b', 'c']);
  });
});
