// The "New" menu's table.
import { graphql } from 'relay-runtime';

export const tarvelDataTableActionsCreateMutation = graphql`
  mutation tarvelDataTableActionsCreateMutation($tarvelId: ID!, $name: String!) {
    createTarvelDatatable(tarvelId: $tarvelId, name: $name) {
      id
      name
    }
  }
`;
