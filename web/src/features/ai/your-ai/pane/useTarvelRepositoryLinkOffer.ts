// Whether the member declined linking the tarvel's repository on this
// computer, as the service keeps it.
import { fetchQuery, graphql, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { useTarvelRepositoryLinkOfferQuery as OfferQuery } from './__generated__/useTarvelRepositoryLinkOfferQuery.graphql.ts';
import type { useTarvelRepositoryLinkOfferMutation as OfferMutation } from './__generated__/useTarvelRepositoryLinkOfferMutation.graphql.ts';

export const useTarvelRepositoryLinkOfferQuery = graphql`
  query useTarvelRepositoryLinkOfferQuery($tarvelId: ID!) {
    tarvelRepositoryLinkOffer(tarvelId: $tarvelId) {
      tarvelId
      declined
    }
  }
`;

export const useTarvelRepositoryLinkOfferMutation = graphql`
  mutation useTarvelRepositoryLinkOfferMutation($tarvelId: ID!, $declined: Boolean!) {
    setTarvelRepositoryLinkOffer(tarvelId: $tarvelId, declined: $declined) {
      tarvelId
      declined
    }
  }
`;

export interface DeclineStore {
  load(tarvelId: string): Promise<boolean>;
  save(tarvelId: string, declined: boolean): Promise<void>;
}

export function relayDeclineStore(environment: Environment): DeclineStore {
  return {
    async load(tarvelId) {
      const data = await fetchQuery<OfferQuery>(environment, useTarvelRepositoryLinkOfferQuery, { tarvelId }, { fetchPolicy: 'network-only' }).toPromise();
      return data?.tarvelRepositoryLinkOffer.declined === true;
    },
    async save(tarvelId, declined) {
      await commitMutationAsync<OfferMutation>(environment, useTarvelRepositoryLinkOfferMutation, { tarvelId, declined });
    },
  };
}
