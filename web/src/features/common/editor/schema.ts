// What a document may hold: the nodes and marks of the editor without its
// views, so that reading stored content and markdown works anywhere.
import { mergeAttributes, Node, type AnyExtension, type NodeViewRenderer } from '@tiptap/core';
import Mention from '@tiptap/extension-mention';
import CodeBlock from '@tiptap/extension-code-block';
import CodeBlockLowlight from '@tiptap/extension-code-block-lowlight';
import StarterKit from '@tiptap/starter-kit';
import { TaskItem, TaskList } from '@tiptap/extension-list';
import { Table, TableCell, TableHeader, TableRow } from '@tiptap/extension-table';
import { Color, TextStyle } from '@tiptap/extension-text-style';
import Highlight from '@tiptap/extension-highlight';
import TextAlign from '@tiptap/extension-text-align';
import Subscript from '@tiptap/extension-subscript';
import Superscript from '@tiptap/extension-superscript';
import Image from '@tiptap/extension-image';
import { REFERENCE_NODES } from '@features/conversation/composer/index.ts';
import { isAllowedImageUrl, isAllowedLink } from './link-rules.ts';

const STORED_FILE = /^\/api\/files\/[^/?#\s]+\/content$/;

// Uploaded images keep their service path; others must be web addresses.
export const isAllowedImageSource = (src: string) => STORED_FILE.test(src) || isAllowedImageUrl(src);

export const DocumentImage = Image.extend({
  parseHTML() {
    return [
      {
        tag: 'img[src]',
        getAttrs: (element) => (isAllowedImageSource((element as HTMLElement).getAttribute('src') ?? '') ? null : false),
      },
    ];
  },
});

const mentionAttribute = (name: string) => ({
  default: null,
  parseHTML: (element: HTMLElement) => element.getAttribute('data-' + name),
  renderHTML: (attributes: Record<string, unknown>) => (attributes[name] == null ? {} : { ['data-' + name]: String(attributes[name]) }),
});

// People and tarvels named with "@".
export const DocumentMention = Mention.extend({
  addAttributes: () => ({ id: mentionAttribute('id'), label: mentionAttribute('label'), type: mentionAttribute('mention-type'), mentionSuggestionChar: { default: '@' } }),
}).configure({
  HTMLAttributes: { class: 'document-mention' },
  renderText: ({ node }) => '@' + String(node.attrs.label ?? node.attrs.id ?? ''),
  renderHTML: ({ node, options }) => ['span', mergeAttributes(options.HTMLAttributes, { 'data-type': 'mention', 'data-id': String(node.attrs.id ?? '') }), '@' + String(node.attrs.label ?? node.attrs.id ?? '')],
});

// Tarvels and artifacts named with "#", shown in place as a small card.
function referenceNode(name: string, idAttr: string, titleAttr: string) {
  const title = (attrs: Record<string, unknown>) => String(attrs[titleAttr] ?? attrs[idAttr] ?? '');
  return Node.create({
    name,
    group: 'inline',
    inline: true,
    atom: true,
    addAttributes: () => ({ [idAttr]: { default: null }, [titleAttr]: { default: null } }),
    parseHTML: () => [{ tag: `span[data-reference="${name}"]`, getAttrs: (element) => ({ [idAttr]: (element as HTMLElement).getAttribute('data-id'), [titleAttr]: (element as HTMLElement).textContent?.replace(/^#/, '') ?? null }) }],
    renderHTML: ({ node, HTMLAttributes }) => ['span', mergeAttributes(HTMLAttributes, { 'data-reference': name, 'data-id': String(node.attrs[idAttr] ?? ''), class: 'document-reference' }), '#' + title(node.attrs)],
    renderText: ({ node }) => '#' + title(node.attrs),
  });
}

export const REFERENCE_EXTENSIONS: AnyExtension[] = REFERENCE_NODES.map(([name, idAttr, titleAttr]) => referenceNode(name, idAttr, titleAttr));

// With a highlighter, code blocks are coloured by their language; the node is
// the same either way, and so with a view of its own (diagrams).
export function schemaExtensions(image: typeof DocumentImage = DocumentImage, mention: AnyExtension = DocumentMention, lowlight: unknown = null, codeView: NodeViewRenderer | null = null): AnyExtension[] {
  const withView = <T extends typeof CodeBlock | typeof CodeBlockLowlight>(block: T): T => (codeView ? (block.extend({ addNodeView: () => codeView }) as T) : block);
  const ownCodeBlock = lowlight || codeView;
  return [
    ...(lowlight ? [withView(CodeBlockLowlight).configure({ lowlight: lowlight as never, languageClassPrefix: 'language-', defaultLanguage: null })] : []),
    ...(!lowlight && codeView ? [withView(CodeBlock).configure({ languageClassPrefix: 'language-' })] : []),
    StarterKit.configure({
      codeBlock: ownCodeBlock ? false : {},
      link: {
        openOnClick: false,
        autolink: true,
        linkOnPaste: true,
        defaultProtocol: 'https',
        HTMLAttributes: { target: '_blank', rel: 'noopener noreferrer nofollow' },
        isAllowedUri: (url) => isAllowedLink(url),
        shouldAutoLink: (url) => isAllowedLink(url),
      },
    }),
    TaskList,
    TaskItem.configure({ nested: true }),
    Table.configure({ resizable: false }),
    TableRow,
    TableHeader,
    TableCell,
    TextStyle,
    Color,
    Highlight.configure({ multicolor: true }),
    TextAlign.configure({ types: ['heading', 'paragraph'] }),
    Subscript,
    Superscript,
    image.configure({ inline: false, allowBase64: false }),
    mention,
    ...REFERENCE_EXTENSIONS,
  ];
}
