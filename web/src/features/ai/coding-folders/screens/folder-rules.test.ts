// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import { cloneableSources, cloneFailure, cloneOfferTitle, distinctFingerprints, foreignRootRefusal, shownRootFor } from './add-folder.ts';
import { asLinkFailure, cloneTarget, linkFailureText, rootRepository } from './missing.ts';
import { displayPath } from './text.ts';
import { root } from './fixtures.testkit.ts';

function source(over: Partial<TarvelCodeSource>): TarvelCodeSource {
  return {
    id: 'cs1',
    provider: 'github',
    providerRepositoryId: null,
    repositoryFingerprint: 'fp-site',
    displayName: 'acme/site',
    webUrl: null,
    cloneUrl: 'https://github.com/acme/site.git',
    creator: null,
    createdAt: null,
    updatedAt: null,
    isPrimary: false,
    ...over,
  };
}

describe('paths under the home folder', () => {
  it.each([
    ['/home/u/site', '/home/u', '~/site'],
    ['/home/u', '/home/u/', '~'],
    ['/home/user2/site', '/home/u', '/home/user2/site'],
    ['/srv/site', null, '/srv/site'],
    ['/srv/site', '/', '/srv/site'],
  ])('%s with home %s shows %s', (path, home, shown) => expect(displayPath(path, home)).toBe(shown));
});

describe('a picked folder', () => {
  const tarvels = [{ id: 't2', name: 'Docs', routeName: 'docs', color: null, icon: null, isPrivate: false }];
  const roots = [root({ rootDir: '/home/u/docs', tarvelId: 't2' }), root({ rootDir: '/home/u/site', tarvelId: 't1' }), root({ rootDir: '/home/u/x', tarvelId: 't9' })];
  it.each([
    ['another tarvel’s root', '/home/u/docs', 'This folder is connected to Docs. Remove it there before reconnecting it to this Tarvel.'],
    ['inside another tarvel’s root', '/home/u/docs/sub/', 'This folder is connected to Docs. Remove it there before reconnecting it to this Tarvel.'],
    ['a tarvel the list does not know', '/home/u/x', 'This folder is connected to another Tarvel. Remove it there before reconnecting it to this Tarvel.'],
    ['a sibling whose name starts the same', '/home/u/docs-old', null],
    ['this tarvel’s own root', '/home/u/site/app', null],
  ])('%s', (_name, folder, refusal) => {
    expect(foreignRootRefusal(folder, roots, 't1', tarvels)).toBe(refusal);
  });

  it('is not refused when no tarvel is fixed', () => expect(foreignRootRefusal('/home/u/docs', roots, null, tarvels)).toBeNull());

  it.each([
    ['/home/u/site', 'same', '/home/u/site'],
    ['/home/u/site//app', 'inside', '/home/u/site'],
    ['/home/u/sites', null, null],
  ])('%s against the shown roots', (folder, kind, rootDir) => {
    const found = shownRootFor(folder, [root({ rootDir: '/home/u/site/' }), root({ rootDir: '/home/u/site/app/deep' })]);
    expect(found ? [found.kind, found.root.rootDir.replace(/\/$/, '')] : [null, null]).toEqual([kind, rootDir]);
  });
});

describe('the repositories a folder is checked against', () => {
  const sources = [
    source({ id: 'a', displayName: 'acme/api', repositoryFingerprint: 'fp-api' }),
    source({ id: 'b', isPrimary: true }),
    source({ id: 'c', cloneUrl: null }),
    source({ id: 'd', repositoryFingerprint: 'fp-api', displayName: 'acme/api mirror' }),
  ];
  it('keeps cloneable ones, primary first, each fingerprint once', () => {
    const usable = cloneableSources(sources);
    expect(usable.map((s) => s.id)).toEqual(['b', 'a', 'd']);
    expect(distinctFingerprints(usable)).toEqual(['fp-site', 'fp-api']);
  });
  it.each([
    [['b'], 'This folder is not a checkout of acme/site. Clone it here?'],
    [['b', 'a'], 'This folder is not a checkout of this Tarvel\'s repositories.'],
  ])('offers %o', (ids, title) => {
    expect(cloneOfferTitle(cloneableSources(sources).filter((s) => ids.includes(s.id)))).toBe(title);
  });
});

describe('clone failures', () => {
  it.each([
    [{ code: 'auth', cleanedUp: true }, 'https://github.com/acme/site.git', 'Git could not authenticate to github.com. Sign in with `gh auth login` or set up SSH, then retry.', 'The folder was cleaned up.'],
    [{ code: 'auth' }, 'git@gitlab.example:acme/site.git', 'Git could not authenticate to gitlab.example. Sign in with `gh auth login` or set up SSH, then retry.', 'Partial files were left in /d.'],
    [{ code: 'network', cleanedUp: true }, 'https://github.com/a.git', 'GitHub could not be reached. Check your connection and retry.', 'The folder was cleaned up.'],
    [{ code: 'non_empty_destination', message: 'The folder is not empty.', cleanedUp: true }, 'https://github.com/a.git', 'The folder is not empty.', 'The folder was cleaned up.'],
    [{ code: 'unknown', message: 'fatal: bad object', cleanedUp: false }, 'https://github.com/a.git', 'Clone failed.', 'Partial files were left in /d.'],
  ])('%o', (error, url, message, cleanup) => {
    expect(cloneFailure(error, url, '/d')).toEqual({ message, cleanup });
  });
});

describe('a missing folder', () => {
  it.each([
    ['/home/u/acme/site/app', 'app', '/home/u/acme/site'],
    ['/home/u/acme/site/', null, '/home/u/acme/site'],
    ['/home/u/acme/site', 'web/app', null],
    ['/app', 'app', null],
    ['/home/u/acme/xapp', 'app', null],
  ])('%s with sub-path %s clones into %s', (rootDir, sub, target) => {
    expect(cloneTarget(root({ rootDir, repositorySubpath: sub }))).toBe(target);
  });

  it('clones again only from a cloneable repository of the tarvel', () => {
    const sources = [source({ id: 'cs1' }), source({ id: 'cs2', cloneUrl: null })];
    expect(rootRepository(root({ codeSourceId: 'cs1' }), sources)?.id).toBe('cs1');
    expect(rootRepository(root({ codeSourceId: 'cs2' }), sources)).toBeNull();
    expect(rootRepository(root({ codeSourceId: null }), sources)).toBeNull();
  });

  it.each([
    [{ code: 'binding_confirmation_required', message: 'x' }, 'acme/site', false, 'That folder is linked to another Tarvel. Choose a different folder or disconnect it there first.'],
    [{ code: 'code_source_mismatch', message: 'x' }, 'acme/site', false, 'That folder isn\'t a copy of acme/site. Choose the folder that is.'],
    [{ code: 'code_source_mismatch', message: 'x' }, null, false, 'That folder isn\'t a copy of this Tarvel\'s repository. Choose the folder that is.'],
    [{ code: 'cli_failed', message: 'The program failed.' }, null, true, 'The program failed'],
    [{ code: 'cli_failed', message: 'The program failed.' }, null, false, 'The program failed.'],
    [new Error('plain'), null, false, 'The folder could not be linked.'],
    ['text', null, false, 'The folder could not be linked.'],
  ])('link failure %o', (error, repo, embedded, text) => {
    expect(linkFailureText(asLinkFailure(error), repo, embedded)).toBe(text);
  });

  it('reads an unstructured failure as "unknown"', () => expect(asLinkFailure('boom').code).toBe('unknown'));
});
