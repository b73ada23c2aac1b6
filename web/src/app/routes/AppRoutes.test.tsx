import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter, Outlet, useLocation } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import { NavigationProvider, inWindowOperations, type DesktopWindowOperations } from '@data/navigation/index.ts';
import { FrameSourcesContext } from '@app/frame/index.ts';
import { staticFrameSources } from '@app/frame/layout/frame.testkit.tsx';
import { AuthProvider, type AuthContextValue } from '@data/session/index.ts';
import { AppRoutes, type RouteScreens, type RouteSession } from './AppRoutes.tsx';

// No tarvels anywhere: the workspace index stays at the workspace.
const FRAME_SOURCES = staticFrameSources({ entries: [] });

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const SCREENS: RouteScreens = {
  login: <p>login</p>,
  offline: <p>offline</p>,
  cliAuth: <p>cli-auth</p>,
  signInHere: <p>sign-in-here</p>,
  signedInHome: <p>home</p>,
};

const member: RouteSession = { status: 'signedIn', workspace: 'alpha', isAdministrator: false, isSuperuser: false };
const admin: RouteSession = { ...member, isAdministrator: true };
// Without the window's route guard, what the route table alone does.
const unguarded: DesktopWindowOperations = { ...inWindowOperations, guardRoute: () => {} };

// The signed-in member as the settings pages read it, from the route's session.
function authOf(session: RouteSession): AuthContextValue {
  const signedIn = session.status === 'signedIn';
  return {
    user: signedIn ? ({ id: 'user_ada', displayName: 'Ada Lovelace', isAdmin: session.isAdministrator } as AuthContextValue['user']) : null,
    account: null,
    workspace: session.workspace,
    isLoading: session.status === 'loading',
    isAuthenticated: signedIn,
    logout: async () => {},
    refetchUser: async () => null,
  } as unknown as AuthContextValue;
}

interface Seen {
  path: string;
  state: unknown;
  text: string;
}

async function visit(
  entry: string,
  session: RouteSession = member,
  operations: DesktopWindowOperations = inWindowOperations,
  screens: RouteScreens = SCREENS,
): Promise<Seen> {
  const seen: { path: string; state: unknown } = { path: '', state: null };
  function Probe() {
    const location = useLocation();
    seen.path = location.pathname + location.search + location.hash;
    seen.state = location.state;
    return null;
  }
  const element = document.createElement('div');
  const root = createRoot(element);
  await act(async () => {
    root.render(
      <MemoryRouter initialEntries={[entry]}>
        <NavigationProvider
          workspace={session.workspace}
          isAdministrator={session.isAdministrator}
          signedIn={session.status === 'signedIn'}
          operations={operations}
        >
          <AuthProvider value={authOf(session)}>
            <FrameSourcesContext.Provider value={FRAME_SOURCES}>
              <Probe />
              <AppRoutes session={session} screens={screens} />
            </FrameSourcesContext.Provider>
          </AuthProvider>
        </NavigationProvider>
      </MemoryRouter>,
    );
  });
  // The page inside the workspace frame, else the whole window.
  const text = (element.querySelector('[data-slot="frame-page"]') ?? element).textContent ?? '';
  act(() => root.unmount());
  return { ...seen, text };
}

describe('redirects of the route table', () => {
  it.each([
    ['/alpha/users/u1', '/alpha/settings/workspace/members?openUser=u1'],
    ['/alpha/users/u%201', '/alpha/settings/workspace/members?openUser=u%201'],
    // The drawer's "Edit profile" on the viewer's own profile.
    ['/alpha/users/u1?edit=true', '/alpha/settings/profile'],
    ['/alpha/users', '/alpha/settings/workspace/members'],
    ['/alpha/plans/doc_1?x=1#y', '/alpha/artifacts/doc_1?x=1#y'],
    // …and the workspace's landing goes on to the members.
    ['/alpha/onboarding', '/alpha/settings/workspace/members'],
    ['/alpha/knowledge', '/alpha'],
    ['/alpha/artifacts', '/alpha'],
    ['/alpha/no/such/page', '/alpha'],
    ['/alpha/tarvels/dev/ai-activity?x=1', '/alpha/tarvels/dev/activity?x=1'],
    ['/alpha/settings/tarvels/dev/people?x=1#y', '/alpha/tarvels/dev/build/sharing?x=1#y'],
    ['/alpha/settings/tarvels/dev', '/alpha/tarvels/dev/build/general'],
    ['/alpha/settings/tarvels/dev/nope', '/alpha/tarvels/dev/build/general'],
    ['/alpha/tarvels/dev?section=skills', '/alpha/tarvels/dev/types/skill'],
    // An administrator with nothing known about set-up starts at the members.
    ['/alpha/settings', '/alpha/settings/workspace/members'],
    ['/alpha/settings/connected-accounts/claude', '/alpha/settings/agents/claude'],
    ['/alpha/settings/sessions', '/alpha/settings/sign-in'],
    ['/alpha/settings/integrations/slack?x=1', '/alpha/settings/connected-accounts/slack?x=1'],
    ['/alpha/settings/no-such-page', '/alpha/settings/profile'],
    ['/alpha/account-portal/integrations/slack/setup?connectionId=7', '/alpha/settings/workspace/slack/setup?connectionId=7'],
    ['/alpha/account-portal', '/alpha/settings/workspace/members'],
    ['/alpha/connect/claude-code', '/alpha/settings/agents/claude?client=claude-code&from=suggestions'],
    ['/connect-ai?provider=claude&client=claude_code', '/alpha/settings/agents/claude?client=claude-code'],
    ['/connect/accept', '/alpha'],
    ['/app', '/alpha'],
    ['/beta/calendar', '/alpha'],
    ['/index.html?x=1', '/alpha'],
  ])('%s → %s', async (entry, expected) => {
    expect((await visit(entry, admin)).path).toBe(expected);
  });

  it.each(['/alpha/no/such/page', '/x/y', '/alpha/tarvels/dev/nope/deeper'])('an unknown path %s goes to "/"', async (entry) => {
    // Without a workspace "/" stays, showing the signed-in home.
    expect(await visit(entry, { ...admin, workspace: null })).toMatchObject({ path: '/', text: 'home' });
  });

  it('routes that stay show their stand-in with the route', async () => {
    const seen = await visit('/alpha/tarvels/dev/threads/m1?x=1');
    expect(seen.path).toBe('/alpha/tarvels/dev/threads/m1?x=1');
    expect(seen.text).toBe('Chat thread/alpha/tarvels/dev/threads/m1?x=1');
    expect((await visit('/connect/accept?token=t')).text).toContain('Shared tarvel invitation');
    // No tarvel to land in: the index says so above the signed-in home.
    expect((await visit('/alpha')).text).toMatch(/^Tarvel unavailable.*home$/);
  });
});

