// The application's outer boundary, whose way out is signing out.
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { useDesktopAuth } from '@data/session/index.ts';
import { ErrorBoundary } from './ErrorBoundary.tsx';
import { signOutToLogin } from './sign-out.ts';

// "Log out" is the session controller's sign-out, as everywhere else. The
// sign-in page opens inside the application (a new address resets the
// boundary) as soon as the credentials are cleared, and without a reload,
// which would cut off the service's revoke still on its way.
export function ApplicationBoundary({ children }: { children: ReactNode }) {
  const { logout, authResolution } = useDesktopAuth();
  const navigate = useNavigate();
  const [leaving, setLeaving] = useState(false);
  // One sign-out leads to the sign-in page once, whichever comes first: the
  // clear, or the sign-out's end (or its bound, should the vault hang).
  const arrived = useRef(true);
  const toLogin = useCallback(() => {
    if (arrived.current) return;
    arrived.current = true;
    setLeaving(false);
    navigate('/login', { replace: true });
  }, [navigate]);
  useEffect(() => {
    if (leaving && authResolution === 'unauthenticated') toLogin();
  }, [leaving, authResolution, toLogin]);
  const signOut = useCallback(() => {
    arrived.current = false;
    setLeaving(true);
    void signOutToLogin(logout, toLogin);
  }, [logout, toLogin]);
  return (
    <ErrorBoundary level="app" onSignOut={signOut}>
      {children}
    </ErrorBoundary>
  );
}
