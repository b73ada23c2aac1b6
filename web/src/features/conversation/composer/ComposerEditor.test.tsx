import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { loadHighlighter } from '@features/conversation/message-content/index.ts';
import ComposerEditor from './ComposerEditor.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = '';
});

describe('the AI conversation above the field', () => {
  it('closes from its button and from Escape in the field, and only in AI mode', async () => {
    const onClose = vi.fn();
    const { lowlight } = await loadHighlighter();
    // No suggestion list opens here, so nothing is ever fetched.
    const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('offline'))), store: new Store(new RecordSource()) });
    const host = document.createElement('div');
    document.body.append(host);
    root = createRoot(host);
    const render = (initialMode: 'ai' | 'chat') =>
      act(() =>
        root!.render(
          <RelayEnvironmentProvider environment={environment}>
          <ComposerEditor
            key={initialMode}
            onSend={() => undefined}
            draftKey={null}
            lowlight={lowlight}
            ai={{ onSubmit: () => undefined, initialMode, conversation: { content: <p>Earlier answer</p>, onClose } }}
          />
          </RelayEnvironmentProvider>,
        ),
      );
    render('ai');
    const close = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Close (Esc)')!;
    expect(document.querySelector('[data-slot="composer-conversation"]')?.textContent).toContain('Earlier answer');
    act(() => close.click());
    expect(onClose).toHaveBeenCalledTimes(1);
    const field = document.querySelector('.composer-field') as HTMLElement;
    act(() => field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true })));
    expect(onClose).toHaveBeenCalledTimes(2);
    render('chat');
    expect(document.querySelector('[data-slot="composer-conversation"]')).toBeNull();
  });
});

describe('files waiting to be sent', () => {
  it('stay with their draft when the composer is mounted again, and can be cancelled', async () => {
    const { lowlight } = await loadHighlighter();
    const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('offline'))), store: new Store(new RecordSource()) });
    const confirmUpload = vi.fn();
    // The session never answers until the upload is cancelled.
    const callbacks = { createUploadSession: () => new Promise<never>(() => undefined), confirmUpload };
    const host = document.createElement('div');
    document.body.append(host);
    root = createRoot(host);
    const show = (draftKey: string) =>
      act(() =>
        root!.render(
          <RelayEnvironmentProvider environment={environment}>
            <ComposerEditor key={draftKey} onSend={() => undefined} draftKey={draftKey} lowlight={lowlight} showAttachmentButton fileUploadCallbacks={callbacks} />
          </RelayEnvironmentProvider>,
        ),
      );
    const listed = () => [...document.querySelectorAll('[data-slot="composer-attachments"] li')].map((li) => li.textContent);
    show('tarvel-thread:m1');
    const input = document.querySelector('[data-slot="composer-file-input"]') as HTMLInputElement;
    Object.defineProperty(input, 'files', { configurable: true, value: [new File(['x'], 'notes.txt', { type: 'text/plain' })] });
    act(() => input.dispatchEvent(new Event('change', { bubbles: true })));
    expect(listed()).toEqual([expect.stringContaining('notes.txtUploading...')]);
    show('tarvel-thread:m2');
    expect(listed()).toEqual([]);
    show('tarvel-thread:m1');
    expect(listed()).toEqual([expect.stringContaining('Uploading...')]);
    const cancel = document.querySelector('[aria-label="Cancel uploading notes.txt"]') as HTMLButtonElement;
    await act(async () => cancel.click());
    expect(listed()).toEqual([expect.stringContaining('Upload failed')]);
    expect(confirmUpload).not.toHaveBeenCalled();
    act(() => (document.querySelector('[aria-label="Remove notes.txt"]') as HTMLButtonElement).click());
    expect(listed()).toEqual([]);
  });
});

describe('pasting a link to an object', () => {
  it('puts the object’s reference pill in the message; another link stays text', async () => {
    const { lowlight } = await loadHighlighter();
    const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('offline'))), store: new Store(new RecordSource()) });
    const sent: unknown[] = [];
    const host = document.createElement('div');
    document.body.append(host);
    root = createRoot(host);
    act(() =>
      root!.render(
        <RelayEnvironmentProvider environment={environment}>
          <ComposerEditor onSend={(content) => void sent.push(content)} draftKey={null} lowlight={lowlight} />
        </RelayEnvironmentProvider>,
      ),
    );
    const field = document.querySelector('.composer-field') as HTMLElement;
    const paste = (text: string) => {
      const event = new Event('paste', { bubbles: true, cancelable: true });
      Object.defineProperty(event, 'clipboardData', { value: { files: [], getData: (type: string) => (type === 'text/plain' ? text : ''), types: ['text/plain'] } });
      act(() => field.dispatchEvent(event));
    };
    paste('https://example.com/acme/tarvels/launch/artifacts/doc_brief');
    paste('https://tarvels.app/acme/tarvels/launch/artifacts/doc_brief');
    const send = document.querySelector('[data-action="composer-send"]') as HTMLButtonElement;
    await act(async () => send.click());
    const embeds = JSON.stringify(sent[0]).match(/"type":"embed","id":"doc_brief","label":"doc_brief"/g) ?? [];
    expect(embeds).toHaveLength(1);
  });
});
