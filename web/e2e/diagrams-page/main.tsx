// A page for the browser tests only: a read-only document holding one
// diagram of each format, and a markdown field with a refused one, under
// the application's policy. `window.__diagrams` holds the policy violations
// and every address each picture was given.
import { createRoot } from 'react-dom/client';
import { MarkdownView } from '../../src/features/conversation/message-content/index.ts';
import { DocumentEditor } from '../../src/features/common/editor/index.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

// Each picture's addresses, in order, by its block's format.
const sources: Record<string, string[]> = {};
new MutationObserver((records) => {
  for (const record of records) {
    const nodes = record.type === 'attributes' ? [record.target] : Array.from(record.addedNodes);
    for (const node of nodes) {
      if (!(node instanceof Element)) continue;
      for (const image of node.matches('img.diagram-image') ? [node] : Array.from(node.querySelectorAll('img.diagram-image'))) {
        const key = image.closest('[data-format]')?.getAttribute('data-format') ?? '?';
        const list = (sources[key] ??= []);
        const src = image.getAttribute('src') ?? '';
        if (list[list.length - 1] !== src) list.push(src);
      }
    }
  }
}).observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['src'] });

const setScheme = (scheme: 'light' | 'dark') => {
  const root = document.documentElement;
  root.classList.remove('light', 'dark');
  root.classList.add(scheme);
  root.setAttribute('data-theme', scheme);
  root.setAttribute('data-theme-scheme', scheme);
};
setScheme('light');
(window as unknown as { __diagrams: unknown }).__diagrams = { violations, sources, setScheme };

const code = (language: string, text: string) => ({ type: 'codeBlock', attrs: { language }, content: [{ type: 'text', text }] });
const chart = {
  mark: 'bar',
  data: { values: [{ team: 'North', sales: 4 }, { team: 'South', sales: 7 }, { team: 'East', sales: 5 }] },
  encoding: { x: { field: 'team', type: 'nominal' }, y: { field: 'sales', type: 'quantitative' } },
};
const tree = {
  type: 'doc',
  content: [
    { type: 'paragraph', content: [{ type: 'text', text: 'Launch plan' }] },
    code('mermaid', 'flowchart LR\n  Plan --> Ship'),
    code('dot', 'digraph { rankdir=LR; plan -> build -> ship; build [label="Build & test"] }'),
    code('vega-lite', JSON.stringify(chart)),
  ],
};

createRoot(document.getElementById('root')!).render(
  <main style={{ width: 900 }}>
    <section id="document">
      <DocumentEditor value={JSON.stringify(tree)} onChange={() => {}} editable={false} />
    </section>
    <section id="markdown">
      <MarkdownView source={'Before\n\n```mermaid\n%%{init: {"theme": "dark"}}%%\nflowchart LR\n  A --> B\n```\n'} />
    </section>
    <section id="refused">
      <MarkdownView source={'```dot\ndigraph { a -> }\n```\n\n```vega-lite\n{"mark": "bar", "data": {"url": "https://example.com/rows.csv"}}\n```\n'} />
    </section>
  </main>,
);
document.title = 'ready';
