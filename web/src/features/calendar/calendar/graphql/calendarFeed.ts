// The user's calendar feed: read fresh each time the dialog opens, its
// tarvels saved one change at a time, and its link replaced.
import { graphql } from 'relay-runtime';

export const calendarFeedQuery = graphql`
  query calendarFeedQuery {
    calendarFeed {
      id
      url
      webcalUrl
      tarvelIds
      includeNewTarvels
    }
  }
`;

export const calendarFeedUpdateMutation = graphql`
  mutation calendarFeedUpdateMutation($input: UpdateCalendarFeedInput!) {
    updateCalendarFeed(input: $input) {
      id
      url
      webcalUrl
      tarvelIds
      includeNewTarvels
    }
  }
`;

export const calendarFeedResetUrlMutation = graphql`
  mutation calendarFeedResetUrlMutation {
    resetCalendarFeedUrl {
      id
      url
      webcalUrl
      tarvelIds
      includeNewTarvels
    }
  }
`;
