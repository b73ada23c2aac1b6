// The data layer's door. The lanes and the workspace sync store land here;
// for now, their compiled documents.
export * from './activitySyncAdapter.ts';
export * from './chatSyncAdapter.ts';
export * from './sidebarSyncAdapter.ts';
export * from './workspaceSyncAdapter.ts';
