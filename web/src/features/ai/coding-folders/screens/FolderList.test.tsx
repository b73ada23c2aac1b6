import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { FolderList } from './FolderList.tsx';
import { fakeController } from './fake-controller.testkit.ts';
import { issue, root } from './fixtures.testkit.ts';
import { click, maybeButton, render, settle, text } from './render.testkit.tsx';
import { RESTART } from './text.ts';

const tarvel = { id: 't1', name: 'Site', codeSources: [] };

describe('the folder list', () => {
  it('says a folder needs the desktop application when there is no controller', async () => {
    await render(<FolderList controller={null} tarvel={tarvel} />);
    expect(text()).toContain('Linking a folder needs Tarvels Desktop.');
  });

  it('shows only this tarvel’s folders, with paths under home from "~"', async () => {
    const fake = fakeController({ roots: [root(), root({ rootDir: '/home/u/other', displayName: 'other', tarvelId: 't2' })] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await settle();
    expect(text()).toContain('~/site');
    expect(text()).not.toContain('other');
  });

  it('starts adding a folder when asked from the address, once, as a press of "Add folder" would', async () => {
    const fake = fakeController({ roots: [root()] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    expect(fake.named('pickFolder')).toEqual([]);
    fake.controller.requestAdd!();
    await settle();
    expect(fake.named('clearAddRequest')).toEqual([['a1']]);
    expect(fake.named('pickFolder')).toHaveLength(1);
    await settle();
    expect(fake.named('pickFolder')).toHaveLength(1);
  });

  it.each([
    ['this tarvel’s folder opens at its tools', root(), 'Coding folder settings', '1 of 3 AI coding apps'],
    ['an unassigned folder asks for its tarvel', root({ rootDir: '/home/u/old', tarvelId: null, bindingId: null }), 'Initialize folder', '1 of 4 Choose a Tarvel'],
  ])('opens settings when asked from elsewhere, once: %s', async (_name, asked, title, step) => {
    const fake = fakeController({ roots: [root(), root({ rootDir: '/home/u/old', tarvelId: null, bindingId: null })] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    fake.controller.requestEdit(asked.rootDir);
    await settle();
    expect(text()).toContain(title);
    expect(document.body.querySelector('[data-slot="settings-step"]')?.textContent).toBe(step);
    expect(fake.named('clearEditRequest')).toEqual([['r1']]);
  });

  it.each([
    ['a folder whose older hook status needs review', root({ codexHookHealth: { status: 'needs_review' } }), 'visible', 2],
    ['while the page is hidden', root({ codexHookHealth: { status: 'needs_review' } }), 'hidden', 0],
    ['a folder that reports its issues', root({ codexHookHealth: { status: 'needs_review' }, healthIssues: [issue()] }), 'visible', 0],
  ])('refreshes hook health every 5 seconds for %s', async (_name, shownRoot, visibility, refreshes) => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const visible = vi.spyOn(document, 'visibilityState', 'get').mockReturnValue(visibility as DocumentVisibilityState);
    try {
      const fake = fakeController({ roots: [shownRoot] });
      await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
      await act(async () => void vi.advanceTimersByTime(10_000));
      expect(fake.named('refreshCodexHookHealth')).toHaveLength(refreshes);
    } finally {
      visible.mockRestore();
      vi.useRealTimers();
    }
  });

  it('shows each folder’s status line and badges as the rules describe them', async () => {
    const fake = fakeController({ roots: [root()] });
    const describeRoot = () => ({ status: { title: 'Codex hooks need review', detail: 'Open this folder in Codex.' }, badges: [{ label: '1 ignored issue' }] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} describeRoot={describeRoot} />);
    expect(text()).toContain('Codex hooks need review');
    expect(text()).toContain('1 ignored issue');
  });
});

describe('a person’s issue', () => {
  const conflict = issue({ code: 'config_conflict', affectedFolders: ['/home/u/site'] });
  const shared = { roots: [root({ healthIssues: [conflict] })] };

  it('is ignored for every member, then the list offers to undo it', async () => {
    const twin = issue({ code: 'config_conflict' });
    const fake = fakeController({ roots: [root({ healthIssues: [conflict] }), root({ rootDir: '/home/u/site/wt', healthIssues: [twin] })] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Codex configuration/);
    expect(text()).toContain('The Codex config has a conflicting entry.');
    await click('Ignore this issue');
    expect(fake.named('setIssueIgnored')).toEqual([[conflict, true], [twin, true]]);
    expect(fake.named('reload')).toHaveLength(1);
    expect(maybeButton('Ignore this issue')).toBeUndefined();
    expect(text()).toContain('Issue ignored.');
    await click('Undo');
    await settle();
    expect(fake.named('setIssueIgnored').slice(2)).toEqual([[conflict, false], [twin, false]]);
    expect(fake.named('reload')).toHaveLength(2);
    expect(text()).not.toContain('Issue ignored.');
  });

  it('says why an undo failed', async () => {
    const marks = [() => undefined, () => Promise.reject(new Error('Sign in before changing issue preferences.'))];
    const fake = fakeController(shared, { setIssueIgnored: () => marks.shift()!() });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Codex configuration/);
    await click('Ignore this issue');
    await click('Undo');
    await settle();
    expect(text()).toContain('Sign in before changing issue preferences.');
  });

  it('opens the folder’s settings from its issue', async () => {
    const fake = fakeController(shared);
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Codex configuration/);
    const inDialog = [...document.querySelectorAll<HTMLButtonElement>('[data-slot="issue-actions"] button')].find((b) => b.textContent === 'Folder settings')!;
    await click(inDialog);
    expect(text()).toContain('Coding folder settings');
    expect(maybeButton('Ignore this issue')).toBeUndefined();
  });

  it('keeps the dialog open with the reason when ignoring is impossible', async () => {
    const fake = fakeController(shared, { setIssueIgnored: () => Promise.reject(new Error('Sign in before changing issue preferences.')) });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Codex configuration/);
    await click('Ignore this issue');
    expect(text()).toContain('Sign in before changing issue preferences.');
    expect(maybeButton('Ignore this issue')).toBeDefined();
  });

  it('an ignored issue explains itself and can be restored', async () => {
    const fake = fakeController({ roots: [root({ healthIssues: [{ ...conflict, ignored: true }] })] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Codex configuration/);
    expect(text()).toContain('You accepted this limitation on this computer. Ignoring it does not repair the integration.');
    await click('Stop ignoring');
    expect(fake.named('setIssueIgnored')).toEqual([[{ ...conflict, ignored: true }, false]]);
  });

  it.each([
    ['every folder repaired: the dialog closes and the list reports', (dirs: string[]) => dirs.map((rootDir) => ({ rootDir, repaired: true })), `Hook files repaired. ${RESTART} After restarting, use /hooks to trust the Tarvels handlers if prompted.`, false],
    ['one folder failed: the dialog stays with its line', (dirs: string[]) => dirs.map((rootDir, i) => ({ rootDir, repaired: i > 0, error: i ? null : 'locked' })), 'Repaired in 1 folder. The folders below still need attention./home/u/a: locked', true],
    ['the call failed: each folder carries its text', () => Promise.reject(new Error('CLI crashed')), '/home/u/a: CLI crashed/home/u/b: CLI crashed', true],
  ])('a repair, %s', async (_name, answer, shown, stays) => {
    const two = issue({ code: 'hooks_missing', affectedFolders: ['/home/u/a', '/home/u/b'] });
    const fake = fakeController({ roots: [root({ healthIssues: [two] })] }, { repairCodexHooks: answer });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Codex hook files are missing/);
    await click('Repair files in 2 folders');
    expect(fake.named('repairCodexHooks')).toEqual([[['/home/u/a', '/home/u/b'], { codexNetworkAccess: 'preserve' }]]);
    expect(fake.named('refreshCodexHookHealth')).toHaveLength(1);
    expect(text()).toContain(shown);
    expect(maybeButton('Ignore this issue') !== undefined).toBe(stays);
  });

  it('checks again and copies a path in place', async () => {
    const fake = fakeController(shared);
    const written: string[] = [];
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (t: string) => void written.push(t) }, configurable: true });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Codex configuration/);
    await click('Check again');
    expect(text()).toContain('Folder status refreshed.');
    await click('Copy path');
    expect(written).toEqual(['/home/u/site']);
    expect(text()).toContain('Folder path copied.');
  });

  it('turns on Codex hooks after saying what is approved', async () => {
    const review = issue({ code: 'hook_review', actions: [] });
    const fake = fakeController({ roots: [root({ healthIssues: [review] })] }, {
      approveCodexHooks: (dirs: string[]) => dirs.map((rootDir) => ({ rootDir, approved: false })),
    });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Tarvels hooks in Codex/);
    expect(text()).toContain('Why Codex asks you to review hooks');
    await click('Turn on hooks');
    expect(text()).toContain('What you’re approving');
    expect(text()).toContain('tarvels hooks codex');
    await click('Turn on hooks');
    expect(fake.named('approveCodexHooks')).toEqual([[['/home/u/site']]]);
    expect(text()).toContain('/home/u/site: Codex did not approve these hooks.');
  });

  it('turns Codex off for a family binding', async () => {
    const fake = fakeController({ roots: [root({ bindingScope: 'family', healthIssues: [conflict] })] }, {
      disableCodex: (rootDir: string) => [{ rootDir, error: 'hooks in use' }],
    });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    await click(/^Review Codex configuration/);
    await click('I don’t use Codex here');
    expect(text()).toContain('Applies to this repository and its inheriting worktrees');
    await click('Turn off Codex');
    expect(fake.named('disableCodex')).toEqual([['/home/u/site']]);
    expect(text()).toContain('/home/u/site: hooks in use');
  });

  it('joins the open network groups into one repair of every folder', async () => {
    const net = (dir: string, cs: string) => root({ rootDir: dir, codeSourceId: cs, healthIssues: [issue({ code: 'network_access_missing', scopeRoot: dir, affectedFolders: [dir] })] });
    const fake = fakeController({ roots: [net('/home/u/a', 'cs-a'), net('/home/u/b', 'cs-b')] });
    await render(<FolderList controller={fake.controller} tarvel={tarvel} />);
    expect(text()).toContain('2 folders · 2 repositories');
    await click(/^Allow Tarvels to connect from Codex~\/a/);
    await click('Enable network access in all repositories');
    expect(text()).toContain('Allow Tarvels to connect from Codex in all repositories');
    await click('Enable network access in all repositories');
    expect(fake.named('repairCodexHooks')).toEqual([[['/home/u/a', '/home/u/b'], { codexNetworkAccess: 'enable' }]]);
    expect(text()).toContain(`Codex network access enabled. ${RESTART}`);
  });
});
