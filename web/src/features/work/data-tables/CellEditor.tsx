// The editor of one cell: Enter saves, Escape cancels, Tab (Shift+Tab)
// saves and moves on; leaving the editor saves too.
import { useEffect, useId, useRef, useState, type KeyboardEvent } from 'react';
import { Checkbox } from '@ground/kit/index.ts';
import { editorText, optionsOf, optionsWith } from './cells.ts';
import { isNumberKind, kindOf } from './kinds.ts';
import { PersonPreview } from './PersonPreview.tsx';
import { TEXT } from './texts.ts';
import type { DatatableColumn } from './types.ts';

export type EditorInput = string | readonly string[];
export type EditorMove = 'next' | 'prev' | null;

export interface CellEditorProps {
  column: DatatableColumn;
  value: unknown;
  onCommit: (input: EditorInput, move: EditorMove) => void;
  onCancel: () => void;
}

const listOf = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : typeof value === 'string' && value !== '' ? [value] : []);

export function CellEditor({ column, value, onCommit, onCancel }: CellEditorProps) {
  const kind = kindOf(column.columnType);
  const [text, setText] = useState(() => editorText(value, kind));
  const [chosen, setChosen] = useState<string[]>(() => listOf(value));
  const [extra, setExtra] = useState<string[]>([]);
  const [newOption, setNewOption] = useState('');
  const done = useRef(false);
  const box = useRef<HTMLDivElement>(null);
  const listId = useId();
  const options = optionsOf(column.config);

  useEffect(() => {
    box.current?.querySelector<HTMLElement>('input, button')?.focus();
  }, []);

  const draft = (): EditorInput => (kind === 'multiselect' ? chosen : text);
  const finish = (move: EditorMove) => {
    if (done.current) return;
    done.current = true;
    onCommit(draft(), move);
  };
  const cancel = () => {
    if (done.current) return;
    done.current = true;
    onCancel();
  };

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      cancel();
    } else if (event.key === 'Tab') {
      event.preventDefault();
      finish(event.shiftKey ? 'prev' : 'next');
    } else if (event.key === 'Enter' && !(event.target as HTMLElement).dataset.newOption) {
      event.preventDefault();
      finish(null);
    }
  };

  const addNewOption = () => {
    const next = optionsWith([...options, ...extra], [newOption]);
    const option = newOption.trim();
    if (next) setExtra((now) => [...now, option]);
    if (option !== '' && !chosen.includes(option)) setChosen((now) => [...now, option]);
    setNewOption('');
  };

  return (
    <div
      ref={box}
      className="dt-cell-editor"
      data-kind={kind}
      onKeyDown={onKeyDown}
      onBlur={(event) => {
        if (!box.current?.contains(event.relatedTarget as Node | null)) finish(null);
      }}
    >
      {kind === 'multiselect' ? (
        <div className="dt-choices" role="group" aria-label={column.name}>
          {[...options, ...extra].map((option) => (
            <label key={option} className="dt-choice">
              <Checkbox checked={chosen.includes(option)} label={option} onCheckedChange={(on) => setChosen((now) => (on ? [...now, option] : now.filter((o) => o !== option)))} />
              <span>{option}</span>
            </label>
          ))}
          <input
            data-new-option="true"
            aria-label={TEXT.newOption}
            placeholder={TEXT.newOption}
            value={newOption}
            onChange={(e) => setNewOption(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') {
                e.preventDefault();
                addNewOption();
              }
            }}
          />
        </div>
      ) : kind === 'select' ? (
        <>
          <input aria-label={column.name} list={listId} placeholder={options.length > 0 ? TEXT.selectPlaceholder : TEXT.selectFirstPlaceholder} value={text} onChange={(e) => setText(e.target.value)} />
          <datalist id={listId}>
            {options.map((option) => (
              <option key={option} value={option} />
            ))}
          </datalist>
        </>
      ) : kind === 'date' ? (
        <input type="date" aria-label={TEXT.pickDate} title={TEXT.pickDate} value={text} onChange={(e) => setText(e.target.value)} />
      ) : (
        <>
          <input
            aria-label={column.name}
            type={isNumberKind(kind) ? 'number' : kind === 'email' ? 'email' : kind === 'url' ? 'url' : 'text'}
            step={isNumberKind(kind) ? 'any' : undefined}
            placeholder={kind === 'url' ? 'https://' : kind === 'user' ? 'user_…' : undefined}
            value={text}
            onChange={(e) => setText(e.target.value)}
          />
          {kind === 'user' ? <PersonPreview userId={text} /> : null}
        </>
      )}
    </div>
  );
}
