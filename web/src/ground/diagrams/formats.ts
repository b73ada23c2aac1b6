// The diagram formats a fenced block may name, with what people and the AI
// are told about each.
export type DiagramFormatId = 'mermaid' | 'graphviz' | 'vega-lite';

export interface DiagramFormat {
  id: DiagramFormatId;
  name: string;
  languages: readonly string[];
  description: string;
  guidance: string;
}

export const DIAGRAM_FORMATS: readonly DiagramFormat[] = [
  {
    id: 'mermaid',
    name: 'Mermaid',
    languages: ['mermaid'],
    description: 'Flowcharts, sequence diagrams, state diagrams, ER diagrams, timelines, and more.',
    guidance:
      'Prefer Mermaid for process and architecture diagrams. Use standard text nodes, at most 200 edges, and plain-text labels (#60; for literal <); HTML, links, node metadata (@{...}), custom CSS, and custom configuration are disabled.',
  },
  {
    id: 'graphviz',
    name: 'Graphviz',
    languages: ['dot', 'graphviz'],
    description: 'Directed and undirected graphs using Graphviz DOT.',
    guidance: 'Use DOT for dependency graphs and detailed graph layouts. External images and clickable links are disabled. Rendering times out after 10 seconds.',
  },
  {
    id: 'vega-lite',
    name: 'Vega-Lite',
    languages: ['vega-lite', 'vegalite'],
    description: 'Declarative charts expressed as Vega-Lite JSON.',
    guidance:
      'Include data inline with data.values. Remote or generated data, images, hyperlinks, and custom expressions are disabled. Use at most 1,000 data rows and declarative transforms. Rendering times out after 10 seconds.',
  },
];

// The format a fence's language selects (its first word, in any case).
export function diagramFormatOf(language: string | null | undefined): DiagramFormat | null {
  const word = language?.trim().split(/\s+/)[0]?.toLowerCase();
  if (!word) return null;
  return DIAGRAM_FORMATS.find((format) => format.languages.includes(word)) ?? null;
}
