// The shapes of a tarvel's Google documents, held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as ops from './tarvelGoogleOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;
const GRANT = '{ id product accountEmail connectionId state scope shareState capabilities allowedWriteActions items { id kind displayName } }';

export const GOOGLE_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(ops.tarvelGoogleOperationsHomeQuery), `($tarvelId: ID!) tarvelGoogleHome(tarvelId) { tarvelId viewerCanApproveShares grants ${GRANT} }`],
  [
    node(ops.tarvelGoogleOperationsCreateGrantMutation),
    `($tarvelId: ID!, $product: String!) createTarvelGoogleGrant(tarvelId, product) { grant ${GRANT} pickerSession { accessToken expiresAt developerKey appId } }`,
  ],
  [node(ops.tarvelGoogleOperationsRevokeGrantMutation), '($grantId: ID!) revokeTarvelGoogleGrant(grantId)'],
  [node(ops.tarvelGoogleOperationsSetGrantPausedMutation), `($grantId: ID!, $paused: Boolean!) setTarvelGoogleGrantPaused(grantId, paused) ${GRANT}`],
  [
    node(ops.tarvelGoogleOperationsUpdateGrantPolicyMutation),
    `($grantId: ID!, $allowedWriteActions: [String!], $scope: String) updateTarvelGoogleGrantPolicy(grantId, allowedWriteActions, scope) ${GRANT}`,
  ],
  [node(ops.tarvelGoogleOperationsUpsertResourceRuleMutation), `($input: GoogleResourceRuleInput!) upsertTarvelGoogleResourceRule(input) ${GRANT}`],
  [node(ops.tarvelGoogleOperationsRemoveResourceRuleMutation), `($grantId: ID!, $itemId: ID!) removeTarvelGoogleResourceRule(grantId, itemId) ${GRANT}`],
  [node(ops.tarvelGoogleOperationsRequestShareMutation), `($grantId: ID!) requestTarvelGoogleShare(grantId) ${GRANT}`],
  [node(ops.tarvelGoogleOperationsApproveShareMutation), `($grantId: ID!) approveTarvelGoogleShare(grantId) ${GRANT}`],
  [node(ops.tarvelGoogleOperationsDisconnectProductGrantMutation), '($grantId: ID!) disconnectTarvelGoogleProductGrant(grantId)'],
];
