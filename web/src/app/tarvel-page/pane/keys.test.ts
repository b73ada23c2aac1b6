import { afterEach, describe, expect, it } from 'vitest';
import { escapeLeavesBuild, isPaneToggleKey, type PaneKeyEvent } from './keys.ts';

const press = (key: string, mods = '', extra: Partial<PaneKeyEvent> = {}): PaneKeyEvent => ({
  key,
  ctrlKey: mods.includes('c'),
  metaKey: mods.includes('m'),
  altKey: mods.includes('a'),
  shiftKey: mods.includes('s'),
  ...extra,
});

describe('the pane toggle key', () => {
  it.each([
    ['Ctrl+J', press('j', 'c'), true],
    ['Cmd+J', press('j', 'm'), true],
    ['Ctrl+J on another layout', press('о', 'c', { code: 'KeyJ' }), true],
    ['Ctrl+Shift+J', press('J', 'cs'), false],
    ['Ctrl+Alt+J', press('j', 'ca'), false],
    ['J alone', press('j'), false],
    ['Ctrl+K', press('k', 'c'), false],
    ['Ctrl+J already handled', press('j', 'c', { defaultPrevented: true }), false],
    ['Ctrl+J while composing', press('j', 'c', { isComposing: true }), false],
  ])('%s → %s', (_name, event, toggles) => {
    expect(isPaneToggleKey(event)).toBe(toggles);
  });
});

describe('Escape leaving the build view', () => {
  afterEach(() => document.body.replaceChildren());

  const add = (html: string) => {
    const holder = document.createElement('div');
    holder.innerHTML = html;
    document.body.append(holder);
    return holder.firstElementChild as HTMLElement;
  };

  it('leaves from the page itself', () => {
    expect(escapeLeavesBuild({ ...press('Escape'), target: document.body })).toBe(true);
  });

  it.each([
    ['a dialog', '<div role="dialog"></div>'],
    ['an alert dialog', '<div role="alertdialog"></div>'],
    ['a menu', '<div role="menu"></div>'],
    ['a list box', '<ul role="listbox"></ul>'],
    ['a kit surface', '<div data-modal-surface="sheet"></div>'],
  ])('stays while %s is open', (_name, html) => {
    add(html);
    expect(escapeLeavesBuild({ ...press('Escape'), target: document.body })).toBe(false);
  });

  it.each([
    ['a text field', '<input type="text">'],
    ['a text area', '<textarea></textarea>'],
    ['an editor', '<div contenteditable="true"></div>'],
  ])('leaves Escape to %s', (_name, html) => {
    const field = add(html);
    // jsdom does not compute this one from the attribute.
    if (field.hasAttribute('contenteditable')) Object.defineProperty(field, 'isContentEditable', { value: true });
    expect(escapeLeavesBuild({ ...press('Escape'), target: field })).toBe(false);
  });

  it.each([
    ['Shift+Escape (marks the tarvel read)', press('Escape', 's')],
    ['an Escape already handled', press('Escape', '', { defaultPrevented: true })],
    ['another key', press('Enter')],
  ])('ignores %s', (_name, event) => {
    expect(escapeLeavesBuild({ ...event, target: document.body })).toBe(false);
  });
});
