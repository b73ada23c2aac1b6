import { act, useEffect } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, Route, Routes, useLocation, useNavigate, useParams } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { tarvelHueOf } from '@features/common/avatars/index.ts';
import { emptySnapshot } from '@data/data/index.ts';
import type { WorkspaceSyncSidebarRow as SidebarRow } from '@data/data/index.ts';
import type { WorkspaceSyncSnapshot } from '@data/data/index.ts';
import { LAST_OPENED_STORAGE_KEY, MeasurementProviderScope, serializeLastOpened, useRouteTracker, type RouteEvent } from '@data/navigation/index.ts';
import { MeasurementContext, type Measurement } from '@app/measurement/index.ts';
import { useTarvelChrome, useWorkspaceFrame, type CurrentTarvel } from '@workspace/frame/index.ts';
import { staticFrameSources } from './frame.testkit.tsx';
import { FrameSourcesContext, WorkspaceFrame, WorkspaceIndex, WorkspaceTarvels, type WorkspaceFrameSlots } from './index.ts';
import { CollapsibleSidebar } from './CollapsibleSidebar.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const row = (kind: 'tarvel' | 'thread', targetId: string, tarvelId: string, rankAt: string, metadata: Record<string, unknown> = {}): SidebarRow => ({
  accountId: 'acct_alpha',
  kind,
  targetId,
  tarvelId,
  viewerCanManage: false,
  viewerIsMember: true,
  viewerCanManageSlack: false,
  title: targetId === 'tarvel_launch' ? 'Launch' : targetId,
  metadata,
  rankAt,
  sourceFreshnessAt: rankAt,
  rowVersion: 1,
  revision: '1',
  updatedAt: rankAt,
  deletedAt: null,
});

function storeOf(rows: SidebarRow[]) {
  const snapshot: WorkspaceSyncSnapshot = { ...emptySnapshot(), navigationRows: rows.map((r) => ({ key: r.kind + ':' + r.targetId, row: r })) };
  return { subscribe: () => () => {}, getSnapshot: () => snapshot };
}

let host: HTMLDivElement;
let root: Root;
const seen = { path: '' };
const steer: { navigate: (to: string) => void } = { navigate: () => {} };

function Probe() {
  const location = useLocation();
  const navigate = useNavigate();
  seen.path = location.pathname;
  steer.navigate = navigate;
  return null;
}

// A tarvel page naming itself the way real pages will.
let announced: Partial<CurrentTarvel> = {};
function TarvelPage() {
  const { tarvelSlug = '' } = useParams();
  const chrome = useTarvelChrome();
  const { setTarvel } = chrome;
  const color = announced.color ?? null;
  useEffect(() => {
    setTarvel({ id: 'tarvel_' + tarvelSlug, name: tarvelSlug, settingsHref: '/alpha/tarvels/' + tarvelSlug + '/settings', color });
  }, [tarvelSlug, color, setTarvel]);
  return <p data-testid="tarvel-page">{chrome.tarvel?.name ?? ''}</p>;
}

function AccountProbe() {
  const frame = useWorkspaceFrame();
  return <p data-testid="account">{frame.accountMenu.user?.displayName + '|' + String(frame.accountMenu.adminPanelHref)}</p>;
}

async function render(entry: string, sources = staticFrameSources(), slots?: WorkspaceFrameSlots) {
  await act(async () => {
    root.render(
      <MemoryRouter initialEntries={[entry]}>
        <FrameSourcesContext.Provider value={sources}>
          <Probe />
          <Routes>
            <Route path="/:workspace" element={<WorkspaceFrame sessionWorkspace="alpha" slots={slots} />}>
              <Route index element={<WorkspaceIndex fallback={<p>home</p>} />} />
              <Route path="tarvels" element={<WorkspaceTarvels />} />
              <Route path="tarvels/:tarvelSlug/*" element={<TarvelPage />} />
              <Route path="calendar" element={<AccountProbe />} />
            </Route>
          </Routes>
        </FrameSourcesContext.Provider>
      </MemoryRouter>,
    );
  });
}

beforeEach(() => {
  localStorage.clear();
  document.cookie = 'sidebar_state=; max-age=0; path=/';
  announced = {};
  host = document.createElement('div');
  document.body.appendChild(host);
  root = createRoot(host);
});

