// @vitest-environment jsdom
// The tarvel page over fake services: loading and its failures, the old
// addresses it replaces, where the chat, thread and feed go, the build view,
// the archive banner and its unarchive, access loss and overlay pushes.
import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { WorkspaceFrameContext, type WorkspaceFrameValue } from '@workspace/frame/index.ts';
import { toast } from '@ground/kit/index.ts';
import { MutationFailure } from '@data/transport/index.ts';
import { useBuildFrame } from '@workspace/tarvel/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import type { OverlayRecord, TarvelMetaRecord } from '@workspace/tarvel/index.ts';
import type { AccessRevokedEvent, MetaSink, TarvelPageServices } from './services.ts';
import { TarvelBuildRoute } from './TarvelBuildRoute.tsx';
import { TarvelLayoutRoute, TarvelPageServicesContext, type TarvelLayoutRouteProps } from './TarvelLayoutRoute.tsx';

vi.mock('@features/conversation/chat/view/index.ts', () => ({
  TarvelChatContent: (props: { threadMessageId: string | null; layout(chat: ReactNode, thread: ReactNode | null): ReactNode }) =>
    props.layout(<p>chat</p>, props.threadMessageId ? <p>thread {props.threadMessageId}</p> : null),
}));
vi.mock('@features/tarvel/feed/index.ts', () => ({ TarvelActivityFeed: () => <h3>Recent Activity</h3>, useTarvelFeedMembers: () => undefined }));

const META: TarvelMetaRecord = {
  id: 'tarvel_1',
  name: 'launch',
  displayName: 'Launch',
  routeName: 'launch',
  hostTarvelName: null,
  visibility: 'ACCOUNT',
  color: null,
  icon: null,
  iconReaction: null,
  archivedAt: null,
  isProtected: false,
  hiddenDestinations: [],
  intentProfile: null,
  guestsMayInvite: false,
  side: 'host',
  isMember: true,
  viewerRole: 'EDITOR',
  memberCount: 2,
  admins: [],
  codeSources: [],
  overlay: null,
};

const FRAME = {
  identity: { accountId: 'acct', userId: 'u1', workspace: 'acme', displayName: 'Me', avatarUrl: null, isAdmin: false, isSuperuser: false, presenceMode: null },
  accountMenu: {},
} as unknown as WorkspaceFrameValue;

interface Fake extends TarvelPageServices {
  sinks: MetaSink[];
  revoked: ((event: AccessRevokedEvent) => void)[];
  overlays: ((overlay: OverlayRecord) => void)[];
  unarchiveAnswer: () => Promise<void>;
}

function fakeServices(meta: TarvelMetaRecord | null | Error): Fake {
  const fake: Fake = {
    sinks: [],
    revoked: [],
    overlays: [],
    unarchiveAnswer: () => Promise.resolve(),
    loadMeta(_name, sink) {
      fake.sinks.push(sink);
      queueMicrotask(() => (meta instanceof Error ? sink.error(meta) : sink.next(meta)));
      return () => undefined;
    },
    unarchive: () => fake.unarchiveAnswer(),
    join: () => Promise.resolve({ isMember: null, viewerRole: null, memberCount: 3 }),
    onAccessRevoked(_accountId, next) {
      fake.revoked.push(next);
      return () => fake.revoked.splice(fake.revoked.indexOf(next), 1);
    },
    onOverlayChanged(_accountId, _tarvelId, next) {
      fake.overlays.push(next);
      return () => fake.overlays.splice(fake.overlays.indexOf(next), 1);
    },
  };
  return fake;
}

let seenPath = '';
function Probe() {
  const location = useLocation();
  seenPath = location.pathname + location.search + location.hash;
  return null;
}

function RouteName() {
  const value = useTarvelRoute();
  return (
    <>
      <p data-testid="route-name">{[value.tarvel.name, value.isAdmin ? 'admin' : 'not admin', value.isMember ? 'member' : 'guest'].join(' / ')}</p>
      <button onClick={() => value.setArchivedAt?.('2026-08-01T00:00:00Z')}>archived elsewhere</button>
      <button onClick={() => value.markLeft?.()}>left</button>
    </>
  );
}

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let container: HTMLElement;

const all = (selector: string) => [...container.querySelectorAll<HTMLElement>(selector)];
const button = (name: string) => all('button').find((b) => b.textContent === name) ?? null;
const withText = (text: string) => all('*').find((e) => e.textContent === text && e.children.length === 0) ?? null;
const byTestId = (id: string) => container.querySelector<HTMLElement>(`[data-testid="${id}"]`)!;
const alertText = () => container.querySelector('[role="alert"]')?.textContent ?? null;
function click(element: Element | null) {
  if (!element) throw new Error('nothing to click');
  act(() => void element.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0 })));
}

