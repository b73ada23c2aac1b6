// Upload callbacks for a tarvel's chat: a session from the service, the PUT
// to its URL, and the confirmation.
import { useMemo } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { graphql, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { FileUploadCallbacks, UploadSession } from './attachments.ts';
import type { useFileUploadCallbacksCreateSessionMutation as SessionMutation } from './__generated__/useFileUploadCallbacksCreateSessionMutation.graphql';
import type { useFileUploadCallbacksConfirmMutation as ConfirmMutation } from './__generated__/useFileUploadCallbacksConfirmMutation.graphql';

export const useFileUploadCallbacksCreateSessionMutation = graphql`
  mutation useFileUploadCallbacksCreateSessionMutation($input: CreateFileUploadSessionInput!) {
    createFileUploadSession(input: $input) {
      fileId
      uploadUrl
      uploadHeaders
    }
  }
`;

export const useFileUploadCallbacksConfirmMutation = graphql`
  mutation useFileUploadCallbacksConfirmMutation($fileId: ID!) {
    confirmFileUpload(fileId: $fileId) {
      fileId
      status
    }
  }
`;

function headersOf(value: unknown): Record<string, string> {
  const out: Record<string, string> = {};
  if (value && typeof value === 'object' && !Array.isArray(value)) {
    for (const [key, header] of Object.entries(value)) if (typeof header === 'string') out[key] = header;
  }
  return out;
}

export function fileUploadCallbacks(environment: Environment): FileUploadCallbacks {
  return {
    async createUploadSession(input): Promise<UploadSession> {
      const answer = await commitMutationAsync<SessionMutation>(environment, useFileUploadCallbacksCreateSessionMutation, { input });
      const session = answer.createFileUploadSession;
      return { fileId: session.fileId, uploadUrl: session.uploadUrl, uploadHeaders: headersOf(session.uploadHeaders) };
    },
    confirmUpload: (fileId) => commitMutationAsync<ConfirmMutation>(environment, useFileUploadCallbacksConfirmMutation, { fileId }),
  };
}

export function useFileUploadCallbacks(): FileUploadCallbacks {
  const environment = useRelayEnvironment();
  return useMemo(() => fileUploadCallbacks(environment), [environment]);
}