afterEach(() => {
  vi.unstubAllGlobals();
  act(() => root.unmount());
  host.remove();
});

const hue = () => document.documentElement.getAttribute('data-tarvel-hue');

describe('tarvel chrome', () => {
  it('puts the tarvel hue on the document root while a tarvel is current and removes it after', async () => {
    await render('/alpha/tarvels/launch');
    expect(hue()).toBe(String(tarvelHueOf(null, 'launch')));
    announced = { color: 'denim' };
    await act(async () => steer.navigate('/alpha/tarvels/launch/activity'));
    expect(hue()).toBe(String(tarvelHueOf('denim', 'launch')));
    await act(async () => steer.navigate('/alpha/calendar'));
    expect(hue()).toBeNull();
  });

  it('keeps the last tarvel per workspace in local storage', async () => {
    await render('/alpha/tarvels/research');
    expect(JSON.parse(localStorage.getItem('tarvels-last-tarvel:alpha') ?? 'null')).toEqual({ name: 'research', settingsHref: '/alpha/tarvels/research/settings' });
    expect(localStorage.getItem('tarvels-last-tarvel:beta')).toBeNull();
  });

  it('shows the current tarvel in the switcher place and the needs-you count on the bell', async () => {
    await render('/alpha/tarvels/launch');
    expect(host.querySelector('[data-slot="topbar-switcher"]')?.textContent).toBe('launch');
    expect(host.querySelector('[data-slot="topbar-bell"] button')?.getAttribute('data-count')).toBe('0');
    await act(async () => steer.navigate('/alpha/calendar'));
    expect(host.querySelector('[data-slot="topbar-switcher"]')?.textContent).toBe('Tarvels');
  });

  it('draws the slots it is given with the frame values', async () => {
    await render('/alpha/calendar', staticFrameSources(), {
      switcher: (input) => <span data-testid="sw">{input.groups.length + ' tarvels'}</span>,
      accountMenu: (input) => <span data-testid="am">{input.accountMenu.user?.id}</span>,
    });
    expect(host.querySelector('[data-testid="sw"]')?.textContent).toBe('0 tarvels');
    expect(host.querySelector('[data-testid="am"]')?.textContent).toBe('user_ada');
    expect(host.querySelector('[data-testid="account"]')?.textContent).toBe('Ada Lovelace|null');
  });

  it('sends a route of another workspace to the session workspace', async () => {
    await render('/beta/calendar');
    expect(seen.path).toBe('/alpha');
  });
});

describe('the workspace index', () => {
  const lane = storeOf([row('tarvel', 'tarvel_launch', 'tarvel_launch', '2025-03-01T10:00:00Z', { routeName: 'launch-plan' }), row('tarvel', 'tarvel_research', 'tarvel_research', '2025-03-01T09:00:00Z')]);

  it('lands on the last-opened tarvel from the lane', async () => {
    localStorage.setItem(LAST_OPENED_STORAGE_KEY, serializeLastOpened([{ tarvelId: 'tarvel_research', item: { kind: 'thread', id: 'm1' } }]));
    await render('/alpha', staticFrameSources({ store: lane }));
    expect(seen.path).toBe('/alpha/tarvels/tarvel_research');
  });

  it('without a last-opened one, the first lane tarvel; the directory is not asked', async () => {
    await render('/alpha', staticFrameSources({ store: lane, entries: [{ id: 'tarvel_dir', name: 'dir', isMember: true }] }));
    expect(seen.path).toBe('/alpha/tarvels/launch-plan');
  });

  it('an empty lane falls back to the joined tarvels of the directory', async () => {
    await render('/alpha', staticFrameSources({ entries: [{ id: 'tarvel_other', name: 'other', isMember: false }, { id: 'tarvel_dir', name: 'dir', routeName: 'dir-route', isMember: true }] }));
    expect(seen.path).toBe('/alpha/tarvels/dir-route');
  });

  it.each([
    ['loading', staticFrameSources({ entries: null }), 'Loading your Tarvel'],
    ['failed', staticFrameSources({ entries: null, directoryError: "Couldn't load tarvels." }), "Couldn't load tarvels."],
  ])('while the directory is %s it stays and says so', async (_name, sources, text) => {
    await render('/alpha', sources);
    expect(seen.path).toBe('/alpha');
    expect(host.querySelector('[data-slot="frame-page"]')?.textContent).toContain(text);
    expect(host.querySelector('[data-slot="frame-page"]')?.textContent).toContain('home');
  });
});

