// The needs-you model and the notifications popover.
export { NeedsYouProvider, useNeedsYou, useRegisterNeedsYouRows, TOASTS as NEEDS_YOU_TOASTS, type AttentionSource, type NeedsYouProviderProps, type NeedsYouValue } from './context.tsx';
export { NeedsYouBell, DECISION_QUERY_KEY } from './NeedsYouBell.tsx';
export { peekNeedsYouFocus, requestNeedsYouFocus, type FocusRequest } from './focus-request.ts';
export { relayNeedsYouService, type NeedsYouService, type ObjectActivity } from './service.ts';
export { NEEDS_YOU_CHANNEL, type NeedsYouClock, type NeedsYouChannel } from './controller.ts';
export { bellText } from './compose.ts';
export { rowText } from './rows.ts';
export { RepairCardView } from './rows-view.tsx';
export type { NeedsYouRow, RowTarvel, HealthProblem, NeedsYouRecord } from './types.ts';
// Dismissing an app's runtime errors, which the app's own view sends too.
export { appRuntimeErrorsDismissMutation } from './graphql/appRuntimeErrors.ts';
export type { appRuntimeErrorsDismissMutation as AppRuntimeErrorsDismissMutation } from './graphql/__generated__/appRuntimeErrorsDismissMutation.graphql.ts';
