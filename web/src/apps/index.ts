export * from './bridge/index.ts';
export { AppFrame, type AppFrameProps } from './view/AppFrame.tsx';
