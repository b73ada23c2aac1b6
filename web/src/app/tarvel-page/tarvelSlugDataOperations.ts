// The tarvel a page shows: everything the page's route value is built from.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

export const tarvelSlugDataOperationsTarvelMetaQuery = graphql`
  query tarvelSlugDataOperationsTarvelMetaQuery($name: String!) {
    tarvelByName(name: $name) {
      id
      name
      displayName
      routeName
      hostTarvelName
      visibility
      color
      icon
      iconReaction {
        kind
        emojiNative
        customReactionName
        customReactionFileId
        customReactionImageUrl
      }
      archivedAt
      isProtected
      hiddenDestinations
      intentProfile
      guestsMayInvite
      side
      isMember
      viewerRole
      memberCount
      admins {
        userId
        displayName
        handle
        avatarUrl
      }
      codeSources {
        id
        provider
        providerRepositoryId
        repositoryFingerprint
        displayName
        webUrl
        cloneUrl
        creator {
          id
          displayName
          avatarUrl
        }
        createdAt
        updatedAt
        isPrimary
      }
      overlay {
        tarvelId
        sidebarName
        color
        icon
        archiveForSide
      }
    }
  }
` as ConcreteRequest;
