// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AccountMenu, type AccountMenuProps } from './AccountMenu';
import { useSetupSuggestions, useWorkspaceSwitch, type SetupSuggestionsModel, type WorkspaceListState, type WorkspaceSwitchModel } from './account-data';
import type { SuggestionViewer, WorkspaceOption } from './rules';
import type { InstallAnswer } from './workspace-switch';

const shown = vi.hoisted(() => ({ errors: [] as string[] }));
vi.mock('@ground/kit/toasts', () => ({ toast: { error: (title: string) => shown.errors.push(title), success: () => undefined } }));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: Root;

beforeEach(() => {
  container = document.createElement('div');
  document.body.appendChild(container);
  root = createRoot(container);
});

afterEach(() => {
  act(() => root.unmount());
  container.remove();
  shown.errors = [];
  vi.restoreAllMocks();
});

function switchModel(list: WorkspaceListState): WorkspaceSwitchModel {
  return { list, load: vi.fn(), retry: vi.fn(), choose: vi.fn(), switching: false };
}

function renderMenu(over: Partial<AccountMenuProps> = {}) {
  const props: AccountMenuProps = {
    user: { id: 'user_ada', displayName: 'Ada Lovelace', presenceMode: 'active', isAdmin: false },
    onPresenceModeChange: vi.fn(),
    workspaceSwitch: switchModel({ status: 'loading' }),
    onLogout: vi.fn(),
    onOpenCommandSearch: vi.fn(),
    onNavigate: vi.fn(),
    ...over,
  };
  act(() => root.render(<AccountMenu {...props} />));
  const trigger = container.querySelector<HTMLButtonElement>('[data-slot="account-menu-trigger"]')!;
  act(() => {
    trigger.focus();
    trigger.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  });
  return props;
}

const items = () =>
  Array.from(document.querySelectorAll<HTMLElement>('[role="menuitem"], [role="menuitemcheckbox"], [data-slot="menu-label"]')).map((el) => {
    const checked = el.getAttribute('aria-checked');
    return (el.textContent ?? '').trim() + (checked === 'true' ? ' ✓' : '');
  });
const choose = (label: string) => {
  const item = Array.from(document.querySelectorAll<HTMLElement>('[role="menuitem"], [role="menuitemcheckbox"]')).find((el) => el.textContent?.trim() === label)!;
  act(() => item.click());
};

describe('the account menu', () => {
  it('shows the status and the workspaces, the current one checked, and loads them on opening', () => {
    const workspaceSwitch = switchModel({
      status: 'ready',
      options: [
        { accountId: 'acct_acme', kind: 'team', workspace: 'acme', businessName: 'Acme', isCurrent: true },
        { accountId: 'acct_me', kind: 'personal', workspace: 'ada', businessName: null, isCurrent: false },
      ],
    });
    renderMenu({ workspaceSwitch, user: { id: 'u', displayName: 'Ada', presenceMode: 'INVISIBLE' } });
    expect(workspaceSwitch.load).toHaveBeenCalled();
    expect(items()).toEqual(['Ada', 'Status', 'Active', 'Invisible ✓', 'Workspaces', 'Acme ✓', 'Personal', 'Search', 'Log out']);
    choose('Personal');
    expect(workspaceSwitch.choose).toHaveBeenCalledWith(expect.objectContaining({ accountId: 'acct_me' }));
  });

  it('sets the presence mode from the Status group', () => {
    const props = renderMenu();
    choose('Invisible');
    expect(props.onPresenceModeChange).toHaveBeenCalledWith('invisible');
  });

  it.each<[string, WorkspaceListState, string]>([
    ['while loading', { status: 'loading' }, 'Loading workspaces…'],
    ['after a failure', { status: 'error' }, 'Retry loading workspaces'],
  ])('tells the workspaces %s', (_name, list, text) => {
    const workspaceSwitch = switchModel(list);
    renderMenu({ workspaceSwitch });
    expect(items()).toContain(text);
    if (list.status === 'error') {
      choose(text);
      expect(workspaceSwitch.retry).toHaveBeenCalled();
      // Still open, to show the list once it comes.
      expect(items()).toContain('Workspaces');
    }
  });

  it('offers administration to admins only', () => {
    const props = renderMenu({ user: { id: 'u', displayName: 'Ada', isAdmin: true }, adminPanelHref: '/acme/account-portal' });
    choose('Administration');
    expect(props.onNavigate).toHaveBeenCalledWith('/acme/account-portal');
    act(() => root.unmount());
    root = createRoot(container);
    renderMenu({ user: { id: 'u', displayName: 'Ada', isAdmin: false }, adminPanelHref: '/acme/account-portal' });
    expect(items()).not.toContain('Administration');
  });
});

