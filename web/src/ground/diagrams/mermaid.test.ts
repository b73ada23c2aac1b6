import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DIAGRAM_MESSAGES } from './messages.ts';
import { renderMermaid } from './mermaid.ts';
import { MERMAID_MESSAGES, mermaidRefusal, mermaidSettings } from './mermaid-rules.ts';
import { diagramTheme } from './theme.ts';

describe('what a Mermaid source may hold', () => {
  it.each([
    ['a plain two-node flowchart', 'flowchart LR\n  A --> B', null],
    ['arrows and relations that start with "<"', 'classDiagram\n  A <|-- B\n  C <.. D\n  E <--> F\n  G <== H', null],
    ['the escape for a literal "<"', 'flowchart LR\n  A["a #60; b"] --> B', null],
    ['the word style inside a label', 'flowchart LR\n  A["style guide"] --> B', null],
    ['a comment naming classDef', 'flowchart LR\n  %% classDef is off\n  A --> B', null],
    ['an initialisation directive', '%%{init: {"theme": "dark"}}%%\nflowchart LR\n  A --> B', MERMAID_MESSAGES.directives],
    ['front matter', '---\nconfig:\n  theme: dark\n---\nflowchart LR\n  A --> B', MERMAID_MESSAGES.directives],
    ['an HTML tag in a label', 'flowchart LR\n  A["<b>bold</b>"] --> B', MERMAID_MESSAGES.html],
    ['a stereotype', 'classDiagram\n  class Shape {\n    <<interface>>\n  }', MERMAID_MESSAGES.html],
    ['a comparison', 'flowchart LR\n  A["a < b"] --> B', MERMAID_MESSAGES.html],
    ['node metadata', 'flowchart LR\n  A@{ shape: circle } --> B', MERMAID_MESSAGES.metadata],
    ['an outside resource', 'flowchart LR\n  A["url(https://example.com/x.png)"] --> B', MERMAID_MESSAGES.metadata],
    ['a class definition', 'flowchart LR\n  A --> B\n  classDef hot fill:#f00', MERMAID_MESSAGES.css],
    ['a style statement', 'flowchart LR\n  A --> B\n  style A fill:#f00', MERMAID_MESSAGES.css],
    ['a link style', 'flowchart LR\n  A --> B\n  linkStyle 0 stroke:#f00', MERMAID_MESSAGES.css],
    ['a C4 element style', 'C4Context\n  Person(a, "A")\n  UpdateElementStyle(a, $fontColor="red")', MERMAID_MESSAGES.css],
    ['a C4 relation style', 'C4Container\n  UpdateRelStyle(a, b, $textColor="red")', MERMAID_MESSAGES.css],
    ['a treemap declaring a class', 'treemap-beta\n  "Root"\n    "Leaf": 10\n  classDef big fill:#f00', MERMAID_MESSAGES.css],
  ])('%s', (_, source, refusal) => {
    expect(mermaidRefusal(source)).toBe(refusal);
  });
});

describe('the settings every render is held to', () => {
  it.each([['flowchart LR\n  A --> B'], ['pie title Pets\n  "Dogs": 3\n  "Cats": 2']])('are strict, without HTML labels, and locked: %s', (source) => {
    const theme = diagramTheme(true);
    const settings = mermaidSettings(theme, source);
    expect(settings).toMatchObject({ startOnLoad: false, securityLevel: 'strict', htmlLabels: false, theme: 'base', suppressErrorRendering: true, maxTextSize: 20_000, maxEdges: 200, fontFamily: theme.fontFamily });
    for (const key of ['securityLevel', 'htmlLabels', 'theme', 'themeVariables', 'fontFamily', 'maxEdges', 'maxTextSize', 'secure', 'themeCSS']) expect(settings.secure).toContain(key);
    expect(settings.themeVariables.lineColor).toBe(theme.line);
    expect('pie1' in settings.themeVariables).toBe(source.startsWith('pie'));
  });
});

describe('the Mermaid queue', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  // A Mermaid whose renders finish when the test says so.
  function fakeMermaid() {
    const pending: { id: string; done: (svg: string) => void }[] = [];
    const api = {
      initialize: vi.fn(),
      render: vi.fn((id: string) => new Promise<{ svg: string }>((resolve) => pending.push({ id, done: (svg) => resolve({ svg }) }))),
    };
    return { api, pending, load: () => Promise.resolve(api) };
  }

  it('draws one diagram at a time, in order, each under an id of its own', async () => {
    const { api, pending, load } = fakeMermaid();
    const first = renderMermaid('flowchart LR\n  A --> B', { dark: false }, load);
    const second = renderMermaid('flowchart LR\n  C --> D', { dark: false }, load);
    await vi.advanceTimersByTimeAsync(0);
    expect(api.render).toHaveBeenCalledTimes(1);
    pending[0].done('<svg>one</svg>');
    expect(await first).toBe('<svg>one</svg>');
    await vi.advanceTimersByTimeAsync(0);
    expect(api.render).toHaveBeenCalledTimes(2);
    pending[1].done('<svg>two</svg>');
    expect(await second).toBe('<svg>two</svg>');
    const [a, b] = pending.map((p) => Number(p.id.replace('document-diagram-', '')));
    expect(pending[0].id).toMatch(/^document-diagram-\d+$/);
    expect(b).toBe(a + 1);
    expect(api.initialize).toHaveBeenCalledTimes(2);
  });

  it('gives up a render that has not settled after 10 s and moves on', async () => {
    const { api, pending, load } = fakeMermaid();
    const stuck = renderMermaid('flowchart LR\n  A --> B', { dark: false }, load).catch((error: Error) => error.message);
    const next = renderMermaid('flowchart LR\n  C --> D', { dark: false }, load);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(await stuck).toBe(DIAGRAM_MESSAGES.timedOut);
    await vi.advanceTimersByTimeAsync(0);
    expect(api.render).toHaveBeenCalledTimes(2);
    pending[1].done('<svg/>');
    expect(await next).toBe('<svg/>');
  });

  it('refuses before loading Mermaid, and skips a render cancelled while it waited', async () => {
    const { api, pending, load } = fakeMermaid();
    const loads = vi.fn(load);
    await expect(renderMermaid('%%{init: {}}%%\ngraph TD\n  A-->B', { dark: false }, loads)).rejects.toThrow(MERMAID_MESSAGES.directives);
    expect(loads).not.toHaveBeenCalled();
    const first = renderMermaid('graph TD\n  A-->B', { dark: false }, load);
    const controller = new AbortController();
    const cancelled = renderMermaid('graph TD\n  C-->D', { dark: false, signal: controller.signal }, load).catch((error: Error) => error.message);
    controller.abort();
    await vi.advanceTimersByTimeAsync(0);
    pending[0].done('<svg/>');
    await first;
    expect(await cancelled).toBe(DIAGRAM_MESSAGES.cancelled);
    expect(api.render).toHaveBeenCalledTimes(1);
  });
});
