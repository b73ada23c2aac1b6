// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { clearOnEscape, isPageSearchKey, pageSearchLabel } from './page-search.ts';

const key = (k: string, mods = '') => ({ key: k, ctrlKey: mods.includes('c'), metaKey: mods.includes('m'), altKey: mods.includes('a'), shiftKey: mods.includes('s') });

describe('the page search shortcut', () => {
  it.each<[string, ReturnType<typeof key>, boolean, boolean]>([
    ['Cmd+/ on Apple platforms', key('/', 'm'), true, true],
    ['Ctrl+/ elsewhere', key('/', 'c'), false, true],
    ['Ctrl+/ on Apple platforms', key('/', 'c'), true, false],
    ['Cmd+/ elsewhere', key('/', 'm'), false, false],
    ['Ctrl+Alt+/', key('/', 'ca'), false, false],
    ['Ctrl+Shift+/', key('/', 'cs'), false, false],
    ['/ alone', key('/'), false, false],
  ])('%s', (_what, e, apple, focuses) => {
    expect(isPageSearchKey(e, apple)).toBe(focuses);
  });

  it('labels an empty field and hides the label once it holds text', () => {
    expect([pageSearchLabel(true, ''), pageSearchLabel(false, ''), pageSearchLabel(false, 'x')]).toEqual(['⌘/', 'Ctrl /', null]);
  });

  it('empties the field on Escape, and leaves Escape alone in an empty one', () => {
    const clear = vi.fn();
    const event = { key: 'Escape', preventDefault: vi.fn() };
    expect(clearOnEscape(event, 'abc', clear)).toBe(true);
    expect(clearOnEscape(event, '', clear)).toBe(false);
    expect(clearOnEscape({ key: 'a', preventDefault: vi.fn() }, 'abc', clear)).toBe(false);
    expect(clear).toHaveBeenCalledTimes(1);
    expect(event.preventDefault).toHaveBeenCalledTimes(1);
  });
});
