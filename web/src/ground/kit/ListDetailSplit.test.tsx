import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ListDetailSplit } from './ListDetailSplit.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function smallScreen() {
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: true, media: query, addEventListener: () => {}, removeEventListener: () => {} }));
}

afterEach(() => vi.unstubAllGlobals());

describe('list and detail on a small screen', () => {
  it.each([
    ['no detail: the list alone', null, 'list', 'the list'],
    ['a detail: the detail alone under a back header', <p key="d">the detail</p>, 'detail', 'Back to tarvelsthe detail'],
  ])('%s', async (_name, detail, pane, text) => {
    smallScreen();
    const onBack = vi.fn();
    const host = document.createElement('div');
    const root = createRoot(host);
    await act(async () => root.render(<ListDetailSplit storageKey="split:test" list={<p>the list</p>} detail={detail} onBack={onBack} backLabel="Back to tarvels" />));
    const split = host.querySelector('[data-slot="list-detail"]')!;
    expect(split.getAttribute('data-pane')).toBe(pane);
    expect(split.textContent).toBe(text);
    host.querySelector('button')?.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    expect(onBack).toHaveBeenCalledTimes(detail ? 1 : 0);
    act(() => root.unmount());
  });
});
