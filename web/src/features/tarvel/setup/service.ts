// The wizard's operations over the window's record store.
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { tarvelSetupWizardApplyMutation, tarvelSetupWizardRunStepMutation } from './graphql/tarvelSetupWizard.ts';
import type { tarvelSetupWizardRunStepMutation as RunStep } from './graphql/__generated__/tarvelSetupWizardRunStepMutation.graphql.ts';
import type { tarvelSetupWizardApplyMutation as Apply } from './graphql/__generated__/tarvelSetupWizardApplyMutation.graphql.ts';
import { readApplyAnswer, type ApplyAnswer, type SetupRecord } from './record.ts';
import type { ServiceStep } from './flow.ts';

// What the wizard asks of the service; the tests hand it a fake.
export interface SetupWizardService {
  runStep(tarvelId: string, step: ServiceStep, input: Record<string, unknown>): Promise<unknown>;
  apply(tarvelId: string, requestId: string, record: SetupRecord): Promise<ApplyAnswer>;
}

export function relaySetupWizardService(environment: Environment): SetupWizardService {
  return {
    runStep: async (tarvelId, step, input) => {
      const answer = await commitMutationAsync<RunStep>(environment, tarvelSetupWizardRunStepMutation, { input: { tarvelId, step, input } });
      if (!answer.runTarvelSetupWizardStep) throw new Error('');
      return JSON.parse(JSON.stringify(answer.runTarvelSetupWizardStep.result ?? null)) as unknown;
    },
    apply: async (tarvelId, requestId, record) => {
      const answer = await commitMutationAsync<Apply>(environment, tarvelSetupWizardApplyMutation, { input: { tarvelId, requestId, record } });
      const read = readApplyAnswer(JSON.parse(JSON.stringify(answer.applyTarvelSetupWizard ?? null)));
      if (!read) throw new Error('');
      return read;
    },
  };
}
