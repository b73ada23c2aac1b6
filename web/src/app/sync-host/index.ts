// The sync host: the hidden window that keeps the lanes for every window of
// the workspace.
export { startSyncHost } from './host.ts';
