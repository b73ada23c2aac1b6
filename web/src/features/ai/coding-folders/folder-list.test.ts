// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { attentionNeeded, badges, bindingAttention, issueEntries, localFoldersOf, statusLine, tarvelAttention, unverifiedNotice, waitsOnHookStatus } from './folder-list.ts';
import { issue, root } from './fixtures.testkit.ts';
import type { LocalRoot } from '@workspace/local-folders/index.ts';

const conflict = (over = {}) => issue({ tool: 'codex', code: 'config_conflict', scopeRoot: '/w/site', ...over });
const net = (dir: string, over = {}) => issue({ tool: 'codex', code: 'network_access_missing', scopeRoot: dir, affectedFolders: [dir], fingerprint: 'n' + dir, ...over });

describe('the issues the folder list shows', () => {
  it('only person issues of folders that are there, those remembered from an earlier check among them', () => {
    const entries = issueEntries([
      root({
        healthIssues: [
          conflict(),
          issue({ code: 'hooks_missing', autoRepair: true }),
          issue({ code: 'recording_disabled' }),
          issue({ tool: 'codex', code: 'hook_review', lastObserved: true }),
          issue({ code: 'hooks_outdated', autoRepair: true, repairError: 'boom' }),
        ],
      }),
      root({ rootDir: '/gone', stale: true, healthIssues: [conflict({ scopeRoot: '/gone' })] }),
    ]);
    expect(entries.map((e) => e.title)).toEqual(['Review Codex configuration', 'Review Tarvels hooks in Codex']);
    expect(entries[0]).toMatchObject({ line: '/w/site', failedNote: null, ignored: false });
    expect(entries[1].issue.lastObserved).toBe(true);
  });

  it('the same issue in several folders is one entry with its folders joined, ignored only when all are', () => {
    const shared = (dir: string, ignored: boolean) => root({ rootDir: dir, healthIssues: [conflict({ scopeRoot: '/w', affectedFolders: [dir], ignored, repairError: dir === '/w/b' ? 'Repair failed.' : null })] });
    const [entry] = issueEntries([shared('/w/a', true), shared('/w/b', false)]);
    expect(entry.affectedFolders).toEqual(['/w/a', '/w/b']);
    expect(entry).toMatchObject({ ignored: false, repairError: 'Repair failed.', line: '/w · 2 folders', failedNote: 'Automatic repair failed. View details to retry.' });
    expect(issueEntries([shared('/w/a', true), shared('/w/b', true)])[0].ignored).toBe(true);
  });

  it('network issues group by repository and ignore state, and two open groups add the all-repositories entry', () => {
    const roots: LocalRoot[] = [
      root({ rootDir: '/r1/a', displayName: 'site', codeSourceId: 'cs_1', healthIssues: [net('/r1/a')] }),
      root({ rootDir: '/r1/b', displayName: 'site-b', codeSourceId: 'cs_1', healthIssues: [net('/r1/b')] }),
      root({ rootDir: '/r2', displayName: 'api', codeSourceId: 'cs_2', healthIssues: [net('/r2')] }),
      root({ rootDir: '/r3', displayName: 'docs', healthIssues: [net('/r3', { ignored: true })] }),
    ];
    const entries = issueEntries(roots);
    expect(entries.map((e) => [e.title, e.line, e.ignored])).toEqual([
      ['Allow Tarvels to connect from Codex', 'site · 2 folders', false],
      ['Allow Tarvels to connect from Codex', '/r2', false],
      ['Allow Tarvels to connect from Codex', '/r3', true],
      ['Enable network access in all repositories', '3 folders · 2 repositories', false],
    ]);
    expect(entries[3].groups).toHaveLength(2);
    expect(issueEntries(roots.slice(0, 2)).some((e) => e.kind === 'all-network')).toBe(false);
  });

  it.each([
    [[], null],
    [[root({ codexHookHealth: { status: 'unavailable' } })], 'Tarvels wasn’t able to verify Codex hooks for this folder. It will try again automatically.'],
    [
      [root({ codexHookHealth: { status: 'unavailable' } }), root({ rootDir: '/b', healthIssues: [issue({ tool: 'codex', code: 'diagnostics_unavailable' })] }), root({ rootDir: '/c', stale: true, codexHookHealth: { status: 'unavailable' } })],
      'Tarvels wasn’t able to verify Codex hooks in 2 folders. It will try again automatically.',
    ],
  ])('the unverified notice for %#', (roots, text) => {
    expect(unverifiedNotice(roots)).toBe(text);
  });
});

