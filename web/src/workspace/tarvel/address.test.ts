// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { normalisedTarvelAddress, readTarvelPath, selectedContentKey } from './address.ts';

const at = (path: string) => {
  const url = new URL(path, 'http://x');
  return { pathname: url.pathname, search: url.search, hash: url.hash };
};
const normal = (path: string) => normalisedTarvelAddress('acme', 'launch', at(path));

describe('normalising a tarvel address', () => {
  it.each<[string, string | null]>([
    // an open thread asked for by query moves into its own path
    ['/acme/tarvels/launch?threadMessage=m1', '/acme/tarvels/launch/threads/m1'],
    ['/acme/tarvels/launch?a=1&threadMessage=m%201#h', '/acme/tarvels/launch/threads/m%201?a=1#h'],
    ['/acme/tarvels/launch/types/thread?threadMessage=m1', '/acme/tarvels/launch/threads/m1'],
    ['/acme/tarvels/launch/types/mystery?threadMessage=m1', '/acme/tarvels/launch/threads/m1'],
    // … but not over an item, a legacy type or a known type home
    ['/acme/tarvels/launch/artifacts/a1?threadMessage=m1', null],
    ['/acme/tarvels/launch/types/document?threadMessage=m1', null],
    ['/acme/tarvels/launch/threads/m0?threadMessage=m1', null],
    // a legacy item type becomes its type home
    ['/acme/tarvels/launch?itemType=document&presentation=grid&threadMessage=m1&k=1#h', '/acme/tarvels/launch/types/document?k=1#h'],
    ['/acme/tarvels/launch?itemType=nonsense&presentation=grid&k=1', '/acme/tarvels/launch?k=1'],
    ['/acme/tarvels/launch/types/plan?itemType=document', null],
    ['/acme/tarvels/launch/files/f1?itemType=document', null],
    // old anchors
    ['/acme/tarvels/launch#activity', '/acme/tarvels/launch/activity'],
    ['/acme/tarvels/launch/threads/m1#activity', null],
    // already current, or another tarvel
    ['/acme/tarvels/launch', null],
    ['/acme/tarvels/launch/threads/m1?build=pages', null],
    ['/acme/tarvels/other?threadMessage=m1', null],
  ])('%s', (path, target) => {
    expect(normal(path)).toBe(target);
  });
});

describe('the selected content key', () => {
  it.each<[string, string]>([
    ['', 'home'],
    ['/build', 'build:pages'],
    ['/build/data', 'build:data'],
    ['/build/recovery', 'build:recovery'],
    ['/build/secrets', 'build:pages'],
    ['/pages/road%20map', 'page:road map'],
    ['/artifacts/a1', 'artifact:a1'],
    ['/events/e1', 'event:e1'],
    ['/files/f1', 'file:f1'],
    ['/types/integration/i1', 'integration:i1'],
    ['/ws_1', 'workstream:ws_1'],
    ['/tasks/t1', 'task:t1'],
    ['/records/r1', 'record:r1'],
    ['/setup', 'setup'],
    ['/triggers/new', 'trigger:new'],
    ['/types/document', 'type:document'],
    ['/types/nonsense', 'invalid-type:nonsense'],
    ['/threads/m1', 'm1'],
    ['/events/new', 'home'],
  ])('%s', (rest, key) => {
    expect(selectedContentKey(readTarvelPath(rest))).toBe(key);
  });

  it('fills the content pane with the chat at home and in a thread only', () => {
    expect(['', '/threads/m1', '/threads/m1/x', '/artifacts/a1', '/build'].map((rest) => readTarvelPath(rest).chat)).toEqual([true, true, false, false, false]);
  });
});
