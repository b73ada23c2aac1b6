import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { CodingFoldersProvider } from '@features/ai/coding-folders/index.ts';
import { NeedsYouProvider, useNeedsYou, type NeedsYouValue } from './context.tsx';
import { TARVEL } from './fixtures.testkit.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
beforeEach(() => {
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  // A desktop window whose command-line tools are not the bundled ones.
  window.__TARVELS__ = {
    label: 'main',
    invoke: (async (cmd: string) => {
      if (cmd === 'check_cli_status') return { installState: 'unmanagedBinary', warning: 'Another tarvels command is on the PATH.' };
      if (cmd === 'list_tarvels_roots') return { ok: true, roots: [] };
      return null;
    }) as never,
    listen: async () => () => {},
    emit: async () => {},
    emitTo: async () => {},
  };
});
afterEach(() => {
  act(() => root.unmount());
  document.body.innerHTML = '';
  delete window.__TARVELS__;
});

describe('the needs-you context in a desktop window', () => {
  it('lists the coding-folders controller\'s suggestions under a tarvel without a health record, and counts them', async () => {
    let seen: NeedsYouValue | null = null;
    function Grab() {
      seen = useNeedsYou();
      return null;
    }
    await act(async () =>
      root.render(
        <CodingFoldersProvider workspace="acme" accountId="acct_1" tarvels={[]}>
          <NeedsYouProvider pair="acct_1:user_1" workspace="acme" tarvels={[TARVEL]} attention={null} service={null} channel={null}>
            <Grab />
          </NeedsYouProvider>
        </CodingFoldersProvider>,
      ),
    );
    await act(async () => {});
    const value = seen as NeedsYouValue | null;
    expect(value?.items.map((r) => [r.id, r.tarvel.id, r.detail])).toEqual([['coding-folders:cli', TARVEL.id, 'Another tarvels command is on the PATH.']]);
    expect(value?.items[0].repair?.fixes.map((f) => [f.label, f.destructive])).toEqual([['Repair', true]]);
    expect(value?.count).toBe(1);
  });
});
