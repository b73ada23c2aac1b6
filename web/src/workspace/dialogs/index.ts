// Requests a screen makes of the frame's dialogs: the frame opens them.
export * from './copy-event.ts';
