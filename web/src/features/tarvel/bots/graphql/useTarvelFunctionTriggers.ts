// The triggers that run a tarvel's server functions.
import { graphql } from 'relay-runtime';

export const useTarvelFunctionTriggersQuery = graphql`
  query useTarvelFunctionTriggersQuery($tarvelId: ID!) {
    tarvelFunctionTriggers(tarvelId: $tarvelId) {
      id
      tarvelId
      functionId
      functionTitle
      kind
      description
      status
      lastRunAt
      lastRunStatus
      viewerCanDelete
    }
  }
`;

export const useTarvelFunctionTriggersSetPausedMutation = graphql`
  mutation useTarvelFunctionTriggersSetPausedMutation($id: ID!, $paused: Boolean!) {
    setTarvelFunctionTriggerPaused(id: $id, paused: $paused) {
      id
      status
    }
  }
`;

export const useTarvelFunctionTriggersDeleteMutation = graphql`
  mutation useTarvelFunctionTriggersDeleteMutation($id: ID!) {
    deleteTarvelFunctionTrigger(id: $id) {
      id
    }
  }
`;
