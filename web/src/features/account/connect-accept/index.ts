// Shared-tarvel invitations: the page that accepts or declines one.
export { ConnectAcceptRoute } from './ConnectAcceptRoute.tsx';
export * from './invitation-rules.ts';
