// Diagrams and charts from fenced blocks: the formats, the block that shows
// one, and the renderers behind it (which load on first use).
export { DiagramBlock, type DiagramBlockProps } from './DiagramBlock.tsx';
export { DIAGRAM_FORMATS, diagramFormatOf, type DiagramFormat, type DiagramFormatId } from './formats.ts';
export { DIAGRAM_MESSAGES } from './messages.ts';
export { diagramTheme, liveDiagramTheme, type DiagramTheme } from './theme.ts';

type Options = { dark: boolean; theme?: import('./theme.ts').DiagramTheme; signal?: AbortSignal };

export const renderMermaid = async (source: string, options: Options) => (await import('./mermaid.ts')).renderMermaid(source, options);
export const renderGraphviz = async (source: string, options: Options) => (await import('./renderers.ts')).renderGraphviz(source, options);
export const renderChart = async (source: string, options: Options) => (await import('./renderers.ts')).renderChart(source, options);
