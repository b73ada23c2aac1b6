import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import { sanitizeRecords } from '@data/data/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { membersOperationsInviteLinkMutation } from './membersOperations.ts';
import type { membersOperationsInviteLinkMutation as InviteLink } from './__generated__/membersOperationsInviteLinkMutation.graphql.ts';

const ACCEPT_URL = 'https://tarvels.test/join/tok_once';

describe("an invite link's address", () => {
  it('reaches the caller and never the saved record cache', async () => {
    const network = Network.create(async () => ({
      data: { createMembershipInvitation: { acceptUrl: ACCEPT_URL, invitation: { id: 'inv_1' } } },
    }));
    const environment = new Environment({ network, store: new Store(new RecordSource()) });
    const answer = await commitMutationAsync<InviteLink>(environment, membersOperationsInviteLinkMutation, {
      input: { mode: 'link', expirationDays: 7, maximumUses: 25, claimedDomainRestriction: null, requiresAdminApproval: false },
    });
    expect(answer.createMembershipInvitation.acceptUrl).toBe(ACCEPT_URL);
    const saved = sanitizeRecords(environment.getStore().getSource().toJSON());
    expect(JSON.stringify(saved)).not.toContain('tok_once');
    expect(saved['inv_1']).toBeDefined();
  });
});
