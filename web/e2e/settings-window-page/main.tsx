// A page for the browser tests only: the settings window's routes under the
// workspace "alpha", with the signed-in member an administrator or not
// (`?admin=1`), its account's data from the stand-in named by `?api=`, and
// no window guard in front (so the routes' own gates decide). The current
// address is shown so that a test sees where a redirect or a choice led.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useLocation } from 'react-router';
import { WorkspaceFrameContext, type WorkspaceFrameValue } from '../../src/workspace/frame/context.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { inWindowOperations, NavigationProvider } from '../../src/data/navigation/index.ts';
import { openWorkspaceWindow } from '../../src/data/desktop/index.ts';
import { settingsRoutes } from '../../src/app/routes/AppRoutes.tsx';
import { AuthProvider, type AuthContextValue } from '../../src/data/session/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });
const isAdmin = params.get('admin') === '1';
const account = { id: 'acct_alpha', kind: 'team', workspace: 'alpha', businessName: 'Alpha Labs', logoUrl: null };
const user = { id: 'user_ada', displayName: 'Ada Lovelace', isAdmin, account };

const auth = {
  user,
  account,
  workspace: 'alpha',
  isLoading: false,
  isAuthenticated: true,
  logout: async () => {},
  refetchUser: async () => user,
} as unknown as AuthContextValue;

const frame: WorkspaceFrameValue = {
  identity: { accountId: account.id, userId: user.id, workspace: 'alpha', displayName: user.displayName, avatarUrl: null, isAdmin, isSuperuser: false, presenceMode: 'active' },
  accountMenu: {
    user: { id: user.id, displayName: user.displayName, avatarUrl: null, presenceMode: 'active', isAdmin },
    onPresenceModeChange: () => {},
    workspaceSwitch: null,
    adminPanelHref: null,
    onLogout: () => {},
    onOpenCommandSearch: () => {},
    suggestions: [],
  },
};

// A new window is the shell's, as the page has always opened it.
const unguarded = { ...inWindowOperations, openInNewWindow: (route: string, _env: unknown, options?: { title?: string }) => openWorkspaceWindow(route, { title: options?.title }), guardRoute: () => {} };

function Where() {
  const at = useLocation();
  return <output aria-label="Address">{at.pathname + at.search + at.hash}</output>;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <AuthProvider value={auth}>
      <TooltipProvider>
        <BrowserRouter>
          <NavigationProvider workspace="alpha" isAdministrator={isAdmin} signedIn operations={unguarded}>
            <WorkspaceFrameContext.Provider value={frame}>
              <Routes>
                <Route path="/:workspace">{settingsRoutes({ settingsPages: {} })}</Route>
                <Route path="*" element={<p>Outside the settings window</p>} />
              </Routes>
            </WorkspaceFrameContext.Provider>
            <Where />
          </NavigationProvider>
        </BrowserRouter>
        <Toaster />
      </TooltipProvider>
    </AuthProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
