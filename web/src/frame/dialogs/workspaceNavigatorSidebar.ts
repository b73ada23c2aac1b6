// ---- copy document: the sidebar's drag copy sends the same operation; one
// of the two definitions stays. ----
import { graphql } from 'relay-runtime';

export const workspaceNavigatorSidebarCopyArtifactMutation = graphql`
  mutation workspaceNavigatorSidebarCopyArtifactMutation($input: CopyArtifactToTarvelInput!) {
    copyArtifactToTarvel(input: $input) {
      artifactId
      artifactType
      title
      location
    }
  }
`;
// ---- end of the copy document ----
