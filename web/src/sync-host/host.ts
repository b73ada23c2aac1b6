// The hidden sync window. The sidebar lane runs here; until it does, the
// host only keeps its channel open so windows can address it.
import { syncHostHost } from '../boot/sync-host-channel.ts';

export function startSyncHost(): void {
  syncHostHost().onCommand(() => {});
}
