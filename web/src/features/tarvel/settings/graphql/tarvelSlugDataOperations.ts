// What the settings sections read beyond the page's own meta: the member
// list with roles, the guest view, the addresses archiving stops, what can
// be recovered, the published releases, and the workspace's people.
import { graphql } from 'relay-runtime';

export const tarvelSlugDataOperationsTarvelSettingsQuery = graphql`
  query tarvelSlugDataOperationsTarvelSettingsQuery($name: String!) {
    tarvelSettings(name: $name) {
      tarvelId
      overlay {
        tarvelId
        sidebarName
        color
        icon
        archiveForSide
      }
      members {
        role
        user {
          id
          displayName
          avatarUrl
        }
      }
      emailAddresses
      recoveryEntries {
        id
        itemKind
        title
        removedAt
        removedBy {
          id
          displayName
        }
        removal
        restorable
        unavailableReason
        restoresDiscussion
      }
      publications {
        id
        title
        publishedAt
        revokedAt
      }
    }
  }
`;

export const tarvelSlugDataOperationsTarvelSettingsUsersPageQuery = graphql`
  query tarvelSlugDataOperationsTarvelSettingsUsersPageQuery($first: Int!, $after: String) {
    tarvelSettingsUsersPage(first: $first, after: $after) {
      users {
        id
        displayName
        avatarUrl
      }
      hasMore
      endCursor
    }
  }
`;
