// What Enter does in the composer, and the send hint.

export interface EnterContext {
  inCodeBlock: boolean;
  suggestionOpen: boolean;
  inListItem: boolean;
  multiLine: boolean;
}

// "send", or "editor" to leave the key to the editor (a new line in code, a
// pick in a list, a split list item), or "break" for a line break.
export type EnterAction = 'send' | 'editor' | 'break';

export function enterAction(context: EnterContext, modifiers: { shift: boolean; mod: boolean }): EnterAction {
  if (context.suggestionOpen) return 'editor';
  // Mod+Enter sends in every mode, so a long draft can be sent from the keys.
  if (modifiers.mod) return 'send';
  if (modifiers.shift) return context.inCodeBlock ? 'editor' : 'break';
  if (context.inCodeBlock || context.inListItem) return 'editor';
  return context.multiLine ? 'break' : 'send';
}

export function isApplePlatform(platform: string): boolean {
  return /mac|iphone|ipad|ipod/i.test(platform);
}

export function sendHint(apple: boolean, multiLine: boolean): string {
  if (!multiLine) return 'Enter to send';
  return apple ? '⌘Enter to send' : 'Ctrl+Enter to send';
}
