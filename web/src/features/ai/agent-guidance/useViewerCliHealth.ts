// The member's computers as their programs last reported them, the AI apps
// signed in directly, the projects the program asked about, and what the
// member changes about them.
import { graphql } from 'relay-runtime';

export const useViewerCliHealthQuery = graphql`
  query useViewerCliHealthQuery($tarvelId: ID) {
    viewerCliHealth(tarvelId: $tarvelId) {
      askNewProjects
      installations {
        id
        displayName
        platform
        lastSeenAt
        cliVersion
        deviceKey
        delegationService {
          installationKey
          live
        }
        delegationAdapters
        linkedFolders {
          folderKey
          name
          tarvelId
          tools
          statusIssue
          lastSessionAt
          issues {
            id
            code
            tool
            title
            detail
            command
            autoRepair
            repairError
          }
        }
        problems {
          id
          code
          tool
          title
          detail
          command
          autoRepair
          repairError
        }
        outdatedSkills
      }
      directApps {
        id
        client
        connected
        lastUsedAt
        tarvelId
        tarvelName
        personal
      }
      projects {
        id
        name
        computerName
        answer
        tarvelId
      }
    }
  }
`;

export const useViewerCliHealthTarvelsQuery = graphql`
  query useViewerCliHealthTarvelsQuery {
    viewerCliHealthTarvels {
      id
      name
    }
  }
`;

export const useViewerCliHealthForgetMutation = graphql`
  mutation useViewerCliHealthForgetMutation($installationId: ID!) {
    forgetViewerCliInstallation(installationId: $installationId)
  }
`;

export const useViewerCliHealthSetAskNewProjectsMutation = graphql`
  mutation useViewerCliHealthSetAskNewProjectsMutation($enabled: Boolean!) {
    setViewerCliAskNewProjects(enabled: $enabled)
  }
`;

export const useViewerCliHealthSetFolderAnswerMutation = graphql`
  mutation useViewerCliHealthSetFolderAnswerMutation($projectId: ID!, $answer: String!, $tarvelId: ID) {
    setViewerCliFolderAnswer(projectId: $projectId, answer: $answer, tarvelId: $tarvelId) {
      id
      answer
      tarvelId
    }
  }
`;
