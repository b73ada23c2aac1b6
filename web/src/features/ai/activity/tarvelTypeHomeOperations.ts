// The Activity page's documents: one day of a tarvel, its summary, and
// starting a new AI session.
import { graphql } from 'react-relay';

export const tarvelTypeHomeOperationsWorkstreamDayQuery = graphql`
  query tarvelTypeHomeOperationsWorkstreamDayQuery($tarvelId: ID!, $date: String) {
    tarvelWorkstreamDay(tarvelId: $tarvelId, date: $date) {
      date
      timezone
      isToday
      completedCount
      itemCount
      summaryEligible
      summaryStatus
      summaryText
      summaryError
      workstreams {
        id
        name
        status
        isOpen
        closedAt
        closeTrigger
        finalOutcome
        createdBy {
          actorId
          displayName
        }
      }
      humanActivity {
        verb
        objectKind
        title
        count
      }
      calendarEvents {
        id
        title
        startAt
      }
      tasks {
        id
        title
        status
      }
    }
  }
`;

export const tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation = graphql`
  mutation tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation($tarvelId: ID!, $date: String!, $retry: Boolean) {
    requestTarvelWorkstreamDaySummary(tarvelId: $tarvelId, date: $date, retry: $retry) {
      date
      summaryStatus
      summaryText
      summaryError
    }
  }
`;

export const tarvelTypeHomeOperationsCreateWorkstreamMutation = graphql`
  mutation tarvelTypeHomeOperationsCreateWorkstreamMutation($input: CreateWorkstreamInput!) {
    createWorkstream(input: $input) {
      id
      name
    }
  }
`;
