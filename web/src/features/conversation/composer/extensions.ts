// The editor's schema: the starter kit without the formatting keys the
// composer does not offer, code blocks on the shared highlighter, links that
// never open in place, task lists, mention pills with their person's type,
// reference pills, dates and custom reactions.
import { Extension, mergeAttributes, Node, type AnyExtension } from '@tiptap/core';
import StarterKit from '@tiptap/starter-kit';
import { TaskItem, TaskList } from '@tiptap/extension-list';
import Mention from '@tiptap/extension-mention';
import { hasInformalForm, type MentionItem } from './mentions.ts';
import CodeBlockLowlight from '@tiptap/extension-code-block-lowlight';
import { Placeholder } from '@tiptap/extensions';
import type { SuggestionOptions } from '@tiptap/suggestion';
import { REFERENCE_NODES } from './content-map.ts';

type Lowlight = unknown;

// Keys other extensions bind that the composer leaves without a meaning; the
// browser's own formatting must not run for them either.
const SILENCED_KEYS = ['Mod-e', 'Mod-Shift-s', 'Mod-u', 'Mod-U', 'Mod-Shift-b', 'Mod-Alt-c', 'Mod-Alt-0', 'Mod-Alt-1', 'Mod-Alt-2', 'Mod-Alt-3', 'Mod-Alt-4', 'Mod-Alt-5', 'Mod-Alt-6'];

export interface ComposerKeyHandlers {
  enter(modifiers: { shift: boolean; mod: boolean }): boolean;
  escape(): boolean;
  arrowUp(): boolean;
  suggestionOpen(): boolean;
}

function composerKeys(handlers: ComposerKeyHandlers) {
  return Extension.create({
    name: 'composerKeys',
    // Ahead of every other keymap: these keys mean what the composer says.
    priority: 1000,
    addKeyboardShortcuts() {
      const format = (run: () => boolean) => () => (handlers.suggestionOpen() ? false : (run(), true));
      const editor = () => this.editor;
      const shortcuts: Record<string, () => boolean> = {
        Enter: () => handlers.enter({ shift: false, mod: false }),
        'Shift-Enter': () => handlers.enter({ shift: true, mod: false }),
        'Mod-Enter': () => handlers.enter({ shift: false, mod: true }),
        Escape: () => handlers.escape(),
        ArrowUp: () => handlers.arrowUp(),
        'Mod-b': format(() => editor().commands.toggleBold()),
        'Mod-i': format(() => editor().commands.toggleItalic()),
        'Mod-Shift-x': format(() => editor().commands.toggleStrike()),
        'Mod-Shift-c': format(() => editor().commands.toggleCode()),
        'Mod-Shift-7': format(() => editor().commands.toggleOrderedList()),
        'Mod-Shift-8': format(() => editor().commands.toggleBulletList()),
        'Mod-Shift-9': format(() => editor().commands.toggleBlockquote()),
        'Mod-(': format(() => editor().commands.toggleBlockquote()),
        Backspace: () => {
          const { selection } = editor().state;
          const parent = selection.$from.parent;
          const inItem = editor().isActive('listItem') || editor().isActive('taskItem');
          if (!selection.empty || !inItem || selection.$from.parentOffset !== 0 || parent.content.size !== 0) return false;
          return editor().commands.liftListItem(editor().isActive('taskItem') ? 'taskItem' : 'listItem');
        },
      };
      for (const key of SILENCED_KEYS) shortcuts[key] = () => true;
      return shortcuts;
    },
  });
}

const ComposerMention = Mention.extend({
  addAttributes() {
    const plain = (name: string) => ({
      default: null,
      parseHTML: (element: HTMLElement) => element.getAttribute('data-' + name),
      renderHTML: (attributes: Record<string, unknown>) => (attributes[name] == null ? {} : { ['data-' + name]: String(attributes[name]) }),
    });
    return {
      id: plain('id'),
      label: plain('label'),
      firstName: plain('first-name'),
      variant: plain('variant'),
      type: plain('mention-type'),
      kind: plain('kind'),
      mentionSuggestionChar: { default: '@' },
    };
  },
});

// An atom pill holding an id and a title; written as "#<title>".
function referenceNode(name: string, idAttr: string, titleAttr: string) {
  return Node.create({
    name,
    group: 'inline',
    inline: true,
    atom: true,
    selectable: false,
    addAttributes: () => ({ [idAttr]: { default: null }, [titleAttr]: { default: null } }),
    parseHTML: () => [{ tag: `span[data-reference="${name}"]` }],
    renderHTML: ({ node, HTMLAttributes }) => [
      'span',
      mergeAttributes(HTMLAttributes, { 'data-reference': name, class: 'composer-pill composer-reference' }),
      '#' + String(node.attrs[titleAttr] ?? node.attrs[idAttr] ?? ''),
    ],
    renderText: ({ node }) => '#' + String(node.attrs[titleAttr] ?? node.attrs[idAttr] ?? ''),
  });
}

