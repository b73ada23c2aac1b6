// The feed store of one tarvel pane, over the window's record store.
import { useEffect, useMemo, useState, useSyncExternalStore } from 'react';
import { fetchQuery, requestSubscription, type Environment } from 'relay-runtime';
import { onSubscriptionClientReset } from '@data/data/index.ts';
import { collapseEvents, type FeedEntry } from './entries.ts';
import type { FeedEvent } from './events.ts';
import { createFeedStore, type FeedServices, type FeedState } from './store.ts';
import { useTarvelFeedEventSubscription, useTarvelFeedQuery } from './useTarvelFeed.ts';
import type { useTarvelFeedQuery as FeedQuery } from './__generated__/useTarvelFeedQuery.graphql';
import type { useTarvelFeedEventSubscription as FeedSubscription } from './__generated__/useTarvelFeedEventSubscription.graphql';

// Answers arrive as the record store's read-only copies.
const asEvent = (value: unknown) => value as FeedEvent;

export function relayFeedServices(environment: Environment, onClientReset: FeedServices['onClientReset'] = onSubscriptionClientReset): FeedServices {
  return {
    async fetchHistory(tarvelId, first) {
      const data = await fetchQuery<FeedQuery>(environment, useTarvelFeedQuery, { tarvelId, first }, { fetchPolicy: 'network-only' }).toPromise();
      return (data?.tarvelFeed ?? []).map(asEvent);
    },
    subscribe(tarvelId, sink) {
      const disposable = requestSubscription<FeedSubscription>(environment, {
        subscription: useTarvelFeedEventSubscription,
        variables: { tarvelId },
        onNext: (response) => {
          if (response?.tarvelFeedEvent) sink.next(asEvent(response.tarvelFeedEvent));
        },
        onError: (error) => sink.error(error),
        onCompleted: () => sink.complete(),
      });
      return () => disposable.dispose();
    },
    onClientReset,
  };
}

export interface TarvelFeed {
  rows: FeedEntry[];
  loading: boolean;
  error: string | null;
  refresh: () => void;
  pinsSignalKey: string;
  pagesSignalKey: string;
}

export function useTarvelFeedStore(tarvelId: string | null, services: FeedServices): TarvelFeed {
  const [store] = useState(() => createFeedStore(services));
  useEffect(() => {
    const detach = store.followResets();
    store.setTarvel(tarvelId);
    return () => {
      detach();
      store.dispose();
    };
  }, [store, tarvelId]);
  const state: FeedState = useSyncExternalStore(store.listen, store.getState, store.getState);
  const rows = useMemo(() => collapseEvents(state.events), [state.events]);
  // Until the effect has named the tarvel, the store still holds no request.
  const loading = state.loading || (tarvelId !== null && state.tarvelId !== tarvelId);
  return { rows, loading, error: state.error, refresh: store.refresh, pinsSignalKey: state.pinsSignalKey, pagesSignalKey: state.pagesSignalKey };
}
