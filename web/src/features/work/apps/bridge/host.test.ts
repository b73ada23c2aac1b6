// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BASE_CAPABILITIES, cap, contextOf, deferred, FRAME_ORIGIN, queryResult, setup, type Bench } from './bridge.testkit.ts';
import { TransportFailure, type Answer, type CommandResult, type QueryResult } from './types.ts';

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date('2026-12-17T09:00:00.000Z'));
});
afterEach(() => {
  vi.useRealTimers();
});

function ready(options?: Parameters<typeof setup>[0]): Bench {
  const bench = setup(options);
  bench.hello();
  return bench;
}

describe('hello and ready', () => {
  it.each([
    ['manifest 2 with runtime.context', contextOf(BASE_CAPABILITIES, 2), true],
    ['manifest 2 without it', contextOf(BASE_CAPABILITIES.slice(1), 2), false],
    ['manifest 2 with runtime.context granted as a command only', contextOf([cap('runtime.context', 'command')], 2), false],
    ['manifest 1, which predates the capability', contextOf([], 1), true],
  ])('%s', (_, context, hasContext) => {
    const bench = setup({ context, appearance: { mode: 'dark' } });
    const heard = vi.fn();
    bench.host.onHello(heard);
    expect(bench.host.healthy).toBe(false);
    bench.hello();
    expect(bench.host.healthy).toBe(true);
    expect(heard).toHaveBeenCalledOnce();
    const readyMessage = bench.posted[0]!;
    expect(readyMessage).toMatchObject({ type: 'tarvels:bridge.ready', protocolVersion: 2, bridgeSessionId: bench.host.bridgeSessionId, viewerTimeZone: 'Europe/Berlin', appearance: { mode: 'dark' } });
    expect(readyMessage).not.toHaveProperty('interactionSecret');
    expect('context' in readyMessage).toBe(hasContext);
    expect(bench.host.bridgeSessionId).toMatch(/^bridge_[0-9a-f]{32}$/);
  });

  it('leaves appearance out while there is none, and applies a new one to a ready frame', () => {
    const bench = ready();
    expect(bench.posted[0]).not.toHaveProperty('appearance');
    bench.host.applyAppearance({ mode: 'light' });
    expect(bench.posted[1]).toMatchObject({ type: 'tarvels:appearance.apply', appearance: { mode: 'light' } });
  });

  it.each([
    ['protocol 2 only', [2], {}],
    ['the versions in another order', [1, 2], {}],
    ['an extra key', [2, 1], { protocolVersion: 2 }],
  ])('ignores a hello with %s', (_, protocolVersions, extra: Record<string, unknown>) => {
    const bench = setup();
    bench.send({ type: 'tarvels:bridge.hello', protocolVersions, ...extra });
    expect(bench.posted).toEqual([]);
    expect(bench.host.healthy).toBe(false);
  });

  it('answers nothing before the hello', () => {
    const bench = setup();
    bench.query('tarvel.items.read');
    expect(bench.transport.query).not.toHaveBeenCalled();
    expect(bench.posted).toEqual([]);
  });
});

describe('who may speak', () => {
  it.each([
    ['another window', { source: { name: 'other frame' }, origin: FRAME_ORIGIN }, {}],
    ['the host page itself', { source: null, origin: 'http://localhost:5173' }, {}],
    ['the frame window with another origin', 'frame', { origin: 'http://localhost:47002' }],
    ['another bridge session', 'frame', { session: 'bridge_00000000000000000000000000000000' }],
  ] as const)('a well-formed query from %s reaches no operation', (_, sender, change: { origin?: string; session?: string }) => {
    const bench = ready();
    const source = sender === 'frame' ? bench.port.window : sender.source;
    const origin = change.origin ?? (sender === 'frame' ? FRAME_ORIGIN : sender.origin);
    const data = { ...bench.message('data.query', { id: 'tarvels_query_1_ab', name: 'tarvel.items.read', params: {} }), ...(change.session ? { bridgeSessionId: change.session } : {}) };
    bench.send(data, { source, origin });
    bench.send(bench.message('bridge.request', { id: 'tarvels_request_2_ab', operation: 'commands.execute', name: 'workstream.update', input: {}, idempotencyKey: 'k', interaction: bench.interaction() }), { source, origin });
    expect(bench.transport.query).not.toHaveBeenCalled();
    expect(bench.transport.command).not.toHaveBeenCalled();
    expect(bench.posted).toHaveLength(1); // the ready message only
  });

  it('a hello from another window does not make the host healthy', () => {
    const bench = setup();
    bench.send({ type: 'tarvels:bridge.hello', protocolVersions: [2, 1] }, { source: {}, origin: FRAME_ORIGIN });
    expect(bench.host.healthy).toBe(false);
  });
});

