// Which interface this is: its version, the source revision it was built
// from and when. Builds made without the application's own configuration
// (test pages) know none of them.
import { BUILD_ID } from '@data/transport/index.ts';

declare const __TARVELS_INTERFACE_BUILD__: { version?: string; time?: string } | undefined;

export interface InterfaceBuild {
  version: string | null;
  commit: string | null;
  time: string | null;
}

export function interfaceBuild(): InterfaceBuild {
  const own = typeof __TARVELS_INTERFACE_BUILD__ === 'undefined' ? undefined : __TARVELS_INTERFACE_BUILD__;
  return {
    version: own?.version || null,
    commit: BUILD_ID === 'unknown' ? null : BUILD_ID,
    time: own?.time || null,
  };
}