async function show(path: string, services: Fake, props: TarvelLayoutRouteProps = {}) {
  container = document.body.appendChild(document.createElement('div'));
  root = createRoot(container);
  act(() => root!.render(
    <WorkspaceFrameContext.Provider value={FRAME}>
      <TarvelPageServicesContext.Provider value={services}>
        <MemoryRouter initialEntries={[path]}>
          <Probe />
          <Routes>
            <Route path="/:workspace/tarvels" element={<p>tarvels list</p>} />
            <Route path="/:workspace/settings/agents" element={<p>agents</p>} />
            <Route path="/:workspace/tarvels/:tarvelSlug" element={<TarvelLayoutRoute {...props} />}>
              <Route index element={<p>home route</p>} />
              <Route path="threads/:threadMessageId" element={null} />
              <Route path="artifacts/:id" element={<RouteName />} />
              <Route path="types/:itemType" element={<p>type home</p>} />
              <Route path="build/*" element={<TarvelBuildRoute />} />
              <Route path="connections/:section?" element={null} />
            </Route>
          </Routes>
        </MemoryRouter>
      </TarvelPageServicesContext.Provider>
    </WorkspaceFrameContext.Provider>,
  ));
  await act(async () => undefined);
}

const page = () => container.querySelector('.tarvel-page');

beforeEach(() => {
  seenPath = '';
  sessionStorage.clear();
  // The context pane's panels measure themselves; the simulated document cannot.
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
});
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  container?.remove();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe('loading the tarvel', () => {
  it.each<[TarvelMetaRecord | null | Error, string]>([
    [null, 'This tarvel could not be found.'],
    [new Error('offline'), 'The tarvel could not be loaded.'],
  ])('says so when it cannot be shown (%s)', async (answer, text) => {
    await show('/acme/tarvels/launch', fakeServices(answer));
    expect(alertText()).toBe(text);
  });

  it('keeps what it shows when a refresh fails', async () => {
    const services = fakeServices(META);
    await show('/acme/tarvels/launch/artifacts/a1', services);
    await act(async () => services.sinks[0]!.error(new Error('offline')));
    expect(byTestId('route-name').textContent).toBe('Launch / not admin / member');
  });

  it('hands the route value to its children', async () => {
    await show('/acme/tarvels/launch/artifacts/a1', fakeServices({ ...META, viewerRole: 'ADMIN' }));
    expect(byTestId('route-name').textContent).toBe('Launch / admin / member');
    expect(page()?.getAttribute('data-content-key')).toBe('artifact:a1');
  });
});

describe('changes made inside the page', () => {
  it('shows an archive and a leave at once', async () => {
    await show('/acme/tarvels/launch/artifacts/a1', fakeServices({ ...META, viewerRole: 'ADMIN' }));
    click(button('archived elsewhere'));
    expect(container.querySelector('.tarvel-archived-banner')).not.toBeNull();
    click(button('left'));
    expect(byTestId('route-name').textContent).toBe('Launch / not admin / guest');
  });
});

describe('the last opened item', () => {
  it.each<[string, string]>([
    ['/acme/tarvels/launch/artifacts/a1', '1~aa1'],
    ['/acme/tarvels/launch/threads/m1', '1~tm1'],
    ['/acme/tarvels/launch/types/document', '1~ydocument'],
    ['/acme/tarvels/launch', ''],
  ])('%s is recorded as %s', async (path, stored) => {
    localStorage.setItem('tarvels:tarvel-last-opened', '1~aold.2~aother');
    await show(path, fakeServices(META));
    expect(localStorage.getItem('tarvels:tarvel-last-opened')).toBe(stored === '' ? '2~aother' : stored + '.2~aother');
  });
});

describe('the address', () => {
  it.each<[string, string]>([
    ['/acme/tarvels/launch/build/data', '/acme/tarvels/launch?build=data'],
    ['/acme/tarvels/launch/connections/agents', '/acme/settings/agents'],
    ['/acme/tarvels/launch?threadMessage=m1', '/acme/tarvels/launch/threads/m1'],
    ['/acme/tarvels/launch?itemType=document&presentation=grid', '/acme/tarvels/launch/types/document'],
  ])('%s is replaced by %s', async (path, target) => {
    await show(path, fakeServices(META));
    expect(seenPath).toBe(target);
  });
});

