// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { UploadStatusError } from './errors.ts';
import { uploadForPurpose, type PurposeUploadServices } from './purpose-upload.ts';

const photo = Object.assign(new Blob(['webp!'], { type: 'image/webp' }), { name: 'me-cropped.webp' });

function services(status: number, alreadyReady = false) {
  const log: unknown[] = [];
  const given: PurposeUploadServices = {
    createSession: async (input) => (log.push(['session', input]), { fileId: 'file_1', uploadUrl: 'https://store.test/put/1', uploadHeaders: { 'x-sig': 'abc', 'x-try': 2, Authorization: 'Bearer no' }, alreadyReady }),
    confirm: async (fileId) => log.push(['confirm', fileId]),
    put: async (url, body, headers) => (log.push(['put', url, body.size, headers]), { status, statusText: status === 200 ? 'OK' : 'Payload Too Large' }),
  };
  return { given, log };
}

describe('uploading for a purpose', () => {
  it('puts the bytes with their type and the text headers only, then confirms', async () => {
    const { given, log } = services(200);
    expect(await uploadForPurpose(photo, 'avatar', given)).toBe('file_1');
    expect(log).toEqual([
      ['session', { filename: 'me-cropped.webp', contentType: 'image/webp', sizeBytes: 5, purpose: 'avatar' }],
      ['put', 'https://store.test/put/1', 5, { 'x-sig': 'abc', 'Content-Type': 'image/webp' }],
      ['confirm', 'file_1'],
    ]);
  });

  it('stops at a refused PUT with its status, confirming nothing', async () => {
    const { given, log } = services(413);
    const failure = await uploadForPurpose(photo, 'logo', given).catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(UploadStatusError);
    expect([(failure as UploadStatusError).status, (failure as UploadStatusError).statusText]).toEqual([413, 'Payload Too Large']);
    expect(log.some((entry) => (entry as unknown[])[0] === 'confirm')).toBe(false);
  });

  it('confirms at once when the service holds the bytes already', async () => {
    const { given, log } = services(500, true);
    await uploadForPurpose(photo, 'custom_emoji', given);
    expect(log.map((entry) => (entry as unknown[])[0])).toEqual(['session', 'confirm']);
  });
});