describe('setup suggestions', () => {
  const viewer: SuggestionViewer = { isAdmin: false, avatarUrl: null, bio: 'Engines', account: { kind: 'team', slackConnections: [] } };

  function service(dismiss: () => unknown) {
    const sent: string[] = [];
    const environment = new Environment({
      network: Network.create(async (params) => {
        sent.push(params.name);
        if (params.name === 'layoutAiToolConnectionsQuery') return { data: { aiToolConnections: { connections: [], dismissedSuggestions: [{ id: 'set-bio', scope: 'user' }] } } } as never;
        if (params.name === 'layoutSignupCapabilitiesQuery') return { data: { signupCapabilities: { canPromotePersonalAccount: false } } } as never;
        return dismiss() as never;
      }),
      store: new Store(new RecordSource()),
    });
    return { environment, sent };
  }

  async function mount(dismiss: () => unknown) {
    const { environment, sent } = service(dismiss);
    let model!: SetupSuggestionsModel;
    function Probe() {
      model = useSetupSuggestions(viewer);
      return null;
    }
    await act(async () => {
      root.render(
        <RelayEnvironmentProvider environment={environment}>
          <Probe />
        </RelayEnvironmentProvider>,
      );
    });
    return { sent, model: () => model };
  }

  const settle = () => act(async () => void (await new Promise((resolve) => setTimeout(resolve, 0))));

  it('loads the dismissals and the capabilities, and the dismissals again on "ai-connections-updated"', async () => {
    const { sent, model } = await mount(() => ({ data: { dismissAiToolSuggestion: true } }));
    await settle();
    expect(model().suggestions.map((s) => s.id)).toEqual(['upload-avatar']);
    act(() => void window.dispatchEvent(new Event('ai-connections-updated')));
    await settle();
    expect(sent.filter((n) => n === 'layoutAiToolConnectionsQuery')).toHaveLength(2);
    expect(sent.filter((n) => n === 'layoutSignupCapabilitiesQuery')).toHaveLength(1);
  });

  it.each<[string, () => unknown, string[], string[]]>([
    ['keeps a saved dismissal', () => ({ data: { dismissAiToolSuggestion: true } }), [], []],
    ['brings the suggestion back when the dismissal is not saved', () => ({ data: { dismissAiToolSuggestion: false } }), ['upload-avatar'], ['Could not save the dismissal']],
    ['brings the suggestion back when the request fails', () => Promise.reject(new Error('Network down')), ['upload-avatar'], ['Could not save the dismissal']],
  ])('%s', async (_name, dismiss, after, errors) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { model } = await mount(dismiss);
    await settle();
    act(() => model().dismiss(model().suggestions[0]));
    expect(model().suggestions).toEqual([]);
    await settle();
    await settle();
    expect(model().suggestions.map((s) => s.id)).toEqual(after);
    expect(shown.errors).toEqual(errors);
  });
});

