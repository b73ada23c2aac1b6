import { describe, expect, it } from 'vitest';
import {
  auditActionLabel,
  auditActorLabel,
  auditCountText,
  googleDirectoryHealth,
  googleSetupStatus,
  methodsToSend,
  needsYouOrder,
  publicationKind,
  publicationPath,
  retentionDays,
  RETENTION_PROBLEM,
  sameDestinations,
  secretsLink,
  slotProblem,
  slotStatus,
  toggled,
  type SecretDestination,
  type SwitchedMethod,
} from './rules.ts';

describe('sign-in methods', () => {
  it.each<[string, SwitchedMethod[], string[], string[]]>([
    ['keeps enterprise SSO after the shown ones', ['basic', 'google'], ['basic', 'enterprise_oidc'], ['basic', 'google', 'enterprise_oidc']],
    ['puts the selection in method order', ['slack', 'basic'], ['slack'], ['basic', 'slack']],
    ['keeps unknown methods unchanged and once', ['google'], ['passkey', 'basic', 'passkey'], ['google', 'passkey']],
    ['drops a shown method turned off', ['basic'], ['basic', 'google', 'enterprise_oidc'], ['basic', 'enterprise_oidc']],
  ])('%s', (_, selection, saved, sent) => {
    expect(methodsToSend(selection, saved)).toEqual(sent);
  });

  it('refuses to turn the last shown method off and never repeats one', () => {
    expect(toggled(['google'], 'google', false)).toBeNull();
    expect(toggled(['google'], 'google', true)).toEqual(['google']);
    expect(toggled(['slack'], 'basic', true)).toEqual(['basic', 'slack']);
  });
});

describe('Google Workspace statuses', () => {
  it.each(['setup', 'review_pending', 'active', 'disconnect_pending', 'disconnected'])('accepts set-up status %s', (status) => {
    expect(googleSetupStatus(status)).toBe(status);
  });
  it.each(['healthy', 'stale', 'needs_reauth'])('accepts health %s', (health) => {
    expect(googleDirectoryHealth(health)).toBe(health);
  });
  it.each<[() => unknown, string]>([
    [() => googleSetupStatus('paused'), 'Unsupported Google Workspace setup status: paused'],
    [() => googleSetupStatus('ACTIVE'), 'Unsupported Google Workspace setup status: ACTIVE'],
    [() => googleDirectoryHealth('broken'), 'Unsupported Google Workspace health: broken'],
  ])('refuses another value', (read, message) => {
    expect(read).toThrow(message);
  });
});

describe('audit labels', () => {
  it.each([
    ['user_invite', 'invited'],
    ['user_role_change', 'changed role of'],
    ['slack_auto_provision_toggle', 'changed Slack workspace joining'],
    ['google_workspace_disconnect', 'disconnected Google Workspace'],
    ['org_tarvel_email_change', 'turned Tarvel email on or off'],
    ['tarvel_private_conversion', 'converted a private Tarvel'],
    ['setup_signal_dismiss', 'dismissed setup signal'],
    ['policy_rewrite', 'policy_rewrite'],
    ['toString', 'toString'],
  ])('action %s reads "%s"', (action, label) => {
    expect(auditActionLabel(action)).toBe(label);
  });

  it.each([
    [{ actorType: 'human', actorUserId: 'user_1', actorDisplayName: '  Ana Lopez ' }, 'Ana Lopez'],
    [{ actorType: 'human', actorUserId: 'user_1', actorDisplayName: '  ' }, 'Unknown user'],
    [{ actorType: 'human', actorUserId: null, actorDisplayName: null }, 'Deleted user'],
    [{ actorType: 'slack_sync', actorDisplayName: 'Ana' }, 'Slack sync'],
    [{ actorType: 'webhook' }, 'Webhook'],
    [{ actorType: 'scheduler', actorDisplayName: 'Cron' }, 'System'],
  ])('actor %o reads "%s"', (event, label) => {
    expect(auditActorLabel(event)).toBe(label);
  });

  it.each([
    [100, 250, 'Newest 100 of 250'],
    [100, 12345, 'Newest 100 of 12,345'],
    [1, 1, '1 event'],
    [0, 0, '0 events'],
    [42, 42, '42 events'],
  ])('%i shown of %i reads "%s"', (shown, total, text) => {
    expect(auditCountText(shown, total)).toBe(text);
  });
});

