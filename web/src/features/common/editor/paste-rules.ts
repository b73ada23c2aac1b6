// How a paste is read: pasted HTML without the source's colours, plain text
// as markdown when it reads as markdown and nothing richer came with it, and
// lines of bullet characters as nested bullet lists.
import type { JSONContent } from '@tiptap/core';
import { hasMarkdownBlock, pastedTextLooksLikeMarkdown } from './markdown-shape.ts';

const RICH_ELEMENT = /<(p|h[1-6]|ul|ol|li|table|blockquote|strong|em|b|i|u|a|img|code)(\s[^>]*)?\/?>/i;

export const hasRichHtml = (html: string | null | undefined) => !!html && RICH_ELEMENT.test(html);

// ProseMirror marks the HTML it copies with this attribute.
const OWN_SLICE = /data-pm-slice=/;
// `background` stands for all its longhands, which the browser spells out.
const isColourProperty = (name: string) => name === 'color' || name === 'background' || name.startsWith('background-');

export function stripPastedColours(html: string): string {
  if (OWN_SLICE.test(html) || !/style\s*=/i.test(html)) return html;
  const parsed = new DOMParser().parseFromString(html, 'text/html');
  for (const element of Array.from(parsed.body.querySelectorAll<HTMLElement>('[style]'))) {
    for (const property of Array.from(element.style).filter(isColourProperty)) element.style.removeProperty(property);
    if (element.getAttribute('style')?.trim() === '') element.removeAttribute('style');
  }
  return parsed.body.innerHTML;
}

export interface PasteInput {
  text: string;
  html: string | null;
  hasFiles: boolean;
  inCode: boolean;
}

export type PasteReading = 'markdown' | 'bullets' | 'as-is';

const BULLET_LEVELS: Readonly<Record<string, number>> = { '•': 0, '◦': 1, '▪': 2, '▫': 2 };
const BULLET_LINE = /^\s*([•◦▪▫])\s*(.*)$/;

export function readPaste({ text, html, hasFiles, inCode }: PasteInput): PasteReading {
  if (hasFiles || inCode || text.trim() === '') return 'as-is';
  if (pastedTextLooksLikeMarkdown(text) && !hasRichHtml(html)) return 'markdown';
  if (!hasMarkdownBlock(text) && text.split(/\r?\n/).some((line) => BULLET_LINE.test(line))) return 'bullets';
  return 'as-is';
}

const paragraph = (text: string): JSONContent => (text === '' ? { type: 'paragraph' } : { type: 'paragraph', content: [{ type: 'text', text }] });

// The blocks for text holding bullet lines: each run of them one list, a
// deeper level nested in the item before it (never more than one step).
export function bulletBlocks(text: string): JSONContent[] {
  const blocks: JSONContent[] = [];
  let stack: JSONContent[] = [];
  for (const line of text.split(/\r?\n/)) {
    const bullet = BULLET_LINE.exec(line);
    if (!bullet) {
      stack = [];
      if (line.trim() !== '') blocks.push(paragraph(line.trim()));
      continue;
    }
    const item: JSONContent = { type: 'listItem', content: [paragraph(bullet[2]!.trim())] };
    if (stack.length === 0) {
      const list: JSONContent = { type: 'bulletList', content: [] };
      blocks.push(list);
      stack = [list];
    }
    const top = stack[stack.length - 1]!;
    const level = Math.min(BULLET_LEVELS[bullet[1]!]!, stack.length - (top.content!.length > 0 ? 0 : 1));
    while (stack.length > level + 1) stack.pop();
    if (stack.length < level + 1) {
      const parentList = stack[stack.length - 1]!;
      const parentItem = parentList.content![parentList.content!.length - 1]!;
      const nested: JSONContent = { type: 'bulletList', content: [] };
      parentItem.content!.push(nested);
      stack.push(nested);
    }
    stack[stack.length - 1]!.content!.push(item);
  }
  return blocks;
}
