// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isAllowedLinkPath, ResourceLinks } from './links.ts';

describe('isAllowedLinkPath', () => {
  it.each([
    ['/tarvels/launch-plan/documents/doc_1', true],
    ['/artifacts/app_1?tab=properties#top', true],
    ['/settings', true],
    ['/workstreams/ws_1/%20notes', true],
    ['/knowledge/a%41b', true],
    ['/admin', false],
    ['tarvels/launch', false],
    ['//evil.example/tarvels', false],
    ['/\\evil.example', false],
    ['/tarvels\\..\\settings', false],
    ['/tarvels/./x', false],
    ['/tarvels/../../x', false],
    ['/tarvels/..', false],
    ['/tarvels/%2e%2e/x', false],
    ['/tarvels/a%2Fb', false],
    ['/tarvels/a%5cb', false],
    ['/tarvels/a%3Ab', false],
    ['/tarvels/a%3fb', false],
    ['/tarvels/a%25b', false],
    ['/tarvels/a%0Ab', false],
    ['/tarvels/a%7fb', false],
    ['/tarvels/a\nb', false],
    ['/tarvelsx/a', false],
    ['/' + 'tarvels/'.repeat(256), false],
    ['', false],
  ])('%s → %s', (path, allowed) => {
    expect(isAllowedLinkPath(path)).toBe(allowed);
  });
});

describe('ResourceLinks', () => {
  it('collects valid links from anywhere in an answer and keeps the latest path per id', () => {
    const links = new ResourceLinks();
    links.collect({ rows: [{ link: { kind: 'tarvels-resource-link', id: 'doc:1', path: '/tarvels/a' } }, [{ kind: 'tarvels-resource-link', id: 'doc:2', path: '//evil' }]] });
    links.collect([{ kind: 'tarvels-resource-link', id: 'doc:1', path: '/tarvels/b' }, { kind: 'tarvels-resource-link', id: 'no colon', path: '/tarvels/c' }]);
    expect([links.pathOf('doc:1'), links.pathOf('doc:2'), links.pathOf('no colon')]).toEqual(['/tarvels/b', null, null]);
  });
});