describe('publications and retention', () => {
  it.each([
    [{ subjectType: 'adapter', subjectId: 'adp_1', tarvelId: 'tarvel_1' }, 'Data adapter', '/tarvels/tarvel_1/types/integration/adp_1'],
    [{ subjectType: 'function', subjectId: 'fn_1', tarvelId: 'tarvel_1' }, 'Tool', '/artifacts/fn_1'],
    [{ subjectType: 'app', subjectId: 'app_1', tarvelId: 'tarvel_1', appPresentation: 'canvas' }, 'Canvas', '/artifacts/app_1'],
    [{ subjectType: 'app', subjectId: 'app_2', tarvelId: 'tarvel_1', appPresentation: 'page' }, 'App', '/artifacts/app_2'],
  ])('%o is a %s at its path', (p, kind, path) => {
    expect(publicationKind(p)).toBe(kind);
    expect(publicationPath(p)).toBe(path);
  });

  it.each([
    ['', { days: null }],
    ['  ', { days: null }],
    ['30', { days: 30 }],
    ['0', { problem: RETENTION_PROBLEM }],
    ['2.5', { problem: RETENTION_PROBLEM }],
    ['-3', { problem: RETENTION_PROBLEM }],
    ['ten', { problem: RETENTION_PROBLEM }],
  ])('retention "%s"', (text, result) => {
    expect(retentionDays(text)).toEqual(result);
  });
});

const slot = (over: Partial<Parameters<typeof slotStatus>[0]> = {}) => ({
  tarvelName: 'Ops',
  slotName: 'api_key',
  adapterTitle: 'Billing',
  credentialKind: 'api_key',
  healthStatus: 'healthy',
  ...over,
});

describe('secret slots', () => {
  it.each([
    [slot({ healthStatus: 'unbound' }), 'Needs a value', "Never set. The adapter can't run until it has a value."],
    [slot({ healthStatus: 'unbound', credentialKind: 'oauth2_public_native' }), 'Needs a sign-in', "Never signed in. The adapter can't run until an admin connects it."],
    [slot({ healthStatus: 'unhealthy', lastErrorCode: 'REAUTHORIZATION_REQUIRED' }), 'Check failed', 'The sign-in expired or was revoked. Reconnect to resume.'],
    [slot({ healthStatus: 'unhealthy', lastErrorCode: 'HTTP_401_UNAUTHORIZED' }), 'Check failed', 'The last check failed (http 401 unauthorized). Replace the value.'],
    [slot({ healthStatus: 'unhealthy' }), 'Check failed', 'The last check failed. Replace the value.'],
    [slot({ healthStatus: 'revoked', revocationReason: 'adapter_authority_changed' }), 'Paused by a publish', expect.stringContaining('Paused when a publish changed')],
    [slot({ healthStatus: 'revoked', revocationReason: 'leaked' }), 'Revoked', 'Revoked: leaked. Set a new value to resume.'],
    [slot({ healthStatus: 'revoked', revocationReason: 'it leaked <b>' }), 'Revoked', "Revoked. The adapter can't use it until it has a new value."],
    [slot({ healthStatus: 'healthy' }), 'Set', null],
    [slot({ healthStatus: 'unknown' }), 'Set · not checked yet', null],
  ])('%o', (s, status, problem) => {
    expect(slotStatus(s)).toBe(status);
    expect(slotProblem(s)).toEqual(problem);
  });

  it('orders the slots needing the admin by state, tarvel and name, leaving archived tarvels out', () => {
    const slots = [
      slot({ tarvelName: 'B', slotName: 'a', healthStatus: 'revoked' }),
      slot({ tarvelName: 'B', slotName: 'b', healthStatus: 'unbound' }),
      slot({ tarvelName: 'A', slotName: 'z', healthStatus: 'unbound' }),
      slot({ tarvelName: 'C', slotName: 'c', healthStatus: 'unhealthy' }),
      slot({ tarvelName: 'A', slotName: 'ok', healthStatus: 'healthy' }),
      slot({ tarvelName: 'A', slotName: 'old', healthStatus: 'unhealthy', tarvelArchived: true }),
    ];
    expect(needsYouOrder(slots).map((s) => s.tarvelName + '/' + s.slotName)).toEqual(['C/c', 'A/z', 'B/b', 'B/a']);
  });

  const d = (over: Partial<SecretDestination> = {}): SecretDestination => ({ target: 'api.billing.test', origin: 'https://api.billing.test', methods: ['GET', 'POST'], pathPrefixes: ['/v1'], operationNames: [], ...over });
  it.each<[string, SecretDestination[], SecretDestination[], boolean]>([
    ['the same places in another order', [d(), d({ target: 'b' })], [d({ target: 'b' }), d({ methods: ['POST', 'GET'] })], true],
    ['a method added', [d()], [d({ methods: ['GET', 'POST', 'DELETE'] })], false],
    ['a new path prefix', [d()], [d({ pathPrefixes: ['/v1', '/admin'] })], false],
    ['another origin slot', [d()], [d({ originSecretSlot: 'other' })], false],
    ['a place added', [d()], [d(), d({ target: 'evil.test' })], false],
    ['none on both sides', [], [], true],
  ])('destinations: %s', (_, shown, current, same) => {
    expect(sameDestinations(shown, current)).toBe(same);
  });

  it('links a slot to its tarvel settings with the slot encoded', () => {
    expect(secretsLink({ tarvelId: 'tarvel_1', adapterId: 'adp_1', slotName: 'api key' })).toBe('/tarvels/tarvel_1/types/integration/adp_1?tab=secrets&secret=adp_1%3Aapi%20key');
  });
});