describe('data.query', () => {
  it('reads through the transport and answers the result', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValueOnce({ ok: true, result: { ...queryResult('r1', { rows: [1] }), table: { columns: [] } } });
    const id = bench.query('tarvel.items.read', { limit: 5 });
    await vi.runAllTimersAsync();
    expect(bench.transport.query).toHaveBeenCalledWith(expect.objectContaining({ name: 'tarvel.items.read', params: { limit: 5 } }));
    expect(bench.lastAnswer(id)).toMatchObject({ type: 'tarvels:data.result', ok: true, result: { data: { rows: [1] }, revision: 'r1', table: { columns: [] } } });
  });

  it('refuses a capability the App was not granted, without asking the service', async () => {
    const bench = ready();
    const id = bench.query('search.workspace');
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'CAPABILITY_NOT_GRANTED', message: 'The app is not granted search.workspace' } });
    expect(bench.transport.query).not.toHaveBeenCalled();
  });

  it('passes the service’s own refusal through', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValueOnce({ ok: false, error: { code: 'SOURCE_ACCESS_DENIED', message: 'No access', details: { source: 'x' } } });
    const id = bench.query('tarvel.items.read');
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'SOURCE_ACCESS_DENIED', message: 'No access', details: { source: 'x' } } });
  });

  it.each([
    ['the network, three times', ['network', 'network', 'network'], 3, { code: 'NETWORK_ERROR', message: 'Tarvels could not be reached. The connection was interrupted.' }],
    ['429, three times', [429, 429, 429], 3, { code: 'RATE_LIMITED', message: 'Tarvels is busy. Try again in a moment.' }],
    ['502, 503, 504', [502, 503, 504], 3, { code: 'SERVICE_UNAVAILABLE', message: 'Tarvels is temporarily unavailable (HTTP 504).' }],
    ['500, which is not retried', [500], 1, { code: 'SERVICE_UNAVAILABLE', message: 'Tarvels is temporarily unavailable (HTTP 500).' }],
    ['the network once, then an answer', ['network'], 2, null],
  ] as const)('retries after %s', async (_, failures, calls, error) => {
    const bench = ready();
    for (const failure of failures) bench.transport.query.mockRejectedValueOnce(failure === 'network' ? new TransportFailure('network', null, 'offline') : new TransportFailure('http', failure, 'HTTP'));
    const id = bench.query('tarvel.items.read');
    await vi.runAllTimersAsync();
    expect(bench.transport.query).toHaveBeenCalledTimes(calls);
    if (error) expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error });
    else expect(bench.lastAnswer(id)).toMatchObject({ ok: true });
  });

  it('waits 500 ms and then 2,000 ms, plus the jitter, between tries', async () => {
    const bench = ready();
    bench.transport.query.mockRejectedValue(new TransportFailure('network', null, 'offline'));
    bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.transport.query).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(499);
    expect(bench.transport.query).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(1_999);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(bench.transport.query).toHaveBeenCalledTimes(3);
  });

  it('answers a 2.1 MiB result as PAYLOAD_TOO_LARGE', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValueOnce({ ok: true, result: queryResult(1, { blob: 'x'.repeat(2.1 * 1024 * 1024) }) });
    const id = bench.query('tarvel.items.read');
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'PAYLOAD_TOO_LARGE', message: 'The bridge response exceeds the size limit' } });
  });
});

describe('the request table', () => {
  it('answers the 101st concurrent request BRIDGE_BUSY while the first 100 continue', async () => {
    const bench = ready();
    const held = deferred<Answer<QueryResult>>();
    bench.transport.query.mockReturnValue(held.promise);
    const ids = Array.from({ length: 101 }, () => bench.query('tarvel.items.read'));
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.lastAnswer(ids[100]!)).toMatchObject({ ok: false, error: { code: 'BRIDGE_BUSY', message: 'Too many bridge requests' } });
    expect(bench.transport.query).toHaveBeenCalledTimes(100);
    held.resolve({ ok: true, result: queryResult(1) });
    await vi.advanceTimersByTimeAsync(0);
    expect(ids.slice(0, 100).every((id) => bench.lastAnswer(id)?.ok === true)).toBe(true);
    // and the table has room again
    const after = bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.lastAnswer(after)).toMatchObject({ ok: true });
  });

  it('answers a request whose id is active DUPLICATE_REQUEST and keeps the first', async () => {
    const bench = ready();
    const held = deferred<Answer<QueryResult>>();
    bench.transport.query.mockReturnValueOnce(held.promise);
    const data = bench.message('data.query', { id: 'tarvels_query_7_ab', name: 'tarvel.items.read', params: {} });
    bench.send(data);
    bench.send(data);
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.answersTo('tarvels_query_7_ab')).toMatchObject([{ ok: false, error: { code: 'DUPLICATE_REQUEST', message: 'This bridge request ID is already active' } }]);
    held.resolve({ ok: true, result: queryResult(1) });
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.lastAnswer('tarvels_query_7_ab')).toMatchObject({ ok: true });
    // once answered, the id may be used again
    bench.send(data);
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['the default 30 s', undefined, 30_000],
    ['a longer limit, capped at 120 s', 600_000, 120_000],
  ])('times a request out after %s and aborts it', async (_, requestTimeoutMs, ms) => {
    const bench = ready({ requestTimeoutMs });
    let signal: AbortSignal | null = null;
    bench.transport.query.mockImplementationOnce((args: { signal: AbortSignal }) => {
      signal = args.signal;
      return new Promise(() => undefined);
    });
    const id = bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(ms - 1);
    expect(bench.answersTo(id)).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'REQUEST_TIMEOUT' } });
    expect(signal!.aborted).toBe(true);
  });

  it('a cancel aborts the request and answers it once', async () => {
    const bench = ready();
    let signal: AbortSignal | null = null;
    const held = deferred<Answer<QueryResult>>();
    bench.transport.query.mockImplementationOnce((args: { signal: AbortSignal }) => {
      signal = args.signal;
      return held.promise;
    });
    const id = bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    bench.send(bench.message('request.cancel', { id }));
    expect(signal!.aborted).toBe(true);
    held.resolve({ ok: true, result: queryResult(1) });
    await vi.runAllTimersAsync();
    expect(bench.answersTo(id)).toMatchObject([{ ok: false, error: { code: 'REQUEST_CANCELLED' } }]);
  });

  it.each([
    ['runtime.getContext', BASE_CAPABILITIES, 'Runtime requests are handled by the sandbox host'],
    ['runtime.getCapabilities', BASE_CAPABILITIES, 'Runtime requests are handled by the sandbox host'],
    ['runtime.getContext', BASE_CAPABILITIES.slice(1), "runtime.getContext needs runtime.context in the App manifest's capabilities"],
  ])('answers %s for the sandbox host', async (operation, capabilities, message) => {
    const bench = ready({ context: contextOf(capabilities) });
    const id = bench.nextId();
    bench.send(bench.message('bridge.request', { id, operation }));
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ type: 'tarvels:bridge.result', ok: false, error: { message } });
  });

  it.each([
    ['an extra key', { extra: 1 }, 'INVALID_REQUEST'],
    ['an unknown operation', { operation: 'runtime.reboot' }, 'INVALID_OPERATION'],
    ['a request over 256 KiB', { input: { text: 'x'.repeat(262_144) } }, 'PAYLOAD_TOO_LARGE'],
  ])('answers a malformed request with a valid id: %s', async (_, change, code) => {
    const bench = ready();
    const id = bench.nextId();
    bench.send({ ...bench.message('bridge.request', { id, operation: 'commands.execute', name: 'workstream.update', input: {}, idempotencyKey: 'k1', interaction: bench.interaction() }), ...change });
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ type: 'tarvels:bridge.result', ok: false, error: { code } });
    expect(bench.transport.command).not.toHaveBeenCalled();
  });
});

