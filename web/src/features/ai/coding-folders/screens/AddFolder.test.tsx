import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import { FolderList } from './FolderList.tsx';
import { fakeController } from './fake-controller.testkit.ts';
import { root } from './fixtures.testkit.ts';
import { click, render, settle, text } from './render.testkit.tsx';

function source(over: Partial<TarvelCodeSource> = {}): TarvelCodeSource {
  return {
    id: 'cs1', provider: 'github', providerRepositoryId: null, repositoryFingerprint: 'fp-site', displayName: 'acme/site', webUrl: null,
    cloneUrl: 'git@github.com:acme/site.git', creator: null, createdAt: null, updatedAt: null, isPrimary: true, ...over,
  };
}
const tarvel = (codeSources: TarvelCodeSource[] = []) => ({ id: 't1', name: 'Site', codeSources });
const settingsTitle = () => document.body.querySelector('[data-slot="folder-settings"]') ? document.body.querySelector('[role="dialog"] [data-slot="surface-title"]')?.textContent : null;

afterEach(() => void vi.useRealTimers());

describe('adding a folder', () => {
  it('does nothing when no folder is chosen', async () => {
    const fake = fakeController();
    await render(<FolderList controller={fake.controller} tarvel={tarvel()} />);
    await click('Add folder');
    expect(fake.named('inspectFolder')).toEqual([]);
    expect(settingsTitle()).toBeNull();
  });

  it('refuses a folder inside another tarvel’s root before any settings open', async () => {
    const fake = fakeController(
      { roots: [root({ rootDir: '/home/u/docs', tarvelId: 't2' })], tarvels: [{ id: 't2', name: 'Docs', routeName: 'docs', color: null, icon: null, isPrivate: false }] },
      { pickFolder: () => '/home/u/docs/api' },
    );
    await render(<FolderList controller={fake.controller} tarvel={tarvel([source()])} />);
    await click('Add folder');
    expect(fake.named('inspectFolder')).toEqual([['/home/u/docs/api']]);
    expect(text()).toContain('This folder is connected to Docs. Remove it there before reconnecting it to this Tarvel.');
    expect(fake.named('repositoryClone.inspect')).toEqual([]);
    expect(settingsTitle()).toBeNull();
  });

  it.each([
    ['a shown root opens its own settings', '/home/u/site', [], [], 'Coding folder settings'],
    ['a folder inside a shown root opens settings for the new folder', '/home/u/site/pkg', [], [], 'Add coding folder'],
    ['a checkout of the tarvel’s repository opens settings', '/home/u/elsewhere', [source(), source({ id: 'cs2', isPrimary: false, repositoryFingerprint: 'fp-api' })], ['mismatch', 'matches'], 'Add coding folder'],
    ['a tarvel without repositories opens settings', '/home/u/elsewhere', [], [], 'Add coding folder'],
  ])('%s', async (_name, picked, sources, statuses, title) => {
    const answers = [...statuses];
    const fake = fakeController({ roots: [root()] }, { pickFolder: () => picked });
    (fake.controller.repositoryClone.inspect as ReturnType<typeof vi.fn>).mockImplementation(async () => answers.shift());
    await render(<FolderList controller={fake.controller} tarvel={tarvel(sources)} />);
    await click('Add folder');
    expect(settingsTitle()).toBe(title);
  });

  it('offers to clone into a folder that is no checkout, then opens settings with the clone’s answers', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const fake = fakeController({}, { pickFolder: () => '/home/u/new', previewInit: () => ({ changes: [], warnings: [] }) });
    const clone = fake.controller.repositoryClone;
    (clone.inspect as ReturnType<typeof vi.fn>).mockResolvedValue('empty');
    let finish!: (v: unknown) => void;
    (clone.prepare as ReturnType<typeof vi.fn>).mockReturnValue(new Promise((resolve) => (finish = resolve)));
    await render(<FolderList controller={fake.controller} tarvel={tarvel([source()])} />);
    await click('Add folder');
    expect(text()).toContain('This folder is not a checkout of acme/site. Clone it here?');
    await click('Clone');
    expect(text()).toContain('Cloning acme/site…');
    expect(text()).toContain('Cloning can’t be cancelled. Keep this window open until it finishes.');
    expect(clone.prepare).toHaveBeenCalledWith({ destinationDir: '/home/u/new', cloneUrl: 'git@github.com:acme/site.git', repositoryFingerprint: 'fp-site', repositorySubpath: null });
    await act(async () => finish({ rootDir: '/home/u/new', remoteName: 'origin', action: 'cloned' }));
    expect(text()).toContain('Cloned into ~/new and connected');
    await act(async () => void vi.advanceTimersByTime(1199));
    expect(settingsTitle()).toBeNull();
    await act(async () => void vi.advanceTimersByTime(1));
    expect(settingsTitle()).toBe('Add coding folder');
    await click('Next');
    await click('Next');
    expect(fake.named('previewInit')[0]![1]).toMatchObject({ enabledTools: [], codexNetworkAccess: 'preserve', remoteName: 'origin' });
  });

  it('tells why a clone failed and what was left', async () => {
    const fake = fakeController({}, { pickFolder: () => '/home/u/new' });
    (fake.controller.repositoryClone.inspect as ReturnType<typeof vi.fn>).mockResolvedValue('mismatch');
    (fake.controller.repositoryClone.prepare as ReturnType<typeof vi.fn>).mockRejectedValue(Object.assign(new Error('auth failed'), { code: 'auth', cleanedUp: false }));
    await render(<FolderList controller={fake.controller} tarvel={tarvel([source(), source({ id: 'cs2', isPrimary: false, displayName: 'acme/api', repositoryFingerprint: 'fp-api' })])} />);
    await click('Add folder');
    expect(text()).toContain('This folder is not a checkout of this Tarvel\'s repositories.');
    expect(text()).toContain('Repository to clone');
    await click('Clone');
    await settle();
    expect(text()).toContain('Git could not authenticate to github.com. Sign in with `gh auth login` or set up SSH, then retry.');
    expect(text()).toContain('Partial files were left in ~/new.');
    await click('Connect without cloning');
    expect(settingsTitle()).toBe('Add coding folder');
  });
});
