// The documents of the workspace's Email and Data adapters pages.
import { graphql } from 'react-relay';

export const workspaceConnectionSettingsEmailQuery = graphql`
  query workspaceConnectionSettingsEmailQuery($accountId: ID!) {
    workspaceTarvelEmail(accountId: $accountId) {
      accountId
      enabled
      addresses {
        id
        address
        displayName
        tarvelId
        tarvelName
        tarvelArchived
        paused
      }
    }
  }
`;

export const workspaceConnectionSettingsSetTarvelEmailMutation = graphql`
  mutation workspaceConnectionSettingsSetTarvelEmailMutation($accountId: ID!, $enabled: Boolean!) {
    setWorkspaceTarvelEmail(accountId: $accountId, enabled: $enabled) {
      accountId
      enabled
    }
  }
`;

export const workspaceConnectionSettingsAdaptersQuery = graphql`
  query workspaceConnectionSettingsAdaptersQuery($accountId: ID!) {
    workspaceDataAdapters(accountId: $accountId) {
      id
      title
      tarvelId
      tarvelName
      tarvelArchived
      ownerUserId
      ownerName
      publishedNumber
      publishedAt
      secretCount
      secretsNeedingValue
      disabledAt
      disabledReason
    }
  }
`;

export const workspaceConnectionSettingsTarvelMembersQuery = graphql`
  query workspaceConnectionSettingsTarvelMembersQuery($tarvelId: ID!) {
    workspaceDataAdapterMembers(tarvelId: $tarvelId) {
      id
      displayName
    }
  }
`;

export const workspaceConnectionSettingsReassignAdapterOwnerMutation = graphql`
  mutation workspaceConnectionSettingsReassignAdapterOwnerMutation($adapterId: ID!, $ownerUserId: ID!) {
    reassignDataAdapterOwner(adapterId: $adapterId, ownerUserId: $ownerUserId) {
      id
      title
      tarvelId
      tarvelName
      tarvelArchived
      ownerUserId
      ownerName
      publishedNumber
      publishedAt
      secretCount
      secretsNeedingValue
      disabledAt
      disabledReason
    }
  }
`;

export const workspaceConnectionSettingsSetAdapterDisabledMutation = graphql`
  mutation workspaceConnectionSettingsSetAdapterDisabledMutation($adapterId: ID!, $disabled: Boolean!) {
    setDataAdapterDisabled(adapterId: $adapterId, disabled: $disabled) {
      id
      title
      tarvelId
      tarvelName
      tarvelArchived
      ownerUserId
      ownerName
      publishedNumber
      publishedAt
      secretCount
      secretsNeedingValue
      disabledAt
      disabledReason
    }
  }
`;