describe('commands', () => {
  it('runs a command with its input, key and interaction', async () => {
    const bench = ready();
    const interaction = bench.interaction(1_000);
    const id = bench.command('workstream.update', { input: { title: 'New' }, idempotencyKey: 'idem-1', interaction, interactionProof: 'ignored' });
    await vi.runAllTimersAsync();
    expect(bench.transport.command).toHaveBeenCalledWith(expect.objectContaining({ name: 'workstream.update', input: { title: 'New' }, idempotencyKey: 'idem-1', interaction, confirmationApprovalId: null }));
    expect(bench.lastAnswer(id)).toMatchObject({ type: 'tarvels:bridge.result', ok: true, result: { invocationId: 'inv_1' } });
  });

  it.each([
    ['6 s old', 6_000, true, 'This command must follow a recent user interaction'],
    ['2 s in the future', -2_000, true, 'This command must follow a recent user interaction'],
    ['without the host page’s user activation', 0, false, 'This command must follow a recent user interaction'],
  ])('refuses an interaction %s', async (_, ageMs, activated, message) => {
    const bench = ready();
    bench.state.activated = activated;
    const id = bench.command('workstream.update', { interaction: bench.interaction(ageMs) });
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'USER_INTERACTION_REQUIRED', message } });
    expect(bench.transport.command).not.toHaveBeenCalled();
  });

  it.each([
    ['4.9 s old', 4_900],
    ['0.9 s ahead', -900],
  ])('accepts an interaction %s', async (_, ageMs) => {
    const bench = ready();
    const id = bench.command('workstream.update', { interaction: bench.interaction(ageMs) });
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: true });
  });

  it('refuses an interaction id used before, even on a fresh time', async () => {
    const bench = ready();
    bench.command('workstream.update', { interaction: bench.interaction(0, 'click_a') });
    await vi.runAllTimersAsync();
    const second = bench.command('workstream.update', { interaction: bench.interaction(0, 'click_a') });
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(second)).toMatchObject({ ok: false, error: { code: 'USER_INTERACTION_REQUIRED', message: 'This action must follow a fresh trusted interaction' } });
    expect(bench.transport.command).toHaveBeenCalledOnce();
  });

  it.each([
    ['a capability it lacks', 'workstream.agent.sendInput'],
    ['a query capability', 'tarvel.items.read'],
  ])('refuses %s as not granted', async (_, name) => {
    const bench = ready();
    const id = bench.command(name);
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'CAPABILITY_NOT_GRANTED', message: `The app is not granted ${name}` } });
  });

  const challenge = { ok: false as const, error: { code: 'COMMAND_CONFIRMATION_REQUIRED', message: 'Confirm first', details: { confirmationChallengeId: 'chal_1', reviewLabel: 'Create “Launch review” on Friday' } } };

  it('asks the person on a confirm capability; declining answers COMMAND_CONFIRMATION_CANCELLED', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce(challenge);
    bench.environment.confirm.mockResolvedValueOnce(false);
    const id = bench.command('tarvel.calendarEvents.create');
    await vi.runAllTimersAsync();
    expect(bench.environment.confirm).toHaveBeenCalledWith('Create “Launch review” on Friday');
    expect(bench.transport.approveConfirmation).not.toHaveBeenCalled();
    expect(bench.transport.command).toHaveBeenCalledOnce();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'COMMAND_CONFIRMATION_CANCELLED' } });
  });

  it('allowing approves the challenge and runs the command again with the approval id', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce(challenge);
    const id = bench.command('tarvel.calendarEvents.create', { idempotencyKey: 'idem-9' });
    await vi.runAllTimersAsync();
    expect(bench.transport.approveConfirmation).toHaveBeenCalledWith(expect.objectContaining({ name: 'tarvel.calendarEvents.create', confirmationChallengeId: 'chal_1' }));
    expect(bench.transport.command).toHaveBeenLastCalledWith(expect.objectContaining({ idempotencyKey: 'idem-9', confirmationApprovalId: 'approval_1' }));
    expect(bench.lastAnswer(id)).toMatchObject({ ok: true, result: { name: 'tarvel.calendarEvents.create' } });
  });

  it('does not time a request out while the person reads the question', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce(challenge);
    const answer = deferred<boolean>();
    bench.environment.confirm.mockReturnValueOnce(answer.promise);
    const id = bench.command('tarvel.calendarEvents.create');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(bench.answersTo(id)).toEqual([]);
    answer.resolve(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.lastAnswer(id)).toMatchObject({ ok: true });
  });

  it('passes the challenge through unasked when the capability is not a confirm risk', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce(challenge);
    const id = bench.command('workstream.update');
    await vi.runAllTimersAsync();
    expect(bench.environment.confirm).not.toHaveBeenCalled();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'COMMAND_CONFIRMATION_REQUIRED' } });
  });

  it('a once-per-mount capability confirms once; the next command is COMMAND_CONFIRMATION_EXHAUSTED', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce(challenge);
    bench.command('workstream.createFromThread');
    await vi.runAllTimersAsync();
    const second = bench.command('workstream.createFromThread');
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(second)).toMatchObject({ ok: false, error: { code: 'COMMAND_CONFIRMATION_EXHAUSTED' } });
    expect(bench.transport.command).toHaveBeenCalledTimes(2);
  });

  it('answers a result whose optional fields the transport left undefined', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce({ ok: true, result: { invocationId: 'inv_2', name: 'workstream.update', data: { a: undefined, b: 1 } } as unknown as CommandResult });
    const id = bench.command('workstream.update');
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: true, result: { invocationId: 'inv_2', committedAt: null, replayed: false, data: { b: 1 } } });
  });

  it('passes a missing host session through as the service names it', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce({ ok: false, error: { code: 'APP_BRIDGE_HOST_SESSION_INVALID', message: 'The trusted app host session is unavailable or expired' } });
    const id = bench.command('workstream.update');
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'APP_BRIDGE_HOST_SESSION_INVALID' } });
  });

  it('has the guest view’s service attest the interaction first', async () => {
    const bench = ready();
    const attest = vi.fn(async (): Promise<Answer<{ attested: true }>> => ({ ok: false, error: { code: 'INTERACTION_ATTESTATION_INVALID', message: 'The app interaction could not be verified' } }));
    Object.assign(bench.transport, { attest });
    const id = bench.command('workstream.update');
    await vi.runAllTimersAsync();
    expect(attest).toHaveBeenCalledOnce();
    expect(bench.transport.command).not.toHaveBeenCalled();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'INTERACTION_ATTESTATION_INVALID' } });
  });
});

