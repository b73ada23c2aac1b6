// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ProductMeasurementValidationError, validateEvent, type Producer } from './events.ts';

const NOW = Date.parse('2026-11-02T12:00:00Z');
const base = {
  eventId: 'evt_12345678',
  eventName: 'page_view',
  occurredAt: '2026-11-02T12:00:00Z',
  platform: 'desktop',
  surface: 'settings',
  feature: 'other',
  properties: { pageVisitId: 'visit_12345678' },
};
const exposure = { controlKey: 'create_artifact', pageVisitId: 'visit_12345678', exposureId: 'expo_12345678' };

function codeOf(event: unknown, producer: Producer = 'authenticated_client'): string {
  try {
    validateEvent(event, producer, NOW);
    return 'valid';
  } catch (error) {
    if (!(error instanceof ProductMeasurementValidationError)) throw error;
    expect(error.message).toBe('Invalid measurement event');
    return error.code;
  }
}

describe('the event check', () => {
  it.each<[string, unknown, string, Producer?]>([
    ['a page view', base, 'valid'],
    ['an extra top-level field', { ...base, userEmail: 'ada@example.test' }, 'invalid_event_fields'],
    ['not an object', 'page_view', 'invalid_event_fields'],
    ['a service-only event from this interface', { ...base, eventName: 'task_completed' }, 'event_producer_not_allowed'],
    ['item_opened from the public website', { ...base, eventName: 'item_opened' }, 'event_producer_not_allowed', 'public_client'],
    ['a short event id', { ...base, eventId: 'evt_1' }, 'invalid_event_id'],
    ['an event id with a space', { ...base, eventId: 'evt 12345678' }, 'invalid_event_id'],
    ['an unknown surface', { ...base, surface: 'kitchen' }, 'invalid_event_dimensions'],
    ['an unknown event name', { ...base, eventName: 'page_viewed' }, 'invalid_event_dimensions'],
    ['six minutes ahead', { ...base, occurredAt: '2026-11-02T12:06:00Z' }, 'invalid_event_time'],
    ['six minutes old', { ...base, occurredAt: '2026-11-02T11:54:00Z' }, 'invalid_event_time'],
    ['a day old from the service', { ...base, eventName: 'task_completed', occurredAt: '2026-11-01T12:00:00Z' }, 'valid', 'server'],
    ['an unknown property', { ...base, properties: { pageVisitId: 'visit_12345678', title: 'Plan' } }, 'invalid_event_properties'],
    ['Google eligibility from a client', { ...base, properties: { googleEligible: true } }, 'invalid_google_eligibility'],
    ['a malformed visit id', { ...base, properties: { pageVisitId: 'v!' } }, 'invalid_correlation_key'],
    ['an unknown control', { ...base, eventName: 'cta_exposed', properties: { ...exposure, controlKey: 'buy_now' } }, 'invalid_property_value'],
    ['a cohort origin from a client', { ...base, properties: { cohortOriginType: 'signup_observed', cohortOriginAt: '2026-11-01T00:00:00Z' } }, 'invalid_cohort_origin'],
    ['a cohort type without its time', { ...base, eventName: 'task_completed', properties: { cohortOriginType: 'signup_observed' } }, 'invalid_cohort_origin', 'server'],
    ['cta_clicked without exposureId', { ...base, eventName: 'cta_clicked', properties: { controlKey: 'download', pageVisitId: 'visit_12345678' } }, 'missing_exposure_identity'],
    ['cta_clicked with its three keys', { ...base, eventName: 'cta_clicked', properties: exposure }, 'valid'],
  ])('%s', (_name, event, code, producer) => expect(codeOf(event, producer)).toBe(code));

  it('reports the first stage that fails', () => {
    expect(codeOf({ ...base, eventId: 'x', surface: 'kitchen', occurredAt: 'soon' })).toBe('invalid_event_id');
    expect(codeOf({ ...base, surface: 'kitchen', occurredAt: 'soon' })).toBe('invalid_event_dimensions');
  });

  it('sends the time in ISO form', () => {
    expect(validateEvent({ ...base, occurredAt: 'Mon, 02 Nov 2026 12:01:00 GMT' }, 'authenticated_client', NOW).occurredAt).toBe('2026-11-02T12:01:00.000Z');
  });
});
