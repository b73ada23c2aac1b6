// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { classifyLink, isWorkspaceSubdomain, linkPolicy, workspaceWebAddress } from './classifier.ts';

const product = linkPolicy('https://tarvels.app');
const loopback = linkPolicy('http://localhost:4100');

describe('workspace subdomains', () => {
  it.each([
    ['alpha', true],
    ['a1-b', true],
    ['abc', true],
    ['ab', false],
    ['a'.repeat(30), true],
    ['a'.repeat(31), false],
    ['-abc', false],
    ['abc-', false],
    ['Alpha', false],
    ['api', false],
    ['app', false],
    ['www', false],
    ['assets', false],
    ['static', false],
    ['cdn', false],
  ])('%s → %s', (label, expected) => {
    expect(isWorkspaceSubdomain(label)).toBe(expected);
  });
});

describe('the first-party classifier', () => {
  it.each([
    ['not a url', product, 'invalid'],
    ['/alpha/calendar', product, 'invalid'],
    ['https://tarvels.app/alpha', product, 'firstParty'],
    ['https://www.tarvels.app/alpha', product, 'firstParty'],
    ['https://alpha.tarvels.app/calendar', product, 'firstParty'],
    ['https://ab.tarvels.app/calendar', product, 'environmentMismatch'],
    ['https://api.tarvels.app/x', product, 'environmentMismatch'],
    ['http://localhost:3000/alpha', product, 'environmentMismatch'],
    ['https://example.com/alpha', product, 'external'],
    ['http://localhost:4100/alpha', loopback, 'firstParty'],
    ['https://tarvels.app/alpha', loopback, 'environmentMismatch'],
    ['https://alpha.tarvels.app/alpha', loopback, 'environmentMismatch'],
    ['http://127.0.0.1:9/alpha', loopback, 'environmentMismatch'],
    ['https://example.com/', loopback, 'external'],
  ])('%s → %s', (url, policy, status) => {
    const link = classifyLink(url, policy, 'alpha');
    expect(link.status).toBe(status);
    if (status !== 'firstParty') expect(link.internalPath).toBeNull();
  });

  it.each([
    ['https://alpha.tarvels.app/calendar?x=1#y', 'alpha', 'alpha', 'host', true, '/calendar?x=1#y'],
    ['https://tarvels.app/alpha/calendar', 'alpha', 'alpha', 'path', true, '/alpha/calendar'],
    ['https://tarvels.app/beta/calendar', 'alpha', 'beta', 'path', false, null],
    ['https://tarvels.app/beta/calendar', null, 'beta', 'path', true, '/beta/calendar'],
    ['https://tarvels.app/connect/accept?token=t', 'alpha', null, null, true, '/connect/accept?token=t'],
    ['https://tarvels.app/app/app_1', null, null, null, true, '/app/app_1'],
    ['https://tarvels.app/connect/slack', 'alpha', 'alpha', 'host', true, '/connect/slack'],
    ['https://tarvels.app/connect/slack', null, null, null, false, null],
    ['https://tarvels.app/auth/callback', 'alpha', null, null, false, null],
    ['https://tarvels.app/embed/x', 'alpha', null, null, false, null],
  ])('%s in %s', (url, current, workspace, source, matches, internalPath) => {
    const link = classifyLink(url, product, current);
    expect([link.workspace, link.workspaceSource, link.workspaceMatches, link.internalPath]).toEqual([workspace, source, matches, internalPath]);
  });

  it.each([
    ['https://tarvels.app', 'alpha', '/calendar', 'https://alpha.tarvels.app/calendar'],
    ['https://tarvels.app', 'ab', '/calendar', 'https://tarvels.app/ab/calendar'],
    ['https://tarvels.app', 'a b', '', 'https://tarvels.app/a%20b'],
  ])('the web address of %s / %s', (origin, workspace, path, expected) => {
    expect(workspaceWebAddress(origin, workspace, path)).toBe(expected);
  });
});
