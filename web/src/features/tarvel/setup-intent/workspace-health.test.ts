// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { STALE_INVITE_MS, workspaceHealth, type WorkspaceHealthFacts } from './workspace-health.ts';

const NOW = Date.parse('2026-12-16T12:00:00.000Z');
const ago = (ms: number) => new Date(NOW - ms).toISOString();
const facts = (patch: Partial<WorkspaceHealthFacts> = {}): WorkspaceHealthFacts => ({ slackConnections: [], memberCount: 1, hasLogo: false, pendingInvites: [], now: NOW, ...patch });
const unmet = (f: WorkspaceHealthFacts) => workspaceHealth(f).checks.filter((c) => !c.satisfied).map((c) => c.rule.key);

describe('workspace set-up health', () => {
  it.each([
    ['a new workspace', facts(), ['connect-slack', 'invite-team', 'set-logo']],
    ['Slack connected without its import', facts({ slackConnections: [{ historyImportConfigured: false }] }), ['review-slack-channels', 'invite-team', 'set-logo']],
    ['one of two Slack connections imports', facts({ slackConnections: [{ historyImportConfigured: false }, { historyImportConfigured: true }] }), ['invite-team', 'set-logo']],
    ['two members and a logo', facts({ memberCount: 2, hasLogo: true }), ['connect-slack']],
    ['an invite pending exactly 14 days', facts({ pendingInvites: [{ invitedAt: ago(STALE_INVITE_MS) }] }), ['connect-slack', 'invite-team', 'set-logo']],
    ['an invite pending longer', facts({ pendingInvites: [{ invitedAt: ago(STALE_INVITE_MS + 1) }] }), ['connect-slack', 'invite-team', 'set-logo', 'no-stale-pending-invites']],
    ['an invite without a readable time', facts({ pendingInvites: [{ invitedAt: 'soon' }] }), ['connect-slack', 'invite-team', 'set-logo']],
  ])('%s', (_name, f, keys) => {
    expect(unmet(f)).toEqual(keys);
  });

  it.each([
    ['a new workspace: no Slack means no channels to choose; the first of the lightest ties', facts(), 1, false, 'connect-slack'],
    ['the channels weigh more than inviting', facts({ slackConnections: [{ historyImportConfigured: false }] }), 1, false, 'review-slack-channels'],
    ['only inviting left', facts({ slackConnections: [{ historyImportConfigured: true }] }), 2, false, 'invite-team'],
    ['best practices do not count', facts({ slackConnections: [{ historyImportConfigured: true }], memberCount: 3 }), 3, true, null],
  ])('progress: %s', (_name, f, done, complete, next) => {
    const progress = workspaceHealth(f);
    expect([progress.done, progress.total, progress.complete, progress.next?.key ?? null]).toEqual([done, 3, complete, next]);
  });
});