describe('the tarvels page', () => {
  it('lists the directory and opens the join sheet', async () => {
    // The panels measure themselves; the simulated document cannot.
    vi.stubGlobal(
      'ResizeObserver',
      class {
        observe() {}
        unobserve() {}
        disconnect() {}
      },
    );
    await render('/alpha/tarvels', staticFrameSources({ entries: [{ id: 'tarvel_dir', name: 'dir', displayName: 'Directory one', isMember: true }] }));
    expect(host.querySelector('[data-slot="tarvels-page"]')?.textContent).toContain('Directory one');
    const join = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Join existing tarvel')!;
    await act(async () => join.click());
    expect(document.body.textContent).toContain('Browse visible tarvels, then open one to review and join it.');
  });
});

describe('the sidebar', () => {
  it('lists the lane tarvels with links, in priority order', async () => {
    const store = storeOf([
      row('tarvel', 'tarvel_launch', 'tarvel_launch', '2025-03-01T08:00:00Z'),
      row('tarvel', 'tarvel_newer', 'tarvel_newer', '2025-03-01T12:00:00Z'),
      row('thread', 'm1', 'tarvel_launch', '2025-03-01T09:00:00Z', { replyCount: 2 }),
    ]);
    await render('/alpha/calendar', staticFrameSources({ store }));
    const groups = [...host.querySelectorAll('[data-sidebar-group]')].map((g) => g.getAttribute('data-sidebar-group'));
    expect(groups).toEqual(['tarvel_newer', 'tarvel_launch']);
    const thread = host.querySelector('[data-sidebar-row="thread"] a');
    expect(thread?.getAttribute('href')).toBe('/alpha/tarvels/Launch/threads/m1');
  });

  it('wraps every thread row with the wrapper it is given, inside its list item (a list holds only its items)', async () => {
    const store = storeOf([row('tarvel', 'tarvel_launch', 'tarvel_launch', '2025-03-01T08:00:00Z'), row('thread', 'm1', 'tarvel_launch', '2025-03-01T09:00:00Z', { replyCount: 1 })]);
    await render('/alpha/calendar', staticFrameSources({ store }), {
      SidebarItemWrapper: ({ item, children }) => <div data-dragged={item.kind + ':' + item.id + '@' + item.tarvelId}>{children}</div>,
    });
    expect(host.querySelector('[data-dragged]')?.getAttribute('data-dragged')).toBe('thread:m1@tarvel_launch');
    const lists = [...host.querySelectorAll('[data-slot="sidebar"] ul')];
    expect(lists.flatMap((list) => [...list.children].map((child) => child.tagName))).toEqual(expect.arrayContaining(['LI']));
    expect(lists.flatMap((list) => [...list.children].filter((child) => child.tagName !== 'LI'))).toEqual([]);
    expect(host.querySelector('[data-sidebar-row="thread"] > [data-dragged] a')).not.toBeNull();
  });
});

