// What a build section finds about the frame it is shown in: where the pane
// is and how to move it, and the tarvel's header. Null outside the pane (the
// older full-page route shows sections without it).
import { createContext, useContext } from 'react';
import type { BuildLocation } from './context.ts';

export interface BuildFrameValue {
  location: BuildLocation;
  // Null leaves the build view.
  setLocation(location: BuildLocation | null): void;
  view: 'pane' | 'drawer';
  tarvelName: string;
  archived: boolean;
}

export const BuildFrameContext = createContext<BuildFrameValue | null>(null);

export function useBuildFrame(): BuildFrameValue | null {
  return useContext(BuildFrameContext);
}
