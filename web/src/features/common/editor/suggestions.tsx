// "@" people and "#" tarvels and artifacts, from the composer's suggestion
// sources; never inside code.
import { useEffect, useState } from 'react';
import type { Editor, JSONContent, Range } from '@tiptap/core';
import { PluginKey, type EditorState } from '@tiptap/pm/state';
import type { SuggestionOptions } from '@tiptap/suggestion';
import { hashEmptyText, hashEntries, mentionItems, rankMentions, readHashQuery, useAutocompleteData, type SuggestionEntry } from '@features/conversation/composer/index.ts';

type TriggerChar = '@' | '#';

export interface OpenSuggestion {
  char: TriggerChar;
  query: string;
  range: Range;
  rect: DOMRect | null;
}

export function inCode(state: EditorState, pos: number): boolean {
  const $pos = state.doc.resolve(pos);
  const code = state.schema.marks.code;
  return $pos.parent.type.spec.code === true || (!!code && !!code.isInSet($pos.marks()));
}

export class SuggestionController {
  open: OpenSuggestion | null = null;
  private listener: (open: OpenSuggestion | null) => void = () => undefined;
  keyDown: (event: KeyboardEvent) => boolean = () => false;

  listen(listener: (open: OpenSuggestion | null) => void): () => void {
    this.listener = listener;
    return () => void (this.listener = () => undefined);
  }

  private set(open: OpenSuggestion | null) {
    this.open = open;
    this.listener(open);
  }

  triggers(): Omit<SuggestionOptions, 'editor'>[] {
    return (['@', '#'] as const).map((char) => ({
      char,
      pluginKey: new PluginKey(char === '@' ? 'documentMentions' : 'documentReferences'),
      allow: ({ state, range }: { state: EditorState; range: Range }) => !inCode(state, range.from),
      items: () => [],
      command: () => undefined,
      render: () => ({
        onStart: (p) => this.set({ char, query: p.query, range: p.range, rect: p.clientRect?.() ?? null }),
        onUpdate: (p) => this.set({ char, query: p.query, range: p.range, rect: p.clientRect?.() ?? null }),
        onExit: () => this.set(null),
        onKeyDown: ({ event }) => this.keyDown(event),
      }),
    }));
  }
}

const SPACE: JSONContent = { type: 'text', text: ' ' };

export function SuggestionList({ editor, controller, accountId }: { editor: Editor; controller: SuggestionController; accountId: string }) {
  const [open, setOpen] = useState<OpenSuggestion | null>(controller.open);
  const [selected, setSelected] = useState(0);
  const autocomplete = useAutocompleteData(accountId);
  useEffect(() => controller.listen((next) => (setOpen(next), setSelected(0))), [controller]);
  useEffect(() => {
    if (open) autocomplete.ensure();
    // `ensure` changes with every render; opening is what matters.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open?.char, open?.range.from]);

  const data = autocomplete.data;
  const hash = open?.char === '#' ? readHashQuery(open.query) : null;
  const known = (entry: SuggestionEntry) => entry.insert.every((node) => node.type === 'text' || editor.schema.nodes[node.type] !== undefined);
  const entries: SuggestionEntry[] = !open
    ? []
    : hash
      ? hashEntries(hash, data).filter((entry) => entry.continueWith || (entry.insert.length > 0 && known(entry)))
      : rankMentions(mentionItems({ data }), open.query)
          .slice(0, 20)
          .map(({ item }) => ({ key: item.type + ':' + item.id, title: item.label, description: item.description, insert: [{ type: 'mention', attrs: { id: item.id, label: item.label, type: item.type } }, SPACE] as SuggestionEntry['insert'] }));

  const pick = (entry: SuggestionEntry) => {
    if (!open) return;
    if (entry.continueWith) editor.chain().focus().insertContentAt(open.range, entry.continueWith).run();
    else editor.chain().focus().insertContentAt(open.range, entry.insert as JSONContent[]).run();
  };

  controller.keyDown = (event) => {
    if (!open) return false;
    if (event.key === 'Escape') return (setOpen(null), true);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      if (entries.length > 0) setSelected((i) => (i + (event.key === 'ArrowDown' ? 1 : entries.length - 1)) % entries.length);
      return true;
    }
    if (event.key === 'Enter' || event.key === 'Tab') {
      const entry = entries[selected];
      if (entry && !entry.disabled) pick(entry);
      return entry !== undefined;
    }
    return false;
  };

  if (!open) return null;
  const loading = autocomplete.state === 'loading' || autocomplete.state === 'idle';
  const empty = hash ? hashEmptyText(hash) : 'No people found';
  return (
    <div
      className="document-suggestions"
      role="listbox"
      aria-label={open.char === '@' ? 'Mention suggestions' : 'Reference suggestions'}
      style={open.rect ? { position: 'fixed', left: open.rect.left, top: open.rect.bottom + 4 } : undefined}
    >
      {entries.length === 0 ? (
        <p>{loading ? 'Loading' : autocomplete.state === 'error' ? 'Suggestions unavailable' : empty}</p>
      ) : (
        entries.map((entry, i) => (
          <div
            key={entry.key}
            role="option"
            aria-selected={i === selected}
            aria-disabled={entry.disabled || undefined}
            onMouseDown={(event) => {
              event.preventDefault();
              if (!entry.disabled) pick(entry);
            }}
          >
            <span>{entry.title}</span>
            {entry.description && <small>{entry.description}</small>}
          </div>
        ))
      )}
    </div>
  );
}
