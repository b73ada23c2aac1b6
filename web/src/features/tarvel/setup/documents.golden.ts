// The shapes of the wizard's documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as wizard from './graphql/tarvelSetupWizard.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const SETUP_WIZARD_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(wizard.tarvelSetupWizardRunStepMutation), '($input: TarvelSetupWizardRunStepInput!) runTarvelSetupWizardStep(input) { result }'],
  [
    node(wizard.tarvelSetupWizardApplyMutation),
    '($input: TarvelSetupWizardApplyInput!) applyTarvelSetupWizard(input) { pages { pageId slug title } workGroups { workGroupId name } tasks filedTasks { index title group todoItemId } skipped kept }',
  ],
];
