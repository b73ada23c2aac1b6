// Keeping a paused secret for the publication that paused it.
import { graphql } from 'relay-runtime';

export const adapterArtifactAllowSecretOnPublicationMutation = graphql`
  mutation adapterArtifactAllowSecretOnPublicationMutation($adapterId: ID!, $slotName: String!, $publicationId: ID!) {
    allowAdapterSecretOnPublication(adapterId: $adapterId, slotName: $slotName, publicationId: $publicationId) {
      adapterId
      slotName
      healthStatus
      allowOnPublication {
        publicationId
        publicationNumber
      }
    }
  }
`;
