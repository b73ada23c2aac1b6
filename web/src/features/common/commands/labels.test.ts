// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isApplePlatform, searchKeyShortcuts, shortcutLabel, type ShortcutName } from './labels.ts';

describe('shortcut labels', () => {
  it.each<[ShortcutName, string, string]>([
    ['search', '⌘K', 'Ctrl K'],
    ['pageSearch', '⌘/', 'Ctrl /'],
    ['back', '⌘[', 'Alt+←'],
    ['forward', '⌘]', 'Alt+→'],
    ['send', '⌘Enter', 'Ctrl+Enter'],
    ['sidebar', '⌘B', 'Ctrl+B'],
    ['mentionToAi', '⌘⇧M', 'Ctrl+Shift+M'],
  ])('%s reads %s on Apple platforms and %s elsewhere', (name, apple, other) => {
    expect([shortcutLabel(name, true), shortcutLabel(name, false)]).toEqual([apple, other]);
  });

  it('names the search keys for assistive technology', () => {
    expect([searchKeyShortcuts(true), searchKeyShortcuts(false)]).toEqual(['Meta+K', 'Control+K']);
  });

  it.each([
    ['MacIntel', true],
    ['iPhone', true],
    ['iPad', true],
    ['iPod touch', true],
    ['Linux x86_64', false],
    ['Win32', false],
    ['', false],
    [undefined, false],
  ])('platform %j is Apple: %s', (platform, apple) => {
    expect(isApplePlatform(platform)).toBe(apple);
  });
});
