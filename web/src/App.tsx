import { BrowserRouter, Navigate, Route, Routes, useLocation, useParams } from 'react-router';
import { TarvelWarmCacheProvider } from './data/index.ts';
import { DesktopIntegration } from './desktop/index.ts';
import { CliAuthScreen } from './screens/CliAuth.tsx';
import { LoginScreen } from './screens/LoginScreen.tsx';
import { OfflineScreen } from './screens/OfflineScreen.tsx';
import { ScreenFrame } from './screens/ScreenFrame.tsx';
import { WorkspacePlaceholder } from './screens/WorkspacePlaceholder.tsx';
import { DesktopAuthProvider, useDesktopAuth } from './session/index.ts';

// The route as the window shows it; tests and diagnostics read it.
function CurrentRoute() {
  const location = useLocation();
  return (
    <p id="route" hidden>
      {location.pathname + location.search + location.hash}
    </p>
  );
}

function Loading() {
  return (
    <ScreenFrame>
      <div className="skeleton" aria-busy="true" />
    </ScreenFrame>
  );
}

// Routes that need a signed-in user keep their address while nobody is: the
// sign-in screen shows in place and returns here afterwards.
function SignedIn({ children }: { children: React.ReactNode }) {
  const auth = useDesktopAuth();
  if (auth.isLoading && !auth.user) return <Loading />;
  if (auth.authResolution === 'offline' && auth.offlineAuth) return <OfflineScreen />;
  if (!auth.isAuthenticated) return <LoginScreen inPlace />;
  return <>{children}</>;
}

function Landing() {
  const auth = useDesktopAuth();
  return (
    <SignedIn>
      {auth.workspace ? <Navigate to={'/' + auth.workspace} replace /> : <WorkspacePlaceholder />}
    </SignedIn>
  );
}

function WorkspaceRoute() {
  const auth = useDesktopAuth();
  const { workspace } = useParams();
  return (
    <SignedIn>
      {auth.workspace && workspace !== auth.workspace ? <Navigate to={'/' + auth.workspace} replace /> : <WorkspacePlaceholder />}
    </SignedIn>
  );
}

// The shell loads the page as "/index.html"; that is the landing route, not
// a workspace named "index.html".
function IndexPage() {
  const location = useLocation();
  return <Navigate to={{ pathname: '/', search: location.search, hash: location.hash }} replace />;
}

export function App() {
  return (
    <BrowserRouter>
      <DesktopAuthProvider>
        <CurrentRoute />
        <DesktopIntegration />
        <TarvelWarmCacheProvider>
          <Routes>
            <Route path="/index.html" element={<IndexPage />} />
            <Route path="/login" element={<LoginScreen />} />
            <Route path="/offline" element={<OfflineScreen />} />
            <Route path="/cli-auth" element={<CliAuthScreen />} />
            <Route path="/" element={<Landing />} />
            <Route path="/:workspace/*" element={<WorkspaceRoute />} />
          </Routes>
        </TarvelWarmCacheProvider>
      </DesktopAuthProvider>
    </BrowserRouter>
  );
}
