// Snoozes of a tarvel's problems, kept by the service per tarvel.
import { graphql } from 'relay-runtime';

export const useViewerTarvelProblemSnoozesSnoozeMutation = graphql`
  mutation useViewerTarvelProblemSnoozesSnoozeMutation($tarvelId: ID!, $problemKey: String!, $fingerprint: String!, $until: DateTime!) {
    snoozeViewerTarvelProblem(tarvelId: $tarvelId, problemKey: $problemKey, fingerprint: $fingerprint, until: $until) {
      tarvelId
      problemKey
      fingerprint
      until
    }
  }
`;

export const useViewerTarvelProblemSnoozesUnsnoozeMutation = graphql`
  mutation useViewerTarvelProblemSnoozesUnsnoozeMutation($tarvelId: ID!, $problemKey: String!) {
    unsnoozeViewerTarvelProblem(tarvelId: $tarvelId, problemKey: $problemKey)
  }
`;
