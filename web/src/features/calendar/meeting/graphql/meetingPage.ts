// The meeting page: its join information and the account's reactions, the
// live topics, and the chat's writes.
import { graphql } from 'relay-runtime';

export const meetingPageQuery = graphql`
  query meetingPageQuery($meetingId: ID!, $accountId: ID!) {
    reactionTypes(accountId: $accountId) {
      id
      name
      aliases
      imageUrl
    }
    viewerReactionShortcuts(accountId: $accountId, limit: 5) {
      key
      kind
      emojiNative
      customReactionName
      customReactionFileId
      customReactionImageUrl
      useCount
      lastUsedAt
    }
    calendarMeetingJoinInfo(meetingId: $meetingId) {
      meetingId
      meetingAvailable
      videoAvailable
      primaryJoinTarget {
        kind
        url
      }
      occurrenceStartAt
      occurrenceEndAt
      transcriptInChatEnabled
      event {
        id
        title
      }
      attendees {
        id
        displayName
        handle
        avatarUrl
      }
      currentUser {
        id
        displayName
        handle
        avatarUrl
      }
      meetingTarvel {
        id
        name
      }
      tarvelMessages {
        ...tarvelSlugDataOperationsMessage @relay(mask: false)
      }
    }
  }
`;

export const meetingPageMeetingTopicsQuery = graphql`
  query meetingPageMeetingTopicsQuery($tarvelId: ID!) {
    meetingTopics(tarvelId: $tarvelId) {
      ...meetingPageTopic @relay(mask: false)
    }
  }
`;

graphql`
  fragment meetingPageTopic on MeetingTopic {
    id
    tarvelId
    meetingId
    sequence
    title
    notes
    status
    startedAt
    endedAt
    notesGeneratedAt
    forming
  }
`;

export const meetingPageMeetingTopicUpdatedSubscription = graphql`
  subscription meetingPageMeetingTopicUpdatedSubscription($tarvelId: ID!) {
    meetingTopicUpdated(tarvelId: $tarvelId) {
      ...meetingPageTopic @relay(mask: false)
    }
  }
`;

export const meetingPageSetTarvelMeetingTopicsEnabledMutation = graphql`
  mutation meetingPageSetTarvelMeetingTopicsEnabledMutation($input: SetTarvelMeetingTopicsEnabledInput!) {
    setTarvelMeetingTopicsEnabled(input: $input)
  }
`;

export const meetingPageCreateTarvelMessageMutation = graphql`
  mutation meetingPageCreateTarvelMessageMutation($input: CreateTarvelMessageInput!) {
    createTarvelMessage(input: $input) {
      tarvelId
      messageId
      createdAt
      parentMessageId
      payload
    }
  }
`;

export const meetingPageToggleTarvelMessageReactionMutation = graphql`
  mutation meetingPageToggleTarvelMessageReactionMutation($input: ToggleTarvelMessageReactionInput!) {
    toggleTarvelMessageReaction(input: $input) {
      ...tarvelSlugDataOperationsMessage @relay(mask: false)
    }
  }
`;
