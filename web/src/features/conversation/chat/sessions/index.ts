// AI session cards that keep themselves fresh.
export * from './refresh.ts';
export { AiSessionCard, useAiSessionRefresh, AI_SESSION_REFRESH_FAILED_LOG, type AiSession, type AiSessionCardProps, type AiSessionRefreshOptions } from './AiSessionCard.tsx';
