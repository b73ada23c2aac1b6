// The measurement event as the service accepts it. The checks run in stages,
// in the service's order, so the code raised is the one the service would
// answer for the same event; a broken event never reaches the queue.
import { z } from 'zod';

// Schemas here are built once and run on every report; the compiled fast
// path evaluates generated code, which the window's content policy refuses.
z.config({ jitless: true });

export const CLIENT_EVENTS = ['page_view', 'cta_exposed', 'cta_clicked', 'item_opened', 'action_attempted'] as const;
export const SERVICE_EVENTS = [
  'action_succeeded',
  'signup_completed',
  'account_measurement_started',
  'ai_connection_verified',
  'ai_useful_output',
  'task_completed',
] as const;
export type EventName = (typeof CLIENT_EVENTS)[number] | (typeof SERVICE_EVENTS)[number];

export const PLATFORMS = ['web', 'desktop', 'server'] as const;
export type Platform = (typeof PLATFORMS)[number];
export const SURFACES = [
  'public_home', 'public_blog', 'public_download', 'signup', 'tarvel_home', 'work', 'activity', 'agent_guidance',
  'automation', 'connections', 'artifact', 'task', 'thread', 'app', 'settings', 'other',
] as const;
export type Surface = (typeof SURFACES)[number];
export const FEATURES = [
  'acquisition', 'onboarding', 'tarvel_home', 'documents', 'plans', 'tables', 'files', 'tasks', 'threads', 'apps',
  'canvases', 'skills', 'agents', 'automation', 'connections', 'activity', 'themes', 'other',
] as const;
export type Feature = (typeof FEATURES)[number];
export const CONTROL_KEYS = [
  'get_started', 'download', 'connect_ai', 'send_task_to_ai', 'launch_app', 'create_artifact', 'destination_navigation', 'other',
] as const;
export type ControlKey = (typeof CONTROL_KEYS)[number];

export type Producer = 'authenticated_client' | 'public_client' | 'server';

const PUBLIC_CLIENT_EVENTS: ReadonlySet<string> = new Set(['page_view', 'cta_exposed', 'cta_clicked', 'action_attempted']);
const CLIENT_EVENT_SET: ReadonlySet<string> = new Set(CLIENT_EVENTS);
const ALL_EVENTS: ReadonlySet<string> = new Set([...CLIENT_EVENTS, ...SERVICE_EVENTS]);

export const ID_PATTERN = /^[A-Za-z0-9_-]{8,160}$/;
const FIVE_MINUTES = 5 * 60_000;
const NINETY_DAYS = 90 * 86_400_000;

export type ValidationCode =
  | 'invalid_event_fields'
  | 'event_producer_not_allowed'
  | 'invalid_event_id'
  | 'invalid_event_dimensions'
  | 'invalid_event_time'
  | 'invalid_event_properties'
  | 'invalid_google_eligibility'
  | 'invalid_correlation_key'
  | 'invalid_property_value'
  | 'invalid_cohort_origin'
  | 'missing_exposure_identity';

export class ProductMeasurementValidationError extends Error {
  readonly kind = 'ProductMeasurementValidationError';
  constructor(readonly code: ValidationCode) {
    super('Invalid measurement event');
    this.name = 'ProductMeasurementValidationError';
  }
}

export interface EventProperties {
  googleEligible?: boolean;
  controlKey?: ControlKey;
  pageVisitId?: string;
  exposureId?: string;
  attemptId?: string;
  outcomeKind?: string;
  channel?: string;
  campaign?: string;
  method?: string;
  tool?: string;
  cohortOriginType?: 'signup_observed' | 'measurement_started';
  cohortOriginAt?: string;
}

export interface MeasurementEvent {
  eventId: string;
  eventName: EventName;
  occurredAt: string;
  platform: Platform;
  surface: Surface;
  feature: Feature;
  properties: EventProperties;
}

