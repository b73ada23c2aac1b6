// A tarvel's own email addresses: the list with the mail domain, checking a
// name, and the changes an admin makes.
import { graphql } from 'relay-runtime';

export const nativeEmailOperationsAddressFields = graphql`
  fragment nativeEmailOperationsAddressFields on TarvelEmailAddress {
    id
    tarvelId
    localPart
    address
    displayName
    status
    createdAt
  }
`;

export const nativeEmailOperationsIntegrationsQuery = graphql`
  query nativeEmailOperationsIntegrationsQuery($tarvelId: ID!) {
    tarvelEmailIntegrations(tarvelId: $tarvelId) {
      tarvelId
      mailDomain
      viewerCanCreate
      addresses {
        ...nativeEmailOperationsAddressFields @relay(mask: false)
      }
    }
  }
`;

export const nativeEmailOperationsAddressAvailabilityQuery = graphql`
  query nativeEmailOperationsAddressAvailabilityQuery($tarvelId: ID!, $localPart: String!) {
    tarvelEmailAddressAvailability(tarvelId: $tarvelId, localPart: $localPart) {
      localPart
      available
      reason
    }
  }
`;

export const nativeEmailOperationsCreateMutation = graphql`
  mutation nativeEmailOperationsCreateMutation($tarvelId: ID!, $localPart: String!) {
    createTarvelEmailAddress(tarvelId: $tarvelId, localPart: $localPart) {
      ...nativeEmailOperationsAddressFields @relay(mask: false)
    }
  }
`;

export const nativeEmailOperationsUpdateMutation = graphql`
  mutation nativeEmailOperationsUpdateMutation($id: ID!, $displayName: String) {
    updateTarvelEmailAddress(id: $id, displayName: $displayName) {
      ...nativeEmailOperationsAddressFields @relay(mask: false)
    }
  }
`;

export const nativeEmailOperationsRenameMutation = graphql`
  mutation nativeEmailOperationsRenameMutation($id: ID!, $localPart: String!) {
    renameTarvelEmailAddress(id: $id, localPart: $localPart) {
      ...nativeEmailOperationsAddressFields @relay(mask: false)
    }
  }
`;

export const nativeEmailOperationsSetPausedMutation = graphql`
  mutation nativeEmailOperationsSetPausedMutation($id: ID!, $paused: Boolean!) {
    setTarvelEmailAddressPaused(id: $id, paused: $paused) {
      ...nativeEmailOperationsAddressFields @relay(mask: false)
    }
  }
`;

export const nativeEmailOperationsRetireMutation = graphql`
  mutation nativeEmailOperationsRetireMutation($id: ID!) {
    retireTarvelEmailAddress(id: $id) {
      ...nativeEmailOperationsAddressFields @relay(mask: false)
    }
  }
`;
