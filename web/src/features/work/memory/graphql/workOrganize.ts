// Organising the Inbox: the proposed groups, and sorting a batch into them.
import { graphql } from 'relay-runtime';

export const workOrganizeFields = graphql`
  fragment workOrganizeFields on TarvelInboxOrganization {
    groups {
      key
      name
      rule
      existingGroupId
    }
    placements {
      kind
      id
      title
      groupKey
    }
    inboxCount
    truncated
    proposeFailed
    unanswered
    sortIds
  }
`;

export const workOrganizeProposeMutation = graphql`
  mutation workOrganizeProposeMutation($tarvelId: ID!) {
    proposeTarvelInboxOrganization(tarvelId: $tarvelId) {
      ...workOrganizeFields @relay(mask: false)
    }
  }
`;

export const workOrganizeSortMutation = graphql`
  mutation workOrganizeSortMutation($tarvelId: ID!, $groups: [TarvelOrganizeGroupInput!]!, $itemIds: [ID!]!) {
    sortTarvelInboxOrganization(tarvelId: $tarvelId, groups: $groups, itemIds: $itemIds) {
      ...workOrganizeFields @relay(mask: false)
    }
  }
`;
