// Talking to the service: endpoints, requests, mutations and queries, errors
// and the desktop's native log.
export * from './config.ts';
export * from './endpoints.ts';
export * from './ids.ts';
export * from './errors.ts';
export * from './rateLimitGate.ts';
export * from './operation.ts';
export * from './receipts.ts';
export * from './request.ts';
export * from './mutation.ts';
export * from './query.ts';
export * from './desktopFetch.ts';
export * from './identity.ts';
export * from './environment.ts';
export * from './rest.ts';
export * from './useRetryableLazyQuery.ts';
export {
  executeGraphQLRequest,
  getDesktopAccessToken,
  getGraphQLEnvironment,
  registerReceiptProvider,
  installDesktopRecordCacheHooks,
  installDesktopSessionHooks,
  installDesktopSubscriptionHooks,
  reportPushFocus,
  reportSyncLatency,
  type DesktopRecordCacheHooks,
  type DesktopSessionHooks,
  type DesktopSubscriptionHooks,
} from './desktop.ts';
export * from './idempotency-keys.ts';
export { writeNativeLog } from './nativeLog.ts';
