export * from './types.ts';
export { createBridgeHost } from './host.ts';
export { AVATAR_HEIGHT, AVATAR_MAX_URL_LENGTH, AVATAR_TIMEOUT_MESSAGE, AVATAR_WIDTH, isAvatarDataUrl, largestAvatarUrl } from './avatar.ts';
export { ERRORS as BRIDGE_ERRORS, isAuthorisationCode, isRevocationCode, REVOCATION_CODES } from './errors.ts';
export { BRIDGE_LIMITS, DEFAULT_HEARTBEAT_MS, GUEST_HEARTBEAT_MS } from './limits.ts';
export { isAllowedLinkPath } from './links.ts';
export { PROTOCOL_VERSION, TYPES as BRIDGE_MESSAGE_TYPES } from './messages.ts';
export { MAX_RUNTIME_ERRORS_PER_LOAD, RUNTIME_ERROR_LABELS } from './runtime-errors.ts';
