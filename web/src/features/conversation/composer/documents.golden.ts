// The shapes of the composer's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as autocomplete from './useFetchAutocompleteData.ts';
import * as uploads from './useFileUploadCallbacks.ts';

const node = (n: unknown) => n as ConcreteRequest;
const ITEM = '{ id kind title description }';

export const COMPOSER_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(autocomplete.useFetchAutocompleteDataQuery),
    `($accountId: ID!) fetchAutocompleteData(accountId) { reactionTypes { id name aliases imageUrl } users { id firstName displayName email avatarUrl } ` +
      `participants { id kind name displayName email avatarUrl } documents ${ITEM} datatables ${ITEM} calendarEvents ${ITEM} tarvels ${ITEM} ` +
      `artifacts ${ITEM} canonicalActors { id displayName handle primaryEmail providerTypes } actorGroups ${ITEM} }`,
  ],
  [node(uploads.useFileUploadCallbacksCreateSessionMutation), '($input: CreateFileUploadSessionInput!) createFileUploadSession(input) { fileId uploadUrl uploadHeaders }'],
  [node(uploads.useFileUploadCallbacksConfirmMutation), '($fileId: ID!) confirmFileUpload(fileId) { fileId status }'],
];
