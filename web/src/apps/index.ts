export * from './bridge/index.ts';
export { AppFrame, type AppFrameProps } from './view/AppFrame.tsx';
export { PublicAppRoute } from './guest/index.ts';
