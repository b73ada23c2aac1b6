// The sidebar's writes for read marks and attention items.
import { graphql } from 'relay-runtime';

export const workspaceNavigatorSidebarMarkActivityReadMutation = graphql`
  mutation workspaceNavigatorSidebarMarkActivityReadMutation($sourceId: ID!, $activityType: String) {
    markActivityRead(sourceId: $sourceId, activityType: $activityType)
  }
`;

export const workspaceNavigatorSidebarAcknowledgeCtaMutation = graphql`
  mutation workspaceNavigatorSidebarAcknowledgeCtaMutation($id: ID!, $action: CtaAction!) {
    acknowledgeCta(id: $id, action: $action)
  }
`;
