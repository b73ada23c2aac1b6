// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { commandForKey, isSearchKey, type CommandKeyEvent } from './keys.ts';

const press = (key: string, mods: string = '', extra: Partial<CommandKeyEvent> = {}): CommandKeyEvent => ({
  key,
  ctrlKey: mods.includes('c'),
  metaKey: mods.includes('m'),
  altKey: mods.includes('a'),
  shiftKey: mods.includes('s'),
  ...extra,
});

describe('the in-page command keys', () => {
  it.each<[string, CommandKeyEvent, string | null]>([
    ['Shift+Escape', press('Escape', 's'), 'mark-tarvel-read'],
    ['Ctrl+Shift+Escape', press('Escape', 'cs'), null],
    ['Ctrl+Alt+ArrowUp', press('ArrowUp', 'ca'), 'previous-tarvel'],
    ['Ctrl+Alt+ArrowDown', press('ArrowDown', 'ca'), 'next-tarvel'],
    ['Ctrl+Alt+ArrowLeft', press('ArrowLeft', 'ca'), 'previous-page'],
    ['Ctrl+Alt+ArrowRight', press('ArrowRight', 'ca'), 'next-page'],
    ['Ctrl+Alt+N', press('n', 'ca'), 'new-tarvel'],
    ['Ctrl+Alt+N where Alt changes the character', press('ñ', 'ca', { code: 'KeyN' }), 'new-tarvel'],
    ['Ctrl+Shift+Alt+N', press('N', 'cas'), null],
    ['Ctrl+Shift+Alt+ArrowUp', press('ArrowUp', 'cas'), null],
    ['Ctrl+Shift+M', press('M', 'cs'), 'mention-to-ai'],
    ['Ctrl+1', press('1', 'c'), 'tarvel-1'],
    ['Ctrl+9', press('9', 'c'), 'tarvel-9'],
    ['Ctrl+0', press('0', 'c'), null],
    ['Ctrl+Shift+1', press('!', 'cs', { code: 'Digit1' }), null],
    ['Ctrl+N', press('n', 'c'), 'new-item'],
    ['Ctrl+Shift+N', press('N', 'cs'), 'new-window'],
    ['Ctrl+Shift+C', press('C', 'cs'), 'show-agents'],
    ['Ctrl+C (copy stays the text’s)', press('c', 'c'), null],
    ['Ctrl+Shift+H', press('H', 'cs'), 'go-home'],
    ['Ctrl+Shift+W', press('W', 'cs'), 'go-work'],
    ['Ctrl+Shift+A', press('A', 'cs'), 'go-activity'],
    ['Ctrl+Shift+S', press('S', 'cs'), 'go-skill'],
    ['Ctrl+Meta+N (Meta is not Mod)', press('n', 'cm'), null],
    ['Meta+N', press('n', 'm'), null],
    ['a plain N', press('n'), null],
    ['an event already handled', press('n', 'c', { defaultPrevented: true }), null],
    ['a key during text composition', press('n', 'c', { isComposing: true }), null],
  ])('%s', (_name, e, command) => {
    expect(commandForKey(e)).toBe(command);
  });
});

describe('the search key', () => {
  it.each<[string, CommandKeyEvent, boolean]>([
    ['Ctrl+K', press('k', 'c'), true],
    ['Cmd+K', press('k', 'm'), true],
    ['Ctrl+Shift+K', press('K', 'cs'), false],
    ['Ctrl+Alt+K', press('k', 'ca'), false],
    ['K alone', press('k'), false],
  ])('%s', (_name, e, opens) => {
    expect(isSearchKey(e)).toBe(opens);
  });
});
