// The shapes of the analytics choices' documents, held by the documents
// table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as documents from './productMeasurement.ts';

const node = (n: unknown) => n as ConcreteRequest;

const WHO = '$expectedAccountId: ID!, $expectedUserId: ID!';
const CONSENT = 'consent { scopeKind choice policyVersion revision generation effectiveAt deletedThrough }';
const DELETION = 'id scopeKind status providerStatus cutoffAt requestedAt completedAt';
const SESSION = 'sessionPermission { allowed generation }';
const CONNECTIONS = 'connections { activeCount updating currentBrowser }';

export const MEASUREMENT_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(documents.productMeasurementPrivacyQuery),
    `(${WHO}, $browserProof: String) viewerProductMeasurementPrivacy(expectedAccountId, expectedUserId, browserProof) { captureEnabled ${CONSENT} ` +
      `deletion { ${DELETION} } basicChoice basicDecision { purpose basis status reason scopeRevision releaseEpoch controlRevision expiresAt } ` +
      `${SESSION} expandedControls expandedCaptureEnabled ${CONNECTIONS} }`,
  ],
  [
    node(documents.productMeasurementConsentMutation),
    `(${WHO}, $choice: String!, $expectedRevision: Int!, $policyVersion: String!) ` +
      `updateProductMeasurementConsent(expectedAccountId, expectedUserId, choice, expectedRevision, policyVersion) { status websiteHistoryLinked ${CONSENT} }`,
  ],
  [
    node(documents.productMeasurementPrivacyMutation),
    `(${WHO}, $action: String!, $expectedRevision: Int!, $policyVersion: String) ` +
      `updateProductMeasurementPrivacy(expectedAccountId, expectedUserId, action, expectedRevision, policyVersion) { status ${CONSENT} basicChoice ${SESSION} }`,
  ],
  [
    node(documents.productMeasurementConnectionMutation),
    `(${WHO}, $action: String!, $expectedRevision: Int!) updateProductMeasurementConnection(expectedAccountId, expectedUserId, action, expectedRevision) { status ${CONNECTIONS} }`,
  ],
  [
    node(documents.productMeasurementDeletionMutation),
    `(${WHO}, $requestId: ID!) requestProductMeasurementDeletion(expectedAccountId, expectedUserId, requestId) { ${DELETION} }`,
  ],
];
