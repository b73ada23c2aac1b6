// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { accountNotice, BackgroundClient, readBackgroundStatus, terminalNotice, type BackgroundStatus, type SignInOutcome } from './background-client.ts';
import { checkAgain, watchForNewComputer } from './check-again.ts';
import type { Computer } from './runners.ts';

const clock = { now: () => Date.now(), setTimeout: (fn: () => void, ms: number) => setTimeout(fn, ms), clearTimeout: (id: unknown) => clearTimeout(id as number) };
const record = (extra: object = {}) => ({ status: 'enabled', wanted: true, runnerAccount: null, accountKnown: false, backgroundFailed: false, terminalService: null, ...extra });

describe('the background status record', () => {
  it.each([
    ['an enabled runner', record(), { status: 'enabled', wanted: true, failed: false, terminal: null }],
    ['a known account', record({ accountKnown: true, runnerAccount: { userId: 'u1', email: 'a@x', workspace: 'acme' } }), { account: { userId: 'u1', email: 'a@x', workspace: 'acme' } }],
    ['a known record without an account', record({ accountKnown: true }), { account: null }],
    ['a terminal service', record({ terminalService: { profile: 'work', apiUrl: '' } }), { terminal: { profile: 'work', apiUrl: null } }],
    ['an empty terminal service', record({ terminalService: { profile: '', apiUrl: null } }), { terminal: null }],
    ['a failed runner', record({ backgroundFailed: true }), { failed: true }],
  ])('%s', (_what, value, expected) => expect(readBackgroundStatus(value)).toMatchObject(expected));

  it('keeps no account the desktop could not read', () => {
    expect(readBackgroundStatus(record({ runnerAccount: { userId: 'u1' } }))).not.toHaveProperty('account');
  });

  it.each([null, {}, record({ status: 'enabled ' }), record({ status: 'running' })])('refuses %j', (value) => expect(readBackgroundStatus(value)).toBeNull());

  const status = (account: BackgroundStatus['account'], state: BackgroundStatus['status'] = 'enabled'): BackgroundStatus => ({ status: state, wanted: true, failed: false, terminal: null, account });
  it.each([
    ['the member', status({ userId: 'u1', email: null, workspace: null }), null],
    ['another account', status({ userId: 'u2', email: null, workspace: null }), { title: 'The background runner uses another account', body: 'Runs you start here wait until it uses your account.' }],
    ['no account', status(null), { title: "The background runner isn't signed in" }],
    ['an unknown account', status(undefined), null],
    ['another account while off', status({ userId: 'u2', email: null, workspace: null }, 'requires_approval'), { hint: "It runs as that account once it's back on in Login Items." }],
  ])('compares the runner account with the member: %s', (_what, s, notice) => {
    const answer = accountNotice(s, 'u1');
    if (notice === null) expect(answer).toBeNull();
    else expect(answer).toMatchObject(notice);
  });

  it('leaves a runner set up from the terminal alone and says how to hand it over', () => {
    expect(terminalNotice({ ...status(undefined), terminal: { profile: 'staging', apiUrl: null } })).toBe(
      'Background runner set up from the terminal (staging). Tarvels leaves it as it is; to let Tarvels run it instead, run tarvels agent serve --uninstall, then turn this on.',
    );
  });
});

