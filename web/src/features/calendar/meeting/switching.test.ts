// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { joinedSwitchTarget, routeSwitchTarget } from './switching.ts';

const HERE = '/alpha/meeting/m1/joined';

describe('a switch seen by the page route', () => {
  it.each([
    ['another path', { path: '/alpha/meeting/m2', meetingId: 'm2', title: 'B' }, null, '/alpha/meeting/m2'],
    ['the current path and query', { path: HERE, meetingId: 'm1', title: 'A' }, null, null],
    ['the same path with another query', { path: HERE + '?x=1', meetingId: 'm1' }, null, HERE + '?x=1'],
    ['a path without a leading slash', { path: 'alpha/meeting/m2', meetingId: 'm2' }, null, null],
    ['no path', { meetingId: 'm2' }, null, null],
    ['not an object', 'alpha', null, null],
    ['another meeting while joined: left to the joined page', { path: '/alpha/meeting/m2', meetingId: 'm2' }, 'm1', null],
    ['the joined meeting at another path', { path: '/alpha/meeting/m1', meetingId: 'm1' }, 'm1', '/alpha/meeting/m1'],
  ])('%s', (_name, payload, joined, target) => {
    expect(routeSwitchTarget(payload, HERE, joined)).toBe(target);
  });
});

describe('a switch seen by the joined page', () => {
  it.each([
    ['another meeting moves it, even at the current path', { path: HERE, meetingId: 'm2' }, HERE],
    ['its own meeting does not', { path: '/alpha/meeting/m1', meetingId: 'm1' }, null],
    ['no meeting named does not', { path: '/alpha/meeting/m3', meetingId: null }, null],
    ['another meeting without a leading slash does not', { path: 'alpha/meeting/m2', meetingId: 'm2' }, null],
  ])('%s', (_name, payload, target) => {
    expect(joinedSwitchTarget(payload, 'm1')).toBe(target);
  });
});
