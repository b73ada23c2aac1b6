// A tarvel's Google grants, the page Google's sign-in comes back to, and
// the rules of a sign-in start and of Google's file picker.
export { TarvelGoogleConnections, startGoogleSignIn } from './TarvelGoogleConnections.tsx';
export { GoogleConnectionResultRoute } from './GoogleConnectionResultRoute.tsx';
export { ServiceCallsProvider, createServiceCalls, type ServiceCalls, type ServiceCallsOptions } from './service-calls.tsx';
export type { PickerHost } from './picker.ts';
