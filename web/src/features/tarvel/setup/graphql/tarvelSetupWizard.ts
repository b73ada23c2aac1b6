// The wizard's two operations: one service step by name, and the apply of
// the whole set-up record keyed by its request id.
import { graphql } from 'relay-runtime';

export const tarvelSetupWizardRunStepMutation = graphql`
  mutation tarvelSetupWizardRunStepMutation($input: TarvelSetupWizardRunStepInput!) {
    runTarvelSetupWizardStep(input: $input) {
      result
    }
  }
`;

export const tarvelSetupWizardApplyMutation = graphql`
  mutation tarvelSetupWizardApplyMutation($input: TarvelSetupWizardApplyInput!) {
    applyTarvelSetupWizard(input: $input) {
      pages {
        pageId
        slug
        title
      }
      workGroups {
        workGroupId
        name
      }
      tasks
      filedTasks {
        index
        title
        group
        todoItemId
      }
      skipped
      kept
    }
  }
`;