describe('assets', () => {
  const files = (...grants: Parameters<typeof cap>[]) => contextOf([...BASE_CAPABILITIES, ...grants.map((g) => cap(...g))]);
  const openAsset = (bench: Bench, params: Record<string, unknown>) => {
    const id = bench.nextId();
    bench.send(bench.message('bridge.request', { id, operation: 'assets.open', params }));
    return id;
  };
  const upload = (bench: Bench, params: Record<string, unknown>, interaction = bench.interaction()) => {
    const id = bench.nextId();
    bench.send(bench.message('bridge.request', { id, operation: 'assets.pickAndUpload', params, interaction }));
    return id;
  };

  it.each([
    ['the only file grant', files(['files.metadata', 'query']), {}, 'files.metadata'],
    ['the grant the App names', files(['files.metadata', 'query'], ['tarvel.files.read', 'query', { key: 'files-b' }]), { capabilityKey: 'files-b' }, 'files-b'],
  ])('assets.open runs under %s', async (_, context, extra, key) => {
    const bench = ready({ context });
    const openAssetFn = vi.fn(async () => ({ ok: true as const, result: { url: 'blob:x' } }));
    Object.assign(bench.transport, { openAsset: openAssetFn });
    const id = openAsset(bench, { assetId: 'file_1', ...extra });
    await vi.runAllTimersAsync();
    expect(openAssetFn).toHaveBeenCalledWith(expect.objectContaining({ assetId: 'file_1', capabilityKey: key }));
    expect(bench.lastAnswer(id)).toMatchObject({ ok: true, result: { url: 'blob:x' } });
  });

  it.each([
    ['no file grant', contextOf(), {}, 'CAPABILITY_NOT_GRANTED'],
    ['two file grants and no key', files(['files.metadata', 'query'], ['tarvel.files.read', 'query']), {}, 'CAPABILITY_AMBIGUOUS'],
    ['a key it was not granted', files(['files.metadata', 'query']), { capabilityKey: 'other' }, 'CAPABILITY_NOT_GRANTED'],
    ['a view that cannot open assets', files(['files.metadata', 'query']), {}, 'INVALID_OPERATION'],
  ])('assets.open refuses %s', async (label, context, extra, code) => {
    const bench = ready({ context });
    if (!label.startsWith('a view')) Object.assign(bench.transport, { openAsset: vi.fn() });
    const id = openAsset(bench, { assetId: 'file_1', ...extra });
    await vi.runAllTimersAsync();
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code } });
  });

  const scopedUpload = files(['files.upload', 'command', { scope: { tarvelId: 'tarvel_abcd' } }]);

  it.each([
    ['one file into the approved tarvel', scopedUpload, { tarvelId: 'tarvel_abcd' }, 0, null],
    ['no scoped upload grant', files(['files.upload', 'command']), {}, 0, 'CAPABILITY_NOT_GRANTED'],
    ['several files for one interaction', scopedUpload, { multiple: true }, 0, 'CAPABILITY_LIMIT_EXCEEDED'],
    ['another tarvel than approved', scopedUpload, { tarvelId: 'tarvel_zzzz' }, 0, 'CAPABILITY_SCOPE_DENIED'],
    ['a stale interaction', scopedUpload, {}, 6_000, 'USER_INTERACTION_REQUIRED'],
  ])('assets.pickAndUpload with %s', async (_, context, params, ageMs, code) => {
    const bench = ready({ context });
    const pick = vi.fn(async () => ({ ok: true as const, result: { files: [{ id: 'file_new1' }] } }));
    Object.assign(bench.transport, { pickAndUpload: pick });
    const id = upload(bench, params, bench.interaction(ageMs));
    await vi.runAllTimersAsync();
    if (code === null) {
      expect(pick).toHaveBeenCalledWith(expect.objectContaining({ params }));
      expect(bench.lastAnswer(id)).toMatchObject({ ok: true });
    } else {
      expect(pick).not.toHaveBeenCalled();
      expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code } });
    }
  });
});

