// What the workspace shares by link, its adapter secrets with where each is
// sent, the adapters' draft revisions a write is checked against, and the
// newest audit events. A secret's value is never among them.
import { graphql } from 'relay-runtime';

export const accountSecuritySettingsPublicationsQuery = graphql`
  query accountSecuritySettingsPublicationsQuery($accountId: ID!) {
    accountPublications(accountId: $accountId) {
      id
      subjectType
      subjectId
      title
      appPresentation
      audience
      tarvelId
      tarvelName
      owner
      createdAt
    }
  }
`;

export const accountSecuritySettingsDestinationFields = graphql`
  fragment accountSecuritySettingsDestinationFields on SecretDestination {
    target
    origin
    originSecretSlot
    methods
    pathPrefixes
    operationNames
  }
`;

export const accountSecuritySettingsSecretsQuery = graphql`
  query accountSecuritySettingsSecretsQuery($accountId: ID!) {
    accountSecretSlots(accountId: $accountId) {
      adapterId
      adapterTitle
      adapterDisabled
      tarvelId
      tarvelName
      tarvelArchived
      slotName
      credentialKind
      healthStatus
      lastCheckedAt
      lastErrorCode
      revokedAt
      revocationReason
      setBy
      destinations {
        ...accountSecuritySettingsDestinationFields @relay(mask: false)
      }
      allowOnPublication {
        publicationId
        publicationNumber
      }
      updatedAt
    }
  }
`;

export const accountSecuritySettingsAdapterRevisionQuery = graphql`
  query accountSecuritySettingsAdapterRevisionQuery($adapterIds: [ID!]!) {
    adapterDraftRevisions(adapterIds: $adapterIds) {
      adapterId
      draftRevision
      secretSlots {
        slotName
        destinations {
          ...accountSecuritySettingsDestinationFields @relay(mask: false)
        }
      }
    }
  }
`;

export const accountSecuritySettingsAuditEventsQuery = graphql`
  query accountSecuritySettingsAuditEventsQuery($accountId: ID!) {
    accountAuditEvents(accountId: $accountId, first: 100) {
      totalCount
      events {
        id
        accountId
        actorUserId
        actorDisplayName
        actorType
        actionType
        targetType
        targetId
        metadata
        createdAt
      }
    }
  }
`;
