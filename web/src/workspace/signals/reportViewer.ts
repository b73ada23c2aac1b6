// The page a viewer is looking at, reported while a tarvel is current.
import { graphql } from 'relay-runtime';

export const reportViewerRecentPageMutation = graphql`
  mutation reportViewerRecentPageMutation($tarvelId: ID!, $path: String!) {
    reportViewerRecentPage(tarvelId: $tarvelId, path: $path)
  }
`;
