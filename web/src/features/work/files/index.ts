// A tarvel's files: the list of them, a file's page with its preview, and
// the rules both follow.
export { TarvelFilesView, FILES_LOAD_FAILED, FILES_PAGE_SIZE, type TarvelFilesViewProps } from './TarvelFilesView.tsx';
export { TarvelFileDetailRoute, type TarvelFileDetailRouteProps } from './TarvelFileDetailRoute.tsx';
export { FilePreview, DownloadButton, NO_PREVIEW, NO_PREVIEW_REASON } from './FilePreview.tsx';
export { previewKindOf, essenceOf, type PreviewKind } from './preview-kind.ts';
export { FileContentContext, DESKTOP_FILE_IO, FILE_GONE, INVALID_FILE_ADDRESS, SIGN_IN_AGAIN, contentFailure, downloadFile, downloadProtectedFile, fileContentAddress, fetchFileContent, type FileContentIO } from './content.ts';
export { TRUNCATED_NOTE, TEXT_PREVIEW_BYTES } from './capped-read.ts';
export { relayFilesServices, type FilesPage, type TarvelFilesServices } from './services.ts';
export { filePagePath, filesHomePath, fileTitle, type FileLink } from './file-facts.ts';
export { ProtectedUrlCache, useProtectedFileUrl, type ObjectUrls } from './protected-url.ts';
