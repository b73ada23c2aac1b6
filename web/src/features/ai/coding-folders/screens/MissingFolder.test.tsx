import { describe, expect, it, vi } from 'vitest';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import { FolderList } from './FolderList.tsx';
import { fakeController } from './fake-controller.testkit.ts';
import { root } from './fixtures.testkit.ts';
import { click, maybeButton, render, text } from './render.testkit.tsx';

const site: TarvelCodeSource = {
  id: 'cs1', provider: 'github', providerRepositoryId: null, repositoryFingerprint: 'fp-site', displayName: 'acme/site', webUrl: null,
  cloneUrl: 'https://github.com/acme/site.git', creator: null, createdAt: null, updatedAt: null, isPrimary: true,
};
const gone = root({ rootDir: '/home/u/acme/site/app', displayName: 'app', statusIssue: 'folder_missing', codeSourceId: 'cs1', repositorySubpath: 'app', enabledTools: ['codex'] });
const tarvel = (codeSources: TarvelCodeSource[]) => ({ id: 't1', name: 'Site', codeSources });
const prepared = { rootDir: '/home/u/acme/site/app', remoteName: 'origin', action: 'cloned' };

describe('a folder that went missing', () => {
  it('is cloned again where it was and linked with its tools, without a move', async () => {
    const fake = fakeController({ roots: [gone] });
    (fake.controller.repositoryClone.prepare as ReturnType<typeof vi.fn>).mockResolvedValue(prepared);
    await render(<FolderList controller={fake.controller} tarvel={tarvel([site])} />);
    expect(text()).toContain('Clones acme/site to ~/acme/site and links it to this Tarvel again.');
    await click('Clone again');
    expect(fake.controller.repositoryClone.prepare).toHaveBeenCalledWith({ destinationDir: '/home/u/acme/site', cloneUrl: 'https://github.com/acme/site.git', repositoryFingerprint: 'fp-site', repositorySubpath: 'app' });
    expect(fake.named('linkFolder')).toEqual([[{ rootDir: '/home/u/acme/site/app', tarvelId: 't1', repository: 'cs1', tools: ['codex'] }]]);
    expect(fake.named('relocateFolder')).toEqual([]);
    expect(text()).toContain('Cloned acme/site to ~/acme/site and linked it.');
  });

  it('after a link failure only links again, and then moves the link with its waiting runs', async () => {
    let linkAnswers = [
      () => Promise.reject(Object.assign(new Error('x'), { code: 'binding_confirmation_required', message: 'x' })),
      () => ({ root: '/home/u/acme/site/app2' }),
    ];
    const fake = fakeController({ roots: [gone] }, {
      linkFolder: () => linkAnswers.shift()!(),
      relocateFolder: () => ({ tarvelId: 't1', fromFolderKey: 'old', toFolderKey: 'new' }),
    });
    (fake.controller.repositoryClone.prepare as ReturnType<typeof vi.fn>).mockResolvedValue(prepared);
    await render(<FolderList controller={fake.controller} tarvel={tarvel([site])} />);
    await click('Clone again');
    expect(text()).toContain('Cloned to ~/acme/site/app. Linking failed: That folder is linked to another Tarvel. Choose a different folder or disconnect it there first. Try again');
    await click('Try again');
    expect(fake.controller.repositoryClone.prepare).toHaveBeenCalledTimes(1);
    const from = '/home/u/acme/site/app';
    const to = '/home/u/acme/site/app2';
    expect(fake.calls.filter(([n]) => n.startsWith('relocate')).map((c) => c.slice(0, 2))).toEqual([
      ['relocateFolder', { from, to, plan: true }],
      ['relocateWaitingRuns', { tarvelId: 't1', fromFolderKey: 'old', toFolderKey: 'new' }],
      ['relocateFolder', { from, to, plan: false }],
    ]);
    expect(fake.named('linkFolder')).toHaveLength(2);
    linkAnswers = [];
  });

  it('without a cloneable repository it asks where the folder is now', async () => {
    const picks = [null, '/home/u/moved'];
    const fake = fakeController({ roots: [{ ...gone, codeSourceId: null }] }, { pickFolder: () => picks.shift() ?? null });
    await render(<FolderList controller={fake.controller} tarvel={tarvel([site])} />);
    expect(maybeButton('Clone again')).toBeUndefined();
    await click('Choose its location');
    expect(text()).toContain('No folder chosen.');
    await click('Choose its location');
    expect(fake.named('linkFolder')).toEqual([[{ rootDir: '/home/u/moved', tarvelId: 't1', repository: 'none', tools: ['codex'] }]]);
    expect(fake.named('relocateFolder').map((c) => (c[0] as { plan: boolean }).plan)).toEqual([true, false]);
    expect(fake.named('relocateWaitingRuns')).toEqual([]);
    expect(text()).toContain('Linked app at ~/moved.');
  });

  it.each([
    ['a failed move', Object.assign(new Error('boom'), { code: 'relocate_failed' }), 'Couldn\'t finish moving the link. Try again.'],
    ['an unknown computer', new Error('This computer isn\'t known yet.'), 'This computer isn\'t known yet.'],
  ])('%s is told', async (_name, failure, shown) => {
    const fake = fakeController({ roots: [{ ...gone, codeSourceId: null }] }, {
      pickFolder: () => '/home/u/moved',
      relocateFolder: () => ({ tarvelId: 't1', fromFolderKey: 'a', toFolderKey: 'b' }),
      relocateWaitingRuns: () => Promise.reject(failure),
    });
    await render(<FolderList controller={fake.controller} tarvel={tarvel([])} />);
    await click('Choose its location');
    expect(text()).toContain(shown);
  });

  it('a retried move of the same folder does not link it again', async () => {
    const applies = [() => Promise.reject(Object.assign(new Error('busy'), { code: 'relocate_failed' })), () => undefined];
    const fake = fakeController({ roots: [{ ...gone, codeSourceId: null }] }, {
      pickFolder: () => '/home/u/moved',
      relocateFolder: ({ plan }: { plan: boolean }) => (plan ? { tarvelId: 't1', fromFolderKey: 'k', toFolderKey: 'k' } : applies.shift()!()),
    });
    await render(<FolderList controller={fake.controller} tarvel={tarvel([])} />);
    await click('Choose its location');
    expect(text()).toContain('Couldn\'t finish moving the link. Try again.');
    await click('Choose its location');
    expect(fake.named('linkFolder')).toHaveLength(1);
    expect(text()).toContain('Linked app at ~/moved.');
  });

  it('a moved folder that turns out the same is no failure', async () => {
    const fake = fakeController({ roots: [{ ...gone, codeSourceId: null }] }, {
      pickFolder: () => '/home/u/acme/site/app',
      relocateFolder: () => Promise.reject(Object.assign(new Error('same'), { code: 'relocate_same_folder' })),
    });
    await render(<FolderList controller={fake.controller} tarvel={tarvel([])} />);
    await click('Choose its location');
    expect(text()).toContain('Linked app at ~/acme/site/app.');
  });

  it('is disconnected without touching the disk', async () => {
    const fake = fakeController({ roots: [gone] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel([site])} />);
    expect(text()).toContain('Removes this folder\'s link to the Tarvel. Nothing on disk changes.');
    await click('Disconnect');
    expect(fake.named('applyUninit')).toEqual([['/home/u/acme/site/app']]);
    expect(text()).toContain('Disconnected app.');
  });
});
