// Writing and revoking one adapter secret. The session's credential is read
// from the mutation's answer only and held by the caller until the write.
import { graphql } from 'relay-runtime';

export const adapterArtifactCreateVaultSessionMutation = graphql`
  mutation adapterArtifactCreateVaultSessionMutation($adapterId: ID!, $slotName: String!, $expectedDraftRevision: Int) {
    createAdapterVaultSession(adapterId: $adapterId, slotName: $slotName, expectedDraftRevision: $expectedDraftRevision) {
      url
      credential
      expiresAt
    }
  }
`;

export const adapterArtifactRevokeSecretMutation = graphql`
  mutation adapterArtifactRevokeSecretMutation($adapterId: ID!, $slotName: String!, $reason: String!) {
    revokeAdapterSecret(adapterId: $adapterId, slotName: $slotName, reason: $reason) {
      ...tarvelAdapterSecretsOperationsSlotFields @relay(mask: false)
    }
  }
`;
