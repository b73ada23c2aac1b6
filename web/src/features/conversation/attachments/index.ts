// The strip of attachments and link previews under a message.
export { AttachmentStrip, DISMISS_LINK, DISMISS_VIDEO, type AttachmentStripProps } from './AttachmentStrip.tsx';
export { LinkMetadataStore, COLLECT_MS, PENDING_RETRY_LIMIT, PENDING_RETRY_MS, type FetchLinkMetadata, type Timers } from './link-metadata.ts';
export { formatFileSize, previewLinksOf, stripItemsOf, type LinkMetadata, type StripItem } from './strip.ts';
export { parseVideoLink, parseStartTime, type VideoLink, type VideoProvider } from './video.ts';
export { useFileUrl, type TokenSource } from './protected-file.ts';
export { tarvelSlugMutationOperationsDismissLinkPreviewMutation, tarvelSlugMutationOperationsLinkMetadataQuery } from './tarvelSlugMutationOperations.ts';
export type { tarvelSlugMutationOperationsLinkMetadataQuery as LinkMetadataQuery } from './__generated__/tarvelSlugMutationOperationsLinkMetadataQuery.graphql.ts';
export type { tarvelSlugMutationOperationsDismissLinkPreviewMutation as DismissLinkPreviewMutation } from './__generated__/tarvelSlugMutationOperationsDismissLinkPreviewMutation.graphql.ts';
