// A block of code: plain at once, highlighted once the highlighter loads;
// one in a diagram format is shown as its picture.
import { useEffect, useState } from 'react';
import { DiagramBlock, diagramFormatOf } from '@ground/diagrams/index.ts';
import { Preformatted } from '@ground/kit/index.ts';
import { loadHighlighter, loadedHighlighter, type Highlighter } from './highlighter.ts';

export function CodeBlock({ code, language }: { code: string; language?: string | null }) {
  const diagram = diagramFormatOf(language);
  return diagram ? <DiagramBlock format={diagram.id} source={code} /> : <HighlightedCode code={code} language={language} />;
}

function HighlightedCode({ code, language }: { code: string; language?: string | null }) {
  const [highlighter, setHighlighter] = useState<Highlighter | null>(loadedHighlighter);
  useEffect(() => {
    if (highlighter || !language) return undefined;
    let live = true;
    loadHighlighter().then(
      (module) => live && setHighlighter(module),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [highlighter, language]);
  const known = highlighter?.highlightLanguage(language) ?? null;
  return (
    <Preformatted data-slot="code-block" data-language={language || undefined} label={language ? `Code (${language})` : 'Code'}>
      <code className={known ? 'hljs language-' + known : undefined}>{known && highlighter ? highlighter.highlightCode(code, known) : code}</code>
    </Preformatted>
  );
}
