// The workspace's own keys. Where the platform draws its own window controls
// (Windows) the page owns the Ctrl shortcuts and shows the "☰" menu button;
// elsewhere the native application menu owns them. Back and forward work on
// every platform.
import { useEffect, useRef } from 'react';
import { isFocusInDialog } from '@ground/kit/index.ts';
import { hasWindowsControls } from '@data/navigation/index.ts';
import { invoke, isDesktop } from '@ground/platform/index.ts';

export type KeyMode = 'windows' | 'mac';

export function keyModeOf(nav: { platform?: string; userAgent?: string } = globalThis.navigator ?? {}): KeyMode {
  return hasWindowsControls(nav) ? 'windows' : 'mac';
}

export type ZoomDirection = 'in' | 'out' | 'reset';

export type WorkspaceKeyAction =
  | { kind: 'settings' }
  | { kind: 'zoom'; direction: ZoomDirection }
  | { kind: 'reload' }
  | { kind: 'back' }
  | { kind: 'forward' };

export interface KeyLike {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
}

const CTRL_KEYS: Readonly<Record<string, WorkspaceKeyAction>> = {
  ',': { kind: 'settings' },
  '=': { kind: 'zoom', direction: 'in' },
  '+': { kind: 'zoom', direction: 'in' },
  '-': { kind: 'zoom', direction: 'out' },
  '0': { kind: 'zoom', direction: 'reset' },
  r: { kind: 'reload' },
  R: { kind: 'reload' },
};

// `inTextField`: focus is in a text field or editable content, where the
// history keys belong to the text.
export function workspaceKeyAction(e: KeyLike, mode: KeyMode, inTextField: boolean): WorkspaceKeyAction | null {
  if (mode === 'windows' && e.ctrlKey && !e.metaKey && !e.altKey) {
    const action = CTRL_KEYS[e.key];
    if (action) return action;
  }
  if (inTextField) return null;
  if (e.ctrlKey !== e.metaKey && !e.altKey) {
    if (e.key === '[') return { kind: 'back' };
    if (e.key === ']') return { kind: 'forward' };
  }
  if (e.altKey && !e.ctrlKey && !e.metaKey) {
    if (e.key === 'ArrowLeft') return { kind: 'back' };
    if (e.key === 'ArrowRight') return { kind: 'forward' };
  }
  return null;
}

const TEXT_INPUTS = new Set(['text', 'search', 'email', 'url', 'tel', 'password', 'number', 'date', 'datetime-local', 'month', 'time', 'week']);

export function isTextTarget(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.tagName !== 'string') return false;
  if (el.isContentEditable || el.closest?.('[contenteditable=""], [contenteditable="true"]')) return true;
  const tag = el.tagName.toLowerCase();
  if (tag === 'textarea' || tag === 'select') return true;
  return tag === 'input' && TEXT_INPUTS.has(((el as HTMLInputElement).type || 'text').toLowerCase());
}

export function zoomWorkspaceWindow(direction: ZoomDirection): void {
  if (!isDesktop()) return;
  invoke('zoom_workspace_window', { direction }).catch(() => {});
}

export interface WorkspaceKeysOptions {
  openSettings: () => void;
  back: () => void;
  forward: () => void;
  // Read from the user agent unless given.
  mode?: KeyMode;
  reload?: () => void;
  zoom?: (direction: ZoomDirection) => void;
}

export function useWorkspaceKeys(options: WorkspaceKeysOptions): void {
  const latest = useRef(options);
  latest.current = options;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.repeat) return;
      const o = latest.current;
      const action = workspaceKeyAction(event, o.mode ?? keyModeOf(), isTextTarget(event.target));
      if (!action || isFocusInDialog()) return;
      event.preventDefault();
      if (action.kind === 'settings') o.openSettings();
      else if (action.kind === 'zoom') (o.zoom ?? zoomWorkspaceWindow)(action.direction);
      else if (action.kind === 'reload') (o.reload ?? (() => window.location.reload()))();
      else if (action.kind === 'back') o.back();
      else o.forward();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);
}

export function showAppMenu(): void {
  if (!isDesktop()) return;
  invoke('show_app_menu', {}).catch(() => {});
}

// The application menu behind a button, where no menu bar owns it.
export function AppMenuButton({ mode }: { mode?: KeyMode }) {
  if ((mode ?? keyModeOf()) !== 'windows') return null;
  return (
    <button type="button" className="app-menu-button" data-slot="app-menu-button" aria-label="Application menu" onClick={showAppMenu}>
      ☰
    </button>
  );
}
