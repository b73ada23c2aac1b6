// What a Mermaid source may hold, checked before Mermaid sees it, and the
// settings every render is locked to.
import type { DiagramTheme } from './theme.ts';
import { MAX_SOURCE } from './messages.ts';

export const MERMAID_MESSAGES = {
  directives: 'Mermaid configuration directives are disabled.',
  html: 'Mermaid HTML markup is disabled. Use #60; for literal < in labels.',
  metadata: 'Mermaid node metadata and external resources are disabled. Use standard text nodes.',
  css: 'Mermaid custom CSS statements are disabled.',
} as const;

export const MAX_EDGES = 200;

// A "<" may only start an arrow or a relation ("<-", "<=", "<|", "<.").
const MARKUP = /<(?![-=|.])/;
const STYLING_WORDS = /\b(classDef|linkStyle|style|UpdateElementStyle\(|UpdateRelStyle\()/;
const C4_START = /^\s*C4(Context|Container|Component|Dynamic|Deployment)\b/;

// The source with comments and quoted labels taken out, so words inside
// them are not read as statements.
function statements(source: string): string[] {
  return source
    .split(/\r?\n/)
    .map((line) => line.replace(/"[^"]*"/g, '""').replace(/%%.*$/, ''))
    .filter((line) => line.trim() !== '');
}

function usesStyling(source: string): boolean {
  const lines = statements(source);
  return lines.some((line) => /^\s*(classDef|linkStyle|style)\s/.test(line) || /\b(UpdateElementStyle|UpdateRelStyle)\s*\(/.test(line));
}

// The first reason the source is refused, or null.
export function mermaidRefusal(source: string): string | null {
  if (source.includes('%%{') || source.split(/\r?\n/).some((line) => line.trim() === '---')) return MERMAID_MESSAGES.directives;
  if (MARKUP.test(source)) return MERMAID_MESSAGES.html;
  if (source.includes('url(') || source.includes('@{')) return MERMAID_MESSAGES.metadata;
  if ((STYLING_WORDS.test(source) || C4_START.test(statements(source)[0] ?? '')) && usesStyling(source)) return MERMAID_MESSAGES.css;
  return null;
}

const isPie = (source: string) => /^\s*pie\b/.test(statements(source)[0] ?? '');

export function mermaidThemeVariables(theme: DiagramTheme, source: string): Record<string, string | boolean> {
  const common: Record<string, string | boolean> = {
    darkMode: theme.dark,
    background: theme.background,
    fontFamily: theme.fontFamily,
    primaryColor: theme.fill,
    primaryTextColor: theme.foreground,
    primaryBorderColor: theme.stroke,
    secondaryColor: theme.groupFill,
    secondaryTextColor: theme.foreground,
    secondaryBorderColor: theme.border,
    tertiaryColor: theme.groupFill,
    tertiaryTextColor: theme.foreground,
    tertiaryBorderColor: theme.border,
    mainBkg: theme.fill,
    nodeBorder: theme.stroke,
    clusterBkg: theme.groupFill,
    clusterBorder: theme.border,
    lineColor: theme.line,
    textColor: theme.foreground,
    titleColor: theme.foreground,
    edgeLabelBackground: theme.background,
    noteBkgColor: theme.groupFill,
    noteTextColor: theme.foreground,
    noteBorderColor: theme.border,
    actorBkg: theme.fill,
    actorBorder: theme.stroke,
    actorTextColor: theme.foreground,
    signalColor: theme.line,
    signalTextColor: theme.foreground,
    errorBkgColor: theme.background,
    errorTextColor: theme.danger,
  };
  if (!isPie(source)) return common;
  return {
    ...common,
    ...Object.fromEntries(theme.categorical.map((colour, i) => [`pie${i + 1}`, colour])),
    pieStrokeColor: theme.background,
    pieOuterStrokeColor: theme.border,
    pieTitleTextColor: theme.foreground,
    pieSectionTextColor: theme.dark ? theme.background : theme.foreground,
    pieLegendTextColor: theme.foreground,
    pieOpacity: '1',
  };
}

// Every key is listed as secure, so nothing in a diagram can change it.
export function mermaidSettings(theme: DiagramTheme, source: string) {
  const settings = {
    startOnLoad: false,
    securityLevel: 'strict' as const,
    htmlLabels: false,
    flowchart: { htmlLabels: false },
    theme: 'base' as const,
    themeVariables: mermaidThemeVariables(theme, source),
    fontFamily: theme.fontFamily,
    suppressErrorRendering: true,
    maxTextSize: MAX_SOURCE,
    maxEdges: MAX_EDGES,
  };
  return { ...settings, secure: [...Object.keys(settings), 'secure', 'themeCSS', 'darkMode', 'look', 'layout', 'handDrawnSeed', 'deterministicIds', 'dompurifyConfig', 'elk'] };
}