describe('sidebar toggling', () => {
  const state = () => [...host.querySelectorAll('[data-slot="sidebar"]')].map((s) => s.getAttribute('data-state'));
  const press = (init: KeyboardEventInit, target: EventTarget = window) =>
    act(() => void target.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init })));

  async function nested() {
    await act(async () => {
      root.render(
        <CollapsibleSidebar sidebar={() => <p>outer</p>}>
          <CollapsibleSidebar persist={false} sidebar={() => <p>inner</p>}>
            <div contentEditable suppressContentEditableWarning data-testid="editor">
              text
            </div>
          </CollapsibleSidebar>
        </CollapsibleSidebar>,
      );
    });
  }

  it('Cmd+B and Ctrl+B toggle the innermost sidebar only', async () => {
    await nested();
    expect(state()).toEqual(['open', 'open']);
    await press({ key: 'b', metaKey: true });
    expect(state()).toEqual(['open', 'collapsed']);
    await press({ key: 'B', ctrlKey: true });
    expect(state()).toEqual(['open', 'open']);
    await press({ key: 'b', ctrlKey: true, altKey: true });
    expect(state()).toEqual(['open', 'open']);
  });

  it('leaves Cmd+B to a rich-text editor that has focus', async () => {
    await nested();
    const editor = host.querySelector('[data-testid="editor"]')!;
    await press({ key: 'b', metaKey: true }, editor);
    expect(state()).toEqual(['open', 'open']);
  });

  it('on a small screen the toggle opens the sidebar as a sheet, leaving the stored state alone', async () => {
    vi.stubGlobal('matchMedia', (query: string) => ({ matches: true, media: query, addEventListener: () => {}, removeEventListener: () => {} }));
    await act(async () => {
      root.render(
        <CollapsibleSidebar sidebar={() => <p>the tarvels</p>}>
          <p>page</p>
        </CollapsibleSidebar>,
      );
    });
    expect(document.body.textContent).not.toContain('the tarvels');
    await press({ key: 'b', ctrlKey: true });
    const sheet = document.querySelector('[data-slot="sheet-content"]');
    expect(sheet?.textContent).toContain('the tarvels');
    expect(localStorage.getItem('sidebar_state')).toBeNull();
  });

  it('the page event toggles; the frame sidebar keeps its state in the cookie and storage', async () => {
    await act(async () => {
      root.render(
        <CollapsibleSidebar sidebar={() => <p>outer</p>}>
          <p>page</p>
        </CollapsibleSidebar>,
      );
    });
    await act(async () => void window.dispatchEvent(new Event('tarvels:toggle-sidebar')));
    expect(state()).toEqual(['collapsed']);
    expect(document.cookie).toContain('sidebar_state=false');
    expect(localStorage.getItem('sidebar_state')).toBe('false');
    expect((host.querySelector('[data-slot="sidebar"]') as HTMLElement).style.width).toBe('3rem');
    // A new frame starts closed.
    act(() => root.unmount());
    root = createRoot(host);
    await act(async () => {
      root.render(
        <CollapsibleSidebar sidebar={() => <p>outer</p>}>
          <p>page</p>
        </CollapsibleSidebar>,
      );
    });
    expect(state()).toEqual(['collapsed']);
  });
});

describe('the route reporter', () => {
  // A page's marked control, reporting through the nearest route scope.
  function TrackedPage() {
    const tracker = useRouteTracker();
    return (
      <button type="button" data-testid="tracked" onClick={() => tracker.clicked('open_plan')}>
        Open
      </button>
    );
  }

  it('wraps every workspace page in the scope its path maps to, so its controls report under it', async () => {
    const reported: RouteEvent[] = [];
    const measurement = { scope: { surface: 'tarvel', feature: 'plans', tarvelId: 'tarvel_launch', resolved: true, itemOpened: null } } as unknown as Measurement;
    await act(async () => {
      root.render(
        <MemoryRouter initialEntries={['/alpha/tracked']}>
          <FrameSourcesContext.Provider value={staticFrameSources()}>
            <MeasurementContext.Provider value={measurement}>
              <MeasurementProviderScope provider={{ isAllowed: () => true, report: (event) => void reported.push(event) }}>
                <Routes>
                  <Route path="/:workspace" element={<WorkspaceFrame sessionWorkspace="alpha" />}>
                    <Route path="tracked" element={<TrackedPage />} />
                  </Route>
                </Routes>
              </MeasurementProviderScope>
            </MeasurementContext.Provider>
          </FrameSourcesContext.Provider>
        </MemoryRouter>,
      );
    });
    await act(async () => host.querySelector<HTMLButtonElement>('[data-testid="tracked"]')!.click());
    expect(reported.filter((e) => e.name === 'cta_clicked')).toEqual([{ name: 'cta_clicked', surface: 'tarvel', feature: 'plans', key: 'open_plan' }]);
    expect(reported.filter((e) => e.name === 'page_view')).toEqual([{ name: 'page_view', surface: 'tarvel', feature: 'plans', tarvelId: 'tarvel_launch' }]);
  });
});
