// An empty App, adapter or function for the AI to fill in later.
import { graphql, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { artifactShellCreationCreateMutation as ShellMutation } from './__generated__/artifactShellCreationCreateMutation.graphql';

export const artifactShellCreationCreateMutation = graphql`
  mutation artifactShellCreationCreateMutation($input: CreateArtifactShellInput!) {
    createArtifactShell(input: $input) {
      artifactId
      kind
      tarvel {
        id
        name
      }
    }
  }
`;

export type ShellKind = 'app' | 'adapter' | 'function';

export function isShellKind(kind: unknown): kind is ShellKind {
  return kind === 'app' || kind === 'adapter' || kind === 'function';
}

export const SHELL_FAILURE = 'Could not create artifact';

export interface ArtifactShell {
  artifactId: string;
  kind: ShellKind;
  tarvel: { id: string; name: string } | null;
}

// An answer of a kind this interface has no page for counts as a failure:
// the caller would open nothing.
export async function createArtifactShell(environment: Environment, kind: ShellKind, tarvelId: string | null): Promise<ArtifactShell> {
  let answer: ShellMutation['response'];
  try {
    answer = await commitMutationAsync<ShellMutation>(environment, artifactShellCreationCreateMutation, { input: { kind, tarvelId } });
  } catch (error) {
    throw new Error(SHELL_FAILURE, { cause: error });
  }
  const shell = answer.createArtifactShell;
  if (!isShellKind(shell.kind) || shell.artifactId === '') throw new Error(SHELL_FAILURE);
  return { artifactId: shell.artifactId, kind: shell.kind, tarvel: shell.tarvel ? { id: shell.tarvel.id, name: shell.tarvel.name } : null };
}
