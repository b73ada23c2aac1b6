// Whether the "Recent Activity" column beside a tarvel's screen is open.
// A person's choice lasts for the session and is kept apart for the chat
// and for the screens that need the width (a day of AI sessions, the
// Memory board, a document, file or other artifact with its chat, a page),
// which start with the column closed; a narrow window starts with it closed
// everywhere and forgets what was chosen in it.
import { useCallback, useState } from 'react';
import { useMediaQuery } from '@ground/kit/index.ts';
import type { TarvelPathInfo } from '@workspace/tarvel/index.ts';

export const ACTIVITY_COLUMN_KEY = 'tarvels:activity-column-open';
// Below this width the column would squeeze the chat's lines.
export const NARROW_WINDOW_QUERY = '(max-width: 1099px)';

export type ActivityColumnScreen = 'chat' | 'wide';
type Choices = Partial<Record<ActivityColumnScreen, boolean>>;

export function activityColumnScreen(info: Pick<TarvelPathInfo, 'activity' | 'item' | 'pageSlug' | 'itemTypeSegment'>): ActivityColumnScreen {
  const wideItem = info.item?.kind === 'artifact' || info.item?.kind === 'file';
  return info.activity || wideItem || info.pageSlug !== null || info.itemTypeSegment === 'work' ? 'wide' : 'chat';
}

export function activityColumnOpen(choices: Choices, screen: ActivityColumnScreen, narrow: boolean, narrowChoice: boolean | null): boolean {
  if (narrow) return narrowChoice ?? false;
  return choices[screen] ?? screen === 'chat';
}

function readChoices(): Choices {
  try {
    const parsed = JSON.parse(window.sessionStorage.getItem(ACTIVITY_COLUMN_KEY) ?? '{}') as unknown;
    if (!parsed || typeof parsed !== 'object') return {};
    const out: Choices = {};
    for (const screen of ['chat', 'wide'] as const) {
      const value = (parsed as Record<string, unknown>)[screen];
      if (typeof value === 'boolean') out[screen] = value;
    }
    return out;
  } catch {
    return {};
  }
}

function writeChoices(choices: Choices): void {
  try {
    window.sessionStorage.setItem(ACTIVITY_COLUMN_KEY, JSON.stringify(choices));
  } catch {
    // unavailable storage keeps the choice for this page only
  }
}

export function useActivityColumn(screen: ActivityColumnScreen): { open: boolean; toggle: () => void } {
  const narrow = useMediaQuery(NARROW_WINDOW_QUERY);
  const [choices, setChoices] = useState(readChoices);
  const [narrowChoice, setNarrowChoice] = useState<boolean | null>(null);
  const open = activityColumnOpen(choices, screen, narrow, narrowChoice);
  const toggle = useCallback(() => {
    if (narrow) {
      setNarrowChoice(!open);
      return;
    }
    const next = { ...readChoices(), [screen]: !open };
    writeChoices(next);
    setChoices(next);
  }, [narrow, open, screen]);
  return { open, toggle };
}
