// "Run on": a menu beside something runnable that says where its run goes
// and lets the person pick another of their runners.
import { ChevronDown, TriangleAlert } from 'lucide-react';
import { Button, DropdownMenu, type MenuEntry } from '@ground/kit/index.ts';
import type { Runner } from '@features/ai/runners/index.ts';
import { runOnEntries, runOnLabel, type RunOnEntry } from './run-on.ts';
import './ai-actions.css';

export interface RunOnPickerProps {
  runners: readonly Runner[];
  // the remembered runner's id; null: ask each time
  rememberedId: string | null;
  defaultId: string | null;
  onPick: (runner: Runner) => void;
  onManage: () => void;
  canStart?: (runner: Runner) => boolean;
}

export function RunOnPicker({ runners, rememberedId, defaultId, onPick, onManage, canStart }: RunOnPickerProps) {
  const remembered = runners.find((r) => r.id === rememberedId) ?? null;
  const label = runOnLabel(remembered);
  const entries: MenuEntry[] = [{ kind: 'label', id: 'run-on', label: 'Run on' }];
  let group: RunOnEntry['kind'] = 'runner';
  for (const entry of runOnEntries({ runners, defaultId, pickedId: remembered?.id ?? null, canStart })) {
    if (entry.kind !== group) entries.push({ kind: 'separator', id: 'before-' + entry.kind });
    group = entry.kind;
    if (entry.kind === 'runner') {
      const text = entry.label + ' · ' + entry.detail + (entry.isDefault ? ' · Default' : '');
      entries.push(
        entry.disabled
          ? { kind: 'item', id: entry.runner.id, label: text, disabled: true, onSelect: () => {} }
          : { kind: 'check', id: entry.runner.id, label: text, checked: entry.picked, onSelect: () => onPick(entry.runner) },
      );
    } else if (entry.kind === 'own') {
      entries.push({ kind: 'item', id: entry.runner.id, label: entry.label, onSelect: () => onPick(entry.runner) });
    } else {
      entries.push({ kind: 'item', id: 'manage', label: entry.label, onSelect: onManage });
    }
  }
  return (
    <DropdownMenu
      label="Run on"
      align="start"
      entries={entries}
      trigger={
        <Button variant="ghost" size="sm" className="ai-run-on" data-warning={label.warning || undefined}>
          {label.warning ? <TriangleAlert aria-hidden="true" size={14} /> : null}
          <span>{label.text}</span>
          <ChevronDown aria-hidden="true" size={14} />
        </Button>
      }
    />
  );
}
