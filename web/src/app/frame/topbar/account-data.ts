// The account menu's data: the workspaces to switch to, and the setup
// suggestions with their dismissals.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { fetchQuery } from 'relay-runtime';
import { desktopSessionManager, readAuthState } from '@data/auth';
import { toast } from '@ground/kit/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { layoutAiToolConnectionsQuery, layoutDismissAiToolSuggestionMutation, layoutSignupCapabilitiesQuery } from './layout';
import { setupSuggestions, suggestionKey, workspaceMenuOptions, type SetupSuggestion, type SuggestionViewer, type WorkspaceOption } from './rules';
import { useWorkspaceSwitcherSwitchMutation, useWorkspaceSwitcherWorkspacesQuery } from './useWorkspaceSwitcher';
import { switchToWorkspace, workspaceRoot, type InstallAnswer, type SwitchDeps } from './workspace-switch';
import type { layoutAiToolConnectionsQuery as AiConnectionsQuery } from './__generated__/layoutAiToolConnectionsQuery.graphql';
import type { layoutSignupCapabilitiesQuery as SignupCapabilitiesQuery } from './__generated__/layoutSignupCapabilitiesQuery.graphql';
import type { layoutDismissAiToolSuggestionMutation as DismissMutation } from './__generated__/layoutDismissAiToolSuggestionMutation.graphql';
import type { useWorkspaceSwitcherWorkspacesQuery as WorkspacesQuery } from './__generated__/useWorkspaceSwitcherWorkspacesQuery.graphql';
import type { useWorkspaceSwitcherSwitchMutation as SwitchMutation } from './__generated__/useWorkspaceSwitcherSwitchMutation.graphql';

export const AI_CONNECTIONS_UPDATED_EVENT = 'ai-connections-updated';
export const DISMISS_FAILED = 'Could not save the dismissal';

// ---- setup suggestions -------------------------------------------------------------

export interface SetupSuggestionsModel {
  suggestions: SetupSuggestion[];
  dismiss(suggestion: SetupSuggestion): void;
}

// Loads the dismissals and the signup capabilities at mount, and the
// dismissals again whenever the window hears "ai-connections-updated".
// `identity` ("<accountId>:<userId>") drops what was loaded for another viewer.
export function useSetupSuggestions(viewer: SuggestionViewer | null | undefined, identity?: string | null): SetupSuggestionsModel {
  const environment = useRelayEnvironment();
  const [dismissed, setDismissed] = useState<ReadonlySet<string>>(new Set());
  const [pending, setPending] = useState<ReadonlySet<string>>(new Set());
  const [canPromote, setCanPromote] = useState<boolean | null>(null);
  const generation = useRef(0);

  const loadConnections = useCallback(() => {
    const mine = ++generation.current;
    fetchQuery<AiConnectionsQuery>(environment, layoutAiToolConnectionsQuery, {}, { fetchPolicy: 'network-only' })
      .toPromise()
      .then((answer) => {
        if (mine !== generation.current || !answer) return;
        setDismissed(new Set(answer.aiToolConnections.dismissedSuggestions.map((d) => `${d.scope}:${d.id}`)));
      })
      .catch((error: unknown) => console.warn('Failed to load AI tool connections', error));
  }, [environment]);

  useEffect(() => {
    setDismissed(new Set());
    setCanPromote(null);
    loadConnections();
    let live = true;
    fetchQuery<SignupCapabilitiesQuery>(environment, layoutSignupCapabilitiesQuery, {}, { fetchPolicy: 'network-only' })
      .toPromise()
      .then((answer) => {
        if (live && answer) setCanPromote(answer.signupCapabilities.canPromotePersonalAccount);
      })
      .catch((error: unknown) => console.warn('Failed to load signup capabilities', error));
    window.addEventListener(AI_CONNECTIONS_UPDATED_EVENT, loadConnections);
    return () => {
      live = false;
      generation.current += 1;
      window.removeEventListener(AI_CONNECTIONS_UPDATED_EVENT, loadConnections);
    };
  }, [environment, loadConnections, identity]);

  const suggestions = useMemo(() => {
    const hidden = new Set([...dismissed, ...pending]);
    return setupSuggestions(viewer, { dismissed: hidden, canPromotePersonalAccount: canPromote });
  }, [viewer, dismissed, pending, canPromote]);

  const dismiss = useCallback(
    (suggestion: SetupSuggestion) => {
      const key = suggestionKey(suggestion);
      setPending((p) => new Set(p).add(key));
      commitMutationAsync<DismissMutation>(environment, layoutDismissAiToolSuggestionMutation, { suggestionId: suggestion.id, scope: suggestion.scope })
        .then((answer) => {
          if (answer.dismissAiToolSuggestion !== true) throw new Error('not saved');
          setDismissed((d) => new Set(d).add(key));
        })
        .catch((error: unknown) => {
          console.error(DISMISS_FAILED, error);
          toast.error(DISMISS_FAILED);
        })
        .finally(() =>
          setPending((p) => {
            const next = new Set(p);
            next.delete(key);
            return next;
          }),
        );
    },
    [environment],
  );

  return { suggestions, dismiss };
}

