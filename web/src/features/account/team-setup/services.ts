// Team set-up's and the invitation page's reads and writes over the window's
// record store. Screens take the service from context, so a test can hand in
// its own. Tokens a mutation answers go straight to the caller; the record
// cache keeps nothing a mutation wrote.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import { createOperationDescriptor, getRequest, type Environment } from 'relay-runtime';
import { getEnvironment } from '@data/data/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { teamSetupAvailabilityDesktopQuery, teamSetupDesktopQuery, teamSetupPromoteDesktopMutation, teamSetupRequestJoinDesktopMutation } from './graphql/teamSetup.ts';
import { workspaceMembershipInvitationDesktopAcceptMutation, workspaceMembershipInvitationDesktopPreviewQuery } from './graphql/workspaceMembershipInvitationDesktop.ts';
import type { teamSetupDesktopQuery as OfferQuery } from './graphql/__generated__/teamSetupDesktopQuery.graphql.ts';
import type { teamSetupAvailabilityDesktopQuery as AvailabilityQuery } from './graphql/__generated__/teamSetupAvailabilityDesktopQuery.graphql.ts';
import type { teamSetupPromoteDesktopMutation as PromoteMutation } from './graphql/__generated__/teamSetupPromoteDesktopMutation.graphql.ts';
import type { teamSetupRequestJoinDesktopMutation as JoinMutation } from './graphql/__generated__/teamSetupRequestJoinDesktopMutation.graphql.ts';
import type { workspaceMembershipInvitationDesktopPreviewQuery as PreviewQuery } from './graphql/__generated__/workspaceMembershipInvitationDesktopPreviewQuery.graphql.ts';
import type { workspaceMembershipInvitationDesktopAcceptMutation as AcceptMutation } from './graphql/__generated__/workspaceMembershipInvitationDesktopAcceptMutation.graphql.ts';

export interface ShareableTarvel {
  id: string;
  name: string;
  isArchived: boolean;
  lastActivityAt: string | null;
}

export interface CompanyMatch {
  accountId: string;
  businessName: string;
  domain: string;
}

export interface TeamSetupOffer {
  tarvels: ShareableTarvel[];
  shareIntent: { id: string; inviteeEmail: string | null } | null;
  configuredMethods: string[];
  canPromote: boolean;
  invitesOffered: boolean;
  companyMatches: CompanyMatch[];
  linkedMethods: string[];
  teamWebDomain: string | null;
}

export interface PromoteInput {
  businessName: string;
  workspace: string;
  selectedTarvelIds: string[];
  allowedMethods: string[];
  inviteeEmails: string[];
  createOpenLink: boolean;
  originatingShareIntentId: string | null;
}

export interface InvitationPreview {
  invitation: { mode: string; maskedInvitedEmail: string | null; businessName: string; expiresAt: string | null } | null;
  viewerEmail: string | null;
}

export interface InvitationAcceptAnswer {
  status: string | null;
  token: string | null;
  workspace: string | null;
  destinationPath: string | null;
}

export interface TeamSetupService {
  loadOffer(shareIntentId: string | null): Promise<TeamSetupOffer>;
  checkAvailability(workspace: string): Promise<{ available: boolean; reason: string | null }>;
  promote(input: PromoteInput): Promise<{ token: string | null; workspace: string | null }>;
  // The request's id; null when the service made none.
  requestJoin(accountId: string): Promise<string | null>;
  // The stored preview first when the store holds one, then the service's.
  previewInvitation(token: string, onAnswer: (preview: InvitationPreview) => void): Promise<void>;
  acceptInvitation(token: string): Promise<InvitationAcceptAnswer>;
}

function previewOf(raw: PreviewQuery['response']): InvitationPreview {
  const answer = raw.workspaceMembershipInvitationPreview;
  const invitation = answer.invitation;
  return {
    invitation: invitation
      ? { mode: invitation.mode, maskedInvitedEmail: invitation.maskedInvitedEmail ?? null, businessName: invitation.businessName, expiresAt: invitation.expiresAt ?? null }
      : null,
    viewerEmail: answer.viewerEmail ?? null,
  };
}

export function relayTeamSetupService(environment: Environment): TeamSetupService {
  return {
    loadOffer: async (shareIntentId) => {
      const raw = (await fetchQueryAsync<OfferQuery>(environment, teamSetupDesktopQuery, { originatingShareIntentId: shareIntentId })).teamSetup;
      return {
        tarvels: raw.tarvels.map((t) => ({ id: t.id, name: t.name, isArchived: t.isArchived, lastActivityAt: t.lastActivityAt ?? null })),
        shareIntent: raw.originatingShareIntent ? { id: raw.originatingShareIntent.id, inviteeEmail: raw.originatingShareIntent.inviteeEmail ?? null } : null,
        configuredMethods: [...raw.configuredMethods],
        canPromote: raw.capabilities.personalAccountPromotion,
        invitesOffered: raw.capabilities.workspaceMembershipInvites,
        companyMatches: raw.companyMatches.map((m) => ({ accountId: m.accountId, businessName: m.businessName, domain: m.domain })),
        linkedMethods: [...raw.viewerLinkedMethods],
        teamWebDomain: raw.teamWebDomain ?? null,
      };
    },
    checkAvailability: async (workspace) => {
      const raw = (await fetchQueryAsync<AvailabilityQuery>(environment, teamSetupAvailabilityDesktopQuery, { workspace })).teamSetupAvailability;
      return { available: raw.available, reason: raw.reason ?? null };
    },
    promote: async (input) => {
      const raw = (await commitMutationAsync<PromoteMutation>(environment, teamSetupPromoteDesktopMutation, { input })).promotePersonalAccount;
      return { token: raw.token ?? null, workspace: raw.workspace ?? null };
    },
    requestJoin: async (accountId) => (await commitMutationAsync<JoinMutation>(environment, teamSetupRequestJoinDesktopMutation, { accountId })).requestTeamSetupJoin?.id ?? null,
    previewInvitation: async (token, onAnswer) => {
      const operation = createOperationDescriptor(getRequest(workspaceMembershipInvitationDesktopPreviewQuery), { token });
      if (environment.check(operation).status === 'available') {
        const stored = environment.lookup(operation.fragment).data as PreviewQuery['response'] | null;
        if (stored?.workspaceMembershipInvitationPreview) onAnswer(previewOf(stored));
      }
      onAnswer(previewOf(await fetchQueryAsync<PreviewQuery>(environment, workspaceMembershipInvitationDesktopPreviewQuery, { token })));
    },
    acceptInvitation: async (token) => {
      const raw = (await commitMutationAsync<AcceptMutation>(environment, workspaceMembershipInvitationDesktopAcceptMutation, { token })).acceptWorkspaceMembershipInvitation;
      return { status: raw.status ?? null, token: raw.token ?? null, workspace: raw.workspace ?? null, destinationPath: raw.destinationPath ?? null };
    },
  };
}

export const TeamSetupServiceContext = createContext<TeamSetupService | null>(null);

// An invitation's page has no workspace frame around it, so no record store
// in context: it takes the window's own.
export function useTeamSetupService(): TeamSetupService {
  const given = useContext(TeamSetupServiceContext);
  const environment = useContext(ReactRelayContext)?.environment;
  return useMemo(() => given ?? relayTeamSetupService((environment as Environment | undefined) ?? getEnvironment()), [given, environment]);
}
