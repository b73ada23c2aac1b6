// The pane's layout as this browser profile remembers it. Storage may be
// missing, full or refused (private windows): the pane then works from its
// defaults and forgets on reload, never fails.
import {
  DEFAULT_RATIO,
  FOCUS_PULSES_KEY,
  RATIO_KEY,
  collapsedKey,
  focusRatioKey,
  formatCollapsed,
  formatRatio,
  parseCollapsed,
  parsePulses,
  parseRatio,
  type PaneFocus,
} from './width.ts';

export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

export interface PaneLayoutStore {
  ratio(): number;
  setRatio(ratio: number): void;
  collapsed(tarvelId: string): boolean;
  setCollapsed(tarvelId: string, collapsed: boolean): void;
  focusRatio(tarvelId: string, focus: PaneFocus): number | null;
  setFocusRatio(tarvelId: string, focus: PaneFocus, ratio: number): void;
  pulses(): number;
  // Counts one pulse; answers false once the handle has pulsed its last.
  takePulse(limit: number): boolean;
}

function browserStorage(): KeyValueStorage | null {
  try {
    return typeof window !== 'undefined' ? window.localStorage : null;
  } catch {
    return null;
  }
}

export function paneLayoutStore(storage: KeyValueStorage | null = browserStorage()): PaneLayoutStore {
  const read = (key: string): string | null => {
    try {
      return storage?.getItem(key) ?? null;
    } catch {
      return null;
    }
  };
  const write = (key: string, value: string) => {
    try {
      storage?.setItem(key, value);
    } catch {
      // Remembering is a convenience; the pane keeps the value for now.
    }
  };
  // Pulses counted in this page too, so refused storage cannot make the
  // handle pulse on every widening.
  let pulsedHere = 0;
  const pulses = () => Math.max(parsePulses(read(FOCUS_PULSES_KEY)), pulsedHere);
  return {
    ratio: () => parseRatio(read(RATIO_KEY)) ?? DEFAULT_RATIO,
    setRatio: (ratio) => write(RATIO_KEY, formatRatio(ratio)),
    collapsed: (tarvelId) => parseCollapsed(read(collapsedKey(tarvelId))),
    setCollapsed: (tarvelId, collapsed) => write(collapsedKey(tarvelId), formatCollapsed(collapsed)),
    focusRatio: (tarvelId, focus) => parseRatio(read(focusRatioKey(tarvelId, focus))),
    setFocusRatio: (tarvelId, focus, ratio) => write(focusRatioKey(tarvelId, focus), formatRatio(ratio)),
    pulses,
    takePulse: (limit) => {
      const count = pulses();
      if (count >= limit) return false;
      pulsedHere = count + 1;
      write(FOCUS_PULSES_KEY, String(pulsedHere));
      return true;
    },
  };
}
