// The account menu's workspace switch: the workspaces the viewer may switch
// to, and the switch itself, which answers a sign-in for the other account.
import { graphql } from 'relay-runtime';

export const useWorkspaceSwitcherWorkspacesQuery = graphql`
  query useWorkspaceSwitcherWorkspacesQuery {
    switchableWorkspaces {
      accountId
      kind
      workspace
      businessName
      logoUrl
      isCurrent
    }
  }
`;

export const useWorkspaceSwitcherSwitchMutation = graphql`
  mutation useWorkspaceSwitcherSwitchMutation($accountId: ID!) {
    switchWorkspace(accountId: $accountId) {
      status
      success
      token
      error
      user {
        id
        account {
          id
          workspace
        }
      }
    }
  }
`;