describe("a tarvel's page", () => {
  function Page() {
    return (
      <p>
        page <Outlet />
      </p>
    );
  }
  const screens: RouteScreens = { ...SCREENS, tarvelPage: <Page />, tarvelBuild: <b>build</b> };
  it.each([
    ['/alpha/tarvels/dev', 'page '],
    ['/alpha/tarvels/dev/threads/m1', 'page '],
    ['/alpha/tarvels/dev/artifacts/a1', 'page Artifact/alpha/tarvels/dev/artifacts/a1'],
    ['/alpha/tarvels/dev/build/data', 'page build'],
    ['/alpha/tarvels/dev/automation?section=functions', 'page build'],
    ['/alpha/tarvels/dev/connections/github', 'page build'],
  ])('%s is shown inside the page', async (entry, text) => {
    expect((await visit(entry, member, inWindowOperations, screens)).text).toBe(text);
  });

  it('still sends the home with an old section to its route', async () => {
    expect((await visit('/alpha/tarvels/dev?section=skills', member, inWindowOperations, screens)).path).toBe('/alpha/tarvels/dev/types/skill');
  });
});

describe('guards', () => {
  it('workspace settings are for administrators', async () => {
    // A member lands on their own profile, as the settings gate sends them.
    expect((await visit('/alpha/settings/workspace/members', member)).path).toBe('/alpha/settings/profile');
    expect((await visit('/alpha/account-portal/members', member)).path).toBe('/alpha');
    expect((await visit('/alpha/settings/workspace/members', admin)).path).toBe('/alpha/settings/workspace/members');
    // Without a route guard nothing is drawn there for a member, and nothing
    // below redirects.
    expect(await visit('/alpha/settings/workspace/members', member, unguarded)).toMatchObject({ path: '/alpha/settings/workspace/members', text: '' });
  });

  it("a member's settings start at the profile", async () => {
    expect((await visit('/alpha/settings?x=1', member)).path).toBe('/alpha/settings/profile?x=1');
  });

  it('superuser tools are for superusers', async () => {
    expect((await visit('/alpha/superadmin')).path).toBe('/alpha');
    const hub = await visit('/alpha/superadmin', { ...member, isSuperuser: true });
    expect(hub.text).toContain('Workspace Tools');
    expect(hub.text).toContain('Global Tools');
  });

  it('an offline session goes to "/offline" remembering where it was', async () => {
    const seen = await visit('/alpha/calendar?d=1#t', { ...member, status: 'offline' });
    expect(seen.path).toBe('/offline');
    expect(seen.state).toEqual({ redirectTo: '/alpha/calendar?d=1#t' });
  });

  it('signed out, a workspace route shows the sign-in in place; "/connect-ai" asks for it', async () => {
    const out = { ...member, status: 'signedOut' as const, workspace: null };
    expect(await visit('/alpha/calendar', out)).toMatchObject({ path: '/alpha/calendar', text: 'sign-in-here' });
    expect((await visit('/connect-ai?provider=claude&client=x&other=1', out)).path).toBe(
      '/login?redirect=' + encodeURIComponent('/connect-ai?provider=claude&client=x'),
    );
  });

  it('starts the skill sync for a signed-in workspace only', async () => {
    const stop = vi.fn();
    const startSkillSync = vi.fn(() => stop);
    const operations = { ...inWindowOperations, startSkillSync };
    await visit('/alpha/calendar', member, operations);
    expect(startSkillSync.mock.calls).toEqual([['alpha']]);
    expect(stop).toHaveBeenCalledTimes(1);
    startSkillSync.mockClear();
    await visit('/alpha/calendar', { ...member, status: 'loading' }, operations);
    expect(startSkillSync).not.toHaveBeenCalled();
  });

  it('a non-administrator on an account-administration route lands on the workspace', async () => {
    expect((await visit('/alpha/account-portal/members')).path).toBe('/alpha');
    expect((await visit('/alpha/account-portal/members', admin)).path).toBe('/alpha/settings/workspace/members');
    expect((await visit('/alpha/account-portal/members', member, unguarded)).path).toBe('/alpha/account-portal/members');
  });
});
