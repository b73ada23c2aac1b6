// The new-item picker: a command list of what the open tarvel can make.
import { Command } from 'cmdk';
import { useEffect, useState } from 'react';
import { Dialog } from '@ground/kit/index.ts';
import { useRouteTracker } from '@data/navigation/index.ts';
import { matchingNewItems, newItemAttempt, newItemTitle, type NewItemEntry } from './new-item.ts';

export interface NewItemPickerProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  tarvelLabel: string | null;
  onChoose: (entry: NewItemEntry) => void;
}

export function NewItemPicker({ open, onOpenChange, tarvelLabel, onChoose }: NewItemPickerProps) {
  const [text, setText] = useState('');
  useEffect(() => {
    if (open) setText('');
  }, [open]);
  const tracker = useRouteTracker();
  const title = newItemTitle(tarvelLabel);
  const entries = matchingNewItems(text);
  return (
    <Dialog open={open} onOpenChange={onOpenChange} title={title} description="Choose what to make. It lands in Inbox and opens." className="search-dialog">
      <Command shouldFilter={false} vimBindings={false} label={title} loop>
        <Command.Input value={text} onValueChange={setText} placeholder={title + '…'} autoFocus />
        <Command.List>
          {entries.map((entry) => (
            <Command.Item key={entry.command} value={entry.command} className="search-row" onSelect={() => {
                tracker.attempted(newItemAttempt(entry));
                onChoose(entry);
              }}>
              <span className="search-row-title">{entry.label}</span>
              <span className="search-row-subtitle">{entry.description}</span>
            </Command.Item>
          ))}
          {entries.length === 0 ? <div className="search-line">Nothing to make by that name.</div> : null}
        </Command.List>
      </Command>
    </Dialog>
  );
}
