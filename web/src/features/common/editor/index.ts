// The document editor: rich text stored as a JSON tree or as markdown, the
// reader that repairs what older saves stored, and the rules it follows.
// The default is what a lazy import of this folder shows.
export { DocumentEditor as default, DocumentEditor, MarkdownEditor, MARKDOWN_PLACEHOLDER, type DocumentEditorProps, type MarkdownEditorProps } from './DocumentEditor.tsx';
export { readStoredDocument } from './stored-content.ts';
export { markdownToDocument, documentToMarkdown } from './markdown.ts';
export { EditorServicesContext, type EditorServices, type TarvelImage } from './services.ts';
export { RECOVERY_FAILED } from './content-sync.ts';
export { isAllowedLink, isAllowedImageUrl, fileContentPath } from './link-rules.ts';
export { TEXT_COLOURS, HIGHLIGHTS } from './palettes.ts';
