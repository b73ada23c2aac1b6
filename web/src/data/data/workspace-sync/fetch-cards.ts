// Thread cards from the service, through the window's record store but
// never from its cache: a card is fetched because the thread moved on.
import { fetchQuery, type IEnvironment } from 'relay-runtime';
import type { workspaceSyncAdapterThreadCardsQuery as CardsQuery } from '../__generated__/workspaceSyncAdapterThreadCardsQuery.graphql.ts';
import { workspaceSyncAdapterThreadCardsQuery } from '../workspaceSyncAdapter.ts';
import type { FetchThreadCards, ServiceThreadCard } from './inputs.ts';

export const NO_THREAD_CARDS_DATA = 'tarvelThreadCards returned no data';

export function createRelayThreadCardFetcher(environment: () => IEnvironment): FetchThreadCards {
  return async ({ tarvelId, rootMessageIds }) => {
    const data = await fetchQuery<CardsQuery>(
      environment(),
      workspaceSyncAdapterThreadCardsQuery,
      { tarvelId, rootMessageIds: [...rootMessageIds] },
      { fetchPolicy: 'network-only' },
    ).toPromise();
    if (!data?.tarvelThreadCards) throw new Error(NO_THREAD_CARDS_DATA);
    return data.tarvelThreadCards as readonly ServiceThreadCard[];
  };
}
