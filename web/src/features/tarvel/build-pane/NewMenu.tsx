// The build tab's "New" menu. Each entry names what it adds and what for.
import { useState, type KeyboardEvent } from 'react';
import { Button, Popover } from '@ground/kit/index.ts';
import type { NewEntry, NewEntryKind } from './new-menu.ts';

// Up and Down move between the entries, Home and End to the ends, as in
// the kit's menus.
function moveFocus(event: KeyboardEvent<HTMLUListElement>) {
  const items = Array.from(event.currentTarget.querySelectorAll<HTMLButtonElement>('[role="menuitem"]'));
  const at = items.indexOf(document.activeElement as HTMLButtonElement);
  const next = { ArrowDown: (at + 1) % items.length, ArrowUp: (at - 1 + items.length) % items.length, Home: 0, End: items.length - 1 }[event.key];
  if (next === undefined) return;
  event.preventDefault();
  items[next]?.focus();
}

export function NewMenu({ entries, onChoose }: { entries: NewEntry[]; onChoose(kind: NewEntryKind): void }) {
  const [open, setOpen] = useState(false);
  if (entries.length === 0) return null;
  return (
    <Popover
      open={open}
      onOpenChange={setOpen}
      align="end"
      label="New"
      trigger={
        <Button variant="outline" size="sm" aria-haspopup="menu">
          New
        </Button>
      }
    >
      <ul role="menu" aria-label="New" className="build-new-menu" onKeyDown={moveFocus}>
        {entries.map((entry) => (
          <li key={entry.kind} role="none">
            <button
              type="button"
              role="menuitem"
              onClick={() => {
                setOpen(false);
                onChoose(entry.kind);
              }}
            >
              <span className="build-new-label">{entry.label}</span>
              <span className="build-note">{entry.description}</span>
            </button>
          </li>
        ))}
      </ul>
    </Popover>
  );
}
