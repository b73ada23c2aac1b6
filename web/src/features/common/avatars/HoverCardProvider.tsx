// One hover-card store for the page: answers are kept by id for its life.
import { createContext, useContext, useState, type ReactNode } from 'react';
import { createHoverCardStore, type HoverCardStore, type HoverFetchers } from './hover-cards';

const HoverCardContext = createContext<HoverCardStore | null>(null);

export function HoverCardProvider({ fetchers, children }: { fetchers: HoverFetchers; children: ReactNode }) {
  const [store] = useState(() => createHoverCardStore(fetchers));
  return <HoverCardContext.Provider value={store}>{children}</HoverCardContext.Provider>;
}

export function useHoverCardStore(): HoverCardStore | null {
  return useContext(HoverCardContext);
}
