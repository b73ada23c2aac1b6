// The composer as its owners use it: the editor and the highlighter load on
// first use, so no screen's first frame waits for them.
import { lazy, Suspense } from 'react';
import { loadHighlighter } from '@features/conversation/message-content/index.ts';
import type { ComposerProps } from './ComposerEditor.tsx';

export type { ComposerProps } from './ComposerEditor.tsx';
export type PublicComposerProps = Omit<ComposerProps, 'lowlight'>;

const Editor = lazy(async () => {
  const [highlighter, module] = await Promise.all([loadHighlighter(), import('./ComposerEditor.tsx')]);
  const Loaded = module.default;
  return { default: (props: PublicComposerProps) => <Loaded {...props} lowlight={highlighter.lowlight} /> };
});

export function Composer(props: PublicComposerProps) {
  return (
    <Suspense fallback={<div className="composer" data-slot="composer" aria-busy="true" />}>
      <Editor {...props} />
    </Suspense>
  );
}
