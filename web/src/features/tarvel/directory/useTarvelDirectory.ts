// The directory's data and its two writes, over the compiled documents. The
// list refreshes on a schedule of its own (see directory-refresh.ts): at
// start, on request, on membership and calendar pushes, and when the
// subscription client reconnects.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { createOperationDescriptor, getRequest, requestSubscription, type Environment } from 'relay-runtime';
import { onSubscriptionClientReset } from '@data/data/index.ts';
import { createDirectoryRefreshScheduler, DIRECTORY_REFRESH_REASONS, type DirectoryRefreshScheduler } from '@workspace/signals/index.ts';
import type {
  CalendarEventUpdatedSubscription as CalendarSubscription,
  MemberTarvelsChange as MembershipChange,
  MemberTarvelsChangedSubscription as MembershipSubscription,
} from '@workspace/signals/index.ts';
import { layoutCalendarEventUpdatedSubscription, layoutMemberTarvelsChangedSubscription } from '@workspace/signals/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { tarvelsTarvelsDirectoryQuery as DirectoryQuery } from './__generated__/tarvelsTarvelsDirectoryQuery.graphql';
import type { layoutTitlebarJoinTarvelMutation as JoinMutation } from './__generated__/layoutTitlebarJoinTarvelMutation.graphql';
import type { layoutTitlebarReorderTarvelMutation as ReorderMutation } from './__generated__/layoutTitlebarReorderTarvelMutation.graphql';
import { layoutTitlebarJoinTarvelMutation, layoutTitlebarReorderTarvelMutation } from './layoutTitlebar';
import type { DirectoryEntry } from './rules';
import { directoryEntryOf, tarvelsTarvelsDirectoryQuery } from './tarvels';

export const DIRECTORY_LOAD_ERROR = "Couldn't load tarvels.";
export const DIRECTORY_EMPTY_ANSWER = 'Tarvels directory returned no data.';
export const DIRECTORY_REFRESH_FAILED = 'Tarvels directory refresh failed';
// Membership change kinds that take the viewer out of a tarvel.
const REMOVAL_KINDS = new Set(['removed', 'left', 'revoked']);

export interface TarvelDirectoryState {
  entries: DirectoryEntry[] | null;
  loading: boolean;
  error: string | null;
  refresh: (reason: string) => void;
  // The error state's "Retry".
  retry: () => void;
}

export interface TarvelDirectoryOptions {
  // The signed-in pair; a new pair drops answers asked for the old one.
  accountId?: string | null;
  userId?: string | null;
  // Some routes start the first fetch late so their own data goes first.
  initialDelayMs?: number;
  // Opens the membership and calendar subscriptions and follows reconnects (default true).
  live?: boolean;
  // A tarvel the viewer was removed from, e.g. the warm chat cache's `dropTarvel`.
  onTarvelRemoved?: (tarvelId: string) => void;
  // Subscription-client reconnects; the desktop's reset event by default.
  onClientReset?: (listener: () => void) => () => void;
}

// Executed rather than fetched: Relay joins a fetch to an identical one in
// flight, and a fetch for a new account and user must not be answered by
// the request the old one made.
async function fetchDirectory(environment: Environment): Promise<DirectoryEntry[]> {
  const operation = createOperationDescriptor(getRequest(tarvelsTarvelsDirectoryQuery), {}, { force: true });
  const retained = environment.retain(operation);
  try {
    await environment.execute({ operation }).toPromise();
    const data = environment.lookup(operation.fragment).data as DirectoryQuery['response'] | null;
    if (!data?.tarvelDirectory) throw new Error(DIRECTORY_EMPTY_ANSWER);
    return data.tarvelDirectory.map(directoryEntryOf);
  } finally {
    retained.dispose();
  }
}

