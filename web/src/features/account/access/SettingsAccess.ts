// The member's fields the sign-in, connected accounts and agents pages read.
import { graphql } from 'react-relay';

export const SettingsAccessUserFragment = graphql`
  fragment SettingsAccess_user on User {
    id
    passwordSignInMethod {
      provider
      email
      emailVerified
      linkedAt
      lastUsedAt
    }
    signInMethods {
      provider
      email
      emailVerified
      linkedAt
      lastUsedAt
    }
    signInPolicy {
      basicAllowed
    }
    mcpSessions {
      id
      clientName
      clientSurface
      clientToolKey
      hostName
      hostVersion
      origin
      transport
      inactive
      usable
      accessUpgradeAvailable
      activeNow
      lastUsedAt
      createdAt
    }
    desktopAuthSessions {
      id
      deviceName
      platform
      appVersion
      inactive
      lastActiveAt
      createdAt
    }
    slackTokenConnection {
      isConnected
      needsReauth
      slackName
      email
      workspaces {
        slackTeamId
        name
        slackName
        email
        needsReauth
        connectedToTarvels
      }
    }
    aiToolConnections {
      enabled
    }
    account {
      id
      workspace
      slackConnections {
        id
      }
    }
  }
`;
