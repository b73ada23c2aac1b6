// Reading a stored document: a tree as it is, repaired where an earlier
// save wrapped or flattened it, and markdown for everything else.
import type { JSONContent } from '@tiptap/core';
import { EMPTY_DOCUMENT, markdownToDocument } from './markdown.ts';
import { storedTextLooksLikeMarkdown } from './markdown-shape.ts';

const SERIALISED_TREE = '{"type":"doc"';
const MAX_UNWRAP = 20;

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);

function parseObject(text: string): Record<string, unknown> | null {
  try {
    const value: unknown = JSON.parse(text);
    return isObject(value) ? value : null;
  } catch {
    return null;
  }
}

const textOf = (node: JSONContent): string =>
  node.type === 'text' ? (node.text ?? '') : node.type === 'hardBreak' ? '\n' : (node.content ?? []).map(textOf).join('');

const isEmptyBlock = (node: JSONContent) => textOf(node).trim() === '' && !(node.content ?? []).some((child) => child.type !== 'text' && child.type !== 'hardBreak');

// A heading line with further markers squeezed into it: "# Plan ## Goals - one - two".
const COLLAPSED_MARKER = / +(?=(?:#{1,6}|[-*+]|\d{1,9}\.) \S)/g;

export function splitCollapsedHeading(line: string): string | null {
  if (!/^# \S/.test(line) || line.includes('\n')) return null;
  const split = line.replace(COLLAPSED_MARKER, '\n');
  return split === line ? null : split;
}

function firstParagraphTree(doc: JSONContent): Record<string, unknown> | null {
  const first = (doc.content ?? []).find((node) => node.type === 'paragraph');
  if (!first) return null;
  const text = textOf(first).trim();
  if (!text.startsWith(SERIALISED_TREE)) return null;
  const inner = parseObject(text);
  return inner && typeof inner.type === 'string' ? inner : null;
}

function collapsedHeadingText(doc: JSONContent): string | null {
  const blocks = (doc.content ?? []).filter((node) => !isEmptyBlock(node));
  const only = blocks.length === 1 ? blocks[0]! : null;
  if (!only || only.type !== 'heading' || only.attrs?.level !== 1) return null;
  return splitCollapsedHeading('# ' + textOf(only).trim());
}

// Paragraphs of unformatted text and hard breaks, as one text; null otherwise.
function plainParagraphsText(doc: JSONContent): string | null {
  const blocks = doc.content ?? [];
  if (blocks.length === 0) return null;
  const parts: string[] = [];
  for (const block of blocks) {
    if (block.type !== 'paragraph') return null;
    for (const child of block.content ?? []) {
      if (child.type === 'hardBreak') continue;
      if (child.type !== 'text' || (child.marks && child.marks.length > 0)) return null;
    }
    parts.push(textOf(block));
  }
  return parts.join('\n\n');
}

function readMarkdown(text: string): JSONContent {
  return markdownToDocument(splitCollapsedHeading(text.trim()) ?? text);
}

export function readStoredDocument(text: string | null | undefined): JSONContent {
  if (text == null || text.trim() === '') return EMPTY_DOCUMENT;
  let tree = parseObject(text.trim());
  if (!tree) return readMarkdown(text);
  if (typeof tree.type !== 'string') return readMarkdown(text);
  for (let i = 0; i < MAX_UNWRAP; i++) {
    const inner = firstParagraphTree(tree as JSONContent);
    if (!inner) break;
    tree = inner;
  }
  const doc = tree as JSONContent;
  if (doc.type !== 'doc') return { type: 'doc', content: [doc] };
  if (!doc.content || doc.content.length === 0) return EMPTY_DOCUMENT;
  const heading = collapsedHeadingText(doc);
  if (heading) return markdownToDocument(heading);
  const plain = plainParagraphsText(doc);
  if (plain !== null && storedTextLooksLikeMarkdown(plain)) return markdownToDocument(plain);
  return doc;
}
