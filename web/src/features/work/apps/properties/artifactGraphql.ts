// The App properties page's documents: one read of everything the page
// shows, and its changes. Each change answers the App's new revision; the
// page reads again after it, so these select only what tells it the change
// landed.
import { graphql } from 'relay-runtime';

export const artifactGraphqlAppPropertiesQuery = graphql`
  query artifactGraphqlAppPropertiesQuery($appId: ID!) {
    app(id: $appId) {
      id
      title
      description
      presentation
      properties {
        revision
        manifestVersion
        activePublicationId
        authorityDigest
        publication {
          releaseId
          audience
          publishedAt
          capabilities
        }
        appearance {
          preset
          canManageTheme
          blockedReason
          theme {
            appId
            themeId
            themeVersionId
            themeVersion
            themeName
            assignmentRevision
            followState
            definition
            canEditSource
          }
        }
        permissionGroups {
          id
          label
          risk
          scopeSummary
          guestReadWhenShared
          audienceLabels
          notes
        }
        accessSummary {
          connections {
            itemType
            itemId
            kind
            details
            verbs
            outside
            live
            ownOnly
            asksFirst
          }
          creates {
            what
            where
          }
          sendsOutside
          workspaceOnlyReason
          assistants
        }
        externalAccess {
          enabled
          shareUrl
          generalAccess
          recipients {
            id
            email
            status
          }
        }
        workflows {
          id
          name
          reviewedAt
          runs {
            id
            status
            startedAt
            error
            effects {
              id
              provider
              summary
              outcome
            }
          }
        }
      }
    }
  }
`;

export const artifactGraphqlUpdateAppMetadataMutation = graphql`
  mutation artifactGraphqlUpdateAppMetadataMutation($appId: ID!, $expectedRevision: Int!, $title: String, $description: String) {
    updateAppMetadata(appId: $appId, expectedRevision: $expectedRevision, title: $title, description: $description) {
      id
      title
      description
      properties {
        revision
      }
    }
  }
`;

export const artifactGraphqlUpdateAppSharingMutation = graphql`
  mutation artifactGraphqlUpdateAppSharingMutation($appId: ID!, $expectedRevision: Int!, $audience: String!) {
    updateAppSharing(appId: $appId, expectedRevision: $expectedRevision, audience: $audience) {
      id
      properties {
        revision
      }
    }
  }
`;

export const artifactGraphqlSetAppExternalAccessMutation = graphql`
  mutation artifactGraphqlSetAppExternalAccessMutation($appId: ID!, $expectedRevision: Int!, $enabled: Boolean!, $generalAccess: String) {
    setAppExternalAccess(appId: $appId, expectedRevision: $expectedRevision, enabled: $enabled, generalAccess: $generalAccess) {
      id
      properties {
        revision
      }
    }
  }
`;

export const artifactGraphqlApproveAppExternalAccessMutation = graphql`
  mutation artifactGraphqlApproveAppExternalAccessMutation($appId: ID!, $recipientId: ID!) {
    approveAppExternalAccess(appId: $appId, recipientId: $recipientId) {
      id
      properties {
        revision
      }
    }
  }
`;

export const artifactGraphqlSetAppStylePresetMutation = graphql`
  mutation artifactGraphqlSetAppStylePresetMutation($appId: ID!, $expectedRevision: Int!, $preset: String!) {
    setAppStylePreset(appId: $appId, expectedRevision: $expectedRevision, preset: $preset) {
      id
      properties {
        revision
      }
    }
  }
`;

export const artifactGraphqlResumeAppWorkflowRunMutation = graphql`
  mutation artifactGraphqlResumeAppWorkflowRunMutation($appId: ID!, $runId: ID!) {
    resumeAppWorkflowRun(appId: $appId, runId: $runId) {
      id
      properties {
        revision
      }
    }
  }
`;

export const artifactGraphqlReconcileAppWorkflowEffectMutation = graphql`
  mutation artifactGraphqlReconcileAppWorkflowEffectMutation($appId: ID!, $effectId: ID!, $outcome: String!) {
    reconcileAppWorkflowEffect(appId: $appId, effectId: $effectId, outcome: $outcome) {
      id
      properties {
        revision
      }
    }
  }
`;