describe('the background runner client', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function client(answers: Record<string, () => unknown>, signIn: () => Promise<SignInOutcome> = async () => 'approved') {
    const calls: string[] = [];
    const invoke = vi.fn((cmd: string) => {
      calls.push(cmd);
      const a = answers[cmd];
      return a ? Promise.resolve().then(a) : new Promise(() => {});
    });
    const signInSpy = vi.fn(signIn);
    return { c: new BackgroundClient({ invoke, signIn: signInSpy, clock }), calls, signIn: signInSpy };
  }

  it('gives up on an unanswered status after 20 seconds', async () => {
    const { c } = client({});
    void c.read();
    await vi.advanceTimersByTimeAsync(19_999);
    expect(c.getState().error).toBeNull();
    await vi.advanceTimersByTimeAsync(1);
    expect(c.getState().error).toBe('Tarvels took too long to answer.');
  });

  it('reads one status at a time', async () => {
    const { c, calls } = client({ agent_background_status: () => record() });
    const a = c.read();
    const b = c.read();
    expect(a).toBe(b);
    await a;
    expect(calls).toEqual(['agent_background_status']);
    expect(c.getState().status?.status).toBe('enabled');
  });

  it.each([
    [true, 'agent_background_enable', 'on', "Couldn't keep this computer available"],
    [false, 'agent_background_disable', 'off', "Couldn't turn background running off"],
  ] as const)('the switch set to %s calls %s, shows its progress and names a failure', async (on, command, pending, failure) => {
    const ok = client({ [command]: () => record({ wanted: on }) });
    const done = ok.c.setEnabled(on);
    expect(ok.c.getState().pending).toBe(pending);
    await done;
    expect(ok.calls).toEqual([command]);
    expect(ok.c.getState()).toMatchObject({ pending: null, status: { wanted: on } });

    const bad = client({
      [command]: () => {
        throw 'Login item refused';
      },
    });
    await expect(bad.c.setEnabled(on)).rejects.toMatchObject({ title: failure, description: 'Login item refused' });
    expect(bad.c.getState().pending).toBeNull();
  });

  it.each([
    ['restart', 'agent_background_enable', "Couldn't restart the background runner"],
    ['openLoginItems', 'open_login_items_settings', "Couldn't open Login Items"],
  ] as const)('%s calls %s and names its failure', async (method, command, failure) => {
    const { c, calls } = client({
      [command]: () => {
        throw 'no';
      },
    });
    await expect(c[method]()).rejects.toMatchObject({ title: failure });
    expect(calls).toEqual([command]);
  });

  it('signs the runner in as the member, then looks again after 1, 3 and 6 seconds until it reports them', async () => {
    let reads = 0;
    const { c, calls, signIn } = client({
      agent_background_status: () => (++reads < 3 ? record({ accountKnown: true, runnerAccount: { userId: 'other' } }) : record({ accountKnown: true, runnerAccount: { userId: 'u1' } })),
    });
    await c.useDesktopAccount('u1');
    expect(signIn).toHaveBeenCalledWith('u1');
    await vi.advanceTimersByTimeAsync(999);
    expect(calls).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(calls).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(2_000);
    expect(calls).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(3_000);
    expect(calls).toHaveLength(3);
    // The member's account is there: no read at 10 seconds.
    await vi.advanceTimersByTimeAsync(10_000);
    expect(calls).toHaveLength(3);
  });

  const approved = async (): Promise<SignInOutcome> => 'approved';
  const failed = async (): Promise<SignInOutcome> => 'failed';
  const busy = (): Promise<SignInOutcome> => Promise.reject(new Error('Another sign-in is still finishing. Try again shortly.'));
  it.each([
    ['without a signed-in member', null, approved, { title: 'Sign in to Tarvels Desktop first.' }],
    ['when the sign-in failed', 'u1', failed, { title: "Couldn't sign the background runner in" }],
    [
      'while another sign-in finishes',
      'u1',
      busy,
      { title: "Couldn't sign the background runner in", description: 'Another sign-in is still finishing. Try again shortly.' },
    ],
  ] as const)('using the desktop account fails %s', async (_what, member, signIn, failure) => {
    const { c, calls } = client({}, signIn);
    await expect(c.useDesktopAccount(member)).rejects.toMatchObject(failure);
    await vi.advanceTimersByTimeAsync(11_000);
    expect(calls).toHaveLength(0);
  });
});

describe('checking again and adding a computer', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('asks the runner, then refreshes at once and 3, 8 and 15 seconds later', async () => {
    const invoke = vi.fn(async () => null);
    const refresh = vi.fn();
    const t0 = Date.now();
    const at: number[] = [];
    refresh.mockImplementation(() => at.push(Date.now() - t0));
    await checkAgain({ invoke, refresh, clock });
    await vi.advanceTimersByTimeAsync(20_000);
    expect(invoke).toHaveBeenCalledWith('agent_tool_check_again', {});
    expect(at).toEqual([0, 3_000, 8_000, 15_000]);
  });

  it("says it couldn't reach the runner, and refreshes nothing", async () => {
    const refresh = vi.fn();
    await expect(checkAgain({ invoke: () => Promise.reject("Couldn't leave this computer's runner a note: the CLI named no announcement mailbox"), refresh, clock })).rejects.toMatchObject({
      title: "Couldn't reach this computer's runner",
      description: "Couldn't leave this computer's runner a note: the CLI named no announcement mailbox",
    });
    expect(refresh).not.toHaveBeenCalled();
  });

  const computer = (key: string, name: string, container = false): Computer => ({ id: 'i_' + key, displayName: name, container, delegationService: { installationKey: key, live: true, toolStates: [] } });

  it('polls every 5 seconds until a computer with a new key appears, and stops when closed', async () => {
    const known = [computer('a', 'Mine')];
    const answers = [known, [...known, computer('c', 'Container', true)], [...known, computer('b', 'Studio')]];
    let polls = 0;
    const onConnected = vi.fn();
    watchForNewComputer({ known, load: async () => answers[Math.min(polls++, 2)], onConnected, clock });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(onConnected).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(5_000);
    expect(onConnected).toHaveBeenCalledWith(expect.objectContaining({ displayName: 'Studio' }));
    await vi.advanceTimersByTimeAsync(20_000);
    expect(polls).toBe(3);

    const load = vi.fn(async () => known);
    const stop = watchForNewComputer({ known, load, onConnected: vi.fn(), clock });
    await vi.advanceTimersByTimeAsync(5_000);
    stop();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(load).toHaveBeenCalledTimes(1);
  });
});
