// The "needs you" count behind the bell and the Dock badge. Until its rows
// exist the count is 0; the provider is mounted around every page already so
// pages and the badge read it from one place.
import { createContext, useContext, type ReactNode } from 'react';

const NeedsYouContext = createContext<number>(0);

export function NeedsYouProvider({ count = 0, children }: { count?: number; children: ReactNode }) {
  return <NeedsYouContext.Provider value={count}>{children}</NeedsYouContext.Provider>;
}

export function useNeedsYouCount(): number {
  return useContext(NeedsYouContext);
}