describe('data.watch', () => {
  const watchFrames = (bench: Bench, id: string) => bench.answersTo(id).map((m) => m.frame as { kind: string; [key: string]: unknown });

  it('runs at once and sends one snapshot for two answers with one revision', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValue({ ok: true, result: queryResult('r1') });
    const id = bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(0);
    bench.wakes.forEach((wake) => wake('focus'));
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
    expect(watchFrames(bench, id)).toEqual([{ kind: 'snapshot', value: expect.objectContaining({ revision: 'r1' }) }]);
    expect(bench.answersTo(id)[0]!.type).toBe('tarvels:data.watch.frame');
    bench.transport.query.mockResolvedValue({ ok: true, result: queryResult('r2') });
    bench.wakes.forEach((wake) => wake('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(watchFrames(bench, id).map((f) => (f.value as { revision: string }).revision)).toEqual(['r1', 'r2']);
  });

  it('ends the watch revoked on CAPABILITY_REVOKED and polls no more', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValueOnce({ ok: false, error: { code: 'CAPABILITY_REVOKED', message: 'Revoked' } });
    const id = bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(120_000);
    expect(watchFrames(bench, id)).toEqual([{ kind: 'revoked', error: { code: 'CAPABILITY_REVOKED', message: 'Revoked' } }]);
    expect(bench.transport.query).toHaveBeenCalledOnce();
    expect(bench.lanes[0]!.stopped).toBe(true);
    expect(bench.environment.revoked).not.toHaveBeenCalled();
  });

  it('sends other errors as recoverable and keeps watching', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValueOnce({ ok: false, error: { code: 'QUERY_FAILED', message: 'Failed' } });
    const id = bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(30_000);
    expect(watchFrames(bench, id)).toEqual([{ kind: 'error', error: { code: 'QUERY_FAILED', message: 'Failed' }, recoverable: true }, expect.objectContaining({ kind: 'snapshot' })]);
  });

  it('re-reads 100 ms after a burst of invalidations of its lane, once', async () => {
    const bench = ready();
    bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.lanes).toMatchObject([{ lane: 'tarvel', tarvelId: 'tarvel_abcd' }]);
    bench.lanes[0]!.listener();
    await vi.advanceTimersByTimeAsync(60);
    bench.lanes[0]!.listener();
    await vi.advanceTimersByTimeAsync(99);
    expect(bench.transport.query).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
  });

  it('runs one query at a time, and once more after it for triggers meanwhile', async () => {
    const bench = ready();
    const first = deferred<Answer<QueryResult>>();
    bench.transport.query.mockReturnValueOnce(first.promise);
    bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(0);
    for (let i = 0; i < 3; i++) bench.wakes.forEach((wake) => wake('visible'));
    expect(bench.transport.query).toHaveBeenCalledTimes(1);
    first.resolve({ ok: true, result: queryResult('r1') });
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['the workspace heartbeat', undefined, 30_000],
    ['the guest view’s', 10_000, 10_000],
    ['a heartbeat below 1 s, clamped', 10, 1_000],
    ['a heartbeat above 30 s, clamped', 90_000, 30_000],
  ])('polls on %s while visible', async (_, heartbeatMs, every) => {
    const bench = ready({ heartbeatMs });
    bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(every - 1);
    expect(bench.transport.query).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
    bench.state.visible = false;
    await vi.advanceTimersByTimeAsync(every * 3);
    expect(bench.transport.query).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['a capability without live support', 'tarvel.items.read', 'CAPABILITY_NOT_WATCHABLE'],
    ['a capability it lacks', 'search.tarvel', 'CAPABILITY_NOT_GRANTED'],
  ])('refuses %s', async (_, name, code) => {
    const bench = ready();
    const id = bench.subscribe('data.watch', name);
    await vi.advanceTimersByTimeAsync(0);
    expect(watchFrames(bench, id)).toMatchObject([{ kind: 'error', error: { code }, recoverable: false }]);
    expect(bench.transport.query).not.toHaveBeenCalled();
  });

  it('ends a watch whose snapshot is larger than 2 MiB, not recoverable', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValue({ ok: true, result: queryResult('big', { blob: 'x'.repeat(2_200_000) }) });
    const id = bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(120_000);
    expect(watchFrames(bench, id)).toEqual([{ kind: 'error', error: { code: 'PAYLOAD_TOO_LARGE', message: 'The subscription frame exceeds the size limit' }, recoverable: false }]);
    expect(bench.transport.query).toHaveBeenCalledOnce();
  });

  it('answers the 51st subscription BRIDGE_BUSY "Too many bridge subscriptions"', async () => {
    const bench = ready();
    const ids = Array.from({ length: 51 }, () => bench.subscribe('data.watch', 'datatable.rows.read'));
    await vi.advanceTimersByTimeAsync(0);
    expect(watchFrames(bench, ids[50]!)).toMatchObject([{ kind: 'error', error: { code: 'BRIDGE_BUSY', message: 'Too many bridge subscriptions' } }]);
    expect(bench.transport.query).toHaveBeenCalledTimes(50);
    bench.send(bench.message('subscription.cancel', { id: ids[0] }));
    const more = bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(0);
    expect(watchFrames(bench, more)).toMatchObject([{ kind: 'snapshot' }]);
  });

  it('gives up on a read that never ends, and the watch reads again', async () => {
    const bench = ready();
    bench.transport.query.mockReturnValueOnce(new Promise(() => undefined));
    const id = bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(30_000);
    expect(watchFrames(bench, id)).toMatchObject([{ kind: 'error', error: { code: 'REQUEST_TIMEOUT' }, recoverable: true }]);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(watchFrames(bench, id)).toMatchObject([{ kind: 'error' }, { kind: 'snapshot' }]);
  });

  it('a cancelled watch stops reading', async () => {
    const bench = ready();
    const id = bench.subscribe('data.watch', 'datatable.rows.read');
    await vi.advanceTimersByTimeAsync(0);
    bench.send(bench.message('subscription.cancel', { id }));
    bench.lanes[0]!.listener();
    await vi.advanceTimersByTimeAsync(120_000);
    expect(bench.transport.query).toHaveBeenCalledOnce();
    expect(bench.lanes[0]!.stopped).toBe(true);
  });
});

