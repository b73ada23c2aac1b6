// What a frame may post to the host. Every shape is strict: the frame runs
// code the host does not trust, so a key the protocol does not list, a
// value outside its rule or a message that cannot be measured is refused
// as a whole rather than partly read.
import { z } from 'zod';
import { ERRORS } from './errors.ts';
import { BRIDGE_LIMITS, isPlainObject, measureJson } from './limits.ts';
import type { BridgeError, Json } from './types.ts';

// The page's policy has no 'unsafe-eval': zod must not compile validators.
z.config({ jitless: true });

export const PROTOCOL_VERSION = 2;

export const SESSION_ID_PATTERN = /^[A-Za-z0-9_-]{16,256}$/;
export const REQUEST_ID_PATTERN = /^tarvels_(?:request|query|subscription)_\d+_[a-z0-9]+$/;
// The granted names themselves are camel-cased inside their segments
// ("tarvel.calendarEvents.read"), so letters of either case follow the
// leading lower-case one.
export const CAPABILITY_NAME_PATTERN = /^[a-z][A-Za-z0-9]*(?:[._-][A-Za-z0-9]+)*$/;
export const IDEMPOTENCY_KEY_PATTERN = /^[A-Za-z0-9._:-]{1,128}$/;
export const ENTITY_ID_PATTERN = /^[a-z][a-z0-9]*_[A-Za-z0-9_-]{4,128}$/;
export const LINK_ID_PATTERN = /^[A-Za-z][A-Za-z0-9._-]*:[A-Za-z0-9._:-]+$/;
export const FILE_ID_PATTERN = /^file_[A-Za-z0-9_-]+$/;
const INTERACTION_ID_PATTERN = /^[A-Za-z0-9._:-]{1,128}$/;
const ISO_TIME_PATTERN = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(?::\d{2}(?:\.\d{1,9})?)?(?:Z|[+-]\d{2}:\d{2})$/;

export const TYPES = {
  hello: 'tarvels:bridge.hello',
  request: 'tarvels:bridge.request',
  query: 'tarvels:data.query',
  subscriptionStart: 'tarvels:subscription.start',
  requestCancel: 'tarvels:request.cancel',
  subscriptionCancel: 'tarvels:subscription.cancel',
  preview: 'tarvels:ui.preview',
  open: 'tarvels:ui.open',
  avatar: 'tarvels:ui.avatar',
  navigationOpen: 'tarvels:navigation.open',
  navigationExternal: 'tarvels:navigation.external',
  runtimeError: 'tarvels:bridge.runtime-error',
  assetError: 'tarvels:bridge.asset-error',
  contentHeight: 'tarvels:frame.content-height',
  // host → frame
  ready: 'tarvels:bridge.ready',
  result: 'tarvels:bridge.result',
  dataResult: 'tarvels:data.result',
  watchFrame: 'tarvels:data.watch.frame',
  eventsFrame: 'tarvels:events.frame',
  avatarResult: 'tarvels:ui.avatar.result',
  appearance: 'tarvels:appearance.apply',
} as const;

const text = (max: number, min = 0) => z.string().min(min).max(max);
const requestId = z.string().max(256).regex(REQUEST_ID_PATTERN);
const capabilityName = z.string().max(BRIDGE_LIMITS.maxCapabilityNameLength).regex(CAPABILITY_NAME_PATTERN);
const entityId = z.string().max(160).regex(ENTITY_ID_PATTERN);
const userId = entityId.refine((id) => id.startsWith('user_'));
// The whole message was measured as plain JSON before any shape is read.
const json = z.custom<Json>(() => true);
const jsonObject = z.custom<{ [key: string]: Json }>((value) => isPlainObject(value));
const occurredAt = z
  .string()
  .max(64)
  .regex(ISO_TIME_PATTERN)
  .refine((value) => Number.isFinite(Date.parse(value)));
const interaction = z.strictObject({ id: z.string().regex(INTERACTION_ID_PATTERN), occurredAt });
// The host keeps no secret inside the frame, so a proof proves nothing; it
// is tolerated for Apps built against older hosts and never read.
const interactionProof = z.string().max(256).optional();
const coordinate = z.number().min(-100_000).max(100_000);
const size = z.number().min(0).max(100_000);

const envelope = {
  protocolVersion: z.literal(PROTOCOL_VERSION),
  bridgeSessionId: z.string().regex(SESSION_ID_PATTERN),
};

const hello = z.strictObject({
  type: z.literal(TYPES.hello),
  protocolVersions: z.tuple([z.literal(2), z.literal(1)]),
});

const runtimeRequest = (operation: 'runtime.getContext' | 'runtime.getCapabilities') =>
  z.strictObject({ type: z.literal(TYPES.request), ...envelope, id: requestId, operation: z.literal(operation) });

const bridgeRequest = z.discriminatedUnion('operation', [
  runtimeRequest('runtime.getContext'),
  runtimeRequest('runtime.getCapabilities'),
  z.strictObject({
    type: z.literal(TYPES.request),
    ...envelope,
    id: requestId,
    operation: z.literal('commands.execute'),
    name: capabilityName,
    input: jsonObject,
    idempotencyKey: z.string().regex(IDEMPOTENCY_KEY_PATTERN),
    interaction,
    interactionProof,
  }),
  z.strictObject({
    type: z.literal(TYPES.request),
    ...envelope,
    id: requestId,
    operation: z.literal('assets.open'),
    params: z.strictObject({ assetId: text(256, 1), capabilityKey: text(256, 1).optional() }),
  }),
  z.strictObject({
    type: z.literal(TYPES.request),
    ...envelope,
    id: requestId,
    operation: z.literal('assets.pickAndUpload'),
    params: jsonObject,
    interaction,
    interactionProof,
  }),
]);

