// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { StoredAuthCredentials } from '@data/auth/index.ts';
import { SIGN_IN_AGAIN, SWITCH_FAILED, WORKSPACE_GONE, switchToWorkspace, type SwitchAnswer, type SwitchDeps, type InstallAnswer } from './workspace-switch';

const PRESENT: StoredAuthCredentials = { status: 'present', accessToken: 'token-with-session', refreshToken: 'r', revision: 4 };
const GOOD: SwitchAnswer = { status: 'authenticated', success: true, token: 'new-token', user: { account: { workspace: 'beta' } } };

function deps(over: { credentials?: StoredAuthCredentials | Error; answer?: SwitchAnswer | null | Error; install?: InstallAnswer | Error } = {}) {
  const value = <T>(v: T | Error) => (v instanceof Error ? Promise.reject(v) : Promise.resolve(v));
  const d: SwitchDeps = {
    readCredentials: vi.fn(() => value(over.credentials ?? PRESENT)),
    sessionIdOf: (token) => (token === 'token-with-session' ? 'dsess_1' : undefined),
    requestSwitch: vi.fn(() => value(over.answer === undefined ? GOOD : over.answer)),
    install: vi.fn(() => value(over.install ?? { status: 'success', workspace: 'beta' })),
  };
  return d;
}

describe('switching workspace', () => {
  it('hands the new token and the origin session to the session manager', async () => {
    const d = deps();
    expect(await switchToWorkspace('acct_beta', d)).toEqual({ ok: true, workspace: 'beta' });
    expect(d.requestSwitch).toHaveBeenCalledWith('acct_beta');
    expect(d.install).toHaveBeenCalledWith('new-token', 'beta', 'dsess_1');
  });

  it.each<[string, Parameters<typeof deps>[0], string]>([
    ['no credentials', { credentials: { status: 'missing', revision: 1 } }, SIGN_IN_AGAIN],
    ['a vault that cannot be read', { credentials: { status: 'unavailable', revision: 1, errorCode: 'locked' } }, SIGN_IN_AGAIN],
    ['a vault read that fails', { credentials: new Error('gone') }, SIGN_IN_AGAIN],
    ['a token without a desktop session', { credentials: { ...PRESENT, accessToken: 'plain' } as StoredAuthCredentials }, SIGN_IN_AGAIN],
    ['no answer', { answer: null }, WORKSPACE_GONE],
    ['a failed request', { answer: new Error('Network') }, WORKSPACE_GONE],
    ['another status', { answer: { ...GOOD, status: 'account_selection_required' } }, WORKSPACE_GONE],
    ['no success', { answer: { ...GOOD, success: false } }, WORKSPACE_GONE],
    ['no token', { answer: { ...GOOD, token: '' } }, WORKSPACE_GONE],
    ['no workspace', { answer: { ...GOOD, user: { account: null } } }, WORKSPACE_GONE],
    ['the manager refusing with its text', { install: { status: 'invalid', error: 'Your session changed while switching workspaces.' } }, 'Your session changed while switching workspaces.'],
    ['the manager refusing without a text', { install: { status: 'offline' } }, SWITCH_FAILED],
    ['the manager throwing', { install: new Error('') }, SWITCH_FAILED],
  ])('fails for %s', async (_name, over, error) => {
    const d = deps(over);
    expect(await switchToWorkspace('acct_beta', d)).toEqual({ ok: false, error });
    if (error === SIGN_IN_AGAIN) expect(d.requestSwitch).not.toHaveBeenCalled();
  });

  it('reads the credentials again on every choice', async () => {
    const d = deps();
    await switchToWorkspace('acct_beta', d);
    await switchToWorkspace('acct_beta', d);
    expect(d.readCredentials).toHaveBeenCalledTimes(2);
  });
});
