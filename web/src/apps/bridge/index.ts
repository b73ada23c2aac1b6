export * from './types.ts';
export { createBridgeHost } from './host.ts';