describe('a folder’s status line, attention and badges', () => {
  it.each([
    ['config missing', root({ statusIssue: 'config_missing' }), 'error', 'Tarvels setup is missing'],
    ['stale', root({ stale: true, healthIssues: [conflict()] }), 'error', 'Folder no longer exists'],
    ['folder missing', root({ statusIssue: 'folder_missing' }), 'error', 'Folder no longer exists'],
    ['another status issue', root({ statusIssue: 'binding_revoked' }), 'error', 'binding_revoked'],
    ['an open issue', root({ healthIssues: [conflict({ ignored: true, code: 'project_trust' }), conflict()], codexHookHealth: { status: 'needs_setup' } }), 'warning', 'Review Codex configuration'],
    ['only ignored issues', root({ healthIssues: [conflict({ ignored: true })] }), 'muted', 'Issue ignored'],
    ['older hook setup', root({ codexHookHealth: { status: 'needs_setup' } }), 'warning', 'Codex hooks need setup'],
    ['older hook review', root({ codexHookHealth: { status: 'needs_review' } }), 'warning', 'Codex hooks need review'],
    ['an older binding', root({ bindingId: null }), 'warning', 'Folder setup needs an update'],
  ])('%s', (_name, r, tone, title) => {
    expect(statusLine(r)).toMatchObject({ tone, title });
  });

  it('a healthy folder has no status line and no attention', () => {
    expect(statusLine(root())).toBeNull();
    expect(bindingAttention(root())).toBeNull();
  });

  it.each([
    [root({ stale: true }), 'error'],
    [root({ statusIssue: 'config_missing' }), 'error'],
    [root({ healthIssues: [conflict()] }), 'warning'],
    [root({ healthIssues: [conflict({ ignored: true })] }), null],
    [root({ codexHookHealth: { status: 'needs_review' } }), 'warning'],
    [root({ tarvelId: null, stale: true }), null],
  ])('binding attention %#', (r, attention) => {
    expect(bindingAttention(r)).toBe(attention);
  });

  it('per tarvel an error wins over a warning, in either order', () => {
    const map = tarvelAttention([
      root({ rootDir: '/a', tarvelId: 't1', healthIssues: [conflict()] }),
      root({ rootDir: '/b', tarvelId: 't1', stale: true }),
      root({ rootDir: '/c', tarvelId: 't2', stale: true }),
      root({ rootDir: '/d', tarvelId: 't2', healthIssues: [conflict()] }),
      root({ rootDir: '/e', tarvelId: 't3' }),
    ]);
    expect([...map]).toEqual([
      ['t1', 'error'],
      ['t2', 'error'],
    ]);
  });

  it('badges', () => {
    const r = root({ codexHookHealth: { status: 'unavailable' }, healthIssues: [conflict({ ignored: true }), conflict({ code: 'project_trust', ignored: true })] });
    expect(badges(r).map((b) => b.text)).toEqual(['Codex status unverified', '2 ignored issues']);
    expect(badges(root({ healthIssues: [conflict({ ignored: true })] })).map((b) => b.text)).toEqual(['1 ignored issue']);
  });
});

describe('polling', () => {
  it.each([
    ['all quiet', [root()], 'current', false],
    ['tools not current', [root()], 'missing', true],
    ['status not known yet, even with an unassigned folder', [root({ tarvelId: null })], null, false],
    ['a folder with attention', [root({ healthIssues: [conflict()] })], 'current', true],
    ['an unassigned folder', [root({ tarvelId: null, bindingId: null })], 'current', true],
    ['an unassigned folder that is stale', [root({ tarvelId: null, bindingId: null, stale: true })], 'current', false],
  ])('%s → sooner: %s', (_name, roots, state, sooner) => {
    expect(attentionNeeded(roots as LocalRoot[], state)).toBe(sooner);
  });

  it('hook health is re-checked only for folders waiting on the older status and reporting no issues', () => {
    expect(waitsOnHookStatus([root({ codexHookHealth: { status: 'needs_review' } })])).toBe(true);
    expect(waitsOnHookStatus([root({ codexHookHealth: { status: 'needs_review' }, healthIssues: [conflict()] })])).toBe(false);
    expect(waitsOnHookStatus([root({ codexHookHealth: { status: 'unavailable' } })])).toBe(false);
  });
});

describe('a tarvel’s folders on this computer', () => {
  it('bound roots of that tarvel only, a missing one marked stale', () => {
    const folders = localFoldersOf(
      [
        root({ rootDir: '/a', displayName: null, tarvelId: 't1', codeSourceId: 'cs_1', linkedWorktree: true }),
        root({ rootDir: '/b', tarvelId: 't1', statusIssue: 'folder_missing' }),
        root({ rootDir: '/c', tarvelId: 't1', bindingId: null }),
        root({ rootDir: '/d', tarvelId: 't2' }),
      ],
      't1',
    );
    expect(folders.map((f) => [f.rootDir, f.displayName, f.stale, f.linkedWorktree, f.codeSourceId])).toEqual([
      ['/a', '/a', false, true, 'cs_1'],
      ['/b', 'site', true, false, null],
    ]);
  });
});
