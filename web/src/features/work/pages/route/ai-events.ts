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

// The Your AI pane's runs as a source of AI session events: each listener
// gets the run events that arrive after it subscribed (what a run held
// before, or holds when its detail is first read, is the past), stamped
// with when they arrived, since run events carry no time of their own.
export interface RunsLike {
  getState(): { details: Record<string, { events: readonly { seq: number; text: string | null; summary: string | null; target: string | null }[] }> };
  subscribe(listener: () => void): () => void;
}

export function runsEventSource(runs: RunsLike, now: () => number = Date.now): AiSessionEventSource {
  return {
    subscribe(listener) {
      const seen = new Map<string, number>();
      const fresh = (): string[] => {
        const out: string[] = [];
        for (const [runId, detail] of Object.entries(runs.getState().details)) {
          const last = seen.get(runId);
          for (const event of detail.events) {
            if (last !== undefined && event.seq > last) out.push([event.text, event.summary, event.target].filter(Boolean).join(' '));
          }
          seen.set(runId, Math.max(last ?? -Infinity, ...detail.events.map((e) => e.seq)));
        }
        return out;
      };
      fresh();
      return runs.subscribe(() => {
        const at = new Date(now()).toISOString();
        for (const text of fresh()) listener({ at, text });
      });
    },
  };
}
