// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { applyJoinRequest, decisionFailure, type MeetingJoinRequest } from './requests.ts';

const ann: MeetingJoinRequest = { id: 'r1', displayName: 'Ann', email: 'ann@example.com' };
const bo: MeetingJoinRequest = { id: 'r2', displayName: 'Bo', email: null };

describe('join requests as they are pushed', () => {
  it.each([
    ['a new pending request is added', [ann], { ...bo, status: 'pending' }, [ann, bo]],
    ['a pending one with a known id replaces it in place', [ann, bo], { ...ann, displayName: 'Ann B', status: 'pending' }, [{ ...ann, displayName: 'Ann B' }, bo]],
    ['an admitted one disappears', [ann, bo], { ...ann, status: 'admitted' }, [bo]],
    ['a denied unknown one changes nothing', [ann], { ...bo, status: 'denied' }, [ann]],
  ])('%s', (_name, list, push, expected) => {
    expect(applyJoinRequest(list, push)).toEqual(expected);
  });
});

describe('a failed decision as the page reports it', () => {
  it.each([
    ['an error as it is', new TypeError('offline'), 'offline'],
    ['anything else as the meeting error', 'nope', 'Unknown meeting error'],
  ])('%s', (_name, thrown, message) => {
    expect(decisionFailure(thrown).message).toBe(message);
  });
});
