// Further lanes of the sync-host window register here before its program
// starts; each is started once, after the sidebar lane, and a failing one
// keeps the others running.
export interface SyncHostLane {
  name: string;
  start(): void | Promise<void>;
}

const lanes: SyncHostLane[] = [];
let started = false;

export function registerSyncHostLane(lane: SyncHostLane): void {
  if (lanes.some((l) => l.name === lane.name)) return;
  lanes.push(lane);
  if (started) void startOne(lane);
}

async function startOne(lane: SyncHostLane): Promise<void> {
  try {
    await lane.start();
  } catch (error) {
    console.error('[sync-host] ' + lane.name + ' lane failed to start', error);
  }
}

export async function startRegisteredSyncHostLanes(): Promise<void> {
  started = true;
  await Promise.all(lanes.map(startOne));
}
