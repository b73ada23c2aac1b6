// The service's side of an upload into a tarvel.
import { graphql, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { TarvelUploadServices } from './client.ts';
import type { tarvelFilesOperationsCreateUploadSessionMutation as SessionMutation } from './__generated__/tarvelFilesOperationsCreateUploadSessionMutation.graphql';
import type { tarvelFilesOperationsConfirmToTarvelMutation as ConfirmMutation } from './__generated__/tarvelFilesOperationsConfirmToTarvelMutation.graphql';
import type { tarvelFilesOperationsQuery as ListQuery } from './__generated__/tarvelFilesOperationsQuery.graphql';
import type { tarvelFilesOperationsFileQuery as FileQuery } from './__generated__/tarvelFilesOperationsFileQuery.graphql';
import type { tarvelFilesOperationsRenameMutation as RenameMutation } from './__generated__/tarvelFilesOperationsRenameMutation.graphql';
import type { tarvelFilesOperationsUnlinkMutation as UnlinkMutation } from './__generated__/tarvelFilesOperationsUnlinkMutation.graphql';
import type { tarvelFilesOperationsDeleteMutation as DeleteMutation } from './__generated__/tarvelFilesOperationsDeleteMutation.graphql';
import type { tarvelFilesOperationsAddTagMutation as AddTagMutation } from './__generated__/tarvelFilesOperationsAddTagMutation.graphql';
import type { tarvelFilesOperationsRemoveTagMutation as RemoveTagMutation } from './__generated__/tarvelFilesOperationsRemoveTagMutation.graphql';

export const tarvelFilesOperationsCreateUploadSessionMutation = graphql`
  mutation tarvelFilesOperationsCreateUploadSessionMutation($input: CreateFileUploadSessionInput!) {
    createFileUploadSession(input: $input) {
      fileId
      uploadUrl
      uploadHeaders
      alreadyReady
    }
  }
`;

export const tarvelFilesOperationsConfirmToTarvelMutation = graphql`
  mutation tarvelFilesOperationsConfirmToTarvelMutation($input: ConfirmFileUploadToTarvelInput!) {
    confirmFileUploadToTarvel(input: $input) {
      fileId
      tarvelId
      displayName
      file {
        filename
        contentType
        sizeBytes
        status
      }
    }
  }
`;

export function relayUploadServices(environment: Environment): TarvelUploadServices {
  return {
    async createSession(input) {
      const answer = await commitMutationAsync<SessionMutation>(environment, tarvelFilesOperationsCreateUploadSessionMutation, { input });
      const session = answer.createFileUploadSession;
      const headers = session.uploadHeaders && typeof session.uploadHeaders === 'object' && !Array.isArray(session.uploadHeaders) ? (session.uploadHeaders as Record<string, unknown>) : null;
      return { fileId: session.fileId, uploadUrl: session.uploadUrl, uploadHeaders: headers, alreadyReady: session.alreadyReady ?? false };
    },
    confirm: (input) => commitMutationAsync<ConfirmMutation>(environment, tarvelFilesOperationsConfirmToTarvelMutation, { input }),
  };
}

// A tarvel's files: the list a page at a time, one file's page, and the
// changes made from it. Every document selects the whole link, so the list
// and the file page read the same record.
graphql`
  fragment tarvelFilesOperationsLinkFields on TarvelFileLink {
    fileId
    tarvelId
    displayName
    sourceKind
    createdAt
    viewerCanManage
    viewerCanDelete
    tags
    file {
      filename
      contentType
      sizeBytes
      purpose
      status
      extractionStatus
    }
    source {
      objectId
      kind
      label
      available
    }
    uploader {
      id
      displayName
    }
  }
`;

export const tarvelFilesOperationsQuery = graphql`
  query tarvelFilesOperationsQuery($tarvelId: ID!, $first: Int!, $after: String) {
    tarvelFiles(tarvelId: $tarvelId, first: $first, after: $after) {
      links {
        ...tarvelFilesOperationsLinkFields @relay(mask: false)
      }
      hasMore
      cursor
    }
  }
`;

export const tarvelFilesOperationsFileQuery = graphql`
  query tarvelFilesOperationsFileQuery($tarvelId: ID!, $fileId: ID!) {
    tarvelFile(tarvelId: $tarvelId, fileId: $fileId) {
      ...tarvelFilesOperationsLinkFields @relay(mask: false)
    }
  }
`;

export const tarvelFilesOperationsRenameMutation = graphql`
  mutation tarvelFilesOperationsRenameMutation($tarvelId: ID!, $fileId: ID!, $displayName: String!) {
    renameTarvelFile(tarvelId: $tarvelId, fileId: $fileId, displayName: $displayName) {
      fileId
      displayName
    }
  }
`;

export const tarvelFilesOperationsUnlinkMutation = graphql`
  mutation tarvelFilesOperationsUnlinkMutation($tarvelId: ID!, $fileId: ID!) {
    unlinkTarvelFile(tarvelId: $tarvelId, fileId: $fileId) {
      fileId
      tarvelId
    }
  }
`;

export const tarvelFilesOperationsDeleteMutation = graphql`
  mutation tarvelFilesOperationsDeleteMutation($fileId: ID!) {
    deleteTarvelFile(fileId: $fileId) {
      fileId
    }
  }
`;

export const tarvelFilesOperationsAddTagMutation = graphql`
  mutation tarvelFilesOperationsAddTagMutation($tarvelId: ID!, $fileId: ID!, $tag: String!) {
    addTarvelFileTag(tarvelId: $tarvelId, fileId: $fileId, tag: $tag) {
      fileId
      tags
    }
  }
`;

export const tarvelFilesOperationsRemoveTagMutation = graphql`
  mutation tarvelFilesOperationsRemoveTagMutation($tarvelId: ID!, $fileId: ID!, $tag: String!) {
    removeTarvelFileTag(tarvelId: $tarvelId, fileId: $fileId, tag: $tag) {
      fileId
      tags
    }
  }
`;

// The operations' types, by what each does, for the files screens.
export interface TarvelFilesTypes {
  list: ListQuery;
  file: FileQuery;
  rename: RenameMutation;
  unlink: UnlinkMutation;
  remove: DeleteMutation;
  addTag: AddTagMutation;
  removeTag: RemoveTagMutation;
}
