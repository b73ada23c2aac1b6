// The member's analytics choices as the service keeps them. Every operation
// names the account and member it is meant for, so an answer that arrives
// after a switch of either is refused by the service rather than applied to
// the wrong person.
import { graphql, type ConcreteRequest } from 'relay-runtime';

export const productMeasurementPrivacyQuery = graphql`
  query productMeasurementPrivacyQuery($expectedAccountId: ID!, $expectedUserId: ID!, $browserProof: String) {
    viewerProductMeasurementPrivacy(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, browserProof: $browserProof) {
      captureEnabled
      consent {
        scopeKind
        choice
        policyVersion
        revision
        generation
        effectiveAt
        deletedThrough
      }
      deletion {
        id
        scopeKind
        status
        providerStatus
        cutoffAt
        requestedAt
        completedAt
      }
      basicChoice
      basicDecision {
        purpose
        basis
        status
        reason
        scopeRevision
        releaseEpoch
        controlRevision
        expiresAt
      }
      sessionPermission {
        allowed
        generation
      }
      expandedControls
      expandedCaptureEnabled
      connections {
        activeCount
        updating
        currentBrowser
      }
    }
  }
` as ConcreteRequest;

export const productMeasurementConsentMutation = graphql`
  mutation productMeasurementConsentMutation(
    $expectedAccountId: ID!
    $expectedUserId: ID!
    $choice: String!
    $expectedRevision: Int!
    $policyVersion: String!
  ) {
    updateProductMeasurementConsent(
      expectedAccountId: $expectedAccountId
      expectedUserId: $expectedUserId
      choice: $choice
      expectedRevision: $expectedRevision
      policyVersion: $policyVersion
    ) {
      status
      websiteHistoryLinked
      consent {
        scopeKind
        choice
        policyVersion
        revision
        generation
        effectiveAt
        deletedThrough
      }
    }
  }
` as ConcreteRequest;

export const productMeasurementPrivacyMutation = graphql`
  mutation productMeasurementPrivacyMutation(
    $expectedAccountId: ID!
    $expectedUserId: ID!
    $action: String!
    $expectedRevision: Int!
    $policyVersion: String
  ) {
    updateProductMeasurementPrivacy(
      expectedAccountId: $expectedAccountId
      expectedUserId: $expectedUserId
      action: $action
      expectedRevision: $expectedRevision
      policyVersion: $policyVersion
    ) {
      status
      consent {
        scopeKind
        choice
        policyVersion
        revision
        generation
        effectiveAt
        deletedThrough
      }
      basicChoice
      sessionPermission {
        allowed
        generation
      }
    }
  }
` as ConcreteRequest;

export const productMeasurementConnectionMutation = graphql`
  mutation productMeasurementConnectionMutation($expectedAccountId: ID!, $expectedUserId: ID!, $action: String!, $expectedRevision: Int!) {
    updateProductMeasurementConnection(
      expectedAccountId: $expectedAccountId
      expectedUserId: $expectedUserId
      action: $action
      expectedRevision: $expectedRevision
    ) {
      status
      connections {
        activeCount
        updating
        currentBrowser
      }
    }
  }
` as ConcreteRequest;

export const productMeasurementDeletionMutation = graphql`
  mutation productMeasurementDeletionMutation($expectedAccountId: ID!, $expectedUserId: ID!, $requestId: ID!) {
    requestProductMeasurementDeletion(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, requestId: $requestId) {
      id
      scopeKind
      status
      providerStatus
      cutoffAt
      requestedAt
      completedAt
    }
  }
` as ConcreteRequest;
