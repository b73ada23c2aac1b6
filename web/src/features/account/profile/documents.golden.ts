// The shapes of the profile pages' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as update from './settingsUpdateUser.ts';
import * as verify from './settingsRequestEmailVerification.ts';
import * as avatar from './useAvatarUploadCallbacks.ts';

const node = (n: unknown) => n as ConcreteRequest;
const USER =
  'id firstName lastName displayName bio avatarUrl email timezone timezoneSource followDeviceTimezone workingHours preferredMeetingHours calendarHourVisibility ' +
  'authMethods { id provider email emailVerified }';

export const SETTINGS_PROFILE_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(update.settingsUpdateUserMutation), `($id: ID!, $input: UpdateUserCalendarSettingsInput!) updateUser(id, input) { id ${USER} }`],
  [node(verify.settingsRequestEmailVerificationMutation), 'requestEmailVerification { success message }'],
  [node(avatar.useAvatarUploadCallbacksCreateSessionMutation), '($input: CreateFileUploadSessionInput!) createFileUploadSession(input) { fileId uploadUrl uploadHeaders alreadyReady }'],
  [node(avatar.useAvatarUploadCallbacksConfirmMutation), '($fileId: ID!) confirmFileUploadAsAvatar(fileId) { id avatarUrl displayName }'],
  [node(avatar.useAvatarUploadCallbacksRemoveMutation), 'removeAvatar { id avatarUrl }'],
];
