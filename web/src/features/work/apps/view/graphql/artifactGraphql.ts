// An App's data reads and commands through the bridge, by their catalogued names.
import { graphql } from 'relay-runtime';

export const artifactGraphqlAppBridgeQuery = graphql`
  query artifactGraphqlAppBridgeQuery($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON) {
    appBridgeQuery(appId: $appId, publicationId: $publicationId, name: $name, params: $params) {
      ok
      result {
        name
        params
        data
        asOf
        revision
        pageInfo
        table
      }
      error {
        code
        message
        details
      }
    }
  }
`;

export const artifactGraphqlAppBridgeCommandMutation = graphql`
  mutation artifactGraphqlAppBridgeCommandMutation(
    $appId: ID!
    $publicationId: ID!
    $name: String!
    $input: JSON
    $idempotencyKey: String!
    $interaction: AppBridgeInteractionInput!
    $hostSessionCredential: String!
    $confirmationApprovalId: String
  ) {
    appBridgeCommand(
      appId: $appId
      publicationId: $publicationId
      name: $name
      input: $input
      idempotencyKey: $idempotencyKey
      interaction: $interaction
      hostSessionCredential: $hostSessionCredential
      confirmationApprovalId: $confirmationApprovalId
    ) {
      ok
      result {
        invocationId
        name
        data
        committedAt
        replayed
      }
      error {
        code
        message
        details
      }
    }
  }
`;
