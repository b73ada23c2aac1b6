// What rendered content needs from the screen around it: the viewer's zone
// and clock for dates, the workspace's custom reactions, and how links and
// mentions open. Screens provide it once; every default is safe alone.
import { createContext, useContext, useMemo, type ReactNode } from 'react';
import { openExternal, useOptionalNavigation } from '@data/navigation/index.ts';
import { indexCustomReactions, type CustomReactionIndex, type CustomReactionType } from './tokens.ts';
import type { DateOptions } from './dates.ts';
import type { Run } from './types.ts';

export interface ContentEnvironment {
  timeZone: string;
  now(): number;
  dateOptions: DateOptions;
  reactions: CustomReactionIndex;
  // An address outside the page, already past the link rule.
  openExternal(url: string): void;
  // A path beginning "/" or "#".
  openInPage(path: string): void;
  renderMention?(run: Extract<Run, { type: 'mention' }>): ReactNode;
  renderEmbed?(run: Extract<Run, { type: 'embed' }>): ReactNode;
}

export function viewerTimeZone(): string {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
  } catch {
    return 'UTC';
  }
}

const EMPTY: CustomReactionIndex = new Map();

function inPageDefault(path: string): void {
  if (path.startsWith('#')) {
    document.getElementById(decodeURIComponent(path.slice(1)))?.scrollIntoView();
  }
}

const fallback: ContentEnvironment = {
  timeZone: viewerTimeZone(),
  now: () => Date.now(),
  dateOptions: {},
  reactions: EMPTY,
  openExternal: (url) => void openExternal(url).catch(() => {}),
  openInPage: inPageDefault,
};

type Navigation = ReturnType<typeof useOptionalNavigation>;

// Without a window's navigation the browser still opens addresses, but
// paths have no router to go to.
function openersFor(navigation: Navigation): Pick<ContentEnvironment, 'openExternal' | 'openInPage'> {
  if (!navigation) return { openExternal: fallback.openExternal, openInPage: fallback.openInPage };
  return {
    openExternal: (url) => void navigation.openExternal(url).catch(() => {}),
    openInPage: (path) => (path.startsWith('#') ? inPageDefault(path) : navigation.routeTo(path)),
  };
}

const ContentContext = createContext<ContentEnvironment | null>(null);

export interface ContentProviderProps {
  children: ReactNode;
  timeZone?: string;
  now?: () => number;
  dateOptions?: DateOptions;
  reactionTypes?: readonly CustomReactionType[] | null;
  openExternal?(url: string): void;
  openInPage?(path: string): void;
  renderMention?: ContentEnvironment['renderMention'];
  renderEmbed?: ContentEnvironment['renderEmbed'];
}

export function ContentProvider(props: ContentProviderProps) {
  const navigation = useOptionalNavigation();
  const { timeZone, now, dateOptions, reactionTypes, renderMention, renderEmbed } = props;
  const external = props.openExternal;
  const inPage = props.openInPage;
  const reactions = useMemo(() => indexCustomReactions(reactionTypes), [reactionTypes]);
  const value = useMemo<ContentEnvironment>(
    () => ({
      timeZone: timeZone ?? fallback.timeZone,
      now: now ?? fallback.now,
      dateOptions: dateOptions ?? {},
      reactions,
      openExternal: external ?? openersFor(navigation).openExternal,
      openInPage: inPage ?? openersFor(navigation).openInPage,
      renderMention,
      renderEmbed,
    }),
    [timeZone, now, dateOptions, reactions, external, inPage, navigation, renderMention, renderEmbed],
  );
  return <ContentContext.Provider value={value}>{props.children}</ContentContext.Provider>;
}

export function useContentEnvironment(): ContentEnvironment {
  const provided = useContext(ContentContext);
  const navigation = useOptionalNavigation();
  return useMemo(() => provided ?? { ...fallback, ...openersFor(navigation) }, [provided, navigation]);
}
