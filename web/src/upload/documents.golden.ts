// The shapes of the upload documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as files from './tarvelFilesOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const UPLOAD_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(files.tarvelFilesOperationsCreateUploadSessionMutation), `($input: CreateFileUploadSessionInput!) createFileUploadSession(input) { fileId uploadUrl uploadHeaders alreadyReady }`],
  [node(files.tarvelFilesOperationsConfirmToTarvelMutation), `($input: ConfirmFileUploadToTarvelInput!) confirmFileUploadToTarvel(input) { fileId tarvelId displayName file { filename contentType sizeBytes status } }`],
];
