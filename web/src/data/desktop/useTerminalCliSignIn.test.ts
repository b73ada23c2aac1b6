// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CLI_SIGN_IN_BUSY, signInTerminalCli, type CliSignInPorts } from './useTerminalCliSignIn.ts';

function ports(start: unknown, request: unknown = { data: { cliDeviceAuthorization: { userCode: 'AB12-CD34', status: 'PENDING', consentCatalogDigest: 'dg' } } }, approve: unknown = { data: { approveCliDeviceAuthorization: { status: 'APPROVED' } } }) {
  const seen: { start: unknown[]; request: string[]; approve: unknown[] } = { start: [], request: [], approve: [] };
  const p: CliSignInPorts = {
    start: async (args) => (seen.start.push(args), start),
    request: async (code) => (seen.request.push(code), request as never),
    approve: async (input) => (seen.approve.push(input), approve as never),
  };
  return { p, seen };
}

describe('automatic command-line sign-in', () => {
  afterEach(() => vi.restoreAllMocks());

  it('approves the code of a "pending" answer', async () => {
    const { p, seen } = ports({ state: 'pending', userCode: 'AB12-CD34' });
    expect(await signInTerminalCli('user_1', { apiUrl: 'https://tarvels.app', ports: p })).toBe('approved');
    expect(seen).toEqual({
      start: [{ apiUrl: 'https://tarvels.app', userId: 'user_1' }],
      request: ['AB12-CD34'],
      approve: [{ userCode: 'AB12-CD34', consentCatalogDigest: 'dg' }],
    });
  });

  it.each([
    ['busy', { state: 'busy' }],
    ['already signed in', { state: 'already_signed_in' }],
    ['pending without a code', { state: 'pending' }],
    ['nothing', null],
  ])('approves nothing when the program answers %s', async (_what, answer) => {
    const { p, seen } = ports(answer);
    await signInTerminalCli('user_1', { apiUrl: 'x', ports: p });
    expect([seen.request, seen.approve]).toEqual([[], []]);
  });

  it.each([
    ['a missing request', { data: { cliDeviceAuthorization: null } }, undefined, 'sign-in request is missing'],
    ['a request no longer pending', { data: { cliDeviceAuthorization: { userCode: 'X', status: 'EXPIRED' } } }, undefined, 'sign-in request is EXPIRED'],
    ['an approval answering errors', undefined, { data: null, errors: [{ message: 'Consent changed' }, { message: 'second' }] }, 'Consent changed'],
  ])('logs %s', async (_what, request, approve, text) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { p } = ports({ state: 'pending', userCode: 'X' }, request, approve);
    expect(await signInTerminalCli('user_1', { apiUrl: 'x', ports: p })).toBe('failed');
    expect(warn).toHaveBeenCalledWith('[cli-sign-in] terminal CLI sign-in failed: ' + text);
    // Asked for by a person, the same failure rejects with that text for them to read.
    const again = ports({ state: 'pending', userCode: 'X' }, request, approve);
    await expect(signInTerminalCli('user_1', { apiUrl: 'x', replace: true, ports: again.p })).rejects.toThrow(text);
  });

  it('passes replace on and fails a replacing sign-in that finds the program busy', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { p, seen } = ports({ state: 'busy' });
    await expect(signInTerminalCli('user_1', { apiUrl: 'x', replace: true, ports: p })).rejects.toThrow(CLI_SIGN_IN_BUSY);
    expect(seen.start).toEqual([{ apiUrl: 'x', userId: 'user_1', replace: true }]);
  });
});
