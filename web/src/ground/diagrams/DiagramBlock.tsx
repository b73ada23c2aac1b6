// A diagram block: the picture once drawn, what it is doing meanwhile, and
// on failure the message with its source a click away. The pipeline loads
// when the first block appears.
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { Button } from '@ground/kit/index.ts';
import { watchAppearance } from './appearance.ts';
import { DIAGRAM_FORMATS, type DiagramFormatId } from './formats.ts';
import { DIAGRAM_MESSAGES, DiagramError, MAX_SOURCE } from './messages.ts';
import { diagramTheme, isDarkRoot, liveDiagramTheme, type DiagramTheme } from './theme.ts';
import './diagrams.css';

export const DEBOUNCE_MS = 250;

type Shown = { state: 'rendering'; url: string | null } | { state: 'ready'; url: string } | { state: 'failed'; message: string };

function currentTheme(element: Element | null, live: boolean): DiagramTheme {
  if (live && element) return liveDiagramTheme(element);
  return diagramTheme(isDarkRoot(document.documentElement));
}

function messageOf(error: unknown): string {
  return error instanceof DiagramError || (error instanceof Error && error.message) ? (error as Error).message : DIAGRAM_MESSAGES.couldNotRender;
}

export interface DiagramBlockProps {
  format: DiagramFormatId;
  source: string;
  // Take the colours of the page around the block (documents) instead of
  // the fixed ones of its appearance.
  live?: boolean;
}

export function DiagramBlock({ format, source, live = false }: DiagramBlockProps) {
  const host = useRef<HTMLDivElement>(null);
  const [theme, setTheme] = useState<DiagramTheme>(() => currentTheme(null, false));
  const [shown, setShown] = useState<Shown>({ state: 'rendering', url: null });
  const [sourceOpen, setSourceOpen] = useState(false);
  const themeKey = JSON.stringify(theme);

  useLayoutEffect(() => {
    const read = () =>
      setTheme((previous) => {
        const next = currentTheme(host.current, live);
        return JSON.stringify(next) === JSON.stringify(previous) ? previous : next;
      });
    read();
    return watchAppearance(read);
  }, [live]);

  useEffect(() => {
    const controller = new AbortController();
    setShown((previous) => ({ state: 'rendering', url: previous.state === 'failed' ? null : previous.url }));
    const timer = setTimeout(() => {
      const work =
        source.length > MAX_SOURCE
          ? Promise.reject(new DiagramError(DIAGRAM_MESSAGES.tooLong))
          : import('./pipeline.ts').then(({ renderDiagram }) => renderDiagram({ format, source, theme, signal: controller.signal }));
      work.then(
        (url) => controller.signal.aborted || setShown({ state: 'ready', url }),
        (error: unknown) => controller.signal.aborted || setShown({ state: 'failed', message: messageOf(error) }),
      );
    }, DEBOUNCE_MS);
    return () => {
      clearTimeout(timer);
      controller.abort();
    };
    // The theme's key stands for the theme.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [format, source, themeKey]);

  const name = DIAGRAM_FORMATS.find((f) => f.id === format)?.name ?? 'Diagram';
  return (
    <div ref={host} className="diagram-block" data-slot="diagram" data-format={format} data-state={shown.state} aria-busy={shown.state === 'rendering' || undefined} contentEditable={false}>
      {shown.state !== 'failed' && shown.url && <img className="diagram-image" src={shown.url} alt={`${name} diagram`} draggable={false} />}
      {shown.state === 'rendering' && !shown.url && <p className="diagram-status">{DIAGRAM_MESSAGES.rendering}</p>}
      {shown.state === 'failed' && (
        <div className="diagram-failure" role="alert">
          <p>{shown.message || DIAGRAM_MESSAGES.couldNotRender}</p>
          <Button variant="ghost" size="xs" aria-label={sourceOpen ? 'Hide diagram source' : 'Show diagram source'} aria-expanded={sourceOpen} onClick={() => setSourceOpen((open) => !open)}>
            {sourceOpen ? 'Hide source' : 'Show source'}
          </Button>
          {sourceOpen && (
            <pre className="diagram-source">
              <code>{source}</code>
            </pre>
          )}
        </div>
      )}
    </div>
  );
}
