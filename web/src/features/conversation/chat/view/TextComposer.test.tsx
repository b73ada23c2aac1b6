import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it, vi } from 'vitest';
import { TextComposer } from './TarvelChatView.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function mount(props: Partial<Parameters<typeof TextComposer>[0]> = {}) {
  const onSend = vi.fn();
  const host = document.createElement('div');
  document.body.append(host);
  const root = createRoot(host);
  act(() => root.render(<TextComposer onSend={onSend} {...props} />));
  const input = host.querySelector('input')!;
  const type = (text: string) =>
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
  const press = (key: string, init: KeyboardEventInit = {}) => act(() => input.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, ...init })));
  return { onSend, input, type, press, unmount: () => act(() => root.unmount()) };
}

describe('the plain text field standing in for the composer', () => {
  it('sends the trimmed text on Enter and empties; blank text and Shift+Enter send nothing', () => {
    const c = mount();
    c.type('   ');
    c.press('Enter');
    c.type('  hello  ');
    c.press('Enter', { shiftKey: true });
    expect(c.onSend).not.toHaveBeenCalled();
    c.press('Enter');
    expect(c.onSend).toHaveBeenCalledWith('hello');
    expect(c.input.value).toBe('');
    c.unmount();
  });

  it('reports every change of the text, the emptied field too', () => {
    const onInput = vi.fn();
    const c = mount({ onInput });
    c.type('hi');
    c.type('');
    expect(onInput.mock.calls).toEqual([['hi'], ['']]);
    c.unmount();
  });
});
