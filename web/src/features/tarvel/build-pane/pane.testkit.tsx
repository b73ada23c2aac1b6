// A mounted build pane with a scripted service, for the screen's tests.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter } from 'react-router';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { TarvelRouteContext, type BuildLocation, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { TarvelBuildPane, type TarvelBuildPaneProps } from './TarvelBuildPane.tsx';
import type { BuildData, BuildPaneService, BuildPage, DecisionQueue, RecordType } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('no network'))), store: new Store(new RecordSource()) });

export function routeValue(patch: Partial<Omit<TarvelRouteValue, 'tarvel'>> & { tarvel?: Partial<TarvelRouteValue['tarvel']> } = {}): TarvelRouteValue {
  const { tarvel, ...rest } = patch;
  return {
    workspace: 'acme',
    accountId: 'acct_1',
    userId: 'user_me',
    isMember: true,
    adminSource: 'tarvel_owner',
    isAdmin: true,
    memberCount: 3,
    refresh: () => {},
    ...rest,
    tarvel: {
      id: 'tarvel_launch',
      name: 'Launch',
      routeName: 'launch',
      hostTarvelName: 'launch',
      visibility: 'ACCOUNT',
      color: null,
      icon: null,
      iconReaction: null,
      archivedAt: null,
      isProtected: false,
      hiddenDestinations: [],
      intentProfile: null,
      codeSources: [],
      localFolders: [],
      side: 'host',
      guestsMayInvite: false,
      ...tarvel,
    },
  };
}

export const builtIn = (key: string, patch: Partial<BuildData['builtInPages'][number]> = {}) => ({ key, title: key[0].toUpperCase() + key.slice(1), alwaysInBar: false, reachableFrom: null, ...patch });
export const page = (id: string, patch: Partial<BuildPage> = {}): BuildPage => ({ id, slug: id, title: id, icon: null, published: true, draft: null, waitingActions: [], ...patch });
export const recordType = (id: string, patch: Partial<RecordType> = {}): RecordType => ({
  id, name: id, fieldCount: 2, storedIn: null, shownOn: [], keptBy: 'people', keeperName: null, viewPageId: null, sync: null, ...patch,
});
export const buildData = (patch: Partial<BuildData> = {}): BuildData => ({ tarvelId: 'tarvel_launch', bar: [], builtInPages: [], pages: [], recordTypes: [], admins: [], ...patch });
export const queue = (id: string, patch: Partial<DecisionQueue> = {}): DecisionQueue => ({
  id, name: id, openCount: 0, deciders: 'tarvel_admins', deciderNames: [], raisers: [], reopenable: false, closesAfterHours: null, quiet: false, reasonPolicy: 'none', ...patch,
});

interface Pending {
  method: keyof BuildPaneService;
  args: unknown[];
  resolve(value: unknown): void;
  reject(error: unknown): void;
}

// Every call waits until the test answers it.
export function scriptedService() {
  const calls: Pending[] = [];
  const make =
    (method: keyof BuildPaneService) =>
    (...args: unknown[]) =>
      new Promise((resolve, reject) => calls.push({ method, args, resolve, reject }));
  const service = Object.fromEntries(
    (['loadBuildData', 'loadDecisionQueues', 'setBar', 'setRecordTypeView', 'keepAuthority', 'createTable'] as const).map((m) => [m, make(m)]),
  ) as unknown as BuildPaneService;
  const last = (method: keyof BuildPaneService) => {
    const found = [...calls].reverse().find((c) => c.method === method);
    if (!found) throw new Error('No call of ' + method + ' (calls: ' + calls.map((c) => c.method).join(', ') + ')');
    return found;
  };
  return {
    service,
    calls,
    last,
    answer: (method: keyof BuildPaneService, value: unknown) => act(async () => last(method).resolve(value)),
    fail: (method: keyof BuildPaneService, message: string) => act(async () => last(method).reject(new Error(message))),
  };
}

export interface Mounted {
  host: HTMLElement;
  locations: BuildLocation[];
  opened: string[];
  script: ReturnType<typeof scriptedService>;
  rerender(patch: Partial<TarvelBuildPaneProps>, route?: TarvelRouteValue): Promise<void>;
  unmount(): void;
}

export async function mountPane(props: Partial<TarvelBuildPaneProps> & { route?: TarvelRouteValue } = {}): Promise<Mounted> {
  const host = document.createElement('div');
  document.body.append(host);
  const root: Root = createRoot(host);
  const script = scriptedService();
  const locations: BuildLocation[] = [];
  const opened: string[] = [];
  let current = { ...props };
  const render = async () => {
    const { route = routeValue(), ...rest } = current;
    await act(async () =>
      root.render(
        <RelayEnvironmentProvider environment={environment}>
          <MemoryRouter>
            <TarvelRouteContext.Provider value={route}>
              <TarvelBuildPane
                location={{ tab: 'build', sub: 'pages', detail: null }}
                onLocationChange={(l) => locations.push(l)}
                healthScopes={[]}
                slots={{}}
                service={script.service}
                onNavigate={(to) => opened.push(to)}
                formatTime={(iso) => 'at ' + iso.slice(11, 16)}
                {...rest}
              />
            </TarvelRouteContext.Provider>
          </MemoryRouter>
        </RelayEnvironmentProvider>,
      ),
    );
  };
  await render();
  return {
    host,
    locations,
    opened,
    script,
    rerender: async (patch, route) => {
      current = { ...current, ...patch, ...(route ? { route } : {}) };
      await render();
    },
    unmount: () => {
      act(() => root.unmount());
      host.remove();
    },
  };
}

// Finds the one element of a role whose text or label has the name.
export function byRole(scope: ParentNode, role: string, name: string | RegExp): HTMLElement {
  const all = [...scope.querySelectorAll<HTMLElement>(role === 'button' ? 'button, [role="button"]' : role === 'region' ? 'section[aria-label], [role="region"]' : `[role="${role}"]`)].filter((el) => {
    const text = el.getAttribute('aria-label') ?? el.textContent ?? '';
    return typeof name === 'string' ? text.trim() === name : name.test(text);
  });
  if (all.length !== 1) throw new Error(`Expected one ${role} named ${String(name)}, found ${all.length}`);
  return all[0];
}

export function queryRole(scope: ParentNode, role: string, name: string | RegExp): HTMLElement | null {
  try {
    return byRole(scope, role, name);
  } catch {
    return null;
  }
}

export const click = (el: Element) => act(async () => void (el as HTMLElement).click());

// Opens a select from the keyboard and picks the entry that reads `label`.
export async function choose(trigger: HTMLElement, label: string) {
  // The list scrolls its chosen entry into view, which the simulated document cannot.
  Element.prototype.scrollIntoView ??= () => {};
  await act(async () => void trigger.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
  const option = [...document.querySelectorAll<HTMLElement>('[role="option"]')].find((o) => o.textContent === label);
  if (!option) throw new Error('no entry ' + label);
  await act(async () => option.click());
}

export const itemOf = (scope: ParentNode, label: string) => {
  const found = scope.querySelector<HTMLElement>(`li[aria-label="${label}"]`);
  if (!found) throw new Error('No item ' + label);
  return found;
};
