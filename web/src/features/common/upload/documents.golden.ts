// The shapes of the upload documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as files from './tarvelFilesOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;
const LINK = 'fileId tarvelId displayName sourceKind createdAt viewerCanManage viewerCanDelete tags file { filename contentType sizeBytes purpose status extractionStatus } source { objectId kind label available } uploader { id displayName }';

export const UPLOAD_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(files.tarvelFilesOperationsCreateUploadSessionMutation), `($input: CreateFileUploadSessionInput!) createFileUploadSession(input) { fileId uploadUrl uploadHeaders alreadyReady }`],
  [node(files.tarvelFilesOperationsConfirmToTarvelMutation), `($input: ConfirmFileUploadToTarvelInput!) confirmFileUploadToTarvel(input) { fileId tarvelId displayName file { filename contentType sizeBytes status } }`],
  [node(files.tarvelFilesOperationsQuery), `($tarvelId: ID!, $first: Int!, $after: String) tarvelFiles(tarvelId, first, after) { links { ${LINK} } hasMore cursor }`],
  [node(files.tarvelFilesOperationsFileQuery), `($tarvelId: ID!, $fileId: ID!) tarvelFile(tarvelId, fileId) { ${LINK} }`],
  [node(files.tarvelFilesOperationsRenameMutation), `($tarvelId: ID!, $fileId: ID!, $displayName: String!) renameTarvelFile(tarvelId, fileId, displayName) { fileId displayName }`],
  [node(files.tarvelFilesOperationsUnlinkMutation), `($tarvelId: ID!, $fileId: ID!) unlinkTarvelFile(tarvelId, fileId) { fileId tarvelId }`],
  [node(files.tarvelFilesOperationsDeleteMutation), `($fileId: ID!) deleteTarvelFile(fileId) { fileId }`],
  [node(files.tarvelFilesOperationsAddTagMutation), `($tarvelId: ID!, $fileId: ID!, $tag: String!) addTarvelFileTag(tarvelId, fileId, tag) { fileId tags }`],
  [node(files.tarvelFilesOperationsRemoveTagMutation), `($tarvelId: ID!, $fileId: ID!, $tag: String!) removeTarvelFileTag(tarvelId, fileId, tag) { fileId tags }`],
];
