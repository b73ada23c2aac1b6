import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DiagramBlock } from './DiagramBlock.tsx';
import type { RenderRequest } from './pipeline.ts';

const renders: { request: RenderRequest; settle: (url: string) => void; fail: (error: Error) => void }[] = [];
vi.mock('./pipeline.ts', () => ({
  renderDiagram: (request: RenderRequest) => new Promise<string>((resolve, reject) => renders.push({ request, settle: resolve, fail: reject })),
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
let host: HTMLDivElement;
let root: Root;

beforeEach(() => {
  vi.useFakeTimers();
  renders.length = 0;
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
  document.documentElement.removeAttribute('data-theme-scheme');
  vi.useRealTimers();
});

const show = (source: string) => act(() => root.render(<DiagramBlock format="mermaid" source={source} />));
const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const block = () => host.querySelector('[data-slot="diagram"]')!;

describe('a diagram block', () => {
  it('starts 250 ms after the last change, and a newer start cancels the older', async () => {
    show('graph TD\n  A-->B');
    expect(block().textContent).toBe('Rendering diagram...');
    await wait(200);
    show('graph TD\n  A-->C');
    await wait(249);
    expect(renders).toHaveLength(0);
    await wait(1);
    expect(renders.map((r) => r.request.source)).toEqual(['graph TD\n  A-->C']);
    show('graph TD\n  A-->D');
    expect(renders[0].request.signal?.aborted).toBe(true);
    await wait(250);
    await act(async () => renders[0].settle('data:old'));
    await act(async () => renders[1].settle('data:image/svg+xml;charset=utf-8,new'));
    expect(host.querySelector('img')?.getAttribute('src')).toBe('data:image/svg+xml;charset=utf-8,new');
  });

  it('keeps its picture while it draws again, and follows the appearance', async () => {
    show('graph TD\n  A-->B');
    await wait(250);
    await act(async () => renders[0].settle('data:light'));
    expect(renders[0].request.theme.dark).toBe(false);
    act(() => document.documentElement.setAttribute('data-theme-scheme', 'dark'));
    await wait(0);
    expect(host.querySelector('img')?.getAttribute('src')).toBe('data:light');
    await wait(250);
    expect(renders.map((r) => r.request.theme.dark)).toEqual([false, true]);
    // An attribute change that leaves the appearance as it was draws nothing.
    act(() => document.documentElement.setAttribute('style', '--unrelated: 1'));
    await wait(500);
    expect(renders).toHaveLength(2);
    document.documentElement.removeAttribute('style');
  });

  it('shows the message of a failure, and the source on request', async () => {
    show('graph TD\n  A-->B');
    await wait(250);
    await act(async () => renders[0].fail(new Error('Parse error on line 2')));
    expect(block().querySelector('[role="alert"] p')?.textContent).toBe('Parse error on line 2');
    const button = () => block().querySelector('button')!;
    expect([button().textContent, button().getAttribute('aria-label')]).toEqual(['Show source', 'Show diagram source']);
    act(() => button().click());
    expect(block().querySelector('pre')?.textContent).toBe('graph TD\n  A-->B');
    expect([button().textContent, button().getAttribute('aria-label')]).toEqual(['Hide source', 'Hide diagram source']);
    act(() => button().click());
    expect(block().querySelector('pre')).toBeNull();
  });

  it('fails a source over 20,000 characters without loading the renderers', async () => {
    show('x'.repeat(20_001));
    await wait(250);
    expect(renders).toHaveLength(0);
    expect(block().querySelector('[role="alert"] p')?.textContent).toBe('Diagram exceeds 20,000 characters.');
  });
});
