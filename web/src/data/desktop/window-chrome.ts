// The native chrome of windows other than "main": the shell insets the
// traffic lights where there are any. Failures change nothing for the page.
import { invoke } from '@ground/platform/index.ts';
import { MAIN_LABEL, windowKind } from '@data/boot/index.ts';

export function wantsWindowChrome(label: string | undefined): label is string {
  if (!label || label === MAIN_LABEL) return false;
  const kind = windowKind(label);
  return kind === 'workspace' || kind === 'meeting' || kind.startsWith('auxiliary-');
}

export async function applyWindowChrome(label: string | undefined): Promise<void> {
  if (!wantsWindowChrome(label)) return;
  await invoke('apply_window_chrome', { label }).catch(() => {});
}
