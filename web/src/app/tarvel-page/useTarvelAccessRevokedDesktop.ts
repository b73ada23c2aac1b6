// Pushed when tarvel access is taken away from people of an account.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

export const useTarvelAccessRevokedDesktopSubscription = graphql`
  subscription useTarvelAccessRevokedDesktopSubscription($accountId: ID!) {
    tarvelAccessRevoked(accountId: $accountId) {
      tarvelId
      accountId
      userIds
    }
  }
` as ConcreteRequest;