const DateMention = Node.create({
  name: 'dateMention',
  group: 'inline',
  inline: true,
  atom: true,
  addAttributes: () => ({ value: { default: null }, originalText: { default: null } }),
  parseHTML: () => [{ tag: 'span[data-date-mention]' }],
  renderHTML: ({ node, HTMLAttributes }) => ['span', mergeAttributes(HTMLAttributes, { 'data-date-mention': '', class: 'composer-pill' }), String(node.attrs.originalText ?? node.attrs.value ?? '')],
  renderText: ({ node }) => String(node.attrs.originalText ?? node.attrs.value ?? ''),
});

const CustomReaction = Node.create({
  name: 'customReaction',
  group: 'inline',
  inline: true,
  atom: true,
  addAttributes: () => ({ id: { default: null }, name: { default: null }, imageUrl: { default: null } }),
  parseHTML: () => [{ tag: 'span[data-custom-reaction]' }],
  renderHTML: ({ node, HTMLAttributes }) => ['span', mergeAttributes(HTMLAttributes, { 'data-custom-reaction': '', class: 'composer-pill' }), ':' + String(node.attrs.name ?? '') + ':'],
  renderText: ({ node }) => ':' + String(node.attrs.name ?? '') + ':',
});

// A meeting to be made when the message is sent; the owner makes it.
const PendingMeeting = Node.create({
  name: 'pendingMeeting',
  group: 'inline',
  inline: true,
  atom: true,
  addAttributes: () => ({ title: { default: null }, durationMinutes: { default: 30 }, startAt: { default: null } }),
  parseHTML: () => [{ tag: 'span[data-pending-meeting]' }],
  renderHTML: ({ node, HTMLAttributes }) => ['span', mergeAttributes(HTMLAttributes, { 'data-pending-meeting': '', class: 'composer-pill' }), '📅 ' + String(node.attrs.title ?? '')],
  renderText: ({ node }) => String(node.attrs.title ?? ''),
});

const SAFE_LINK = /^(https?:|mailto:)/i;

export interface ComposerExtensionOptions {
  placeholder: () => string;
  lowlight: Lowlight;
  keys: ComposerKeyHandlers;
  triggers: Omit<SuggestionOptions, 'editor'>[];
}

// The informal form of a mention names the person by their first name only.
export function mentionLabel(attrs: Record<string, unknown>): string {
  const label = String(attrs.label ?? attrs.id ?? '');
  if (attrs.variant !== 'informal' || !hasInformalForm({ type: String(attrs.type ?? 'user') as MentionItem['type'], id: String(attrs.id ?? '') })) return label;
  const first = typeof attrs.firstName === 'string' && attrs.firstName.trim() !== '' ? attrs.firstName.trim() : label.split(/\s+/)[0];
  return first || label;
}

export function composerExtensions(options: ComposerExtensionOptions): AnyExtension[] {
  return [
    StarterKit.configure({
      heading: { levels: [1, 2, 3] },
      codeBlock: false,
      underline: false,
      link: {
        openOnClick: false,
        autolink: true,
        linkOnPaste: true,
        defaultProtocol: 'https',
        HTMLAttributes: { target: '_blank', rel: 'noopener noreferrer nofollow' },
        isAllowedUri: (url) => SAFE_LINK.test(url),
      },
    }),
    CodeBlockLowlight.configure({ lowlight: options.lowlight, languageClassPrefix: 'language-', defaultLanguage: null }),
    TaskList,
    TaskItem.configure({ nested: true }),
    Placeholder.configure({ placeholder: () => options.placeholder() }),
    ComposerMention.configure({
      HTMLAttributes: { class: 'composer-pill composer-mention' },
      renderText: ({ node }) => '@' + mentionLabel(node.attrs),
      renderHTML: ({ node, options: o }) => ['span', mergeAttributes(o.HTMLAttributes, { 'data-type': 'mention', 'data-id': String(node.attrs.id ?? '') }), '@' + mentionLabel(node.attrs)],
      suggestions: options.triggers,
    }),
    ...REFERENCE_NODES.map(([name, idAttr, titleAttr]) => referenceNode(name, idAttr, titleAttr)),
    DateMention,
    CustomReaction,
    PendingMeeting,
    composerKeys(options.keys),
  ];
}
