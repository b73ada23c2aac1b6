// The shapes of the link previews' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import { M } from '@features/conversation/chat/view/documents.golden.ts';
import * as previews from './tarvelSlugMutationOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const LINK_PREVIEW_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(previews.tarvelSlugMutationOperationsLinkMetadataQuery), '($urls: [String!]!) linkMetadata(urls) { url title description imageUrl faviconUrl siteName status }'],
  [node(previews.tarvelSlugMutationOperationsDismissLinkPreviewMutation), `($messageId: ID!, $url: String!) dismissLinkPreview(messageId, url) { ${M} }`],
];