// ---- workspace switch --------------------------------------------------------------

export type WorkspaceListState = { status: 'idle' | 'loading' | 'error' } | { status: 'ready'; options: WorkspaceOption[] };

export interface WorkspaceSwitchModel {
  list: WorkspaceListState;
  // Loads the list unless it is loaded or loading; the menu calls it on opening.
  load(): void;
  retry(): void;
  choose(option: WorkspaceOption): void;
  switching: boolean;
}

export interface WorkspaceSwitchOptions {
  // The session provider's `switchWorkspace(token, workspace, expectedSessionId)`.
  switchWorkspace: (token: string, workspace: string, expectedSessionId: string) => Promise<InstallAnswer>;
  // Navigation of the frame; the switch replaces the history entry.
  navigate: (path: string, options: { replace: true }) => void;
  // "<accountId>:<userId>": a change forgets the list and drops answers on their way.
  identity?: string | null;
  // For tests: the vault and the token reader; the window's own by default.
  readCredentials?: SwitchDeps['readCredentials'];
  sessionIdOf?: SwitchDeps['sessionIdOf'];
}

export function useWorkspaceSwitch(options: WorkspaceSwitchOptions): WorkspaceSwitchModel {
  const environment = useRelayEnvironment();
  const [list, setList] = useState<WorkspaceListState>({ status: 'idle' });
  const [switching, setSwitching] = useState(false);
  const latest = useRef(options);
  latest.current = options;
  const loading = useRef(false);
  const generation = useRef(0);

  useEffect(() => {
    generation.current += 1;
    loading.current = false;
    setList({ status: 'idle' });
  }, [options.identity]);

  const fetchList = useCallback(() => {
    const mine = ++generation.current;
    loading.current = true;
    setList({ status: 'loading' });
    fetchQuery<WorkspacesQuery>(environment, useWorkspaceSwitcherWorkspacesQuery, {}, { fetchPolicy: 'network-only' })
      .toPromise()
      .then((answer) => {
        if (mine !== generation.current) return;
        if (!answer) throw new Error('no workspaces');
        setList({ status: 'ready', options: workspaceMenuOptions(answer.switchableWorkspaces.map((w) => ({ ...w }))) });
      })
      .catch((error: unknown) => {
        if (mine !== generation.current) return;
        console.warn('Failed to load workspaces', error);
        setList({ status: 'error' });
      })
      .finally(() => {
        if (mine === generation.current) loading.current = false;
      });
  }, [environment]);

  const load = useCallback(() => {
    if (!loading.current && (list.status === 'idle' || list.status === 'error')) fetchList();
  }, [fetchList, list.status]);

  const choose = useCallback(
    (option: WorkspaceOption) => {
      if (option.isCurrent || switching) return;
      setSwitching(true);
      const o = latest.current;
      const deps: SwitchDeps = {
        readCredentials: o.readCredentials ?? (() => readAuthState({ fresh: true })),
        sessionIdOf: o.sessionIdOf ?? ((token) => {
          const id = desktopSessionManager.decodeTokenClaims(token)?.desktopSessionId;
          return typeof id === 'string' && id !== '' ? id : undefined;
        }),
        requestSwitch: async (accountId) => (await commitMutationAsync<SwitchMutation>(environment, useWorkspaceSwitcherSwitchMutation, { accountId })).switchWorkspace,
        install: (token, workspace, origin) => latest.current.switchWorkspace(token, workspace, origin),
      };
      switchToWorkspace(option.accountId, deps)
        .then((outcome) => {
          if (outcome.ok) latest.current.navigate(workspaceRoot(outcome.workspace), { replace: true });
          else toast.error(outcome.error);
        })
        .finally(() => setSwitching(false));
    },
    [environment, switching],
  );

  return { list, load, retry: fetchList, choose, switching };
}
