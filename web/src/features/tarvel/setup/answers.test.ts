// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { readOutline, readPurpose, readServices, readTasks } from './answers.ts';

const decision = (paths: [string, number][]) => ({ paths: paths.map(([key, confidence]) => ({ key, confidence })), entities: {}, outcomes: [], audiences: [] });

describe('the purpose reading', () => {
  it.each([
    ['no reading', null, { kind: 'unreadable' }],
    ['no kinds', { decision: decision([]) }, { kind: 'unreadable' }],
    ['a sure kind', { decision: decision([['hiring', 0.9]]), purpose: { statement: '', paths: ['hiring'] } }, { kind: 'settled', purpose: { statement: 'We hire', paths: ['hiring'] } }],
    [
      'a guess among many',
      { decision: decision([['hiring', 0.2], ['pipeline', 0.4], ['intake', 0.1], ['content', 0.3]]), purpose: { statement: 'x', paths: [] } },
      { kind: 'unsettled', candidates: ['pipeline', 'content', 'hiring'] },
    ],
    ['no confidence at all', { decision: decision([['a', 0], ['b', 0], ['c', 0], ['d', 0]]) }, { kind: 'unsettled', candidates: ['a', 'b', 'c', 'd'] }],
  ])('%s', (_, result, expected) => {
    expect(readPurpose(result, 'We hire')).toMatchObject(expected);
  });
});

describe('proposals', () => {
  it('keeps well-formed entries and leaves out the rest', () => {
    expect(readTasks({ tasks: [{ group: 'G', title: 'T', dueInDays: null, keep: true }, { title: 7 }, 'x'] })).toEqual([{ group: 'G', title: 'T', dueInDays: null, keep: true }]);
    expect(readTasks(null)).toEqual([]);
    expect(readOutline({ outline: { pages: 'none' } })).toBeNull();
  });

  it.each([
    [[{ service: 'HubSpot', brings: 'deals', words: 'w' }], [], { services: [{ service: 'HubSpot', brings: 'deals', sends: null, words: 'w', keep: true }], notes: [], connections: [] }],
    [[{ service: 'Slack', builtIn: 'slack' }], ['slack'], { services: [], notes: ['Slack is built in and already on in Connect. Nothing to build.'], connections: ['slack'] }],
    [[{ service: 'GitHub', builtIn: 'github' }], [], { services: [], notes: ['GitHub is built in, so I turned it on in Connect. Nothing to build.'], connections: ['github'] }],
    [[{ service: 'thing', unknown: true }], [], { services: [], notes: ['I couldn\'t tell which service that is. Name it, like “HubSpot: new deals and their stage”.'], connections: [] }],
  ])('services %j with %j', (services, connections, expected) => {
    expect(readServices({ services }, connections)).toEqual(expected);
  });
});
