import type { BridgeHost, BridgeHostOptions } from './types.ts';

export function createBridgeHost(_options: BridgeHostOptions): BridgeHost {
  throw new Error('createBridgeHost is built in its own change');
}
