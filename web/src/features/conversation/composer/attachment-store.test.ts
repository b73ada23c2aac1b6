// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { AttachmentStore, type PendingAttachment } from './attachment-store.ts';
import { uploadOne, UploadError } from './attachments.ts';

const entry = (id: string): PendingAttachment => ({ id, file: new File(['x'], id + '.txt'), previewUrl: null, status: 'uploading' });

describe('pending attachments', () => {
  it('keeps each draft’s files apart and tells whether an entry is still there', () => {
    const store = new AttachmentStore();
    const seen = vi.fn();
    store.subscribe(seen);
    store.add('tarvel-thread:a', [entry('1'), entry('2')]);
    store.add('tarvel-chat:t', [entry('3')]);
    expect(store.list('tarvel-thread:a').map((a) => a.id)).toEqual(['1', '2']);
    expect(store.update('tarvel-thread:a', '2', { status: 'ready', fileId: 'f2' })).toBe(true);
    store.remove('tarvel-thread:a', '1');
    // An upload finishing after its entry was removed changes nothing.
    expect(store.update('tarvel-thread:a', '1', { status: 'ready' })).toBe(false);
    expect(store.list('tarvel-thread:a')).toEqual([expect.objectContaining({ id: '2', status: 'ready', fileId: 'f2' })]);
    expect(store.list('tarvel-chat:t')).toHaveLength(1);
    store.clear('tarvel-thread:a');
    expect(store.list('tarvel-thread:a')).toEqual([]);
    expect(seen).toHaveBeenCalledTimes(5);
  });

  it.each([
    ['while its session is being made', 'session'],
    ['while its bytes go up', 'put'],
  ] as const)('cancels an upload %s, and never confirms it', async (_name, when) => {
    const store = new AttachmentStore();
    const confirm = vi.fn();
    let release!: () => void;
    const gate = new Promise<void>((resolve) => (release = resolve));
    const callbacks = {
      createUploadSession: async () => {
        if (when === 'session') await gate;
        return { fileId: 'f', uploadUrl: 'http://localhost:1/u' };
      },
      uploadFile: async (_s: unknown, _f: Blob, _t: string, signal: AbortSignal) => {
        if (when === 'put') {
          await gate;
          // The bytes went up before the cancel was seen.
          expect(signal.aborted).toBe(true);
        }
      },
      confirmUpload: confirm,
    };
    const signal = store.begin('1');
    const upload = uploadOne(callbacks, new File(['x'], 'a.txt'), signal).catch((e: unknown) => e);
    store.cancel('1');
    release();
    expect(((await upload) as UploadError).failure).toEqual({ kind: 'cancelled' });
    expect(confirm).not.toHaveBeenCalled();
  });

  it('removing an entry stops its upload', () => {
    const store = new AttachmentStore();
    store.add('k', [entry('1')]);
    const signal = store.begin('1');
    store.remove('k', '1');
    expect(signal.aborted).toBe(true);
    // A retry gets a fresh signal; the old one stays aborted.
    const again = store.begin('1');
    expect(again.aborted).toBe(false);
  });
});