describe('events', () => {
  type Sink = Parameters<Bench['transport']['subscribeEvents']>[1];
  function withSink(bench: Bench) {
    const sinks: Sink[] = [];
    const stop = vi.fn();
    bench.transport.subscribeEvents.mockImplementation((_args, sink) => {
      sinks.push(sink);
      return stop;
    });
    return { sinks, stop };
  }

  it('forwards events and ends with complete transport_error when the transport fails', () => {
    const bench = ready();
    const { sinks, stop } = withSink(bench);
    const id = bench.subscribe('events', 'tarvel.messages.read', { tarvelId: 'tarvel_abcd' });
    expect(bench.transport.subscribeEvents).toHaveBeenCalledWith({ name: 'tarvel.messages.read', params: { tarvelId: 'tarvel_abcd' } }, expect.anything());
    sinks[0]!.next({ event: { text: 'hi' }, asOf: null, revision: 3 });
    sinks[0]!.error(new TransportFailure('network', null, 'closed'));
    sinks[0]!.next({ event: { text: 'late' }, asOf: null, revision: 4 });
    expect(bench.answersTo(id).map((m) => [m.type, m.frame])).toEqual([
      ['tarvels:events.frame', { kind: 'event', event: { text: 'hi' }, asOf: null, revision: 3 }],
      ['tarvels:events.frame', { kind: 'complete', reason: 'transport_error' }],
    ]);
    expect(stop).toHaveBeenCalled();
  });

  it.each([
    ['an authorisation error', { code: 'PUBLICATION_DENIED', message: 'No' }, { kind: 'revoked', error: { code: 'PUBLICATION_DENIED', message: 'No' } }],
    ['an authorisation error as a refused answer', { ok: false, error: { code: 'CAPABILITY_REVOKED', message: 'No' } }, { kind: 'revoked', error: { code: 'CAPABILITY_REVOKED', message: 'No' } }],
    ['another service error', { code: 'EVENTS_FAILED', message: 'Failed' }, { kind: 'error', error: { code: 'EVENTS_FAILED', message: 'Failed' }, recoverable: false }],
    ['a plain Error', new Error('socket closed'), { kind: 'complete', reason: 'transport_error' }],
  ])('ends on %s', (_, failure, frame) => {
    const bench = ready();
    const { sinks } = withSink(bench);
    const id = bench.subscribe('events', 'tarvel.messages.read');
    sinks[0]!.error(failure as never);
    expect(bench.answersTo(id).map((m) => m.frame)).toEqual([frame]);
  });

  it.each([
    ['a query capability', 'tarvel.items.read', 'CAPABILITY_NOT_GRANTED'],
    ['an event capability without ephemeral live events', 'tarvel.thread.read', 'CAPABILITY_NOT_SUBSCRIBABLE'],
  ])('refuses %s', (_, name, code) => {
    const bench = ready({ context: contextOf([...BASE_CAPABILITIES, cap('tarvel.thread.read', 'event')]) });
    const id = bench.subscribe('events', name);
    expect(bench.lastAnswer(id)).toMatchObject({ type: 'tarvels:events.frame', frame: { kind: 'error', error: { code } } });
    expect(bench.transport.subscribeEvents).not.toHaveBeenCalled();
  });
});

describe('revocation and dispose', () => {
  it('a revocation code ends all bridge work and tells the page', async () => {
    const bench = ready();
    let watchSignal: AbortSignal | null = null;
    bench.transport.query.mockImplementation(async (args: { signal: AbortSignal; name: string }) => {
      if (args.name === 'datatable.rows.read') {
        watchSignal = args.signal;
        return new Promise(() => undefined);
      }
      return { ok: false, error: { code: 'APP_ACCESS_REVOKED', message: 'App access has been revoked.' } };
    });
    bench.subscribe('data.watch', 'datatable.rows.read');
    const id = bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.lastAnswer(id)).toMatchObject({ ok: false, error: { code: 'APP_ACCESS_REVOKED' } });
    expect(bench.environment.revoked).toHaveBeenCalledWith({ code: 'APP_ACCESS_REVOKED', message: 'App access has been revoked.' });
    expect(watchSignal!.aborted).toBe(true);
    const count = bench.posted.length;
    bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(bench.posted).toHaveLength(count);
  });

  it('dispose cancels every request and subscription and answers nothing more', async () => {
    const bench = ready();
    const signals: AbortSignal[] = [];
    bench.transport.query.mockImplementation((args: { signal: AbortSignal }) => {
      signals.push(args.signal);
      return new Promise(() => undefined);
    });
    const stop = vi.fn();
    bench.transport.subscribeEvents.mockReturnValue(stop);
    bench.query('tarvel.items.read');
    bench.subscribe('data.watch', 'datatable.rows.read');
    bench.subscribe('events', 'tarvel.messages.read');
    await vi.advanceTimersByTimeAsync(0);
    const count = bench.posted.length;
    bench.host.dispose();
    expect(signals.map((s) => s.aborted)).toEqual([true, true]);
    expect(stop).toHaveBeenCalled();
    expect(bench.lanes[0]!.stopped).toBe(true);
    await vi.advanceTimersByTimeAsync(120_000);
    bench.hello();
    expect(bench.posted).toHaveLength(count);
  });

  it('a hello from a document loaded after the session’s own drops the old one’s work and sends ready again', async () => {
    const bench = ready();
    bench.host.frameLoaded();
    let signal: AbortSignal | null = null;
    bench.transport.query.mockImplementationOnce((args: { signal: AbortSignal }) => {
      signal = args.signal;
      return new Promise(() => undefined);
    });
    bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    bench.host.frameLoaded();
    bench.hello();
    expect(signal!.aborted).toBe(true);
    expect(bench.posted.filter((m) => m.type === 'tarvels:bridge.ready')).toHaveLength(2);
  });

  it('once another document of the frame has loaded, posts nothing and answers nothing until it says hello', async () => {
    const bench = ready();
    bench.host.frameLoaded();
    const answer = deferred<Answer<QueryResult>>();
    bench.transport.query.mockReturnValueOnce(answer.promise);
    const old = bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    bench.host.frameLoaded();
    answer.resolve({ ok: true, result: queryResult('r1') });
    bench.host.applyAppearance({ mode: 'dark' });
    const early = bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.answersTo(old)).toEqual([]);
    expect(bench.answersTo(early)).toEqual([]);
    expect(bench.posted.map((m) => m.type)).toEqual(['tarvels:bridge.ready']);
    expect(bench.transport.query).toHaveBeenCalledOnce();
    bench.hello();
    expect(bench.posted.map((m) => m.type)).toEqual(['tarvels:bridge.ready', 'tarvels:bridge.ready']);
    expect(bench.posted[1]).toMatchObject({ appearance: { mode: 'dark' } });
  });

  it('a hello in the middle of a live session changes nothing: its work goes on', async () => {
    const bench = ready();
    bench.host.frameLoaded();
    const answer = deferred<Answer<QueryResult>>();
    bench.transport.query.mockReturnValueOnce(answer.promise);
    const id = bench.query('tarvel.items.read');
    await vi.advanceTimersByTimeAsync(0);
    bench.hello();
    answer.resolve({ ok: true, result: queryResult('r1') });
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.lastAnswer(id)).toMatchObject({ ok: true, result: { revision: 'r1' } });
    expect(bench.posted.filter((m) => m.type === 'tarvels:bridge.ready')).toHaveLength(1);
  });

  // Hellos and loads of the frame element, in order; how many ready messages the frame got.
  it.each<[string, ('hello' | 'load')[], number]>([
    ['a hello after the session’s own load', ['hello', 'load', 'hello'], 1],
    ['many hellos in one session', ['hello', 'load', 'hello', 'hello', 'hello'], 1],
    ['a late first hello, then one mid-session', ['load', 'hello', 'hello'], 1],
    ['a new document saying hello before its load', ['hello', 'load', 'hello', 'load'], 2],
    ['a new document saying hello after its load', ['hello', 'load', 'load', 'hello'], 2],
    ['a new document after a late first hello', ['load', 'hello', 'load', 'hello'], 2],
    ['one new document, one renewal', ['hello', 'load', 'load', 'hello', 'hello'], 2],
    ['a second hello before the own load, answered at the load', ['hello', 'hello', 'load'], 2],
  ])('%s', (_, events, readies) => {
    const bench = setup();
    for (const event of events) {
      if (event === 'hello') bench.hello();
      else bench.host.frameLoaded();
    }
    expect(bench.posted.filter((m) => m.type === 'tarvels:bridge.ready')).toHaveLength(readies);
  });

});

