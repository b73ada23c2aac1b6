// The chat's content model and its rendering: the door for the chat view,
// the thread pane and the composer.
export * from './types.ts';
export * from './dates.ts';
export * from './text-content.ts';
export * from './normalize.ts';
export * from './merge.ts';
export * from './links.ts';
export * from './emoji.ts';
export { findAddresses, type TextSegment } from './autolink.ts';
export { loadHighlighter, loadedHighlighter, type Highlighter } from './highlighter.ts';
export { ContentProvider, useContentEnvironment, viewerTimeZone, type ContentEnvironment, type ContentProviderProps } from './context.tsx';
export { ContentLink, type ContentLinkProps } from './ContentLink.tsx';
export { CodeBlock } from './CodeBlock.tsx';
export { BlocksView, ContentImage, RunsView } from './Runs.tsx';
export { MarkdownView, decodeEntities, lexMarkdown } from './Markdown.tsx';
export { boundedMarked, DOCUMENT_MARKDOWN_BOUNDS, MARKDOWN_BOUNDS, type MarkdownBounds } from './bounded-markdown.ts';
export { PlainText } from './PlainText.tsx';
export { MessageContent, type BodyFormat, type MessageContentProps } from './MessageContent.tsx';
// Reaction tokens: the keys, the custom reactions named in text and their images.
export * from './keys.ts';
export * from './tokens.ts';
export * from './images.ts';
export { CustomReactionImage, type CustomReactionImageProps } from './CustomReactionImage.tsx';
