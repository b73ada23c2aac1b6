// Hover card timing and data, without React: a card opens 300 ms after the
// pointer arrives and closes 200 ms after it leaves; its data is fetched on
// the first entry or focus and a found answer is kept for the page's life,
// so a second hover shows it at once and nothing is fetched twice.
import { entityTypeOf, type EntityType } from '@ground/kit/index.ts';

export const HOVER_OPEN_DELAY_MS = 300;
export const HOVER_CLOSE_DELAY_MS = 200;

// Artifact kinds that share the brief-by-artifact card, with the type the
// query is asked for.
export const ARTIFACT_BRIEF_TYPES: Readonly<Partial<Record<EntityType | 'Adapter' | 'TarvelMessage', string>>> = {
  Adapter: 'adapter',
  Plan: 'plan',
  WebSearch: 'web_search',
  TodoList: 'todo_list',
  ArtifactThread: 'artifact_thread',
  MeetingTranscript: 'meeting_transcript',
  TarvelMessage: 'tarvel_thread',
};

// The host's fetcher for one type answers the card's data, or null when the
// entity is not found.
export type HoverFetcher = (id: string, type: EntityType) => Promise<unknown>;
export type HoverFetchers = Partial<Record<EntityType, HoverFetcher>>;

export function unknownEntityError(id: string): Error {
  return new Error(`Unknown entity type for id: ${id}`);
}

export interface HoverCardStore {
  // The kept answer, when there is one.
  peek(id: string): unknown | undefined;
  load(id: string): Promise<unknown>;
}

export function createHoverCardStore(fetchers: HoverFetchers): HoverCardStore {
  const found = new Map<string, unknown>();
  const loading = new Map<string, Promise<unknown>>();
  return {
    peek: (id) => found.get(id),
    load(id) {
      if (found.has(id)) return Promise.resolve(found.get(id));
      const running = loading.get(id);
      if (running) return running;
      const type = entityTypeOf(id);
      const fetcher = type ? fetchers[type] : undefined;
      if (!type) return Promise.reject(unknownEntityError(id));
      // Agents have no card.
      if (!fetcher) return Promise.resolve(null);
      const request = fetcher(id, type).then(
        (answer) => {
          loading.delete(id);
          if (answer !== null && answer !== undefined) found.set(id, answer);
          return answer;
        },
        (error: unknown) => {
          loading.delete(id);
          throw error;
        },
      );
      loading.set(id, request);
      return request;
    },
  };
}

export interface HoverTimers {
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

const realTimers: HoverTimers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

// Pointer and focus events in, "open" or "closed" out.
export interface HoverIntent {
  enter(): void;
  leave(): void;
  close(): void;
  dispose(): void;
}

export function createHoverIntent(onOpenChange: (open: boolean) => void, onFirstEnter: () => void, timers: HoverTimers = realTimers): HoverIntent {
  let timer: unknown = null;
  let open = false;
  let entered = false;
  const clear = () => {
    if (timer !== null) timers.clearTimeout(timer);
    timer = null;
  };
  const set = (next: boolean) => {
    if (open === next) return;
    open = next;
    onOpenChange(next);
  };
  return {
    enter() {
      if (!entered) {
        entered = true;
        onFirstEnter();
      }
      clear();
      if (!open) timer = timers.setTimeout(() => ((timer = null), set(true)), HOVER_OPEN_DELAY_MS);
    },
    leave() {
      clear();
      if (open) timer = timers.setTimeout(() => ((timer = null), set(false)), HOVER_CLOSE_DELAY_MS);
    },
    close() {
      clear();
      set(false);
    },
    dispose: clear,
  };
}
