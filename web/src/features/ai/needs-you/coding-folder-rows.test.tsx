import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CodingFoldersProvider, suggestionsOf, useCodingFolders, useCodingFoldersState } from '@features/ai/coding-folders/index.ts';
import { root as folderRoot } from '@features/ai/coding-folders/fixtures.testkit.ts';
import { suggestionRows, useCodingFolderSuggestionRows } from './coding-folder-rows.ts';
import type { CodingFoldersController, CodingFoldersState } from '@workspace/local-folders/index.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
const calls: { cmd: string; args: unknown }[] = [];
let listing: unknown = { ok: true, roots: [] };

beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  calls.length = 0;
  listing = { ok: true, roots: [] };
});
afterEach(() => {
  act(() => root.unmount());
  document.body.innerHTML = '';
  delete window.__TARVELS__;
});

function desktop() {
  window.__TARVELS__ = {
    label: 'main',
    invoke: (async (cmd: string, args?: Record<string, unknown>) => {
      calls.push({ cmd, args });
      if (cmd === 'check_cli_status') return { installState: 'current' };
      if (cmd === 'list_tarvels_roots') return listing;
      if (cmd === 'coding_folder_health_state') return null;
      return null;
    }) as never,
    listen: async () => () => {},
    emit: async () => {},
    emitTo: async () => {},
  };
}

const environment = () => new Environment({ network: Network.create(async () => ({ data: {} })), store: new Store(new RecordSource()) });

let seen: { controller: CodingFoldersController | null; state: CodingFoldersState | null } = { controller: null, state: null };
function Grab() {
  seen = { controller: useCodingFolders(), state: useCodingFoldersState() };
  return null;
}

describe('coding-folder suggestions as needs-you rows', () => {
  it('as needs-you rows: errors and warnings, each fix running its action', async () => {
    const run = vi.fn(async () => 'Reloaded');
    const tarvel = { id: 't', name: 'site', href: '/acme/tarvels/site' };
    const rows = suggestionRows(suggestionsOf({ error: 'boom', cliStatus: null, roots: [folderRoot({ bindingId: null })] }), { tarvel, occurredAt: '2026-12-16T00:00:00Z', run });
    expect(rows.map((r) => [r.id, r.kind, r.severity, r.title])).toEqual([
      ['coding-folders:load', 'problem', 'error', 'Reload coding folders'],
      ['coding-folders:assign:/home/me/site', 'problem', 'warning', 'Assign site to a Tarvel'],
    ]);
    expect(await rows[1].repair!.fixes[0].run!()).toBe('Reloaded');
    expect(run).toHaveBeenCalledWith(expect.objectContaining({ action: 'edit', rootDir: '/home/me/site' }));
  });

  it('suggestions become needs-you rows whose fix asks for the root’s settings', async () => {
    desktop();
    listing = { ok: true, roots: [{ rootDir: '/old', workspace: 'acme', displayName: 'old' }] };
    const onEdit = vi.fn();
    let rows: ReturnType<typeof useCodingFolderSuggestionRows> = [];
    function Rows() {
      rows = useCodingFolderSuggestionRows({ id: 't', name: 'site', href: '/acme/tarvels/site' }, onEdit);
      return <Grab />;
    }
    act(() =>
      root.render(
        <RelayEnvironmentProvider environment={environment()}>
          <CodingFoldersProvider workspace="acme" accountId="acct_1" tarvels={[]}>
            <Rows />
          </CodingFoldersProvider>
        </RelayEnvironmentProvider>,
      ),
    );
    await act(async () => {});
    expect(rows.map((r) => r.title)).toEqual(['Assign old to a Tarvel']);
    await act(async () => void (await rows[0].repair!.fixes[0].run!()));
    expect(onEdit).toHaveBeenCalledWith('/old');
    expect(seen.state!.editRequest).toMatchObject({ rootDir: '/old' });
  });
});
