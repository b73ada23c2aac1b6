// The secrets of a tarvel's data adapters: slots and their states only; a
// value is never read back.
import { graphql } from 'relay-runtime';

export const tarvelAdapterSecretsOperationsSlotFields = graphql`
  fragment tarvelAdapterSecretsOperationsSlotFields on AdapterSecretSlot {
    id
    adapterId
    adapterTitle
    slotName
    kind
    state
    lastError
    setByName
    setAt
    destinations
    approvedVersion
    pendingVersion
    signInCommand
  }
`;

export const tarvelAdapterSecretsOperationsQuery = graphql`
  query tarvelAdapterSecretsOperationsQuery($tarvelId: ID!) {
    tarvelAdapterSecrets(tarvelId: $tarvelId) {
      ...tarvelAdapterSecretsOperationsSlotFields @relay(mask: false)
    }
  }
`;
