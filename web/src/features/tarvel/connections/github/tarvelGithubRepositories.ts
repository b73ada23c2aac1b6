// A tarvel's GitHub repositories, linking one, and asking GitHub whether
// the App on a repository receives its events.
import { graphql } from 'relay-runtime';

export const tarvelGithubRepositoriesLink = graphql`
  fragment tarvelGithubRepositoriesLink on GitHubRepositoryLink {
    id
    owner
    name
    appState
    repositoryAccess
    branchTaskCount
    mergedTaskCount
    lastEventAt
  }
`;

export const tarvelGithubRepositoriesQuery = graphql`
  query tarvelGithubRepositoriesQuery($tarvelId: ID!) {
    tarvelGithubRepositories(tarvelId: $tarvelId) {
      ...tarvelGithubRepositoriesLink @relay(mask: false)
    }
  }
`;

export const tarvelGithubRepositoriesUpsertMutation = graphql`
  mutation tarvelGithubRepositoriesUpsertMutation($tarvelId: ID!, $owner: String!, $name: String!) {
    upsertTarvelGithubRepository(tarvelId: $tarvelId, owner: $owner, name: $name) {
      ...tarvelGithubRepositoriesLink @relay(mask: false)
    }
  }
`;

export const tarvelGithubRepositoriesCheckEventsMutation = graphql`
  mutation tarvelGithubRepositoriesCheckEventsMutation($repositoryId: ID!) {
    checkTarvelGithubRepositoryEvents(repositoryId: $repositoryId) {
      status
      missingEvents
      repository {
        ...tarvelGithubRepositoriesLink @relay(mask: false)
      }
    }
  }
`;
