// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { entityTypeOf } from './entity-id';

describe('entity type of an id', () => {
  it.each([
    ['user_1', 'User'],
    ['econ_1', 'EmailUser'],
    ['scon_1', 'SlackUser'],
    ['wsch_1', 'WebSearch'],
    // longest prefix: a transcript is not a calendar event, a group not an actor
    ['cal_tx_1', 'MeetingTranscript'],
    ['cal_event_1', 'CalendarEvent'],
    ['cag_1', 'ConnectionActorGroup'],
    ['ca_1', 'CanonicalActor'],
    ['x_1', null],
    ['', null],
  ])('%s is %s', (id, type) => {
    expect(entityTypeOf(id)).toBe(type);
  });
});
