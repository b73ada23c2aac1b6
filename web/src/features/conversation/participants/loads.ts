// Loading a participant for the drawer: a record seen before shows at once
// while it loads again, and only the newest load may apply its answer, so a
// slow answer for the previous person never replaces the current one.
import { participantCacheKey, type ParticipantKind } from './kinds.ts';
import type { ParticipantLoaders, ParticipantRecord } from './types.ts';

export const LOAD_FAILED = 'Failed to fetch data';

export const NULL_LOADERS: ParticipantLoaders = {
  loadUser: async () => null,
  loadEmailUser: async () => null,
  loadSlackUser: async () => null,
  loadExternalUser: async () => null,
};

export function loadOf(loaders: ParticipantLoaders, kind: ParticipantKind): (id: string) => Promise<ParticipantRecord | null> {
  switch (kind) {
    case 'User':
      return (id) => loaders.loadUser(id);
    case 'EmailUser':
      return (id) => loaders.loadEmailUser(id);
    case 'SlackUser':
      return (id) => loaders.loadSlackUser(id);
    case 'CanonicalActor':
      return (id) => loaders.loadExternalUser(id);
  }
}

export type ParticipantCache = Map<string, ParticipantRecord>;

// Lives as long as the page.
export const PAGE_PARTICIPANT_CACHE: ParticipantCache = new Map();

export interface DrawerLoadState {
  record: ParticipantRecord | null;
  loading: boolean;
  error: string | null;
}

export interface DrawerLoads {
  start(viewerId: string | null | undefined, kind: ParticipantKind, id: string, apply: (state: DrawerLoadState) => void): void;
  // Whatever is still running applies nothing.
  cancel(): void;
}

export function createDrawerLoads(cache: ParticipantCache, loaders: () => ParticipantLoaders): DrawerLoads {
  let generation = 0;
  return {
    start(viewerId, kind, id, apply) {
      const mine = ++generation;
      const key = participantCacheKey(viewerId, kind, id);
      apply({ record: cache.get(key) ?? null, loading: true, error: null });
      let answer: Promise<ParticipantRecord | null>;
      try {
        answer = loadOf(loaders(), kind)(id);
      } catch (error) {
        answer = Promise.reject(error);
      }
      answer.then(
        (found) => {
          if (mine !== generation) return;
          if (found) cache.set(key, found);
          apply({ record: found ?? null, loading: false, error: null });
        },
        () => {
          if (mine !== generation) return;
          apply({ record: null, loading: false, error: LOAD_FAILED });
        },
      );
    },
    cancel() {
      generation += 1;
    },
  };
}
