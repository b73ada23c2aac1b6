// The graph, node and edge attributes a DOT graph starts from; its own
// attributes win.
import type { DiagramTheme } from './theme.ts';

export function graphvizDefaults(theme: DiagramTheme) {
  return {
    graphAttributes: {
      bgcolor: 'transparent',
      color: theme.border,
      fontcolor: theme.foreground,
      fontname: 'Helvetica',
      fontsize: 13,
      nodesep: 0.3,
      pad: 0.12,
      ranksep: 0.4,
      style: 'rounded',
    },
    nodeAttributes: {
      shape: 'box',
      style: 'rounded,filled',
      color: theme.stroke,
      fillcolor: theme.fill,
      fontcolor: theme.foreground,
      fontname: 'Helvetica',
      fontsize: 14,
      height: 0.42,
      margin: '0.18,0.08',
      penwidth: 1,
    },
    edgeAttributes: {
      arrowsize: 0.6,
      color: theme.line,
      fontcolor: theme.muted,
      fontname: 'Helvetica',
      fontsize: 12,
      penwidth: 1.1,
    },
  };
}