describe('placement', () => {
  const context = () => container.querySelector('.tarvel-page-context')?.textContent ?? null;
  it.each<[string, string | null]>([
    ['/acme/tarvels/launch', 'Recent Activity'],
    ['/acme/tarvels/launch/threads/m1', 'thread m1'],
    ['/acme/tarvels/launch/types/document', 'Recent Activity'],
    // Screens that need the width start with the feed folded away.
    ['/acme/tarvels/launch/artifacts/a1', null],
    ['/acme/tarvels/launch/types/work', null],
  ])('%s puts %s in the context pane', async (path, side) => {
    await show(path, fakeServices(META));
    expect(context()).toBe(side);
  });

  it('folds the feed with its control and keeps the choice for the session, apart for the chat and the wide screens', async () => {
    const toggle = () => container.querySelector<HTMLButtonElement>('button[aria-label="Recent Activity"]');
    await show('/acme/tarvels/launch/artifacts/a1', fakeServices(META));
    expect(toggle()?.getAttribute('aria-expanded')).toBe('false');
    click(toggle());
    expect([context(), toggle()?.getAttribute('aria-expanded')]).toEqual(['Recent Activity', 'true']);
    act(() => root!.unmount());
    root = null;
    container.remove();

    await show('/acme/tarvels/launch', fakeServices(META));
    click(toggle());
    expect(context()).toBeNull();
    act(() => root!.unmount());
    root = null;
    container.remove();

    // Another screen that needs the width still has it open.
    await show('/acme/tarvels/launch/types/work', fakeServices(META));
    expect(context()).toBe('Recent Activity');
  });

  it('still draws the child route at home, where it may redirect an old address', async () => {
    await show('/acme/tarvels/launch', fakeServices(META));
    expect(withText('home route')).not.toBeNull();
    expect(withText('chat')).not.toBeNull();
  });

  it('offers a non-member to join instead of the chat and the feed, and takes the answer as joined', async () => {
    await show('/acme/tarvels/launch', fakeServices({ ...META, isMember: false, viewerRole: null }));
    expect(withText('chat')).toBeNull();
    expect(context()).toBeNull();
    click(button('Join'));
    await act(async () => undefined);
    expect(withText('chat')).not.toBeNull();
    expect(context()).toBe('Recent Activity');
  });
});

describe('the build view', () => {
  it.each<[string, string | null]>([
    ['secrets', 'Build › Automation › functions.data-adapters'],
    ['jobs', 'Build › Setup'],
    ['settings.people', 'Sharing'],
    ['other', null],
  ])('build=%s shows %s', async (value, name) => {
    await show('/acme/tarvels/launch/artifacts/a1?build=' + value, fakeServices(META));
    expect(container.querySelector('.tarvel-build-location')?.textContent ?? null).toBe(name);
    expect(page()?.getAttribute('data-build-view')).toBe(name ? 'pane' : 'off');
  });

  it.each<[string, string]>([
    ['/acme/tarvels/launch/build/data/rows', 'Build › Data'],
    ['/acme/tarvels/launch/build/recovery/x', 'Settings › Recovery'],
    ['/acme/tarvels/launch/build/nonsense/x', 'Build › Pages'],
  ])('the old full-page route shows the section of %s it cannot place', async (path, name) => {
    await show(path, fakeServices(META));
    expect(container.querySelector('.tarvel-build-route')?.textContent).toBe(name);
    expect(seenPath).toBe(path);
  });

  it('opens a link to a build location inside the pane, and the pane can become a drawer and leave', async () => {
    await show('/acme/tarvels/launch/artifacts/a1?x=1&build=pages', fakeServices(META), {
      buildPane: function Pane({ location, onLocationChange, view, onViewChange }) {
        const frame = useBuildFrame();
        return (
          <div>
            <span data-testid="frame">{frame?.tarvelName + ' ' + frame?.view + ' ' + frame?.location.sub}</span>
            <a href="/acme/tarvels/launch?build=data">to data</a>
            <a href="/acme/tarvels/other?build=data">elsewhere</a>
            <button onClick={() => onViewChange('drawer')}>as drawer</button>
            <button onClick={() => onLocationChange(null)}>leave</button>
            <span data-testid="where">{location.sub + ' ' + view}</span>
          </div>
        );
      },
    });
    click(withText('to data'));
    expect(seenPath).toBe('/acme/tarvels/launch/artifacts/a1?x=1&build=data');
    expect(byTestId('where').textContent).toBe('data pane');
    // jsdom does not follow links; what matters is that the pane left it alone.
    const elsewhere = new MouseEvent('click', { bubbles: true, cancelable: true, button: 0 });
    act(() => void withText('elsewhere')!.dispatchEvent(elsewhere));
    expect(elsewhere.defaultPrevented).toBe(false);
    expect(seenPath).toBe('/acme/tarvels/launch/artifacts/a1?x=1&build=data');
    click(withText('as drawer'));
    expect(page()?.getAttribute('data-build-view')).toBe('drawer');
    expect(byTestId('frame').textContent).toBe('Launch drawer data');
    click(withText('leave'));
    expect(seenPath).toBe('/acme/tarvels/launch/artifacts/a1?x=1');
    expect(page()?.getAttribute('data-build-view')).toBe('off');
  });
});

