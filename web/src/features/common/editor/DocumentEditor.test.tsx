import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import type { Editor } from '@tiptap/core';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { loadHighlighter } from '@features/conversation/message-content/index.ts';
import { DocumentEditor, MarkdownEditor } from './DocumentEditor.tsx';
import { RECOVERY_FAILED } from './content-sync.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
// The editor waits for the shared highlighter; have it in.
beforeAll(() => loadHighlighter());
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

const tree = (...texts: string[]) => JSON.stringify({ type: 'doc', content: texts.map((text) => ({ type: 'paragraph', content: [{ type: 'text', text }] })) });
const editorOf = () => (document.querySelector('.ProseMirror') as HTMLElement & { editor: Editor }).editor;
const shown = () => document.querySelector('.ProseMirror')!.textContent;

function mount(element: React.ReactElement) {
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  act(() => root!.render(element));
}

describe('the document editor', () => {
  it('opens and replaces content without a change, and emits each edit', () => {
    const onChange = vi.fn();
    mount(<DocumentEditor value={tree('alpha')} onChange={onChange} />);
    expect(shown()).toBe('alpha');
    act(() => root!.render(<DocumentEditor value={tree('beta')} onChange={onChange} />));
    expect(shown()).toBe('beta');
    expect(onChange).not.toHaveBeenCalled();
    act(() => void editorOf().commands.insertContentAt(1, 'x'));
    const emitted = JSON.parse(onChange.mock.lastCall![0] as string) as { type: string; content: { content: { text: string }[] }[] };
    expect([emitted.type, emitted.content[0]!.content[0]!.text]).toEqual(['doc', 'xbeta']);
  });

  it('keeps its selection when handed back the tree it holds', () => {
    const onChange = vi.fn();
    mount(<DocumentEditor value={tree('alpha')} onChange={onChange} />);
    act(() => void editorOf().commands.setTextSelection(3));
    act(() => root!.render(<DocumentEditor value={JSON.stringify(editorOf().getJSON())} onChange={onChange} />));
    expect(editorOf().state.selection.from).toBe(3);
  });

  it('clears and says so when content cannot be set', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    mount(<DocumentEditor value={JSON.stringify({ type: 'doc', content: [{ type: 'noSuchNode' }] })} onChange={() => undefined} />);
    expect(error).toHaveBeenCalledWith(RECOVERY_FAILED);
    expect(shown()).toBe('');
  });

  it('shows no formatting bar when read-only', () => {
    mount(<DocumentEditor value={tree('alpha')} onChange={() => undefined} editable={false} />);
    expect(document.querySelector('[role="toolbar"]')).toBeNull();
    expect(editorOf().isEditable).toBe(false);
  });
});

describe('stored addresses', () => {
  it('give a link no address unless it is allowed, and load no image that is not on the web or the service', () => {
    const link = (href: string) => ({ type: 'text', text: href, marks: [{ type: 'link', attrs: { href } }] });
    const image = (src: string) => ({ type: 'image', attrs: { src, alt: 'alt ' + src } });
    mount(
      <DocumentEditor
        value={JSON.stringify({ type: 'doc', content: [{ type: 'paragraph', content: [link('javascript:alert(1)'), link('https://a.test/'), link('/harbor-lab/x')] }, image('javascript:alert(1)'), image('data:image/png;base64,AAAA')] })}
        onChange={() => undefined}
      />,
    );
    expect([...document.querySelectorAll('.ProseMirror a')].map((a) => a.getAttribute('href'))).toEqual(['', 'https://a.test/', '/harbor-lab/x']);
    expect(document.querySelectorAll('.ProseMirror img')).toHaveLength(0);
    expect([...document.querySelectorAll('.document-image-pending')].map((e) => e.textContent)).toEqual(['alt javascript:alert(1)', 'alt data:image/png;base64,AAAA']);
  });
});

describe('code blocks', () => {
  it('are coloured by their language', () => {
    mount(<DocumentEditor value={JSON.stringify({ type: 'doc', content: [{ type: 'codeBlock', attrs: { language: 'js' }, content: [{ type: 'text', text: 'const a = 1;' }] }] })} onChange={() => undefined} />);
    expect(document.querySelector('pre code')?.className).toContain('language-js');
    expect(document.querySelector('pre code .hljs-keyword')?.textContent).toBe('const');
  });
});

describe('the markdown editor', () => {
  it('reads and writes markdown', () => {
    const onChange = vi.fn();
    mount(<MarkdownEditor value={'# Plan\n\n- one'} onChange={onChange} />);
    expect(document.querySelector('h1')?.textContent).toBe('Plan');
    expect(onChange).not.toHaveBeenCalled();
    // Into the empty paragraph the editor keeps after the list.
    act(() => void editorOf().commands.insertContentAt(editorOf().state.doc.content.size - 1, { type: 'text', text: 'done', marks: [{ type: 'bold' }] }));
    expect(onChange.mock.lastCall![0]).toBe('# Plan\n\n- one\n\n**done**');
  });

  it('opens 100,000 nested quotes with the levels past the bound as text, and saves nothing', () => {
    const onChange = vi.fn();
    mount(<MarkdownEditor value={'>'.repeat(100_000) + ' deep\n\nafter'} onChange={onChange} />);
    let depth = 0;
    let quote = document.querySelector('.ProseMirror > blockquote');
    while (quote) {
      depth++;
      quote = quote.querySelector(':scope > blockquote');
    }
    expect(depth).toBe(16);
    const innermost = [...document.querySelectorAll('.ProseMirror blockquote')].at(-1)!;
    expect(innermost.textContent).toBe('>'.repeat(100_000 - 16) + ' deep');
    expect(document.querySelector('.ProseMirror > p:last-child')?.textContent).toBe('after');
    expect(onChange).not.toHaveBeenCalled();
  });

  it('shows its placeholder when empty', () => {
    mount(<MarkdownEditor value="" onChange={() => undefined} />);
    expect(document.querySelector('[data-placeholder]')?.getAttribute('data-placeholder')).toBe('Write markdown...');
  });
});
