import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { InlineEditableTitle } from './InlineEditableTitle';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const field = () => host.querySelector<HTMLInputElement>('[data-slot="inline-title-input"]');
const title = () => host.querySelector('[data-slot="inline-title"]')?.textContent;
function typeAndPress(text: string, key: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field(), text);
    field()!.dispatchEvent(new Event('input', { bubbles: true }));
  });
  act(() => void field()!.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true })));
}
const open = () => act(() => (host.querySelector('[data-slot="inline-title"]') as HTMLElement).click());

describe('inline editable title', () => {
  it('keeps editing on an empty name and saves a trimmed new one at once', async () => {
    const onSave = vi.fn(async () => {});
    act(() => root.render(<InlineEditableTitle value="Plan" onSave={onSave} />));
    open();
    typeAndPress('   ', 'Enter');
    expect(host.textContent).toContain('A name is required');
    expect(field()).not.toBeNull();
    typeAndPress('  Roadmap ', 'Enter');
    expect(title()).toBe('Roadmap');
    expect(onSave).toHaveBeenCalledWith('Roadmap');
  });

  it('cancels with Escape and closes an unchanged name without saving', () => {
    const onSave = vi.fn(async () => {});
    act(() => root.render(<InlineEditableTitle value="Plan" onSave={onSave} />));
    open();
    typeAndPress('Other', 'Escape');
    expect(title()).toBe('Plan');
    open();
    typeAndPress('Plan ', 'Enter');
    expect(title()).toBe('Plan');
    expect(onSave).not.toHaveBeenCalled();
  });

  it('reopens with the typed text and the error when saving fails', async () => {
    act(() => root.render(<InlineEditableTitle value="Plan" onSave={() => Promise.reject(new Error('Name taken'))} />));
    open();
    await act(async () => typeAndPress('Roadmap', 'Enter'));
    expect(field()!.value).toBe('Roadmap');
    expect(host.textContent).toContain('Couldn’t rename this item: Name taken');
  });

  it('shows the placeholder for an empty title', () => {
    act(() => root.render(<InlineEditableTitle value="" onSave={async () => {}} />));
    expect(title()).toBe('Untitled');
  });
});