describe('an archived tarvel', () => {
  const archived = { ...META, archivedAt: '2026-07-01T00:00:00Z', viewerRole: 'ADMIN' };
  const banner = () => container.querySelector('.tarvel-archived-banner');

  it('says so, without "Unarchive" for a viewer who may not', async () => {
    await show('/acme/tarvels/launch/artifacts/a1', fakeServices({ ...archived, viewerRole: 'EDITOR' }));
    expect(banner()?.textContent).toBe('Launch is archived. It is read-only until it is unarchived.');
    expect(button('Unarchive')).toBeNull();
  });

  it.each<[unknown, string]>([
    [new MutationFailure('Request failed', undefined, null), 'Failed to unarchive tarvel'],
    [new Error(''), 'Failed to unarchive tarvel'],
    [new MutationFailure('Only admins can unarchive', 'FORBIDDEN', null), 'Only admins can unarchive'],
  ])('a failing unarchive shows the error text or the fallback (%s)', async (failure, text) => {
    const services = fakeServices(archived);
    let fail: (error: unknown) => void = () => undefined;
    services.unarchiveAnswer = () => new Promise((_resolve, reject) => (fail = reject));
    await show('/acme/tarvels/launch/artifacts/a1', services);
    click(button('Unarchive'));
    expect(button('Restoring...')?.hasAttribute('disabled')).toBe(true);
    await act(async () => fail(failure));
    expect(alertText()).toBe(text);
    expect(button('Unarchive')).not.toBeNull();
  });

  it('drops the banner at once when unarchived', async () => {
    await show('/acme/tarvels/launch/artifacts/a1', fakeServices(archived));
    click(button('Unarchive'));
    await act(async () => undefined);
    expect(banner()).toBeNull();
  });
});

describe('pushes', () => {
  it.each<[AccessRevokedEvent, boolean]>([
    [{ tarvelId: 'tarvel_1', accountId: 'acct', userIds: [] }, true],
    [{ tarvelId: 'tarvel_1', accountId: 'acct', userIds: ['u1'] }, true],
    [{ tarvelId: 'tarvel_1', accountId: 'acct', userIds: ['u2'] }, false],
    [{ tarvelId: 'tarvel_2', accountId: 'acct', userIds: [] }, false],
  ])('access revoked %o moves away: %s', async (event, moves) => {
    const error = vi.spyOn(toast, 'error').mockImplementation(() => 0);
    const services = fakeServices(META);
    await show('/acme/tarvels/launch/artifacts/a1', services);
    await act(async () => services.revoked[0]!(event));
    expect(seenPath).toBe(moves ? '/acme/tarvels' : '/acme/tarvels/launch/artifacts/a1');
    expect(error.mock.calls).toEqual(moves ? [['You no longer have access to this tarvel', "The tarvel's access settings changed."]] : []);
  });

  it("listens for a guest workspace's view and shows its alias", async () => {
    const services = fakeServices({ ...META, side: 'guest', overlay: { tarvelId: 'tarvel_1', sidebarName: null, color: null, icon: null, archiveForSide: false } });
    await show('/acme/tarvels/launch/artifacts/a1', services);
    expect(byTestId('route-name').textContent).toBe('Launch / not admin / member');
    await act(async () => services.overlays[0]!({ tarvelId: 'tarvel_1', sidebarName: 'Our launch', color: null, icon: null, archiveForSide: false }));
    expect(byTestId('route-name').textContent).toBe('Our launch / not admin / member');
  });

  it('a host tarvel does not listen for overlays', async () => {
    const services = fakeServices(META);
    await show('/acme/tarvels/launch/artifacts/a1', services);
    expect(services.overlays).toHaveLength(0);
  });
});

describe('requests in the address', () => {
  it('opens an asked-for session in "Your AI" once and takes it out of the address; a folder request opens the folder list', async () => {
    await show('/acme/tarvels/launch/artifacts/a1?agentPane=aprun_7&x=1', fakeServices(META), {
      aiPane: ({ openSessionId }) => <p data-testid="ai">{openSessionId ?? 'none'}</p>,
    });
    await act(async () => undefined);
    expect(byTestId('ai').textContent).toBe('aprun_7');
    expect(seenPath).toBe('/acme/tarvels/launch/artifacts/a1?x=1');
    act(() => root!.unmount());
    root = null;
    container.remove();

    await show('/acme/tarvels/launch?addFolder=req_1', fakeServices(META));
    await act(async () => undefined);
    expect(seenPath).toBe('/acme/tarvels/launch?build=automation.functions');
  });
});
