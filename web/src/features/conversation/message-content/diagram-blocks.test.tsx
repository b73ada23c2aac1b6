import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BlocksView, MarkdownView } from './index.ts';

// Which blocks of chat content and markdown become diagrams; the diagrams'
// own rendering never starts here.
vi.mock('@ground/diagrams/pipeline.ts', () => ({ renderDiagram: () => new Promise<string>(() => undefined) }));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
let host: HTMLDivElement;
let root: Root;

beforeEach(() => {
  vi.useFakeTimers();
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

describe('diagram blocks of chat content', () => {
  it.each([
    ['a composed message', () => <BlocksView blocks={[{ type: 'code_block', language: 'dot', text: 'digraph { a -> b }' }]} />, 'graphviz'],
    ['a composed message in another language', () => <BlocksView blocks={[{ type: 'code_block', language: 'json', text: '{}' }]} />, null],
  ])('%s', (_, view, format) => {
    act(() => root.render(view()));
    expect(host.querySelector('[data-slot="diagram"]')?.getAttribute('data-format') ?? null).toBe(format);
  });
});

describe('fenced blocks of markdown', () => {
  it.each([
    ['mermaid', 'mermaid'],
    ['dot', 'graphviz'],
    ['graphviz', 'graphviz'],
    ['vega-lite', 'vega-lite'],
    ['VegaLite', 'vega-lite'],
    ['python', null],
    ['', null],
  ])('a fence of "%s"', async (language, format) => {
    act(() => root.render(<MarkdownView source={'```' + language + '\nA\n```'} />));
    expect(host.querySelector('[data-slot="diagram"]')?.getAttribute('data-format') ?? null).toBe(format);
    expect(host.querySelector('[data-slot="code-block"]') !== null).toBe(format === null);
  });
});
