// The context menu of any object row: "<name> actions" and its actions.
import type { ReactNode } from 'react';
import { ContextMenu, DropdownMenu, type MenuEntry } from './popups';

export type ObjectAction =
  | { id: string; label: string; icon?: ReactNode; shortcut?: string; disabled?: boolean; destructive?: boolean; onSelect: () => void }
  | { separator: true; id: string };

export function objectActionsTitle(name: string): string {
  return `${name} actions`;
}

function entriesOf(name: string, actions: ObjectAction[]): MenuEntry[] {
  return [
    { kind: 'label', id: '__title', label: objectActionsTitle(name) },
    ...actions.map((action): MenuEntry => ('separator' in action ? { kind: 'separator', id: action.id } : { kind: 'item', ...action })),
  ];
}

// Right-click (or the context-menu key) on the row opens it.
export function ObjectActionsMenu({ name, actions, children }: { name: string; actions: ObjectAction[]; children: ReactNode }) {
  return (
    <ContextMenu entries={entriesOf(name, actions)} label={objectActionsTitle(name)}>
      {children}
    </ContextMenu>
  );
}

// The same menu behind a button (a row's "…").
export function ObjectActionsButton({ name, actions, trigger }: { name: string; actions: ObjectAction[]; trigger: ReactNode }) {
  return <DropdownMenu trigger={trigger} entries={entriesOf(name, actions)} label={objectActionsTitle(name)} />;
}
