// Navigation in a window: the provider and its port to the desktop's
// windows, the link builders, outbound links, landing and analytics scopes.
export * from './ai-clients.ts';
export * from './analytics.tsx';
export * from './classifier.ts';
export * from './dialog-focus.ts';
export * from './external.ts';
export * from './history.ts';
export * from './id-types.ts';
export * from './intercept.ts';
export * from './landing.ts';
export * from './last-opened.ts';
export * from './link-builders.ts';
export * from './outbound.ts';
export * from './paths.ts';
export * from './pending.ts';
export * from './platform-traits.ts';
export * from './window-operations.ts';
export { LandingRedirect, useLandingRedirect, type LandingRedirectProps } from './LandingRedirect.tsx';
export {
  NavLink,
  NavigationProvider,
  useNavigation,
  useOptionalNavigation,
  usePendingNavigation,
  useWindowOperations,
  type InWindowHistory,
  type NavigationContextValue,
  type NavigationProviderProps,
} from './NavigationProvider.tsx';
export { HistoryButtons, StandaloneTitleBar, type EnvironmentBadge } from './TitleBar.tsx';