describe('links, navigation and the page', () => {
  const linked = (path: string) => ({ rows: [{ title: 'Plan', link: { kind: 'tarvels-resource-link', id: 'doc:plan-1', path } }] });

  it.each([
    ['a path inside the app', '/tarvels/launch/documents/doc_1', true],
    ['a path outside the allowed places', '/admin/secret', false],
    ['a path with a dot segment', '/tarvels/../settings', false],
  ])('opens a link the App was handed only with %s', async (_, path, opens) => {
    const bench = ready();
    bench.transport.query.mockResolvedValueOnce({ ok: true, result: queryResult(1, linked(path)) });
    bench.query('tarvel.items.read');
    await vi.runAllTimersAsync();
    bench.send(bench.message('navigation.open', { linkId: 'doc:plan-1' }));
    if (opens) expect(bench.environment.openPath).toHaveBeenCalledWith(path);
    else expect(bench.environment.openPath).not.toHaveBeenCalled();
  });

  it('opens no link without the host page’s user activation', async () => {
    const bench = ready();
    bench.transport.query.mockResolvedValueOnce({ ok: true, result: queryResult(1, linked('/tarvels/a')) });
    bench.query('tarvel.items.read');
    await vi.runAllTimersAsync();
    bench.state.activated = false;
    bench.send(bench.message('navigation.open', { linkId: 'doc:plan-1' }));
    expect(bench.environment.openPath).not.toHaveBeenCalled();
  });

  it('opens no link id the App made up', () => {
    const bench = ready();
    bench.send(bench.message('navigation.open', { linkId: 'doc:never-given' }));
    expect(bench.environment.openPath).not.toHaveBeenCalled();
    expect(bench.host.runtimeErrors()).toMatchObject([{ kind: 'capability_refused', capabilityName: 'navigation.open' }]);
  });

  it.each([
    ['a fresh interaction', 'https://example.com/a', 0, true, 'https://example.com/a'],
    ['a stale interaction', 'https://example.com/a', 6_000, true, null],
    ['no user activation', 'https://example.com/a', 0, false, null],
    ['a script address', 'javascript:alert(1)', 0, true, null],
    ['a user and password', 'https://me:pw@example.com/', 0, true, null],
  ])('navigation.external with %s', async (_, url, ageMs, activated, opened) => {
    const bench = ready();
    bench.state.activated = activated;
    bench.send(bench.message('navigation.external', { url, interaction: bench.interaction(ageMs) }));
    await vi.runAllTimersAsync();
    if (opened) expect(bench.environment.openExternal).toHaveBeenCalledWith(opened);
    else expect(bench.environment.openExternal).not.toHaveBeenCalled();
  });

  it('hands preview, open, height and asset errors (each file once) to the page', () => {
    const bench = ready();
    const rect = { x: 10, y: -20, width: 200, height: 40 };
    bench.send(bench.message('ui.preview', { entityId: 'doc_abcd1', rect }));
    bench.send(bench.message('ui.preview', { entityId: null }));
    bench.send(bench.message('ui.open', { entityId: 'doc_abcd1' }));
    bench.send(bench.message('frame.content-height', { height: 640.5 }));
    bench.send(bench.message('bridge.asset-error', { fileId: 'file_abc' }));
    bench.send(bench.message('bridge.asset-error', { fileId: 'file_abc' }));
    expect(bench.environment.preview.mock.calls).toEqual([
      ['doc_abcd1', rect],
      [null, null],
    ]);
    expect(bench.environment.openEntity).toHaveBeenCalledWith('doc_abcd1');
    expect(bench.environment.contentHeight).toHaveBeenCalledWith(640.5);
    expect(bench.environment.assetError.mock.calls).toEqual([['file_abc']]);
  });

  it.each([
    ['the drawn avatar', async () => 'data:image/webp;base64,UklGRg==', 0, 'data:image/webp;base64,UklGRg=='],
    ['null after 10 s', () => new Promise<string | null>(() => undefined), 10_000, null],
    ['null on failure', async () => Promise.reject(new Error('404')), 0, null],
    ['null for anything but an image data URL', async () => 'https://example.com/a.png', 0, null],
  ])('answers ui.avatar with %s', async (_, resolve, waitMs, url) => {
    const bench = ready();
    bench.environment.resolveAvatar.mockImplementationOnce(resolve as () => Promise<string | null>);
    bench.send(bench.message('ui.avatar', { entityId: 'user_abcd' }));
    await vi.advanceTimersByTimeAsync(Math.max(0, waitMs - 1));
    if (waitMs > 0) expect(bench.posted.filter((m) => m.type === 'tarvels:ui.avatar.result')).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(bench.posted.filter((m) => m.type === 'tarvels:ui.avatar.result')).toMatchObject([{ entityId: 'user_abcd', url }]);
    expect(bench.environment.resolveAvatar).toHaveBeenCalledWith('user_abcd');
  });
});

