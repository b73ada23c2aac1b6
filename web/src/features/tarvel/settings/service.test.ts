// @vitest-environment node
// The settings service over a record store whose network answers from a
// script: paging the workspace's people, answers that lack what they must
// hold, and refusals passed on with their own message.
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import { relayTarvelSettingsService, USERS_PAGE_SIZE } from './service.ts';

type Answer = { data?: unknown; errors?: { message: string }[] };

function scripted(answer: (name: string, variables: Record<string, unknown>) => Answer) {
  const calls: { name: string; variables: Record<string, unknown> }[] = [];
  const network = Network.create(async (params, variables) => {
    calls.push({ name: params.name, variables: variables as Record<string, unknown> });
    const body = answer(params.name, variables as Record<string, unknown>);
    if (body.errors && !body.data) throw Object.assign(new Error('joined errors'), { graphQLErrors: body.errors });
    return body as { data: Record<string, unknown> };
  });
  return { service: relayTarvelSettingsService(new Environment({ network, store: new Store(new RecordSource()) })), calls };
}

const page = (ids: string[], hasMore: boolean, endCursor: string | null) => ({
  data: { tarvelSettingsUsersPage: { users: ids.map((id) => ({ id, displayName: null, avatarUrl: null })), hasMore, endCursor } },
});

describe("the workspace's people", () => {
  it('are read a hundred at a time until no more are left', async () => {
    const { service, calls } = scripted((_, v) => (v.after === null ? page(['u1', 'u2'], true, 'c1') : page(['u3'], false, null)));
    expect((await service.loadUsers()).map((u) => [u.id, u.displayName])).toEqual([
      ['u1', 'u1'],
      ['u2', 'u2'],
      ['u3', 'u3'],
    ]);
    expect(calls.map((c) => c.variables)).toEqual([
      { first: USERS_PAGE_SIZE, after: null },
      { first: USERS_PAGE_SIZE, after: 'c1' },
    ]);
  });

  it.each([
    ['a cursor that does not move', 'c1'],
    ['no cursor', null],
  ])('stop at %s although more are promised', async (_, cursor) => {
    const { service, calls } = scripted((_, v) => (v.after === null ? page(['u1'], true, 'c1') : page(['u2'], true, cursor)));
    expect((await service.loadUsers()).map((u) => u.id)).toEqual(['u1', 'u2']);
    expect(calls).toHaveLength(2);
  });
});

describe('answers', () => {
  const member = { role: 'EDITOR', user: { id: 'u1', displayName: 'Ada', avatarUrl: null } };
  it.each([
    ['a member change without the member', () => scripted(() => ({ data: { removeTarvelMember: { tarvelId: 't1', memberCount: 1, member: null } } })).service.removeMember('t1', 'u1'), 'Failed to leave tarvel'],
    ['a refusal', () => scripted(() => ({ errors: [{ message: 'Only admins can remove people.' }, { message: 'second' }] })).service.removeMember('t1', 'u1'), 'Only admins can remove people.'],
    ['a restore that restored nothing', () => scripted(() => ({ data: { restoreTarvelRecoveryEntry: { entryId: 'e1', restored: false } } })).service.restoreRecoveryEntry('t1', 'e1'), 'This item is no longer available to restore.'],
    ['an archive without its time', () => scripted(() => ({ data: { archiveTarvel: { id: 't1', archivedAt: null } } })).service.archive('t1'), 'Failed to archive tarvel'],
    ['a guest leave the service did not take', () => scripted(() => ({ data: { leaveTarvelAsWorkspace: false } })).service.leaveAsWorkspace('t1'), 'Failed to leave tarvel'],
    ['settings of no tarvel', () => scripted(() => ({ data: { tarvelSettings: null } })).service.loadSettings('gone'), 'No settings for this tarvel'],
  ])('%s rejects', async (_, run, message) => {
    await expect(run()).rejects.toThrow(message);
  });

  it('a member change answers the member with its role', async () => {
    const { service } = scripted(() => ({ data: { addTarvelMember: { tarvelId: 't1', memberCount: 2, member: { ...member, role: 'ADMIN' } } } }));
    expect(await service.addMember('t1', 'u1', 'ADMIN')).toEqual({ userId: 'u1', displayName: 'Ada', avatarUrl: null, role: 'ADMIN' });
  });

  it('settings leave out turned-off releases and read unknown reasons as unavailable', async () => {
    const entry = { id: 'e1', itemKind: 'document', title: 'Plan', removedAt: '2026-12-01T00:00:00Z', removedBy: null, removal: 'odd', restorable: false, unavailableReason: 'odd', restoresDiscussion: false };
    const { service } = scripted(() => ({
      data: {
        tarvelSettings: {
          tarvelId: 't1',
          overlay: null,
          members: [member],
          emailAddresses: ['a@x'],
          recoveryEntries: [entry],
          publications: [
            { id: 'p1', title: 'Live', publishedAt: null, revokedAt: null },
            { id: 'p2', title: 'Off', publishedAt: null, revokedAt: '2026-12-02T00:00:00Z' },
          ],
        },
      },
    }));
    const settings = await service.loadSettings('launch');
    expect(settings.publications.map((p) => p.id)).toEqual(['p1']);
    expect(settings.recoveryEntries[0]).toMatchObject({ removal: 'deleted', unavailableReason: 'unavailable', removedByName: null });
    expect(settings.failed).toBe(false);
  });
});

describe('leaving', () => {
  it("clears the viewer's membership in the tarvel's record at once", () => {
    const store = new Store(new RecordSource({ tarvel_1: { __id: 'tarvel_1', __typename: 'Tarvel', id: 'tarvel_1', isMember: true, memberCount: 3 } }));
    const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('offline'))), store });
    relayTarvelSettingsService(environment).clearMembership('tarvel_1');
    relayTarvelSettingsService(environment).clearMembership('tarvel_unknown');
    const record = store.getSource().get('tarvel_1');
    expect([record?.isMember, record?.memberCount]).toEqual([false, 2]);
  });
});
