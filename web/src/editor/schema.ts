// What a document may hold: the nodes and marks of the editor without its
// views, so that reading stored content and markdown works anywhere.
import type { AnyExtension } from '@tiptap/core';
import StarterKit from '@tiptap/starter-kit';
import { TaskItem, TaskList } from '@tiptap/extension-list';
import { Table, TableCell, TableHeader, TableRow } from '@tiptap/extension-table';
import { Color, TextStyle } from '@tiptap/extension-text-style';
import Highlight from '@tiptap/extension-highlight';
import TextAlign from '@tiptap/extension-text-align';
import Subscript from '@tiptap/extension-subscript';
import Superscript from '@tiptap/extension-superscript';
import Image from '@tiptap/extension-image';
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

export function schemaExtensions(image: typeof DocumentImage = DocumentImage): AnyExtension[] {
  return [
    StarterKit.configure({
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
  ];
}
