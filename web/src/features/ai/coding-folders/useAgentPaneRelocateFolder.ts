// Moving the runs that wait for a folder of this computer to the folder's
// new place, as one request the service applies once.
import { commitMutation, graphql, type Environment } from 'relay-runtime';
import type { MovedRun, RelocateRunsInput } from './controller.ts';
import type { useAgentPaneRelocateFolderMutation as Mutation } from './__generated__/useAgentPaneRelocateFolderMutation.graphql.ts';

export const useAgentPaneRelocateFolderMutation = graphql`
  mutation useAgentPaneRelocateFolderMutation($input: AgentPaneRelocateFolderInput!) {
    agentPaneRelocateFolder(input: $input) {
      requestId
      movedRuns {
        id
        instructionSeq
      }
    }
  }
`;

export function relocateRunsWith(environment: Environment): (input: RelocateRunsInput) => Promise<MovedRun[]> {
  return (input) =>
    new Promise((resolve, reject) => {
      commitMutation<Mutation>(environment, {
        mutation: useAgentPaneRelocateFolderMutation,
        variables: { input },
        onCompleted: (data, errors) => {
          if (errors?.length) reject(new Error(errors[0].message));
          else resolve(data.agentPaneRelocateFolder.movedRuns.map((r) => ({ id: r.id, instructionSeq: r.instructionSeq ?? null })));
        },
        onError: reject,
      });
    });
}
