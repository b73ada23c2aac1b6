import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import { ChatMessageRow, lineHeightOf } from './ChatMessageRow.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
const mounted: [Root, HTMLElement][] = [];

function render(node: ReactNode): HTMLElement {
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  mounted.push([root, host]);
  act(() => root!.render(node));
  return host;
}

afterEach(() => {
  for (const [r, host] of mounted.splice(0)) {
    act(() => r.unmount());
    host.remove();
  }
  root = null;
});

const base = message({ id: 'tmsg_1', payload: { content: 'Hello there' }, actor: { id: 'user_a', displayName: 'Ann' } });

describe('a chat row', () => {
  it('shows a deleted message as one paragraph, without actions or attachments', () => {
    const actions = vi.fn(() => <button type="button">More message actions</button>);
    const attachments = vi.fn(() => <p>strip</p>);
    const el = render(<ChatMessageRow message={{ ...base, deletedAt: '2026-07-14T10:01:00Z' }} actions={actions} attachments={attachments} />);
    expect(el.querySelector('[data-slot="message-content"]')!.textContent).toBe('Message deleted');
    expect(el.textContent).not.toContain('Hello there');
    expect(actions).not.toHaveBeenCalled();
    expect(attachments).not.toHaveBeenCalled();
  });

  it('fills the places the other pieces render into', () => {
    const el = render(
      <ChatMessageRow message={base} actions={(m) => <span>actions {m.id}</span>} attachments={(m) => <span>files {m.id}</span>} />,
    );
    expect(el.textContent).toContain('Hello there');
    expect(el.textContent).toContain('actions tmsg_1');
    expect(el.textContent).toContain('files tmsg_1');
  });

  it.each([
    ['a special row replaces the body', () => <p>Added Bo</p>, 'Added Bo', false],
    ['null keeps the ordinary body', () => null, 'Hello there', true],
  ])('%s', (_name, special, text, hasBody) => {
    const el = render(<ChatMessageRow message={base} special={special} />);
    expect(el.textContent).toContain(text);
    expect(el.querySelector('.chat-row-author') !== null).toBe(hasBody);
  });

  it('offers Retry and Dismiss on a failed send, and shimmers only while waiting', () => {
    const onRetry = vi.fn();
    const onDismiss = vi.fn();
    const failed = { ...base, id: 'optimistic_1', _optimistic: { status: 'failed' as const, sentAt: 0, clientId: 'optimistic_1', error: 'Service unavailable' } };
    const el = render(<ChatMessageRow message={failed} shimmering onRetry={onRetry} onDismiss={onDismiss} />);
    expect(el.querySelector('[role="alert"]')!.textContent).toContain('Failed to send');
    expect(el.querySelector('[data-shimmer]')).toBeNull();
    const [retry, dismiss] = [...el.querySelectorAll('button')];
    act(() => retry!.click());
    act(() => dismiss!.click());
    expect(onRetry).toHaveBeenCalledWith(failed);
    expect(onDismiss).toHaveBeenCalledWith(failed);
    act(() => root!.render(<ChatMessageRow message={{ ...failed, _optimistic: { ...failed._optimistic, status: 'pending' } }} shimmering />));
    expect(el.querySelector('[data-shimmer="true"]')).not.toBeNull();
    expect(el.querySelector('[role="alert"]')).toBeNull();
  });

  it('shows an emoji-only message of a person large, and an AI message as markdown', () => {
    const emoji = render(<ChatMessageRow message={{ ...base, payload: { content: '🚀🎉' } }} />);
    expect(emoji.querySelector('[data-emoji-only="true"]')).not.toBeNull();
    const ai = render(<ChatMessageRow message={{ ...base, type: 'ai_message', payload: { content: '<img src=x onerror=alert(1)> **bold**' } }} />);
    expect(ai.querySelector('[data-format="markdown"]')).not.toBeNull();
    expect(ai.querySelector('img')).toBeNull();
  });
});

describe('the line height of a body', () => {
  it.each([
    [{ lineHeight: '20px', fontSize: '14px' }, 20],
    [{ lineHeight: 'normal', fontSize: '14px' }, 21],
    [{ lineHeight: 'normal', fontSize: '' }, 24],
  ])('%o gives %d px', (style, height) => {
    expect(lineHeightOf(style)).toBe(height);
  });
});
