// Uploads: the limits every screen checks a file against, the client that
// puts one file into a tarvel, and the "Upload a file" dialog; the documents
// of a tarvel's files, which the files screens send.
export { EMPTY_FILE_MESSAGE, MAX_FILE_BYTES, MAX_VIDEO_BYTES, formatByteCount, formatSize, isVideoType, oversizeMessage, uploadLimitOf, uploadRefusal } from './limits.ts';
export { NETWORK_FAILURE, TARVEL_UPLOAD_EVENT, announceTarvelUpload, type TarvelUploadDetail, UploadFailed, progressPercent, statusFailure, uploadHeadersOf, uploadToTarvel, xhrPut, type PutBytes, type TarvelUpload, type TarvelUploadServices, type TarvelUploadSession } from './client.ts';
export { relayUploadServices, type TarvelFilesTypes } from './tarvelFilesOperations.ts';
export * as tarvelFilesDocuments from './tarvelFilesOperations.ts';
export { UPLOAD_FAILED_MESSAGE, UploadDialog, type UploadDialogProps } from './UploadDialog.tsx';
export { UploadStatusError, uploadErrorLine, uploadErrorText, uploadStatusText, uploadValidation, type UploadErrorText, type UploadRules } from './errors.ts';
export { uploadForPurpose, type PurposeUploadServices, type UploadPurpose } from './purpose-upload.ts';
