import { graphql } from 'relay-runtime';

// A tarvel's data adapters, as the overview counts them.
export const tarvelAdaptersOperationsQuery = graphql`
  query tarvelAdaptersOperationsQuery($tarvelId: ID!) {
    tarvelAdapters(tarvelId: $tarvelId) {
      id
      title
      disabled
      ownerName
      publishedVersion
      draftRevision
    }
  }
`;