describe('the workspace switch', () => {
  const WORKSPACES = {
    data: {
      switchableWorkspaces: [
        { accountId: 'acct_beta', kind: 'team', workspace: 'beta', businessName: 'Beta', logoUrl: null, isCurrent: false },
        { accountId: 'acct_acme', kind: 'team', workspace: 'acme', businessName: 'Acme', logoUrl: null, isCurrent: true },
        { accountId: 'acct_guest', kind: 'guest', workspace: 'guest', businessName: 'Guest', logoUrl: null, isCurrent: false },
      ],
    },
  };
  const SWITCHED = { data: { switchWorkspace: { status: 'authenticated', success: true, token: 'tok_beta', error: null, user: { id: 'u2', account: { id: 'acct_beta', workspace: 'beta' } } } } };

  async function mount(answers: Record<string, unknown>, install = vi.fn(async (): Promise<InstallAnswer> => ({ status: 'success', workspace: 'beta' }))) {
    const sent: { name: string; variables: Record<string, unknown> }[] = [];
    const environment = new Environment({
      network: Network.create(async (params, variables) => {
        sent.push({ name: params.name, variables });
        const answer = answers[params.name];
        if (answer instanceof Error) throw answer;
        return answer as never;
      }),
      store: new Store(new RecordSource()),
    });
    const navigate = vi.fn();
    let model!: WorkspaceSwitchModel;
    function Probe() {
      model = useWorkspaceSwitch({
        switchWorkspace: install,
        navigate,
        readCredentials: async () => ({ status: 'present', accessToken: 'tok_acme', refreshToken: null, revision: 3 }),
        sessionIdOf: () => 'dsess_1',
      });
      return null;
    }
    await act(async () => {
      root.render(
        <RelayEnvironmentProvider environment={environment}>
          <Probe />
        </RelayEnvironmentProvider>,
      );
    });
    return { sent, navigate, install, model: () => model };
  }

  const settle = () => act(async () => void (await new Promise((resolve) => setTimeout(resolve, 0))));

  it('lists the workspaces, switches, and replaces the history entry with the new workspace', async () => {
    const { sent, navigate, install, model } = await mount({ useWorkspaceSwitcherWorkspacesQuery: WORKSPACES, useWorkspaceSwitcherSwitchMutation: SWITCHED });
    expect(model().list.status).toBe('idle');
    act(() => model().load());
    await settle();
    const list = model().list;
    expect(list.status === 'ready' && list.options.map((o) => o.accountId)).toEqual(['acct_acme', 'acct_beta']);
    act(() => model().choose((list as { options: WorkspaceOption[] }).options[1]));
    await settle();
    await settle();
    expect(sent.map((s) => s.name)).toEqual(['useWorkspaceSwitcherWorkspacesQuery', 'useWorkspaceSwitcherSwitchMutation']);
    expect(sent[1].variables).toEqual({ accountId: 'acct_beta' });
    expect(install).toHaveBeenCalledWith('tok_beta', 'beta', 'dsess_1');
    expect(navigate).toHaveBeenCalledWith('/beta', { replace: true });
  });

  it('shows why a switch failed and stays where it is', async () => {
    const install = vi.fn(async (): Promise<InstallAnswer> => ({ status: 'invalid', error: 'Your session changed while switching workspaces.' }));
    const { navigate, model } = await mount({ useWorkspaceSwitcherSwitchMutation: SWITCHED }, install);
    act(() => model().choose({ accountId: 'acct_beta', kind: 'team', workspace: 'beta', isCurrent: false }));
    await settle();
    await settle();
    expect(shown.errors).toEqual(['Your session changed while switching workspaces.']);
    expect(navigate).not.toHaveBeenCalled();
  });

  it('turns a failed list into the retry state, and retries', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const answers: Record<string, unknown> = { useWorkspaceSwitcherWorkspacesQuery: new Error('Network down') };
    const { model } = await mount(answers);
    act(() => model().load());
    await settle();
    expect(model().list.status).toBe('error');
    answers.useWorkspaceSwitcherWorkspacesQuery = WORKSPACES;
    act(() => model().retry());
    expect(model().list.status).toBe('loading');
    await settle();
    expect(model().list.status).toBe('ready');
  });
});
