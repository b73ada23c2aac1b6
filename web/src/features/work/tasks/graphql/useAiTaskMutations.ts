// Handing a task to an AI: a new task for it, sending one, and noting that a
// draft opened in a tool.
import { graphql } from 'relay-runtime';

export const useAiTaskMutationsCreateMutation = graphql`
  mutation useAiTaskMutationsCreateMutation($input: CreateAiTaskInput!) {
    createAiTask(input: $input) {
      ...todoListEditorOperationsItemFields @relay(mask: false)
    }
  }
`;

export const useAiTaskMutationsSendMutation = graphql`
  mutation useAiTaskMutationsSendMutation($item: ID!, $target: TodoAiTargetInput!) {
    sendTodoItemToAi(item: $item, target: $target) {
      ...todoListEditorOperationsItemFields @relay(mask: false)
    }
  }
`;

export const useAiTaskMutationsMarkLaunchedMutation = graphql`
  mutation useAiTaskMutationsMarkLaunchedMutation($itemId: ID!, $tool: String!) {
    markTodoItemAiLaunched(itemId: $itemId, tool: $tool) {
      ...todoListEditorOperationsItemFields @relay(mask: false)
    }
  }
`;