const fields = z.strictObject({
  eventId: z.unknown(),
  eventName: z.unknown(),
  occurredAt: z.unknown(),
  platform: z.unknown(),
  surface: z.unknown(),
  feature: z.unknown(),
  properties: z.unknown().optional(),
});
const eventId = z.string().regex(ID_PATTERN);
const dimensions = z.object({
  eventName: z.string().refine((name) => ALL_EVENTS.has(name)),
  platform: z.enum(PLATFORMS),
  surface: z.enum(SURFACES),
  feature: z.enum(FEATURES),
});
const isoTime = z.string().refine((text) => !Number.isNaN(Date.parse(text)));
const propertyKeys = z.strictObject({
  googleEligible: z.unknown().optional(),
  controlKey: z.unknown().optional(),
  pageVisitId: z.unknown().optional(),
  exposureId: z.unknown().optional(),
  attemptId: z.unknown().optional(),
  outcomeKind: z.unknown().optional(),
  channel: z.unknown().optional(),
  campaign: z.unknown().optional(),
  method: z.unknown().optional(),
  tool: z.unknown().optional(),
  cohortOriginType: z.unknown().optional(),
  cohortOriginAt: z.unknown().optional(),
});
const correlation = z.object({
  pageVisitId: eventId.optional(),
  exposureId: eventId.optional(),
  attemptId: eventId.optional(),
});
const values = z.object({
  controlKey: z.enum(CONTROL_KEYS).optional(),
  outcomeKind: z
    .enum([
      'document_version', 'plan_version', 'skill_version', 'table_schema', 'table_rows', 'file_saved', 'app_version',
      'adapter_version', 'function_version', 'search_completed', 'task_completed', 'other',
    ])
    .optional(),
  channel: z.enum(['direct', 'organic_search', 'referral', 'social', 'email', 'campaign', 'product', 'unknown']).optional(),
  campaign: z.enum(['launch', 'product_update', 'community', 'partner', 'unknown']).optional(),
  method: z.enum(['google', 'slack', 'basic', 'other']).optional(),
  tool: z.enum(['codex', 'claude_code', 'claude_ai', 'chatgpt', 'cursor', 'copilot', 'gemini', 'other']).optional(),
});
const cohortOrigin = z.object({ cohortOriginType: z.enum(['signup_observed', 'measurement_started']), cohortOriginAt: isoTime });

function stage(schema: z.ZodType, value: unknown, code: ValidationCode): void {
  if (!schema.safeParse(value).success) throw new ProductMeasurementValidationError(code);
}

function producerAllows(producer: Producer, name: unknown): boolean {
  if (typeof name !== 'string' || !ALL_EVENTS.has(name)) return true; // an unknown name is a dimension fault
  if (producer === 'server') return true;
  if (producer === 'public_client') return PUBLIC_CLIENT_EVENTS.has(name);
  return CLIENT_EVENT_SET.has(name);
}

// The event as it is sent (time in ISO form), or the first code it breaks.
export function validateEvent(input: unknown, producer: Producer, now: number): MeasurementEvent {
  if (typeof input !== 'object' || input === null || Array.isArray(input)) throw new ProductMeasurementValidationError('invalid_event_fields');
  stage(fields, input, 'invalid_event_fields');
  const event = input as Record<string, unknown>;
  if (!producerAllows(producer, event.eventName)) throw new ProductMeasurementValidationError('event_producer_not_allowed');
  stage(eventId, event.eventId, 'invalid_event_id');
  stage(dimensions, event, 'invalid_event_dimensions');
  const at = typeof event.occurredAt === 'string' ? Date.parse(event.occurredAt) : Number.NaN;
  const oldest = producer === 'server' ? NINETY_DAYS : FIVE_MINUTES;
  if (Number.isNaN(at) || at > now + FIVE_MINUTES || at < now - oldest) throw new ProductMeasurementValidationError('invalid_event_time');
  const properties = event.properties ?? {};
  if (typeof properties !== 'object' || properties === null || Array.isArray(properties)) throw new ProductMeasurementValidationError('invalid_event_properties');
  stage(propertyKeys, properties, 'invalid_event_properties');
  const props = properties as Record<string, unknown>;
  if (props.googleEligible !== undefined && (typeof props.googleEligible !== 'boolean' || producer !== 'server' || event.eventName !== 'signup_completed')) {
    throw new ProductMeasurementValidationError('invalid_google_eligibility');
  }
  stage(correlation, props, 'invalid_correlation_key');
  stage(values, props, 'invalid_property_value');
  if (props.cohortOriginType !== undefined || props.cohortOriginAt !== undefined) {
    if (producer !== 'server') throw new ProductMeasurementValidationError('invalid_cohort_origin');
    stage(cohortOrigin, props, 'invalid_cohort_origin');
  }
  if ((event.eventName === 'cta_exposed' || event.eventName === 'cta_clicked') && (!props.controlKey || !props.pageVisitId || !props.exposureId)) {
    throw new ProductMeasurementValidationError('missing_exposure_identity');
  }
  const normalised: EventProperties = { ...(props as EventProperties) };
  if (typeof props.cohortOriginAt === 'string') normalised.cohortOriginAt = new Date(Date.parse(props.cohortOriginAt)).toISOString();
  return {
    eventId: event.eventId as string,
    eventName: event.eventName as EventName,
    occurredAt: new Date(at).toISOString(),
    platform: event.platform as Platform,
    surface: event.surface as Surface,
    feature: event.feature as Feature,
    properties: normalised,
  };
}
