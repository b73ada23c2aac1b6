// The dialogs' three writes to the service.
import { commitMutation, type Environment } from 'relay-runtime';
import { commitMutationAsync, mutationFailure } from '@data/transport/index.ts';
import type { layoutGlobalCreateTarvelMessageMutation as MessageMutation } from './__generated__/layoutGlobalCreateTarvelMessageMutation.graphql';
import type { layoutTitlebarCreateTarvelMutation as CreateMutation } from './__generated__/layoutTitlebarCreateTarvelMutation.graphql';
import type { CopyArtifactMutation as CopyMutation } from '@workspace/item-moves/index.ts';
import { layoutGlobalCreateTarvelMessageMutation } from './layoutGlobal';
import { layoutTitlebarCreateTarvelMutation } from './layoutTitlebar';
import { COPY_ANSWER_FAILED, createTarvelInput, messagePayload, type CreateTarvelForm } from './rules';
import { workspaceNavigatorSidebarCopyArtifactMutation } from '@workspace/item-moves/index.ts';

export const CREATE_FAILED_LOG = 'Failed to create tarvel';
export const JOIN_FAILED_LOG = 'Failed to join tarvel';
export const COPY_FAILED_LOG = 'Failed to copy item';
export const NO_MESSAGE_RETURNED = 'No message returned.';
export const CREATE_NO_ANSWER = 'No tarvel returned.';

export interface CreatedTarvel {
  id: string;
  name: string;
  displayName: string | null;
  routeName: string | null;
}

export async function createTarvel(environment: Environment, form: CreateTarvelForm): Promise<CreatedTarvel> {
  const answer = await commitMutationAsync<CreateMutation>(environment, layoutTitlebarCreateTarvelMutation, { input: createTarvelInput(form) });
  const created = answer.createTarvel;
  if (!created) throw new Error(CREATE_NO_ANSWER);
  return { id: created.id, name: created.name, displayName: created.displayName ?? null, routeName: created.routeName ?? null };
}

export interface SentMessage {
  tarvelId: string;
  messageId: string;
}

// A message at the chat's top level, outside any workstream.
// `message` is plain text, or a composer's whole payload.
export async function sendGlobalMessage(
  environment: Environment,
  tarvelId: string,
  message: string | Record<string, unknown>,
  clientMessageId: string,
): Promise<SentMessage> {
  const payload = typeof message === 'string' ? messagePayload(message) : message;
  const answer = await commitMutationAsync<MessageMutation>(environment, layoutGlobalCreateTarvelMessageMutation, {
    input: { tarvelId, parentMessageId: null, workstreamId: null, clientMessageId, payload },
  });
  const row = answer.createTarvelMessage;
  if (!row) throw new Error(NO_MESSAGE_RETURNED);
  return { tarvelId: row.tarvelId, messageId: row.messageId };
}

export interface CopyRequest {
  artifactId: string;
  artifactType: string;
  tarvelId: string;
  title: string;
  requestId: string;
}

export interface CopiedItem {
  artifactId: string;
  artifactType: string;
  title: string | null;
  location: string | null;
  // The destination tarvel.
  tarvelId: string;
}

function firstErrorMessage(errors: readonly { message?: unknown }[] | null | undefined): string | null {
  if (!errors || errors.length === 0) return null;
  const message = errors[0]?.message;
  return typeof message === 'string' && message !== '' ? message : COPY_ANSWER_FAILED;
}

// The service refused the copy; its message is shown as it is.
export class CopyRefused extends Error {
  constructor(message: string, cause: unknown) {
    super(message, { cause });
    this.name = 'CopyRefused';
  }
}

// An answer with errors fails with the first one's message, else "The copy
// failed"; a request that got no answer fails with its own error.
export function copyArtifact(environment: Environment, request: CopyRequest): Promise<CopiedItem> {
  return new Promise((resolve, reject) => {
    commitMutation<CopyMutation>(environment, {
      mutation: workspaceNavigatorSidebarCopyArtifactMutation,
      variables: request,
      onCompleted: (response, errors) => {
        const failed = firstErrorMessage(errors);
        if (failed !== null) return reject(new CopyRefused(failed, errors));
        const copy = response.copyArtifact;
        if (!copy) return reject(new CopyRefused(COPY_ANSWER_FAILED, null));
        resolve({ artifactId: copy.artifactId, artifactType: copy.artifactType, title: copy.title ?? null, location: copy.location ?? null, tarvelId: request.tarvelId });
      },
      onError: (error) => {
        const listed = (error as { graphQLErrors?: unknown } | null)?.graphQLErrors;
        const failed = Array.isArray(listed) ? firstErrorMessage(listed as { message?: unknown }[]) : null;
        reject(failed !== null ? new CopyRefused(failed, error) : mutationFailure(error));
      },
    });
  });
}

// Joining from a tarvel's review page: a refusal is logged, not thrown.
export async function joinTarvelLogged<T>(join: (tarvelId: string) => Promise<T>, tarvelId: string): Promise<T | null> {
  try {
    return await join(tarvelId);
  } catch (failure) {
    console.error(JOIN_FAILED_LOG, failure);
    return null;
  }
}
