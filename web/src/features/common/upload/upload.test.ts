// @vitest-environment node
import { describe, expect, test } from 'vitest';
import { formatByteCount, formatSize, progressPercent, uploadHeadersOf, uploadRefusal, uploadToTarvel, UploadFailed, type TarvelUploadServices } from './index.ts';

const file = (name: string, size: number, type = '') => ({ name, size, type });

describe('upload limits', () => {
  test.each([
    [file('big.bin', 26_214_401), '"big.bin" is too large (25.0 MB). Maximum size is 25.0 MB.'],
    [file('ok.bin', 26_214_400), null],
    [file('clip.mp4', 26_214_401, 'video/mp4'), null],
    [file('long.mov', 104_857_601, 'VIDEO/quicktime'), '"long.mov" is too large (100.0 MB). Maximum size is 100.0 MB.'],
    [file('empty.txt', 0, 'text/plain'), 'Choose a file that contains some data.'],
  ])('%j is refused with %j', (f, refusal) => {
    expect(uploadRefusal(f)).toBe(refusal);
  });

  test.each([
    [0, '0 B', '0 bytes'],
    [1023, '1023 B', '1,023 bytes'],
    [1024, '1.0 KB', '1,024 bytes'],
    [1_572_864, '1.5 MB', '1,572,864 bytes'],
  ])('%s bytes read %s and %s', (bytes, short, exact) => {
    expect([formatSize(bytes), formatByteCount(bytes)]).toEqual([short, exact]);
  });
});

describe('upload client', () => {
  const blob = Object.assign(new Blob(['hello']), { name: 'notes.txt' });

  function services(alreadyReady: boolean, put: TarvelUploadServices['put']) {
    const calls: unknown[] = [];
    const s: TarvelUploadServices = {
      createSession: async (input) => {
        calls.push(['session', input]);
        return { fileId: 'file_9', uploadUrl: 'http://localhost:1/put/file_9', uploadHeaders: { 'x-a': '1', Authorization: 'Bearer t', n: 2 }, alreadyReady };
      },
      confirm: async (input) => void calls.push(['confirm', input]),
      put: async (...args) => {
        calls.push(['put', args[0], args[2]]);
        return put?.(...args);
      },
    };
    return { s, calls };
  }

  test('a session, the PUT with its progress, then the confirmation', async () => {
    const progress: number[] = [];
    const { s, calls } = services(false, async (_u, _b, _h, onProgress) => [40, 100].forEach(onProgress));
    expect(await uploadToTarvel({ file: blob, tarvelId: 't1', displayName: '  Notes  ' }, s, (p) => progress.push(p))).toBe('file_9');
    expect(calls).toEqual([
      ['session', { filename: 'notes.txt', contentType: 'application/octet-stream', sizeBytes: 5, purpose: 'attachment' }],
      ['put', 'http://localhost:1/put/file_9', { 'x-a': '1', 'Content-Type': 'application/octet-stream' }],
      ['confirm', { fileId: 'file_9', tarvelId: 't1', displayName: 'Notes' }],
    ]);
    expect(progress).toEqual([40, 100]);
  });

  test('a session that already holds the bytes sends no PUT; a blank name goes as none', async () => {
    const { s, calls } = services(true, undefined);
    await uploadToTarvel({ file: blob, tarvelId: 't1', displayName: ' ' }, s);
    expect(calls.map((c) => (c as unknown[])[0])).toEqual(['session', 'confirm']);
    expect(calls[1]).toEqual(['confirm', { fileId: 'file_9', tarvelId: 't1', displayName: null }]);
  });

  test('a failed PUT is not confirmed', async () => {
    const { s, calls } = services(false, async () => {
      throw new UploadFailed('File upload failed (503).');
    });
    await expect(uploadToTarvel({ file: blob, tarvelId: 't1', displayName: 'x' }, s)).rejects.toThrow('File upload failed (503).');
    expect(calls.map((c) => (c as unknown[])[0])).toEqual(['session', 'put']);
  });

  test.each([
    [50, 200, 25],
    [1, 3, 33],
    [120, 100, 100],
    [5, 0, 0],
  ])('%s of %s is %s%%', (loaded, total, percent) => {
    expect(progressPercent(loaded, total)).toBe(percent);
  });

  test('the PUT takes the content type of the file over the session\'s', () => {
    expect(uploadHeadersOf({ fileId: 'f', uploadUrl: 'u', uploadHeaders: { 'content-type': 'text/html' } }, 'image/png')).toEqual({ 'Content-Type': 'image/png' });
  });
});
