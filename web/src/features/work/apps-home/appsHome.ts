// The Apps & Themes home's one read: the tarvel's Apps, canvases and themes
// with their run counts, and the entries of the automation sections.
import { graphql } from 'relay-runtime';

export const appsHomeQuery = graphql`
  query appsHomeQuery($tarvelId: ID!) {
    appsHome(tarvelId: $tarvelId) {
      tarvelId
      items {
        id
        kind
        title
        description
        isDraft
        updatedAt
        runs7d
        failures7d
        useCount
        lastRunAt
      }
      entries {
        id
        section
        title
        description
        needsSecret
      }
    }
  }
`;
