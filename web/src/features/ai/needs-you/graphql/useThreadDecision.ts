// A decision raised in a tarvel thread, and its answer.
import { graphql } from 'relay-runtime';

export const useThreadDecisionFields = graphql`
  fragment useThreadDecisionFields on ThreadDecision {
    id
    tarvelId
    rootMessageId
    question
    raiserLabel
    createdAt
    closesAt
    viewerCanAnswer
    options {
      id
      label
      reason
    }
    fields {
      id
      kind
      label
      required
    }
    answer {
      optionId
      optionLabel
      reason
    }
  }
`;

export const useThreadDecisionQuery = graphql`
  query useThreadDecisionQuery($tarvelId: ID!, $rootMessageId: ID!) {
    threadDecision(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {
      ...useThreadDecisionFields @relay(mask: false)
    }
  }
`;

export const useThreadDecisionAnswerMutation = graphql`
  mutation useThreadDecisionAnswerMutation($input: ThreadDecisionAnswerInput!) {
    answerThreadDecision(input: $input) {
      ...useThreadDecisionFields @relay(mask: false)
    }
  }
`;
