// What the AI sessions' screens are handed: the service calls, the window's
// subscription scopes, the activity notices and who the viewer is.
import { createContext, useContext } from 'react';
import type { Clock } from '@data/desktop/index.ts';
import type { ActivityFeedSource } from '@workspace/signals/index.ts';
import type { OpenScope } from './live.ts';
import type { AiActivityServices } from './services.ts';

export interface AiActivityEnvironment {
  services: AiActivityServices;
  openScope: OpenScope;
  // The activity lane; its "workstream" notices refresh the list.
  activityFeed: ActivityFeedSource | null;
  viewerId: string;
  clock?: Clock;
}

export const AiActivityContext = createContext<AiActivityEnvironment | null>(null);

export function useAiActivity(): AiActivityEnvironment {
  const value = useContext(AiActivityContext);
  if (!value) throw new Error('useAiActivity must be used within an AiActivityContext');
  return value;
}
