// The shapes of team set-up's and the invitation page's documents, held by
// the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as team from './graphql/teamSetup.ts';
import * as invitation from './graphql/workspaceMembershipInvitationDesktop.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const TEAM_SETUP_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(team.teamSetupDesktopQuery),
    '($originatingShareIntentId: ID) teamSetup(originatingShareIntentId) { tarvels { id name isArchived lastActivityAt } ' +
      'originatingShareIntent { id inviteeEmail } configuredMethods capabilities { personalAccountPromotion workspaceMembershipInvites } ' +
      'companyMatches { accountId businessName domain } viewerLinkedMethods teamWebDomain }',
  ],
  [node(team.teamSetupAvailabilityDesktopQuery), '($workspace: String!) teamSetupAvailability(workspace) { workspace available reason }'],
  [node(team.teamSetupPromoteDesktopMutation), '($input: PromotePersonalAccountInput!) promotePersonalAccount(input) { token workspace }'],
  [node(team.teamSetupRequestJoinDesktopMutation), '($accountId: ID!) requestTeamSetupJoin(accountId) { id }'],
  [
    node(invitation.workspaceMembershipInvitationDesktopPreviewQuery),
    '($token: String!) workspaceMembershipInvitationPreview(token) { invitation { mode maskedInvitedEmail businessName expiresAt } viewerEmail }',
  ],
  [
    node(invitation.workspaceMembershipInvitationDesktopAcceptMutation),
    '($token: String!) acceptWorkspaceMembershipInvitation(token) { status token workspace destinationPath }',
  ],
];
