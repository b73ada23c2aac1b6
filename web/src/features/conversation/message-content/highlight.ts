// The one highlighter of the interface (the composer uses it too). It is
// heavy, so screens load it on first use through `loadHighlighter`.
import { toJsxRuntime } from 'hast-util-to-jsx-runtime';
import { common, createLowlight } from 'lowlight';
import type { ReactNode } from 'react';
import { Fragment, jsx, jsxs } from 'react/jsx-runtime';

export const lowlight = createLowlight(common);

// Names people write after the fence that the grammars know by another.
const LANGUAGE_ALIASES: Readonly<Record<string, string>> = { sh: 'bash', shell: 'bash', zsh: 'bash', js: 'javascript', ts: 'typescript', py: 'python', yml: 'yaml', md: 'markdown', html: 'xml' };

export function highlightLanguage(language: string | null | undefined): string | null {
  const name = (language ?? '').trim().toLowerCase();
  if (name === '') return null;
  const known = LANGUAGE_ALIASES[name] ?? name;
  return lowlight.registered(known) ? known : null;
}

// The code as highlighted React elements; without a known language the
// text as it is, since guessing a language misleads more than it helps.
export function highlightCode(code: string, language?: string | null): ReactNode {
  const known = highlightLanguage(language);
  if (!known) return code;
  const tree = lowlight.highlight(known, code);
  return toJsxRuntime(tree, { Fragment, jsx, jsxs });
}
