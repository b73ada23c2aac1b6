// Small rules of the App view that its screens share.
import type { BridgeContext, Json } from '../bridge/index.ts';

// Only a path of this window ("/…", never "//host" or "/\host") is navigated to.
export function isLocalPath(path: string): boolean {
  return path.startsWith('/') && !path.startsWith('//') && !path.startsWith('/\\');
}

// The height a content-sized frame takes for what the App reported.
export function frameHeight(reported: number, min: number | undefined, max: number | undefined): number {
  const low = min ?? 0;
  const high = Math.max(low, max ?? Number.POSITIVE_INFINITY);
  const height = Number.isFinite(reported) && reported >= 0 ? Math.ceil(reported) : low;
  return Math.min(high, Math.max(low, height));
}

export const MODULE_MIN_HEIGHT = 160;
export const MODULE_MAX_HEIGHT = 1200;

// A page module's `height`: a number of px within 160..1,200, or `fill`;
// anything else sizes the frame by its content.
export function moduleHeight(value: unknown): { kind: 'fixed'; px: number } | { kind: 'fill' } | { kind: 'content' } {
  if (value === 'fill') return { kind: 'fill' };
  const px = typeof value === 'number' ? value : typeof value === 'string' && /^\d+(\.\d+)?(px)?$/.test(value.trim()) ? Number.parseFloat(value) : Number.NaN;
  if (!Number.isFinite(px)) return { kind: 'content' };
  return { kind: 'fixed', px: Math.min(MODULE_MAX_HEIGHT, Math.max(MODULE_MIN_HEIGHT, Math.round(px))) };
}

export function errorCountText(count: number): string {
  return count === 1 ? '1 error' : `${count.toLocaleString('en-US')} errors`;
}

export function fixPrompt(appId: string): string {
  return `Fix the runtime errors of the App ${appId}. Read them with \`tarvels artifact app errors --id ${appId} --json\`, correct the App, and publish a new version.`;
}

export const RUNTIME_ERROR_LABELS: Record<string, string> = {
  capability_refused: 'Refused',
  capability_failed: 'Call failed',
  table_write_failed: 'Table write failed',
  uncaught_error: 'Uncaught error',
  unhandled_rejection: 'Unhandled rejection',
  csp_violation: 'Blocked by sandbox',
};

export const NEW_VERSION_TEXTS = {
  title: 'A new version of this app is available.',
  body: 'Reload the app to use the latest version.',
  reload: 'Reload app',
  reloading: 'Reloading…',
  failed: 'The new version could not be loaded. Try again.',
  notYet: 'The new version is not available yet. Try again.',
} as const;
export const REVOKED_TEXT = 'App access has been revoked.';
export const UNAVAILABLE_TEXT = 'This app is unavailable right now. Try again.';

// Codes of a context read that mean the viewer may no longer open the App.
export function isAccessWithdrawn(code: string): boolean {
  return (
    code.endsWith('_DENIED') ||
    code === 'CAPABILITY_REVOKED' ||
    code === 'SOURCE_ACCESS_REVOKED' ||
    code === 'UNAUTHORIZED' ||
    code === 'BRIDGE_AUTHORIZATION_INVALID' ||
    code.startsWith('PUBLICATION_') ||
    code.startsWith('GUEST_SESSION_')
  );
}

const KINDS = new Set(['query', 'watch', 'command', 'event', 'asset']);
const RISKS = new Set(['passive', 'interactive', 'confirm']);
const AUDIENCES = new Set(['member', 'connect_guest', 'app_guest', 'meeting_guest']);
const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const textOr = <T>(value: unknown, fallback: T): string | T => (typeof value === 'string' ? value : fallback);

function capabilityOf(value: unknown): BridgeContext['capabilities'][number] | null {
  if (!isObject(value) || typeof value.name !== 'string' || !KINDS.has(value.kind as string)) return null;
  const live = value.live === 'durable' || value.live === 'invalidation' || value.live === 'ephemeral' ? value.live : null;
  const lane = value.invalidationLane === 'tarvel' || value.invalidationLane === 'workspace' ? value.invalidationLane : null;
  return {
    key: textOr(value.key, value.name),
    name: value.name,
    kind: value.kind as BridgeContext['capabilities'][number]['kind'],
    scope: isObject(value.scope) ? (value.scope as Record<string, Json>) : null,
    constraints: isObject(value.constraints) ? (value.constraints as Record<string, Json>) : null,
    // A risk the view does not know asks the person first.
    risk: RISKS.has(value.risk as string) ? (value.risk as BridgeContext['capabilities'][number]['risk']) : 'confirm',
    confirmationPolicy: value.confirmationPolicy === 'once_per_mount' ? 'once_per_mount' : null,
    live,
    invalidationLane: lane,
    invalidationTarvelId: textOr(value.invalidationTarvelId, null),
  };
}

// The runtime context the service answered, or null when it is not one.
// Capabilities that do not read as one are left out rather than guessed at.
export function contextOf(value: unknown): BridgeContext | null {
  if (!isObject(value) || typeof value.appId !== 'string' || typeof value.publicationId !== 'string' || !Array.isArray(value.capabilities)) return null;
  return {
    protocolVersion: typeof value.protocolVersion === 'number' ? value.protocolVersion : 2,
    appId: value.appId,
    manifestVersion: typeof value.manifestVersion === 'number' ? value.manifestVersion : 1,
    publicationId: value.publicationId,
    versionKey: textOr(value.versionKey, value.publicationId),
    audience: AUDIENCES.has(value.audience as string) ? (value.audience as BridgeContext['audience']) : 'member',
    actor: (value.actor ?? null) as Json,
    workspace: (value.workspace ?? null) as Json,
    tarvel: (value.tarvel ?? null) as Json,
    capabilities: value.capabilities.map(capabilityOf).filter((c): c is NonNullable<typeof c> => c !== null),
    locale: textOr(value.locale, null),
    timezone: textOr(value.timezone, null),
    viewerTimeZone: textOr(value.viewerTimeZone, null),
  };
}