const OPERATIONS = new Set(['runtime.getContext', 'runtime.getCapabilities', 'commands.execute', 'assets.open', 'assets.pickAndUpload']);

const message = z.union([
  bridgeRequest,
  z.strictObject({ type: z.literal(TYPES.query), ...envelope, id: requestId, name: capabilityName, params: json.optional() }),
  z.strictObject({
    type: z.literal(TYPES.subscriptionStart),
    ...envelope,
    id: requestId,
    channel: z.enum(['data.watch', 'events']),
    name: capabilityName,
    params: json.optional(),
  }),
  z.strictObject({ type: z.literal(TYPES.requestCancel), ...envelope, id: requestId }),
  z.strictObject({ type: z.literal(TYPES.subscriptionCancel), ...envelope, id: requestId }),
  z.union([
    z.strictObject({
      type: z.literal(TYPES.preview),
      ...envelope,
      entityId,
      rect: z.strictObject({ x: coordinate, y: coordinate, width: size, height: size }),
    }),
    z.strictObject({ type: z.literal(TYPES.preview), ...envelope, entityId: z.null(), rect: z.null().optional() }),
  ]),
  z.strictObject({ type: z.literal(TYPES.open), ...envelope, entityId }),
  z.strictObject({ type: z.literal(TYPES.avatar), ...envelope, entityId: userId }),
  z.strictObject({
    type: z.literal(TYPES.navigationOpen),
    ...envelope,
    linkId: z.string().min(3).max(512).regex(LINK_ID_PATTERN),
  }),
  z.strictObject({ type: z.literal(TYPES.navigationExternal), ...envelope, url: text(2_048, 1), interaction, interactionProof }),
  z.strictObject({
    type: z.literal(TYPES.runtimeError),
    ...envelope,
    kind: z.enum(['uncaught_error', 'unhandled_rejection', 'csp_violation']),
    message: text(1_000),
    source: text(500).nullish(),
    line: z.int().min(0).max(10_000_000).nullish(),
    column: z.int().min(0).max(10_000_000).nullish(),
    stack: text(4_000).nullish(),
    directive: text(200).nullish(),
    blockedUri: text(500).nullish(),
    bridgeCode: text(80).nullish(),
  }),
  z.strictObject({ type: z.literal(TYPES.assetError), ...envelope, fileId: z.string().max(256).regex(FILE_ID_PATTERN) }),
  z.strictObject({ type: z.literal(TYPES.contentHeight), ...envelope, height: z.number().min(0) }),
]);

export type FrameMessage = z.infer<typeof message>;
export type BridgeRequestMessage = z.infer<typeof bridgeRequest>;

// Types that carry a request id and have an answer of their own.
const ANSWERED: Record<string, string> = {
  [TYPES.request]: TYPES.result,
  [TYPES.query]: TYPES.dataResult,
  [TYPES.subscriptionStart]: TYPES.watchFrame,
};

export type Parsed =
  | { kind: 'hello' }
  | { kind: 'message'; message: FrameMessage }
  // An answerable request that is malformed: answered with `error`.
  | { kind: 'refuse'; type: string; id: string; channel: string | null; error: BridgeError }
  | { kind: 'ignore' };

export function parseFrameMessage(data: unknown, sessionId: string): Parsed {
  if (!isPlainObject(data)) return { kind: 'ignore' };
  if (data.type === TYPES.hello) {
    if (measureJson(data, BRIDGE_LIMITS.maxRequestBytes).kind !== 'ok') return { kind: 'ignore' };
    return hello.safeParse(data).success ? { kind: 'hello' } : { kind: 'ignore' };
  }
  if (data.protocolVersion !== PROTOCOL_VERSION || data.bridgeSessionId !== sessionId) return { kind: 'ignore' };
  const answerable = typeof data.type === 'string' && ANSWERED[data.type] !== undefined && typeof data.id === 'string' && data.id.length <= 256 && REQUEST_ID_PATTERN.test(data.id);
  const refuse = (error: BridgeError): Parsed => {
    if (!answerable) return { kind: 'ignore' };
    const channel = data.type === TYPES.subscriptionStart && (data.channel === 'data.watch' || data.channel === 'events') ? data.channel : null;
    return { kind: 'refuse', type: data.type as string, id: data.id as string, channel, error };
  };
  const measured = measureJson(data, BRIDGE_LIMITS.maxRequestBytes);
  if (measured.kind === 'too-large') return refuse(ERRORS.requestTooLarge);
  if (measured.kind === 'invalid') return refuse(ERRORS.invalidRequest);
  const parsed = message.safeParse(data);
  if (parsed.success) return { kind: 'message', message: parsed.data };
  if (data.type === TYPES.request && typeof data.operation === 'string' && !OPERATIONS.has(data.operation)) {
    return refuse({ code: 'INVALID_OPERATION', message: 'This bridge operation does not exist' });
  }
  return refuse(ERRORS.invalidRequest);
}

// The kind of answer a refused message gets.
export function answerTypeOf(type: string, channel: string | null): string {
  if (type === TYPES.subscriptionStart) return channel === 'events' ? TYPES.eventsFrame : TYPES.watchFrame;
  return ANSWERED[type] ?? TYPES.result;
}
