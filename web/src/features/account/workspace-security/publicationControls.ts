import { graphql } from 'relay-runtime';

export const publicationControlsRevokeMutation = graphql`
  mutation publicationControlsRevokeMutation($input: RevokePublicationInput!) {
    revokePublication(input: $input)
  }
`;
