import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CodingFoldersProvider, useCodingFolders, useCodingFoldersState, useHookHealthRefresh } from './provider.tsx';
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

function render(workspace: string | null, env = environment()) {
  act(() =>
    root.render(
      <RelayEnvironmentProvider environment={env}>
        <CodingFoldersProvider workspace={workspace} accountId="acct_1" tarvels={[]}>
          <Grab />
        </CodingFoldersProvider>
      </RelayEnvironmentProvider>,
    ),
  );
  return env;
}

describe('the coding-folders provider', () => {
  it('a browser page has no controller', () => {
    render('acme');
    expect(seen.controller).toBeNull();
    expect(seen.state).toBeNull();
  });

  it('a desktop window gets one that loads, and a new one when the workspace changes', async () => {
    desktop();
    listing = { ok: true, roots: [{ rootDir: '/a', workspace: 'acme', tarvelId: 'tarvel_a', bindingId: 'b' }, { rootDir: '/b', workspace: 'beta' }] };
    const env = render('acme');
    await act(async () => {});
    const first = seen.controller;
    expect(seen.state).toMatchObject({ workspace: 'acme', loading: false });
    expect(seen.state!.roots.map((r) => r.rootDir)).toEqual(['/a']);
    render('beta', env);
    await act(async () => {});
    expect(seen.controller).not.toBe(first);
    expect(seen.state!.roots.map((r) => r.rootDir)).toEqual(['/b']);
  });

  it.each([
    ['a list showing a folder whose hooks wait for review', true, { status: 'needs_review' }, 2],
    ['a list not shown', false, { status: 'needs_review' }, 0],
    ['folders whose hooks are fine', true, null, 0],
  ])('%s re-checks hook health every 5 seconds: %s', async (_name, active, hook, refreshes) => {
    vi.useFakeTimers();
    try {
      desktop();
      listing = { ok: true, roots: [{ rootDir: '/a', workspace: 'acme', tarvelId: 't', bindingId: 'b', codexHookHealth: hook }] };
      function List() {
        useHookHealthRefresh(active);
        return <Grab />;
      }
      act(() =>
        root.render(
          <RelayEnvironmentProvider environment={environment()}>
            <CodingFoldersProvider workspace="acme" accountId="" tarvels={[]}>
              <List />
            </CodingFoldersProvider>
          </RelayEnvironmentProvider>,
        ),
      );
      await act(async () => void (await vi.advanceTimersByTimeAsync(0)));
      await act(async () => void (await vi.advanceTimersByTimeAsync(10_000)));
      const unscoped = calls.filter((c) => c.cmd === 'list_tarvels_roots' && (c.args as { workspace: unknown }).workspace === null);
      expect(unscoped).toHaveLength(refreshes);
    } finally {
      vi.useRealTimers();
    }
  });
});
