// The workspace frame: its layout, sidebar, top bar and dialogs, and the
// desktop's slots that fill them.
export * from './layout/index.ts';
export { DESKTOP_FRAME_SLOTS } from './services.tsx';
