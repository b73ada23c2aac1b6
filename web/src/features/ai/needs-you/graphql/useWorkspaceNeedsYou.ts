// The workspace's needs-you record and the reads and writes of its rows.
import { graphql } from 'relay-runtime';

export const useWorkspaceNeedsYouQuery = graphql`
  query useWorkspaceNeedsYouQuery {
    workspaceNeedsYou {
      tarvelId
      unavailable
      health {
        tarvelId
        checkedAt
        viewerCanConfigure
        admins {
          userId
          name
        }
        unavailable
        problems {
          id
          kind
          scope
          severity
          title
          problem
          detail
          surfaces
          integrationType
          subject {
            kind
            id
          }
          nextStep
          fix {
            audience
            viewerCanApply
            askAdmins
            actions {
              kind
              label
              action
              destructive
              connectionId
              command
              computer
              section
              path
              prompt
            }
          }
        }
      }
      appErrors {
        appId
        title
        totalGroups
        totalOccurrences
        lastSeenAt
        latestKind
        latestCapabilityKey
        latestCapabilityName
        latestCode
        latestMessage
      }
      snoozes {
        tarvelId
        problemKey
        fingerprint
        until
      }
      skillsToPrune {
        skill {
          id
          slug
          title
        }
        createdAt
        lastRunAt
      }
    }
    viewerSetupIntent {
      id
      tarvelId
      status
      startedAt
    }
  }
`;

export const useWorkspaceNeedsYouMarkAttentionReadMutation = graphql`
  mutation useWorkspaceNeedsYouMarkAttentionReadMutation($ctaIds: [ID!]!) {
    markNeedsYouAttentionRead(ctaIds: $ctaIds)
  }
`;

export const useWorkspaceNeedsYouReviewOverrideQuery = graphql`
  query useWorkspaceNeedsYouReviewOverrideQuery($id: ID!) {
    reviewFindingOverride(id: $id) {
      ...useWorkspaceNeedsYouReviewOverrideFields @relay(mask: false)
    }
  }
`;

export const useWorkspaceNeedsYouReviewOverrideFields = graphql`
  fragment useWorkspaceNeedsYouReviewOverrideFields on ReviewFindingOverride {
    id
    tarvelId
    repository
    prNumber
    headSha
    findingNumber
    rule
    file
    line
    problem
    failure
    otherPlaces {
      file
      line
      problem
    }
    notChecked
    status
    decidedByName
    viewerCanDecide
    reviewRunPath
  }
`;

export const useWorkspaceNeedsYouDecideReviewOverrideMutation = graphql`
  mutation useWorkspaceNeedsYouDecideReviewOverrideMutation($id: ID!, $decision: String!, $reason: String!, $coverRule: Boolean!) {
    decideReviewFindingOverride(id: $id, decision: $decision, reason: $reason, coverRule: $coverRule) {
      ...useWorkspaceNeedsYouReviewOverrideFields @relay(mask: false)
    }
  }
`;

export const useWorkspaceNeedsYouObjectFeedQuery = graphql`
  query useWorkspaceNeedsYouObjectFeedQuery($tarvelId: ID!, $objectId: ID!) {
    needsYouObjectActivity(tarvelId: $tarvelId, objectId: $objectId) {
      id
      occurredAt
      actorName
      summary
    }
  }
`;
