// The application's outer boundary, whose way out is signing out.
import { useCallback, type ReactNode } from 'react';
import { useDesktopAuth } from '../session/index.ts';
import { ErrorBoundary } from './ErrorBoundary.tsx';
import { signOutToLogin } from './sign-out.ts';

export function ApplicationBoundary({ children }: { children: ReactNode }) {
  const { logout } = useDesktopAuth();
  const signOut = useCallback(() => void signOutToLogin(logout), [logout]);
  return (
    <ErrorBoundary level="app" onSignOut={signOut}>
      {children}
    </ErrorBoundary>
  );
}