// A failed refresh keeps the entries it had; only the newest answer lands.
export function useTarvelDirectory(options: TarvelDirectoryOptions = {}): TarvelDirectoryState {
  const { accountId = null, userId = null, initialDelayMs = 0, live = true } = options;
  const environment = useRelayEnvironment();
  const [entries, setEntries] = useState<DirectoryEntry[] | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const scheduler = useRef<DirectoryRefreshScheduler | null>(null);
  const identity = (accountId ?? '') + ':' + (userId ?? '');
  const removed = useRef(options.onTarvelRemoved);
  removed.current = options.onTarvelRemoved;
  const onClientReset = useRef(options.onClientReset ?? onSubscriptionClientReset);
  onClientReset.current = options.onClientReset ?? onSubscriptionClientReset;

  useEffect(() => {
    const own = createDirectoryRefreshScheduler<DirectoryEntry[]>({
      fetch: () => fetchDirectory(environment),
      onStart: () => setLoading(true),
      onAnswer: (answer) => {
        setEntries(answer);
        setError(null);
        setLoading(false);
      },
      onFailure: (failure, reason) => {
        console.warn(DIRECTORY_REFRESH_FAILED, reason, failure);
        setError(DIRECTORY_LOAD_ERROR);
        setLoading(false);
      },
    });
    own.setIdentity(identity);
    scheduler.current = own;
    setEntries(null);
    setError(null);
    setLoading(true);
    const first = setTimeout(() => own.request(DIRECTORY_REFRESH_REASONS.initial), Math.max(0, initialDelayMs));
    return () => {
      clearTimeout(first);
      own.dispose();
      if (scheduler.current === own) scheduler.current = null;
    };
    // The delay only applies to the first fetch of an identity.
  }, [environment, identity]);

  const refresh = useCallback((reason: string) => scheduler.current?.request(reason), []);
  const retry = useCallback(() => scheduler.current?.request(DIRECTORY_REFRESH_REASONS.retry), []);

  useEffect(() => {
    if (!live) return undefined;
    const membership = requestSubscription<MembershipSubscription>(environment, {
      subscription: layoutMemberTarvelsChangedSubscription,
      variables: {},
      onNext: (data: MembershipChange | null | undefined) => {
        const change = data?.memberTarvelsChanged;
        if (!change) return;
        const mine = !change.userId || !userId || change.userId === userId;
        if (mine && REMOVAL_KINDS.has(change.kind.toLowerCase())) removed.current?.(change.tarvelId);
        scheduler.current?.request(DIRECTORY_REFRESH_REASONS.memberTarvelsChanged);
      },
      onError: (failure) => console.warn('[tarvels-directory] membership subscription failed', failure),
    });
    const calendar = accountId
      ? requestSubscription<CalendarSubscription>(environment, {
          subscription: layoutCalendarEventUpdatedSubscription,
          variables: { accountId },
          onNext: () => scheduler.current?.request(DIRECTORY_REFRESH_REASONS.calendarEventUpdated),
          onError: (failure) => console.warn('[tarvels-directory] calendar subscription failed', failure),
        })
      : null;
    const stopReset = onClientReset.current(() => scheduler.current?.request(DIRECTORY_REFRESH_REASONS.subscriptionReconnect));
    return () => {
      membership.dispose();
      calendar?.dispose();
      stopReset();
    };
  }, [environment, live, accountId, userId]);

  return { entries, loading, error, refresh, retry };
}

export interface DirectoryWrites {
  join: (tarvelId: string) => Promise<{ id: string; name: string } | null>;
  reorder: (tarvelId: string, afterTarvelId: string | null, beforeTarvelId: string | null) => Promise<void>;
}

export function useDirectoryWrites(refresh: (reason: string) => void): DirectoryWrites {
  const environment = useRelayEnvironment();
  return {
    join: async (tarvelId) => {
      const answer = await commitMutationAsync<JoinMutation>(environment, layoutTitlebarJoinTarvelMutation, { tarvelId });
      refresh('join-tarvel');
      return answer.joinTarvel ?? null;
    },
    reorder: async (tarvelId, afterTarvelId, beforeTarvelId) => {
      await commitMutationAsync<ReorderMutation>(environment, layoutTitlebarReorderTarvelMutation, { tarvelId, afterTarvelId, beforeTarvelId });
      refresh('reorder-tarvel');
    },
  };
}
