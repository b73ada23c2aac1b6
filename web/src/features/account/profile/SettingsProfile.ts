// What the profile page reads of the member.
import { graphql } from 'react-relay';

export const SettingsProfileUserFragment = graphql`
  fragment SettingsProfile_user on User {
    id
    firstName
    lastName
    displayName
    bio
    avatarUrl
    email
    timezone
    timezoneSource
    followDeviceTimezone
    workingHours
    preferredMeetingHours
    calendarHourVisibility
    authMethods {
      id
      provider
      email
      emailVerified
    }
  }
`;
