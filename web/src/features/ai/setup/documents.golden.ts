// The shapes of the AI set-up's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as check from './useIntegrationSetupCheck.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const AI_SETUP_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(check.useIntegrationSetupCheckQuery), '($checkId: ID!) integrationSetupCheck(checkId) { checkId tool sessionId clientSurface checkedAt }'],
  [node(check.useIntegrationSetupCheckChangedSubscription), '($checkId: ID!) integrationSetupCheckChanged(checkId) { checkId }'],
];
