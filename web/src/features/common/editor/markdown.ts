// Markdown in and out of the document tree.
import type { JSONContent } from '@tiptap/core';
import { MarkdownManager } from '@tiptap/markdown';
import type { marked } from 'marked';
import { boundedMarked, DOCUMENT_MARKDOWN_BOUNDS } from '@features/conversation/message-content/index.ts';
import { schemaExtensions } from './schema.ts';

let manager: MarkdownManager | null = null;

function markdownManager(): MarkdownManager {
  if (manager) return manager;
  // An instance of its own: the manager adds its tokenizers to the instance
  // it is given, and documents are read as bounded as messages are. (The
  // manager types it as the global function, of which it uses only what
  // every instance has.)
  const instance = boundedMarked(DOCUMENT_MARKDOWN_BOUNDS) as unknown as typeof marked;
  manager = new MarkdownManager({ marked: instance, extensions: schemaExtensions() });
  return manager;
}

export const EMPTY_DOCUMENT: JSONContent = { type: 'doc', content: [{ type: 'paragraph' }] };

// Text the reader cannot parse still opens, as plain paragraphs.
export function markdownToDocument(markdown: string): JSONContent {
  if (markdown.trim() === '') return EMPTY_DOCUMENT;
  try {
    const doc = markdownManager().parse(markdown);
    if (doc && doc.type === 'doc' && Array.isArray(doc.content) && doc.content.length > 0) return doc;
  } catch {
    // fall through to plain paragraphs
  }
  return { type: 'doc', content: markdown.split(/\n{2,}/).map((part) => ({ type: 'paragraph', content: [{ type: 'text', text: part }] })) };
}

export function documentToMarkdown(doc: JSONContent): string {
  return markdownManager().serialize(doc);
}
