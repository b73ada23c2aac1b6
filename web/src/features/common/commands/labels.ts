// Shortcut labels as the interface shows them: the Apple platform's symbols,
// else the Ctrl texts. Until the platform is known the Ctrl texts are shown.

export function isApplePlatform(platform: string | null | undefined): boolean {
  return /Mac|iPhone|iPod|iPad/.test(platform ?? '');
}

export type ShortcutName = 'search' | 'pageSearch' | 'back' | 'forward' | 'send' | 'sidebar' | 'mentionToAi';

const LABELS: Readonly<Record<ShortcutName, readonly [apple: string, other: string]>> = {
  search: ['⌘K', 'Ctrl K'],
  pageSearch: ['⌘/', 'Ctrl /'],
  back: ['⌘[', 'Alt+←'],
  forward: ['⌘]', 'Alt+→'],
  send: ['⌘Enter', 'Ctrl+Enter'],
  sidebar: ['⌘B', 'Ctrl+B'],
  mentionToAi: ['⌘⇧M', 'Ctrl+Shift+M'],
};

export function shortcutLabel(name: ShortcutName, apple: boolean): string {
  return LABELS[name][apple ? 0 : 1];
}

// The global shortcut as an accessibility key list ("aria-keyshortcuts").
export function searchKeyShortcuts(apple: boolean): string {
  return (apple ? 'Meta' : 'Control') + '+K';
}

export function currentPlatformIsApple(): boolean {
  const nav = globalThis.navigator as (Navigator & { userAgentData?: { platform?: string } }) | undefined;
  return isApplePlatform(nav?.userAgentData?.platform ?? nav?.platform);
}
