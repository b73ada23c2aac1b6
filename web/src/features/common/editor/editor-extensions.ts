// The editor's behaviour on top of the document schema: paste rules, image
// files pasted or dropped, find and replace and the keys the toolkit does
// not bind itself.
import { Extension, type AnyExtension, type Editor, type NodeViewRenderer } from '@tiptap/core';
import { Plugin, PluginKey } from '@tiptap/pm/state';
import { Placeholder } from '@tiptap/extensions';
import { search, findNext, findPrev } from 'prosemirror-search';
import { markdownToDocument } from './markdown.ts';
import { bulletBlocks, readPaste, stripPastedColours } from './paste-rules.ts';
import { schemaExtensions, type DocumentImage } from './schema.ts';

export type FindMode = 'find' | 'replace';

export interface EditorHooks {
  placeholder?: string;
  openFind(mode: FindMode): void;
  openLink(): void;
  // Uploads image files dropped or pasted at `pos`; answers whether it took them.
  dropImages(files: File[], pos: number): boolean;
  image?: typeof DocumentImage;
  mention?: AnyExtension;
  lowlight?: unknown;
  codeView?: NodeViewRenderer;
  extra?: AnyExtension[];
}

const imageFilesOf = (list: FileList | null | undefined) => Array.from(list ?? []).filter((file) => file.type.startsWith('image/'));

function pasteRules(editor: () => Editor, hooks: EditorHooks) {
  return new Plugin({
    key: new PluginKey('documentPaste'),
    props: {
      transformPastedHTML: (html) => stripPastedColours(html),
      handlePaste: (view, event) => {
        const data = event.clipboardData;
        if (!data) return false;
        const files = Array.from(data.files ?? []);
        if (files.length > 0) {
          const images = imageFilesOf(data.files);
          return images.length > 0 && hooks.dropImages(images, view.state.selection.from);
        }
        const inCode = view.state.selection.$from.parent.type.spec.code === true;
        const text = data.getData('text/plain');
        const reading = readPaste({ text, html: data.getData('text/html') || null, hasFiles: false, inCode });
        if (reading === 'as-is') return false;
        const blocks = reading === 'markdown' ? (markdownToDocument(text).content ?? []) : bulletBlocks(text);
        return editor().chain().focus().insertContent(blocks).run();
      },
      handleDrop: (view, event) => {
        const images = imageFilesOf(event.dataTransfer?.files);
        if (images.length === 0) return false;
        const at = view.posAtCoords({ left: event.clientX, top: event.clientY });
        return hooks.dropImages(images, at?.pos ?? view.state.selection.from);
      },
    },
  });
}

function documentBehaviour(hooks: EditorHooks) {
  return Extension.create({
    name: 'documentBehaviour',
    addProseMirrorPlugins() {
      return [search(), pasteRules(() => this.editor, hooks)];
    },
    addKeyboardShortcuts() {
      const run = (command: typeof findNext) => () => command(this.editor.state, this.editor.view.dispatch);
      return {
        'Mod-k': () => (hooks.openLink(), true),
        'Mod-f': () => (hooks.openFind('find'), true),
        'Mod-Alt-f': () => (hooks.openFind('replace'), true),
        'Mod-g': () => (run(findNext)(), true),
        'Mod-Shift-g': () => (run(findPrev)(), true),
      };
    },
  });
}

export function editorExtensions(hooks: EditorHooks): AnyExtension[] {
  return [
    ...schemaExtensions(hooks.image, hooks.mention, hooks.lowlight ?? null, hooks.codeView ?? null),
    Placeholder.configure({ placeholder: hooks.placeholder ?? '' }),
    documentBehaviour(hooks),
    ...(hooks.extra ?? []),
  ];
}
