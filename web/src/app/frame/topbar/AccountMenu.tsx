// The account menu of the top bar: presence status, workspaces, setup
// suggestions, command search, administration and log out.
import { useState } from 'react';
import { PersonAvatar } from '@features/common/avatars/index.ts';
import { Button } from '@ground/kit/index.ts';
import { DropdownMenu, type MenuEntry } from '@ground/kit/index.ts';
import { Dialog } from '@ground/kit/index.ts';
import type { SetupSuggestionsModel, WorkspaceSwitchModel } from './account-data';
import './topbar.css';
import { workspaceLabel } from './rules';

export type PresenceMode = 'active' | 'invisible';

export interface AccountMenuUser {
  id: string;
  displayName?: string | null;
  avatarUrl?: string | null;
  // "invisible" in any letter case shows as Invisible; anything else is Active.
  presenceMode?: string | null;
  isAdmin?: boolean | null;
}

export interface AccountMenuProps {
  user: AccountMenuUser;
  onPresenceModeChange: (mode: PresenceMode) => void;
  // From `useWorkspaceSwitch`.
  workspaceSwitch: WorkspaceSwitchModel;
  // From `useSetupSuggestions`; no suggestions entry without it.
  suggestions?: SetupSuggestionsModel;
  // The administration link, shown to admins; none without it.
  adminPanelHref?: string | null;
  onLogout: () => void;
  onOpenCommandSearch: () => void;
  // In-app navigation, for the administration link and suggestions.
  onNavigate: (href: string) => void;
  // Turns a suggestion's path inside the workspace into a route ("/<workspace>" + path).
  workspacePath?: (path: string) => string;
}

export function presenceModeOf(mode: string | null | undefined): PresenceMode {
  return (mode ?? '').toLowerCase() === 'invisible' ? 'invisible' : 'active';
}

export function AccountMenu(props: AccountMenuProps) {
  const { user, onPresenceModeChange, workspaceSwitch, suggestions, adminPanelHref, onLogout, onOpenCommandSearch, onNavigate } = props;
  const workspacePath = props.workspacePath ?? ((path: string) => path);
  const [showSuggestions, setShowSuggestions] = useState(false);
  const mode = presenceModeOf(user.presenceMode);
  const name = user.displayName || 'Account';

  const workspaces: MenuEntry[] = [{ kind: 'label', id: 'workspaces-label', label: 'Workspaces' }];
  const list = workspaceSwitch.list;
  if (list.status === 'ready') {
    for (const option of list.options) {
      workspaces.push({
        kind: 'check', id: `workspace-${option.accountId}`, label: workspaceLabel(option), checked: option.isCurrent,
        onSelect: () => workspaceSwitch.choose(option),
      });
    }
  } else if (list.status === 'error') {
    // The menu stays open, so the list shows up where the retry was.
    const retry = (event?: Event) => {
      event?.preventDefault();
      workspaceSwitch.retry();
    };
    workspaces.push({ kind: 'item', id: 'workspaces-retry', label: 'Retry loading workspaces', onSelect: retry });
  } else {
    workspaces.push({ kind: 'item', id: 'workspaces-loading', label: 'Loading workspaces…', disabled: true, onSelect: () => undefined });
  }

  const count = suggestions?.suggestions.length ?? 0;
  const entries: MenuEntry[] = [
    { kind: 'label', id: 'account-name', label: name },
    { kind: 'separator', id: 'sep-status' },
    { kind: 'label', id: 'status-label', label: 'Status' },
    { kind: 'check', id: 'status-active', label: 'Active', checked: mode === 'active', onSelect: () => mode !== 'active' && onPresenceModeChange('active') },
    { kind: 'check', id: 'status-invisible', label: 'Invisible', checked: mode === 'invisible', onSelect: () => mode !== 'invisible' && onPresenceModeChange('invisible') },
    { kind: 'separator', id: 'sep-workspaces' },
    ...workspaces,
    { kind: 'separator', id: 'sep-actions' },
    ...(count > 0 ? [{ kind: 'item', id: 'setup-suggestions', label: `Set up your workspace (${count})`, onSelect: () => setShowSuggestions(true) } as MenuEntry] : []),
    { kind: 'item', id: 'command-search', label: 'Search', onSelect: onOpenCommandSearch },
    ...(user.isAdmin && adminPanelHref ? [{ kind: 'item', id: 'administration', label: 'Administration', onSelect: () => onNavigate(adminPanelHref) } as MenuEntry] : []),
    { kind: 'separator', id: 'sep-logout' },
    { kind: 'item', id: 'logout', label: 'Log out', onSelect: onLogout },
  ];

  // The picture is drawn over the trigger, outside it: the initials it may
  // show are not the words the trigger is named by.
  return (
    <>
      <span data-slot="account-menu">
      <span aria-hidden="true" data-slot="account-menu-avatar">
        <PersonAvatar entity={{ id: user.id, displayName: user.displayName ?? null, avatarUrl: user.avatarUrl ?? null }} size="sm" shape="square" />
      </span>
      <DropdownMenu
        label="Account"
        entries={entries}
        onOpenChange={(open) => open && workspaceSwitch.load()}
        trigger={
          <button type="button" data-slot="account-menu-trigger" aria-label={`Account: ${name}`} aria-busy={workspaceSwitch.switching || undefined} />
        }
      />
      </span>
      {suggestions ? (
        <Dialog open={showSuggestions && count > 0} onOpenChange={setShowSuggestions} title="Set up your workspace">
          <ul data-slot="setup-suggestions">
            {suggestions.suggestions.map((s) => (
              <li key={`${s.scope}:${s.id}`} data-slot="setup-suggestion" data-suggestion-id={s.id} data-scope={s.scope}>
                <span>
                  <strong>{s.title}</strong>
                  <br />
                  <small>{s.subtitle}</small>
                </span>
                <span>
                  <Button size="sm" onClick={() => (setShowSuggestions(false), onNavigate(workspacePath(s.href)))}>Open</Button>
                  <Button size="sm" variant="ghost" onClick={() => suggestions.dismiss(s)}>Dismiss</Button>
                </span>
              </li>
            ))}
          </ul>
        </Dialog>
      ) : null}
    </>
  );
}
