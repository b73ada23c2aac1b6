// Draft links that AI sessions mention open the draft: a source of AI
// session events (what the interface already follows) is given through
// this context; each draft of this tarvel opens once, and only for events
// after the page opened.
import { createContext, useContext, useEffect, useRef } from 'react';
import { draftLinksToOpen, type AiSessionEvent, type DraftLink } from './rules.ts';

export interface AiSessionEventSource {
  // Calls `listener` for each new event; answers the unsubscribe.
  subscribe(listener: (event: AiSessionEvent) => void): () => void;
}

export const AiSessionEventsContext = createContext<AiSessionEventSource | null>(null);

export function useDraftLinksFromAi(tarvelSlug: string, open: (link: DraftLink) => void, now: () => number = Date.now): void {
  const source = useContext(AiSessionEventsContext);
  const openedAt = useRef(now());
  const opened = useRef(new Set<string>());
  const latest = useRef(open);
  latest.current = open;
  useEffect(() => {
    if (!source) return undefined;
    return source.subscribe((event) => {
      for (const link of draftLinksToOpen(event, openedAt.current, tarvelSlug, opened.current)) latest.current(link);
    });
  }, [source, tarvelSlug]);
}
