import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import type { Editor } from '@tiptap/core';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { MutationFailure } from '@data/transport/index.ts';
import type { ArtifactDetail, ArtifactService } from './services.ts';
import { DocumentView } from './views.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

type Doc = NonNullable<ArtifactDetail['document']>;
const tree = (text: string) => JSON.stringify({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });
const doc = (over: Partial<Doc> = {}) => ({ id: 'doc_1', title: 'Plan', revision: 4, content: tree('alpha'), canEdit: true, tags: [], artifactSubtype: null, ...over }) as unknown as Doc;

let root: Root | null = null;
let host: HTMLElement;
beforeAll(async () => {
  // The editor loads on its own; have it ready.
  await import('@features/common/editor/index.ts');
});
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = '';
  vi.useRealTimers();
});

async function show(document: Doc, service: Partial<ArtifactService>) {
  host = window.document.createElement('div');
  window.document.body.append(host);
  root = createRoot(host);
  await act(async () => root!.render(<DocumentView document={document} service={service as ArtifactService} tarvelId="tarvel_launch" />));
  await vi.waitFor(() => expect(host.querySelector('.ProseMirror')).not.toBeNull());
  vi.useFakeTimers();
}

const editor = () => (host.querySelector('.ProseMirror') as HTMLElement & { editor: Editor }).editor;
const type = (text: string) => act(() => void editor().commands.insertContentAt(1, text));
const pause = () => act(async () => void (await vi.advanceTimersByTimeAsync(1000)));

describe('saving a document', () => {
  it('saves after a pause in typing against the revision it has, then the next one', async () => {
    const save = vi.fn().mockResolvedValueOnce(5).mockResolvedValueOnce(6);
    await show(doc(), { saveDocumentContent: save });
    type('x');
    type('y');
    expect(save).not.toHaveBeenCalled();
    await pause();
    expect(save.mock.calls.map(([id, revision, content]) => [id, revision, JSON.parse(content as string).content[0].content[0].text])).toEqual([['doc_1', 4, 'yxalpha']]);
    type('z');
    await pause();
    expect(save.mock.lastCall?.[1]).toBe(5);
  });

  it('keeps what was typed when the document changed elsewhere, and saves no more', async () => {
    const save = vi.fn().mockRejectedValue(new MutationFailure('This document changed elsewhere.', 'STALE_REVISION', null));
    await show(doc(), { saveDocumentContent: save });
    type('mine ');
    await pause();
    expect(host.querySelector('[role="alert"]')?.textContent).toContain('This document changed elsewhere.');
    await act(async () => root!.render(<DocumentView document={doc({ revision: 5, content: tree('theirs') })} service={{ saveDocumentContent: save } as unknown as ArtifactService} tarvelId="tarvel_launch" />));
    expect(host.querySelector('.ProseMirror')?.textContent).toBe('mine alpha');
    type('more ');
    await pause();
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('says when a save fails and tries again on request with what was typed', async () => {
    const save = vi.fn().mockRejectedValueOnce(new Error('offline')).mockResolvedValueOnce(5);
    await show(doc(), { saveDocumentContent: save });
    type('x');
    await pause();
    expect(host.textContent).toContain('Couldn’t save your changes. What you typed is still here.');
    const retry = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Try again')!;
    await act(async () => retry.click());
    expect(save).toHaveBeenCalledTimes(2);
    expect(save.mock.lastCall?.[2]).toBe(save.mock.calls[0]![2]);
    expect(host.textContent).not.toContain('Couldn’t save');
  });

  it('saves what was typed within the pause when the page closes', async () => {
    const save = vi.fn().mockResolvedValue(5);
    await show(doc(), { saveDocumentContent: save });
    type('x');
    act(() => root!.unmount());
    root = null;
    expect(save.mock.calls.map(([id, revision]) => [id, revision])).toEqual([['doc_1', 4]]);
  });

  it('shows a document others may not edit read-only', async () => {
    await show(doc({ canEdit: false }), {});
    expect(editor().isEditable).toBe(false);
    expect(host.querySelector('[role="toolbar"]')).toBeNull();
  });

  it('takes a newer revision from elsewhere while nothing typed is unsaved', async () => {
    await show(doc(), { saveDocumentContent: vi.fn() });
    await act(async () => root!.render(<DocumentView document={doc({ revision: 5, content: tree('theirs') })} service={{} as ArtifactService} tarvelId="tarvel_launch" />));
    expect(host.querySelector('.ProseMirror')?.textContent).toBe('theirs');
  });
});
