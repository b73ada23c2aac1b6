import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ReactionGroup } from '@features/conversation/message-content/index.ts';
import { TooltipProvider } from '@ground/kit/index.ts';
import { loadEmojiData } from './picker.ts';
import { QuickReactionBar } from './QuickReactionBar.tsx';
import { ReactionPickerPanel } from './ReactionPicker.tsx';
import { ReactionPills } from './ReactionPills.tsx';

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
  vi.useRealTimers();
});

const groups: ReactionGroup[] = [
  { key: 'unicode:👍', kind: 'unicode', emojiNative: '👍', customReactionName: null, customReactionFileId: null, customReactionImageUrl: null, count: 2, users: [{ id: 'user_a', displayName: 'Ann' }, { id: 'user_b', displayName: 'Bo' }], hasReacted: false },
  { key: 'custom:party_parrot', kind: 'custom', emojiNative: null, customReactionName: 'party_parrot', customReactionFileId: 'file_1', customReactionImageUrl: null, count: 1, users: [{ id: 'user_me', displayName: 'Me' }], hasReacted: true },
];
const click = (el: Element | null) => act(() => void (el as HTMLElement).click());

describe('reaction pills', () => {
  it('toggle through the callback with the pill’s own kind', () => {
    const onToggle = vi.fn();
    act(() => root.render(<ReactionPills reactions={groups} viewerId="user_me" onToggle={onToggle} />));
    const pills = [...host.querySelectorAll('[data-slot="reaction-pill"]')];
    expect(pills.map((p) => [p.textContent, p.getAttribute('aria-pressed')])).toEqual([
      ['👍2', 'false'],
      [':party_parrot:1', 'true'],
    ]);
    click(pills[1]);
    click(pills[0]);
    expect(onToggle.mock.calls).toEqual([[{ kind: 'custom', customReactionName: 'party_parrot' }], [{ kind: 'unicode', emojiNative: '👍' }]]);
  });

  it('show who reacted after 200 ms of hovering', () => {
    vi.useFakeTimers();
    act(() => root.render(<ReactionPills reactions={groups} viewerId="user_me" onToggle={() => {}} />));
    // React reads entering and leaving from the over and out events.
    const pill = host.querySelector('[data-slot="reaction-pill"]')!;
    act(() => void pill.dispatchEvent(new PointerEvent('pointerover', { bubbles: true, relatedTarget: document.body })));
    act(() => void vi.advanceTimersByTime(199));
    expect(document.querySelector('[data-slot="reaction-hover"]')).toBeNull();
    act(() => void vi.advanceTimersByTime(1));
    expect(document.querySelector('[data-slot="reaction-hover"]')?.textContent).toBe('👍Ann, Bo');
    act(() => void pill.dispatchEvent(new PointerEvent('pointerout', { bubbles: true, relatedTarget: document.body })));
    expect(document.querySelector('[data-slot="reaction-hover"]')).toBeNull();
  });

  it('render nothing without reactions', () => {
    act(() => root.render(<ReactionPills reactions={[]} viewerId="user_me" onToggle={() => {}} />));
    expect(host.innerHTML).toBe('');
  });
});

describe('the quick bar', () => {
  it('offers five reactions, marks the viewer’s own and toggles', () => {
    const onToggle = vi.fn();
    act(() =>
      root.render(
        <TooltipProvider>
          <QuickReactionBar shortcuts={[{ kind: 'custom', customReactionName: 'party_parrot' }]} reactions={groups} onToggle={onToggle} />
        </TooltipProvider>,
      ),
    );
    const buttons = [...host.querySelectorAll('[data-slot="quick-reaction"]')];
    expect(buttons.map((b) => b.getAttribute('aria-label'))).toEqual(['React with :party_parrot:', 'React with 👍', 'React with 👀', 'React with ✅', 'React with ❤️']);
    expect(buttons.map((b) => b.getAttribute('data-active'))).toEqual(['true', null, null, null, null]);
    click(buttons[2]);
    expect(onToggle).toHaveBeenCalledExactlyOnceWith({ kind: 'unicode', emojiNative: '👀' });
  });
});

describe('the picker', () => {
  it('searches, chooses and says when nothing matched', async () => {
    await loadEmojiData();
    const onChoose = vi.fn();
    await act(async () => root.render(<ReactionPickerPanel customTypes={[{ id: 'rt_1', name: 'party_parrot', aliases: ['bird'] }]} onChoose={onChoose} />));
    expect(host.querySelectorAll('[data-slot="picker-emoji"]').length).toBeGreaterThan(50);
    const search = host.querySelector<HTMLInputElement>('input[type="search"]')!;
    expect(search.placeholder).toBe('Search reactions...');
    const type = (text: string) =>
      act(() => {
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(search, text);
        search.dispatchEvent(new Event('input', { bubbles: true }));
      });
    type('bird');
    click(host.querySelector('[data-slot="picker-custom"]'));
    expect(onChoose).toHaveBeenLastCalledWith({ kind: 'custom', customReactionName: 'party_parrot' });
    type('zzqx');
    expect(host.querySelector('[data-slot="picker-empty"]')?.textContent).toBe('No reactions found');
  });
});
