// Setting and clearing an item's attention status.
import { graphql } from 'relay-runtime';

export const useEntityAttentionStatusSetMutation = graphql`
  mutation useEntityAttentionStatusSetMutation($entityId: ID!, $status: String!) {
    setEntityAttentionStatus(entityId: $entityId, status: $status) {
      entityId
      status
    }
  }
`;

export const useEntityAttentionStatusClearMutation = graphql`
  mutation useEntityAttentionStatusClearMutation($entityId: ID!) {
    clearEntityAttentionStatus(entityId: $entityId) {
      entityId
      status
    }
  }
`;
