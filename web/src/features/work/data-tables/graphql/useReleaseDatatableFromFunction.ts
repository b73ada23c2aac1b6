// Stopping a Tool from keeping a table.
import { graphql } from 'relay-runtime';

export const useReleaseDatatableFromFunctionMutation = graphql`
  mutation useReleaseDatatableFromFunctionMutation($datatableId: ID!) {
    releaseDatatableFromFunction(datatableId: $datatableId) {
      id
      managedByFunction {
        functionId
        title
        viewerCanRelease
      }
    }
  }
`;
