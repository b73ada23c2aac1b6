// Joining and reordering tarvels; the frame's title bar and the directory
// send the same two documents.
import { graphql } from 'relay-runtime';

export const layoutTitlebarJoinTarvelMutation = graphql`
  mutation layoutTitlebarJoinTarvelMutation($tarvelId: ID!) {
    joinTarvel(tarvelId: $tarvelId) {
      id
      name
    }
  }
`;

export const layoutTitlebarReorderTarvelMutation = graphql`
  mutation layoutTitlebarReorderTarvelMutation($tarvelId: ID!, $afterTarvelId: ID, $beforeTarvelId: ID) {
    reorderTarvel(tarvelId: $tarvelId, afterTarvelId: $afterTarvelId, beforeTarvelId: $beforeTarvelId)
  }
`;
