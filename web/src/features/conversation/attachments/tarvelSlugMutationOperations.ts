// Link previews: their metadata and dismissing one.
import { graphql } from 'relay-runtime';

export const tarvelSlugMutationOperationsLinkMetadataQuery = graphql`
  query tarvelSlugMutationOperationsLinkMetadataQuery($urls: [String!]!) {
    linkMetadata(urls: $urls) {
      url
      title
      description
      imageUrl
      faviconUrl
      siteName
      status
    }
  }
`;

export const tarvelSlugMutationOperationsDismissLinkPreviewMutation = graphql`
  mutation tarvelSlugMutationOperationsDismissLinkPreviewMutation($messageId: ID!, $url: String!) {
    dismissLinkPreview(messageId: $messageId, url: $url) {
      ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
    }
  }
`;
