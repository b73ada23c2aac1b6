// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  moveByOne, moveTo, nameBreakPieces, setupSuggestions, switcherTriggerLabel, workspaceLabel, workspaceMenuOptions,
  type SuggestionContext, type SuggestionViewer,
} from './rules';

const order = ['a', 'b', 'c', 'd'].map((tarvelId) => ({ tarvelId }));
const ids = (list: { tarvelId: string }[]) => list.map((t) => t.tarvelId).join('');

describe('reordering the switcher', () => {
  it.each([
    ['a to the end', 'a', 3, 'bcda', 'd', null],
    ['d to the front', 'd', 0, 'dabc', null, 'a'],
    ['b between c and d', 'b', 2, 'acbd', 'c', 'd'],
    ['past the end is the end', 'c', 9, 'abdc', 'd', null],
  ] as const)('%s', (_name, id, to, expected, after, before) => {
    const step = moveTo(order, id, to)!;
    expect(ids(step.order)).toBe(expected);
    expect([step.afterTarvelId, step.beforeTarvelId]).toEqual([after, before]);
  });

  it.each([
    ['b up', 'b', 'up', 'bacd', null, 'a'],
    ['b down', 'b', 'down', 'acbd', 'c', 'd'],
    ['c down to last', 'c', 'down', 'abdc', 'd', null],
  ] as const)('moves by one place: %s', (_name, id, direction, expected, after, before) => {
    const step = moveByOne(order, id, direction)!;
    expect(ids(step.order)).toBe(expected);
    expect([step.afterTarvelId, step.beforeTarvelId]).toEqual([after, before]);
  });

  it.each([
    ['the first up', 'a', 'up'],
    ['the last down', 'd', 'down'],
    ['an unknown tarvel', 'x', 'down'],
  ] as const)('moves nothing for %s', (_name, id, direction) => {
    expect(moveByOne(order, id, direction)).toBeNull();
  });
});

describe('switcher texts', () => {
  it.each([
    [{ title: 'design' }, 'Switch Tarvel. Current Tarvel: design'],
    [{ title: 'vault', isProtected: true }, "Switch Tarvel. Current Tarvel: vault. Protected: AI in your other Tarvels can't see this Tarvel."],
  ])('labels the trigger for %o', (current, label) => {
    expect(switcherTriggerLabel(current)).toBe(label);
  });

  it.each([
    ['product-design_notes', ['product-', 'design_', 'notes']],
    ['plain', ['plain']],
    ['trailing-', ['trailing-']],
    ['a--b', ['a-', '-', 'b']],
  ])('breaks %s after "-" and "_"', (name, pieces) => {
    expect(nameBreakPieces(name)).toEqual(pieces);
  });
});

describe('workspaces in the account menu', () => {
  const ws = (accountId: string, kind: string, isCurrent = false, businessName: string | null = null) => ({ accountId, kind, workspace: accountId, businessName, isCurrent });

  it('lists the current one first and only personal and team workspaces', () => {
    const shown = workspaceMenuOptions([ws('acme', 'team', false, 'Acme'), ws('guest', 'guest'), ws('me', 'personal', true), ws('beta', 'team')]);
    expect(shown.map((o) => o.accountId)).toEqual(['me', 'acme', 'beta']);
  });

  it.each([
    [ws('me', 'personal', false, 'Ignored'), 'Personal'],
    [ws('acme', 'team', false, 'Acme Inc'), 'Acme Inc'],
    [ws('acme', 'team', false, '  '), 'acme'],
  ])('names %o', (option, label) => {
    expect(workspaceLabel(option)).toBe(label);
  });
});

describe('setup suggestions', () => {
  const slackAccount = { kind: 'team', logoUrl: 'logo.png', slackConnections: [{ id: 'slk' }], connections: [{ providerType: 'SLACK', backfillSettings: { configuredAt: '2026-01-01T00:00:00Z' } }] };
  const complete: SuggestionViewer = { isAdmin: true, avatarUrl: 'a.png', bio: 'Engines', slackTokenConnection: { isConnected: true }, account: slackAccount };
  const ids = (viewer: SuggestionViewer | null, context?: SuggestionContext) => setupSuggestions(viewer, context).map((s) => `${s.scope}:${s.id}:${s.priority}`);

  it.each<[string, SuggestionViewer | null, SuggestionContext | undefined, string[]]>([
    ['nothing for a complete admin', complete, undefined, []],
    ['nothing without a viewer', null, undefined, []],
    ['an admin without Slack connects the workspace, not the user', { ...complete, account: { ...slackAccount, slackConnections: [] } }, undefined, ['account:connect-slack:100']],
    ['Slack without a configured import asks for channels', { ...complete, account: { ...slackAccount, connections: [{ providerType: 'slack', backfillSettings: null }] } }, undefined, ['account:review-slack-channels:95']],
    ['Slack with no connection record asks for channels', { ...complete, account: { ...slackAccount, connections: [] } }, undefined, ['account:review-slack-channels:95']],
    ['a member never sees account suggestions', { ...complete, isAdmin: false, account: { ...slackAccount, slackConnections: [], logoUrl: null } }, undefined, []],
    ['an admin without a logo', { ...complete, account: { ...slackAccount, logoUrl: '' } }, undefined, ['account:set-logo:80']],
    ['an unknown logo suggests nothing', { ...complete, account: { ...slackAccount, logoUrl: undefined } }, undefined, []],
    ['a user without Slack on a Slack workspace', { ...complete, isAdmin: false, slackTokenConnection: null }, undefined, ['user:connect-slack:90']],
    ['a user without Slack on a workspace without it', { ...complete, isAdmin: false, slackTokenConnection: null, account: { ...slackAccount, slackConnections: [] } }, undefined, []],
    ['no avatar and an empty bio, by priority', { ...complete, avatarUrl: null, bio: '  ' }, undefined, ['user:upload-avatar:70', 'user:set-bio:60']],
    ['unknown avatar and bio suggest nothing', { ...complete, avatarUrl: undefined, bio: undefined }, undefined, []],
    ['all of them, highest first', { isAdmin: true, avatarUrl: null, bio: null, slackTokenConnection: null, account: { kind: 'team', logoUrl: null, slackConnections: [], connections: [] } }, undefined,
      ['account:connect-slack:100', 'account:set-logo:80', 'user:upload-avatar:70', 'user:set-bio:60']],
    ['a dismissal hides only its own scope', { ...complete, isAdmin: true, slackTokenConnection: null, account: { ...slackAccount, logoUrl: null } }, { dismissed: new Set(['user:connect-slack']) }, ['account:set-logo:80']],
    ['a personal account that cannot be promoted gets no account suggestions', { ...complete, account: { kind: 'personal', logoUrl: null, slackConnections: [] } }, { canPromotePersonalAccount: false }, []],
    ['a personal account that may be promoted does', { ...complete, account: { kind: 'personal', logoUrl: 'x', slackConnections: [] } }, { canPromotePersonalAccount: true }, ['account:connect-slack:100']],
  ])('%s', (_name, viewer, context, expected) => {
    expect(ids(viewer, context)).toEqual(expected);
  });

  it('gives each shown suggestion its title', () => {
    const titles = setupSuggestions({ isAdmin: true, avatarUrl: null, bio: null, slackTokenConnection: null, account: { kind: 'team', logoUrl: null, slackConnections: [{}], connections: [] } }).map((s) => s.title);
    expect(titles).toEqual(['Choose Slack channels to import', 'Connect your Slack account', 'Add an account logo', 'Upload user avatar', 'Set bio']);
  });
});
