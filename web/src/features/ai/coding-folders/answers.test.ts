// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { errorText, LIST_FAILED, readAgentContext, readDevice, readInspected, readListing, readResults } from './answers.ts';

describe('the roots listing', () => {
  it('keeps only the roots of its own workspace and the listing-wide fields', () => {
    const listing = readListing(
      {
        ok: true,
        roots: [
          { rootDir: '/a', workspace: 'acme', healthIssues: [{ tool: 'codex', code: 'hooks_missing', autoRepair: true }] },
          { rootDir: '/b', workspace: 'other' },
          { rootDir: '/c' },
          { workspace: 'acme' },
          'not a root',
        ],
        codexCommandAccess: 'enabled',
        codexNetworkOptOut: true,
      },
      'acme',
    );
    expect(listing.roots.map((r) => r.rootDir)).toEqual(['/a']);
    expect(listing.roots[0].healthIssues?.[0]).toMatchObject({ tool: 'codex', code: 'hooks_missing', autoRepair: true, actions: [], affectedFolders: [] });
    expect(listing).toMatchObject({ codexCommandAccess: 'enabled', codexNetworkOptOut: true });
  });

  it('defaults: command access "unknown", no opt-out, and an absent issue list stays absent', () => {
    const listing = readListing({ ok: true, roots: [{ rootDir: '/a', workspace: 'acme' }] }, 'acme');
    expect(listing).toMatchObject({ codexCommandAccess: 'unknown', codexNetworkOptOut: false });
    expect('healthIssues' in listing.roots[0]).toBe(false);
  });

  it.each([[null], [{ ok: false, roots: [] }], [{ ok: true }], [{ ok: true, roots: {} }]])('%j is a failed listing', (answer) => {
    expect(() => readListing(answer, 'acme')).toThrow(LIST_FAILED);
  });

  it('an inspection must answer ok and a root', () => {
    expect(readInspected({ ok: true, root: { rootDir: '/a', linkedWorktree: true } })).toEqual({ rootDir: '/a', linkedWorktree: true });
    expect(() => readInspected({ ok: false, root: { rootDir: '/a' } })).toThrow('The bundled CLI could not inspect this folder.');
  });
});

describe('the agent context', () => {
  it('drops malformed roots and skills', () => {
    const context = readAgentContext({
      roots: [
        '/only/a/path',
        { rootDir: '/a', tarvelId: 'tarvel_a', repository: { repositoryFingerprint: 'fp', displayName: 'acme/site', webUrl: null }, skills: [{ name: 'ship', path: '/a/ship.md', kind: 'skill', description: null }, { name: 'x', path: '/x', kind: 'other' }] },
        { rootDir: '/b', tarvelId: 7 },
        { rootDir: '/c', repository: { displayName: 'no fingerprint' } },
        { rootDir: '/d' },
      ],
    });
    expect(context).toEqual([
      { rootDir: '/a', tarvelId: 'tarvel_a', repository: { repositoryFingerprint: 'fp', displayName: 'acme/site', webUrl: null }, skills: [{ name: 'ship', path: '/a/ship.md', kind: 'skill', description: null }] },
      { rootDir: '/d', tarvelId: null, repository: null, skills: [] },
    ]);
  });
});

describe('small answers', () => {
  it.each([
    [{ installationKey: 'k1', displayName: 'Mac' }, true],
    [{ installationKey: '', displayName: 'Mac' }, false],
    [{ installationKey: 'k1' }, false],
    [{ installationKey: 'k1', displayName: 3 }, false],
    ['k1', false],
  ])('device record %j is usable: %s', (answer, usable) => {
    expect(readDevice(answer) !== null).toBe(usable);
  });

  it('results keep folder, outcome and error, and drop entries without a folder', () => {
    expect(readResults({ results: [{ rootDir: '/a', repaired: true, error: null, files: [] }, { repaired: false }, { rootDir: '/b', approved: false, error: 'no' }] })).toEqual([
      { rootDir: '/a', repaired: true, error: null },
      { rootDir: '/b', approved: false, error: 'no' },
    ]);
  });

  it.each([
    ['Plain text', 'Plain text'],
    [new Error('thrown'), 'thrown'],
    [{ code: 'auth', message: 'From a record' }, 'From a record'],
    [{ error: 'From the bridge' }, 'From the bridge'],
    [{}, 'fallback'],
    ['   ', 'fallback'],
  ])('the text of %j', (e, text) => {
    expect(errorText(e, 'fallback')).toBe(text);
  });
});
