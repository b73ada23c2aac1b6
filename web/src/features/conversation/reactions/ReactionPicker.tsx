// The reaction picker: search, emoji categories, the workspace's custom
// reactions. Choosing hands the reaction over and closes the picker.
import { useEffect, useMemo, useState, type ReactNode } from 'react';
import { Input, Popover, Tabs } from '@ground/kit/index.ts';
import { reactionLabel } from '@features/conversation/message-content/index.ts';
import {
  CUSTOM_GRID_COLUMNS,
  EMOJI_GRID_COLUMNS,
  loadEmojiData,
  PICKER_CATEGORIES,
  PICKER_EMPTY,
  PICKER_SEARCH_PLACEHOLDER,
  pickerView,
  type EmojiEntry,
  type PickerCategoryId,
} from './picker.ts';
import type { ReactionChoice } from './quick.ts';
import { ReactionGlyph } from './ReactionGlyph.tsx';
import type { CustomReactionType } from '@features/conversation/message-content/index.ts';

const grid = (columns: number) => ({ display: 'grid', gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` });

export interface ReactionPickerPanelProps {
  customTypes: readonly CustomReactionType[];
  onChoose(choice: ReactionChoice): void;
}

export function ReactionPickerPanel({ customTypes, onChoose }: ReactionPickerPanelProps) {
  const [query, setQuery] = useState('');
  const [category, setCategory] = useState<PickerCategoryId>('smileys-emotion');
  const [entries, setEntries] = useState<EmojiEntry[]>([]);
  useEffect(() => {
    let live = true;
    loadEmojiData().then(
      (loaded) => live && setEntries(loaded),
      () => {},
    );
    return () => {
      live = false;
    };
  }, []);
  const view = useMemo(() => pickerView({ query, category, customTypes, entries }), [query, category, customTypes, entries]);
  return (
    <div data-slot="reaction-picker">
      <Input
        type="search"
        placeholder={PICKER_SEARCH_PLACEHOLDER}
        aria-label={PICKER_SEARCH_PLACEHOLDER}
        value={query}
        autoFocus
        onChange={(event) => setQuery(event.target.value)}
      />
      {query.trim() === '' ? (
        <Tabs
          label="Emoji categories"
          value={category}
          onValueChange={(value) => setCategory(value as PickerCategoryId)}
          tabs={PICKER_CATEGORIES.map((c) => ({ value: c.id, label: <span title={c.label} aria-label={c.label}>{c.icon}</span> }))}
        />
      ) : null}
      {view.custom.length > 0 ? (
        <section aria-label="Custom">
          <h3>Custom</h3>
          <div data-slot="custom-grid" style={grid(CUSTOM_GRID_COLUMNS)}>
            {view.custom.map((type) => (
              <button
                key={type.id}
                type="button"
                data-slot="picker-custom"
                aria-label={reactionLabel({ kind: 'custom', customReactionName: type.name })}
                onClick={() => onChoose({ kind: 'custom', customReactionName: type.name })}
              >
                <ReactionGlyph kind="custom" customReactionName={type.name} customReactionImageUrl={type.imageUrl} size="md" />
              </button>
            ))}
          </div>
        </section>
      ) : null}
      {view.emoji.length > 0 ? (
        <section aria-label="Emoji">
          <h3>Emoji</h3>
          <div data-slot="emoji-grid" style={grid(EMOJI_GRID_COLUMNS)}>
            {view.emoji.map((entry) => (
              <button key={entry.emoji} type="button" data-slot="picker-emoji" title={entry.label} aria-label={entry.label} onClick={() => onChoose({ kind: 'unicode', emojiNative: entry.emoji })}>
                {entry.emoji}
              </button>
            ))}
          </div>
        </section>
      ) : null}
      {view.empty && (entries.length > 0 || query.trim() !== '') ? <p data-slot="picker-empty">{PICKER_EMPTY}</p> : null}
    </div>
  );
}

export interface ReactionPickerProps extends ReactionPickerPanelProps {
  trigger: ReactNode;
  open?: boolean;
  onOpenChange?(open: boolean): void;
}

export function ReactionPicker({ trigger, customTypes, onChoose, open, onOpenChange }: ReactionPickerProps) {
  const [ownOpen, setOwnOpen] = useState(false);
  const shown = open ?? ownOpen;
  const setShown = (next: boolean) => {
    setOwnOpen(next);
    onOpenChange?.(next);
  };
  return (
    <Popover open={shown} onOpenChange={setShown} trigger={trigger} label="Reaction picker">
      {shown ? (
        <ReactionPickerPanel
          customTypes={customTypes}
          onChoose={(choice) => {
            onChoose(choice);
            setShown(false);
          }}
        />
      ) : null}
    </Popover>
  );
}
