// Creating a tarvel from the frame's "Create Tarvel" dialog.
import { graphql } from 'relay-runtime';

export const layoutTitlebarCreateTarvelMutation = graphql`
  mutation layoutTitlebarCreateTarvelMutation($input: CreateTarvelInput!) {
    createTarvel(input: $input) {
      id
      name
      displayName
      routeName
    }
  }
`;
