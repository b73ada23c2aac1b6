import { describe, expect, it } from 'vitest';
import { canonicalEventPath, EVENT_NOT_FOUND, eventProblem, eventsHome, occurrenceParam, tarvelContext, withEdit } from './address.ts';

const general = { id: 'cal_event_1', eventKind: 'standard', tarvel: { id: 'tarvel_general', name: 'general', displayName: 'General' } };

describe('eventProblem', () => {
  it.each([
    ['no event', null, null, EVENT_NOT_FOUND],
    ['a workstream run', { ...general, eventKind: 'WORKSTREAM_EXECUTION' }, null, EVENT_NOT_FOUND],
    ['another tarvel than the route names', general, 'tarvel_other', EVENT_NOT_FOUND],
    ['the route names its tarvel', general, 'tarvel_general', null],
    ['the workspace route', general, null, null],
  ])('%s', (_n, event, route, expected) => expect(eventProblem(event, route)).toBe(expected));
});

describe('canonicalEventPath', () => {
  it.each([
    ['the route name, not the display name; query kept', general, '?date=2026-01-05&edit=1', '/alpha/tarvels/general/events/cal_event_1?date=2026-01-05&edit=1'],
    ['the name encoded', { ...general, tarvel: { id: 't', name: 'q&a team', displayName: 'Q&A' } }, '', '/alpha/tarvels/q%26a%20team/events/cal_event_1'],
    ['no name: stays', { ...general, tarvel: { id: 't', name: '', displayName: 'General' } }, '', null],
    ['no tarvel: stays', { ...general, tarvel: null }, '', null],
  ])('%s', (_n, event, search, expected) => expect(canonicalEventPath('alpha', event, search)).toBe(expected));
});

describe('query and context', () => {
  it.each([
    ['?occurrenceStartAt=A&date=B', 'A'],
    ['?date=B', 'B'],
    ['?occurrenceStartAt=', null],
  ])('occurrence of %s', (search, expected) => expect(occurrenceParam(new URLSearchParams(search))).toBe(expected));

  it.each([
    ['the route tarvel wins', 'launch', '?tarvelContext=1', 'launch'],
    ['the event tarvel on request', null, '?tarvelContext=1', 'general'],
    ['none otherwise', null, '', null],
  ])('%s', (_n, route, search, expected) => expect(tarvelContext(route, new URLSearchParams(search), general)).toBe(expected));

  it.each([
    ['alpha', 'general', '/alpha/tarvels/general/types/calendar_event'],
    ['alpha', null, '/alpha/calendar'],
    ['', null, '/'],
  ])('home of %s %s', (ws, tarvel, expected) => expect(eventsHome(ws, tarvel)).toBe(expected));

  it.each([
    ['?date=X', true, '?date=X&edit=1'],
    ['?edit=1&date=X', false, '?date=X'],
    ['?edit=1', false, ''],
  ])('edit in %s', (search, on, expected) => expect(withEdit(search, on)).toBe(expected));
});
