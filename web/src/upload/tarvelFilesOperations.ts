// The service's side of an upload into a tarvel.
import { graphql, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '../transport/mutation.ts';
import type { TarvelUploadServices } from './client.ts';
import type { tarvelFilesOperationsCreateUploadSessionMutation as SessionMutation } from './__generated__/tarvelFilesOperationsCreateUploadSessionMutation.graphql';
import type { tarvelFilesOperationsConfirmToTarvelMutation as ConfirmMutation } from './__generated__/tarvelFilesOperationsConfirmToTarvelMutation.graphql';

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
