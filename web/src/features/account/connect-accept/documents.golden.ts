// The shapes of a shared tarvel's invitation documents, held by the
// documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as invitation from './graphql/connectAcceptDesktop.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const CONNECT_ACCEPT_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(invitation.connectAcceptDesktopPreviewQuery),
    '($token: String!) tarvelShareInvitation(token) { tarvelName hostWorkspace { accountId workspace businessName logoUrl } inviterDisplayName note expiresAt inviteeEmailMasked wouldCollideWithOwnedTarvel id }',
  ],
  [
    node(invitation.connectAcceptDesktopMutation),
    '($input: AcceptTarvelShareInvitationV2Input!) acceptTarvelShareInvitationV2(input) { tarvel { id accountId name displayName } grant { id } }',
  ],
  [node(invitation.connectAcceptDesktopDeclineMutation), '($token: String!) declineTarvelShareInvitation(token)'],
];
