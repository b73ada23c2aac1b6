// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parseFrameMessage } from './messages.ts';

const SESSION = 'bridge_0123456789abcdef0123456789abcdef';
const at = '2026-12-17T09:00:00.000Z';
const base = { protocolVersion: 2, bridgeSessionId: SESSION };
const query = { type: 'tarvels:data.query', ...base, id: 'tarvels_query_1_ab', name: 'datatable.rows.read', params: { limit: 10 } };
const command = {
  type: 'tarvels:bridge.request',
  ...base,
  id: 'tarvels_request_2_x9',
  operation: 'commands.execute',
  name: 'tarvel.calendarEvents.create',
  input: { title: 'Review' },
  idempotencyKey: 'cmd:2026-12-17.a_1',
  interaction: { id: 'click_1', occurredAt: at },
};

const cyclic: Record<string, unknown> = { a: 1 };
cyclic.self = cyclic;

// What the host makes of one message: 'message' (accepted), 'ignore', or
// the error code of the answer a refused request gets.
describe('parseFrameMessage', () => {
  it.each([
    ['a data query', query, 'message'],
    ['a data query without params', (({ params: _, ...rest }) => rest)(query), 'message'],
    ['a value that JSON cannot hold (undefined)', { ...query, params: undefined }, 'INVALID_REQUEST'],
    ['a command', command, 'message'],
    ['a command with an interaction proof, which is never read', { ...command, interactionProof: 'p'.repeat(43) }, 'message'],
    ['an extra key', { ...query, extra: true }, 'INVALID_REQUEST'],
    ['protocol 1', { ...query, protocolVersion: 1 }, 'ignore'],
    ['another session', { ...query, bridgeSessionId: 'bridge_ffffffffffffffffffffffffffffffff' }, 'ignore'],
    ['a malformed request id', { ...query, id: 'tarvels_query_x_ab' }, 'ignore'],
    ['an upper-case request id suffix', { ...query, id: 'tarvels_query_1_AB' }, 'ignore'],
    ['an unknown type', { ...query, type: 'tarvels:data.delete' }, 'ignore'],
    ['a non-finite number', { ...query, params: { limit: Number.NaN } }, 'INVALID_REQUEST'],
    ['an infinite number', { ...query, params: { limit: Infinity } }, 'INVALID_REQUEST'],
    ['a cycle', { ...query, params: cyclic }, 'INVALID_REQUEST'],
    ['a date', { ...query, params: { from: new Date(0) } }, 'INVALID_REQUEST'],
    ['a map', { ...query, params: new Map() }, 'INVALID_REQUEST'],
    ['a message over 256 KiB', { ...query, params: { text: 'é'.repeat(131_072) } }, 'PAYLOAD_TOO_LARGE'],
    ['a message of just under 256 KiB', { ...query, params: { text: 'x'.repeat(261_000) } }, 'message'],
    ['a capability name of 129 characters', { ...query, name: 'a'.repeat(129) }, 'INVALID_REQUEST'],
    ['a capability name of 128 characters', { ...query, name: 'a'.repeat(128) }, 'message'],
    ['a capability name with a double separator', { ...query, name: 'tarvel..items' }, 'INVALID_REQUEST'],
    ['a capability name starting upper-case', { ...query, name: 'Tarvel.items' }, 'INVALID_REQUEST'],
    ['a capability name ending in a separator', { ...query, name: 'tarvel.' }, 'INVALID_REQUEST'],
    ['an idempotency key of 129 characters', { ...command, idempotencyKey: 'k'.repeat(129) }, 'INVALID_REQUEST'],
    ['an idempotency key with a slash', { ...command, idempotencyKey: 'a/b' }, 'INVALID_REQUEST'],
    ['an input that is a list', { ...command, input: [1] }, 'INVALID_REQUEST'],
    ['an interaction without its time', { ...command, interaction: { id: 'click_1' } }, 'INVALID_REQUEST'],
    ['an interaction time that is not a time', { ...command, interaction: { id: 'click_1', occurredAt: 'yesterday' } }, 'INVALID_REQUEST'],
    ['an unknown operation', { ...command, operation: 'commands.undo' }, 'INVALID_OPERATION'],
    ['a runtime request with more keys', { type: 'tarvels:bridge.request', ...base, id: 'tarvels_request_3_a', operation: 'runtime.getContext', name: 'x' }, 'INVALID_REQUEST'],
    ['assets.open with an empty asset id', { type: 'tarvels:bridge.request', ...base, id: 'tarvels_request_4_a', operation: 'assets.open', params: { assetId: '' } }, 'INVALID_REQUEST'],
    ['a subscription on an unknown channel', { type: 'tarvels:subscription.start', ...base, id: 'tarvels_subscription_1_a', channel: 'presence', name: 'a.b' }, 'INVALID_REQUEST'],
    ['a subscription', { type: 'tarvels:subscription.start', ...base, id: 'tarvels_subscription_1_a', channel: 'events', name: 'tarvel.messages.read' }, 'message'],
  ])('%s', (_, data, expected) => {
    const parsed = parseFrameMessage(data, SESSION);
    if (expected === 'message') expect(parsed.kind).toBe('message');
    else if (expected === 'ignore') expect(parsed.kind).toBe('ignore');
    else expect(parsed).toMatchObject({ kind: 'refuse', error: { code: expected } });
  });

  it('names the answer of a refused request by its own id', () => {
    expect(parseFrameMessage({ ...command, extra: 1 }, SESSION)).toMatchObject({ kind: 'refuse', type: 'tarvels:bridge.request', id: 'tarvels_request_2_x9' });
  });

  it.each([
    ['ui.preview with a rect', { type: 'tarvels:ui.preview', entityId: 'doc_abcd', rect: { x: -100_000, y: 0, width: 100_000, height: 0 } }, true],
    ['ui.preview closing', { type: 'tarvels:ui.preview', entityId: null }, true],
    ['ui.preview with a coordinate beyond 100,000', { type: 'tarvels:ui.preview', entityId: 'doc_abcd', rect: { x: 100_001, y: 0, width: 1, height: 1 } }, false],
    ['ui.preview with a negative width', { type: 'tarvels:ui.preview', entityId: 'doc_abcd', rect: { x: 0, y: 0, width: -1, height: 1 } }, false],
    ['ui.preview without its rect', { type: 'tarvels:ui.preview', entityId: 'doc_abcd' }, false],
    ['ui.open with a short entity id', { type: 'tarvels:ui.open', entityId: 'doc_abc' }, false],
    ['ui.open with an entity id without prefix', { type: 'tarvels:ui.open', entityId: 'abcdefgh' }, false],
    ['ui.open with an entity id of 161 characters', { type: 'tarvels:ui.open', entityId: 'doc_' + 'a'.repeat(157) }, false],
    ['ui.avatar for a person', { type: 'tarvels:ui.avatar', entityId: 'user_abcd' }, true],
    ['ui.avatar for something else', { type: 'tarvels:ui.avatar', entityId: 'doc_abcd' }, false],
    ['navigation.open', { type: 'tarvels:navigation.open', linkId: 'doc:plan-1' }, true],
    ['navigation.open with a link id without colon', { type: 'tarvels:navigation.open', linkId: 'docplan' }, false],
    ['navigation.external without interaction', { type: 'tarvels:navigation.external', url: 'https://example.com' }, false],
    ['a runtime error', { type: 'tarvels:bridge.runtime-error', kind: 'csp_violation', message: 'blocked', directive: 'img-src', blockedUri: 'https://x', line: 0, column: 10_000_000 }, true],
    ['a runtime error of another kind', { type: 'tarvels:bridge.runtime-error', kind: 'capability_refused', message: 'x' }, false],
    ['a runtime error message of 1,001 characters', { type: 'tarvels:bridge.runtime-error', kind: 'uncaught_error', message: 'x'.repeat(1_001) }, false],
    ['a runtime error with a fractional line', { type: 'tarvels:bridge.runtime-error', kind: 'uncaught_error', message: 'x', line: 1.5 }, false],
    ['a runtime error code of 81 characters', { type: 'tarvels:bridge.runtime-error', kind: 'uncaught_error', message: 'x', bridgeCode: 'C'.repeat(81) }, false],
    ['an asset error', { type: 'tarvels:bridge.asset-error', fileId: 'file_abc' }, true],
    ['an asset error for something not a file', { type: 'tarvels:bridge.asset-error', fileId: 'doc_abc' }, false],
    ['a content height', { type: 'tarvels:frame.content-height', height: 0 }, true],
    ['a negative content height', { type: 'tarvels:frame.content-height', height: -1 }, false],
    ['a content height given as text', { type: 'tarvels:frame.content-height', height: '10' }, false],
  ])('%s', (_, fields, accepted) => {
    expect(parseFrameMessage({ ...base, ...fields }, SESSION).kind).toBe(accepted ? 'message' : 'ignore');
  });

  it.each([
    ['exactly [2, 1]', { type: 'tarvels:bridge.hello', protocolVersions: [2, 1] }, 'hello'],
    ['[2, 1, 0]', { type: 'tarvels:bridge.hello', protocolVersions: [2, 1, 0] }, 'ignore'],
    ['a session id', { type: 'tarvels:bridge.hello', protocolVersions: [2, 1], bridgeSessionId: SESSION }, 'ignore'],
    ['not an object', 'tarvels:bridge.hello', 'ignore'],
  ])('a hello with %s', (_, data, kind) => {
    expect(parseFrameMessage(data, SESSION).kind).toBe(kind);
  });
});
