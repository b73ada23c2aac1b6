// The composer's suggestion data, loaded once per account on first use and
// again when older than 60,000 ms. One load is shared by every composer.
import { useEffect, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { fetchQuery, graphql, type Environment } from 'relay-runtime';
import type { AutocompleteData } from './mentions.ts';
import { toast } from '@ground/kit/index.ts';
import type { useFetchAutocompleteDataQuery as Query } from './__generated__/useFetchAutocompleteDataQuery.graphql';

export const AUTOCOMPLETE_MAX_AGE_MS = 60_000;
export const SUGGESTIONS_FAILED_TITLE = 'Failed to load suggestions';
export const SUGGESTIONS_FAILED_TEXT = 'Autocomplete may be unavailable.';

export const useFetchAutocompleteDataQuery = graphql`
  query useFetchAutocompleteDataQuery($accountId: ID!) {
    fetchAutocompleteData(accountId: $accountId) {
      reactionTypes {
        id
        name
        aliases
        imageUrl
      }
      users {
        id
        firstName
        displayName
        email
        avatarUrl
      }
      participants {
        id
        kind
        name
        displayName
        email
        avatarUrl
      }
      documents {
        id
        kind
        title
        description
      }
      datatables {
        id
        kind
        title
        description
      }
      calendarEvents {
        id
        kind
        title
        description
      }
      tarvels {
        id
        kind
        title
        description
      }
      artifacts {
        id
        kind
        title
        description
      }
      canonicalActors {
        id
        displayName
        handle
        primaryEmail
        providerTypes
      }
      actorGroups {
        id
        kind
        title
        description
      }
    }
  }
`;

export type LoadState = 'idle' | 'loading' | 'ready' | 'error';

export interface AutocompleteEntry {
  state: LoadState;
  data: AutocompleteData | null;
  loadedAt: number;
}

// One entry per account and environment; listeners hear every change.
const entries = new WeakMap<Environment, Map<string, AutocompleteEntry>>();
const listeners = new Set<() => void>();

function entryOf(environment: Environment, accountId: string): AutocompleteEntry {
  let byAccount = entries.get(environment);
  if (!byAccount) entries.set(environment, (byAccount = new Map()));
  return byAccount.get(accountId) ?? { state: 'idle', data: null, loadedAt: 0 };
}

function setEntry(environment: Environment, accountId: string, entry: AutocompleteEntry): void {
  entries.get(environment)!.set(accountId, entry);
  for (const listener of listeners) listener();
}

export function needsLoad(entry: AutocompleteEntry, now: number): boolean {
  if (entry.state === 'loading') return false;
  if (entry.state === 'idle' || entry.state === 'error') return true;
  return now - entry.loadedAt > AUTOCOMPLETE_MAX_AGE_MS;
}

export function loadAutocomplete(environment: Environment, accountId: string, now: () => number = Date.now): void {
  const current = entryOf(environment, accountId);
  if (!needsLoad(current, now())) return;
  setEntry(environment, accountId, { ...current, state: 'loading' });
  fetchQuery<Query>(environment, useFetchAutocompleteDataQuery, { accountId }, { fetchPolicy: 'network-only' })
    .toPromise()
    .then((answer) => {
      if (!answer) throw new Error('No suggestion data');
      setEntry(environment, accountId, { state: 'ready', data: answer.fetchAutocompleteData as unknown as AutocompleteData, loadedAt: now() });
    })
    .catch(() => {
      setEntry(environment, accountId, { ...entryOf(environment, accountId), state: 'error' });
      toast.error(SUGGESTIONS_FAILED_TITLE, SUGGESTIONS_FAILED_TEXT);
    });
}

// The data for `accountId`; `ensure` (re)loads when they are missing or old,
// called when a suggestion list opens.
export function useAutocompleteData(accountId: string | null | undefined): AutocompleteEntry & { ensure(): void } {
  const environment = useRelayEnvironment();
  const [, setVersion] = useState(0);
  useEffect(() => {
    const listener = () => setVersion((v) => v + 1);
    listeners.add(listener);
    return () => void listeners.delete(listener);
  }, []);
  const entry = accountId ? entryOf(environment, accountId) : { state: 'idle' as const, data: null, loadedAt: 0 };
  return { ...entry, ensure: () => accountId && loadAutocomplete(environment, accountId) };
}