describe('avatars', () => {
  it('loads each person once while the App asks again', async () => {
    const bench = ready();
    const drawn = deferred<string | null>();
    bench.environment.resolveAvatar.mockReturnValueOnce(drawn.promise);
    bench.send(bench.message('ui.avatar', { entityId: 'user_abcd' }));
    bench.send(bench.message('ui.avatar', { entityId: 'user_abcd' }));
    drawn.resolve('data:image/png;base64,AAAA');
    await vi.advanceTimersByTimeAsync(0);
    bench.send(bench.message('ui.avatar', { entityId: 'user_abcd' }));
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.environment.resolveAvatar).toHaveBeenCalledOnce();
    expect(bench.posted.filter((m) => m.type === 'tarvels:ui.avatar.result').map((m) => m.url)).toEqual(Array(3).fill('data:image/png;base64,AAAA'));
  });

  it('tries a person again after a failed load', async () => {
    const bench = ready();
    bench.environment.resolveAvatar.mockResolvedValueOnce(null);
    bench.send(bench.message('ui.avatar', { entityId: 'user_abcd' }));
    await vi.advanceTimersByTimeAsync(0);
    bench.send(bench.message('ui.avatar', { entityId: 'user_abcd' }));
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.environment.resolveAvatar).toHaveBeenCalledTimes(2);
  });

  it('answers null beyond 100 loads at once', async () => {
    const bench = ready();
    bench.environment.resolveAvatar.mockReturnValue(new Promise(() => undefined));
    for (let i = 0; i < 101; i++) bench.send(bench.message('ui.avatar', { entityId: `user_abcd${i}` }));
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.environment.resolveAvatar).toHaveBeenCalledTimes(100);
    expect(bench.posted.filter((m) => m.type === 'tarvels:ui.avatar.result')).toMatchObject([{ entityId: 'user_abcd100', url: null }]);
  });
});

describe('runtime errors', () => {
  it('records what the frame reports and refused calls, and sends them in one batch', async () => {
    const bench = ready();
    bench.send(bench.message('bridge.runtime-error', { kind: 'uncaught_error', message: 'x is not defined', source: 'app.js', line: 3, column: 9, stack: null }));
    bench.query('search.workspace');
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.host.runtimeErrors()).toMatchObject([
      { kind: 'uncaught_error', message: 'x is not defined', source: 'app.js', line: 3, column: 9 },
      { kind: 'capability_refused', capabilityName: 'search.workspace', code: 'CAPABILITY_NOT_GRANTED' },
    ]);
    expect(bench.host.runtimeErrors()[0]).not.toHaveProperty('stack');
    expect(bench.environment.runtimeErrorsChanged).toHaveBeenCalledTimes(2);
    expect(bench.transport.reportRuntimeErrors).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1_000);
    expect(bench.transport.reportRuntimeErrors).toHaveBeenCalledOnce();
    expect(bench.transport.reportRuntimeErrors.mock.calls[0]).toMatchObject([[{ kind: 'uncaught_error' }, { kind: 'capability_refused' }]]);
  });

  it.each([
    ['a failed table write', 'datatable.rows.update', 'table_write_failed'],
    ['another failed command', 'workstream.update', 'capability_failed'],
  ])('records %s', async (_, name, kind) => {
    const bench = ready({ context: contextOf([...BASE_CAPABILITIES, cap('datatable.rows.update', 'command')]) });
    bench.transport.command.mockResolvedValueOnce({ ok: false, error: { code: 'ROW_CONFLICT', message: 'Stale row' } } as Answer<CommandResult>);
    bench.command(name);
    await vi.advanceTimersByTimeAsync(0);
    expect(bench.host.runtimeErrors()).toMatchObject([{ kind, capabilityName: name, code: 'ROW_CONFLICT' }]);
  });

  it('keeps frame tokens out of what is recorded and sent', async () => {
    const bench = ready();
    const jwt = 'eyJhbGciOiJIUzI1NiJ9.eyJleHAiOjE3MDAwMDAwMDB9.c2lnbmF0dXJl';
    const source = `http://localhost:47001/apps/app_1/v1/?token=${jwt}&frameFit=content`;
    bench.send(bench.message('bridge.runtime-error', { kind: 'uncaught_error', message: `failed at ${jwt}`, source, stack: `at ${source}:3:9` }));
    bench.host.dispose();
    const sent = JSON.stringify(bench.transport.reportRuntimeErrors.mock.calls);
    expect(sent).not.toContain(jwt);
    expect(bench.host.runtimeErrors()[0]).toMatchObject({ source: 'http://localhost:47001/apps/app_1/v1/?token=[redacted]&frameFit=content' });
  });

  it('keeps at most 25 per load and sends what is pending on dispose', async () => {
    const bench = ready();
    for (let i = 0; i < 30; i++) bench.send(bench.message('bridge.runtime-error', { kind: 'unhandled_rejection', message: `boom ${i}` }));
    expect(bench.host.runtimeErrors()).toHaveLength(25);
    bench.host.dispose();
    expect(bench.transport.reportRuntimeErrors.mock.calls[0]![0]).toHaveLength(25);
  });

  it('does not count a declined confirmation or a network failure against the App', async () => {
    const bench = ready();
    bench.transport.command.mockResolvedValueOnce({ ok: false, error: { code: 'COMMAND_CONFIRMATION_REQUIRED', message: 'c', details: { confirmationChallengeId: 'c1', reviewLabel: 'r' } } });
    bench.environment.confirm.mockResolvedValueOnce(false);
    bench.command('tarvel.calendarEvents.create');
    bench.transport.query.mockRejectedValueOnce(new TransportFailure('http', 500, 'HTTP 500'));
    bench.query('tarvel.items.read');
    await vi.runAllTimersAsync();
    expect(bench.host.runtimeErrors()).toEqual([]);
  });
});
