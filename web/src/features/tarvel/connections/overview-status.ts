// The one-line status of each kind on the connections overview, from what
// the overview read. Problems come before counts: the line says what needs
// doing first.

export interface SharedObjectLike {
  resourceKind: string;
  state: string;
  suspensionReason?: string | null;
  slackHealth?: { needsInvite: boolean; failedProjectionCount?: number | null; errorMessage?: string | null } | null;
  importProgress?: { status?: string | null; errorCode?: string | null } | null;
  credential?: { ownerUserId?: string | null; state?: string | null } | null;
}

const NEEDS_SIGN_IN: ReadonlySet<string> = new Set(['needs_reauth', 'expired', 'revoked']);
const signInLapsed = (o: SharedObjectLike) => NEEDS_SIGN_IN.has(o.credential?.state ?? '');

export const ofService = (objects: readonly SharedObjectLike[], service: 'slack' | 'discord' | 'google' | 'gmail'): SharedObjectLike[] =>
  objects.filter((o) => o.resourceKind.startsWith(service + '_'));

export interface SlackStatusInput {
  // Whether the workspace has Slack connected at all.
  workspaceConnected: boolean;
  objects: readonly SharedObjectLike[];
}

export function slackStatus({ workspaceConnected, objects }: SlackStatusInput): string {
  if (!workspaceConnected) return 'Needs setup';
  if (objects.some(signInLapsed)) return 'Needs reconnecting';
  if (objects.some((o) => o.state === 'suspended' && o.suspensionReason === 'missing_scopes')) return 'Reconnect needed';
  const invites = objects.filter((o) => o.slackHealth?.needsInvite === true).length;
  if (invites > 0) return invites + ' needed';
  const importIssue = (o: SharedObjectLike) =>
    Boolean(o.importProgress?.errorCode) || o.importProgress?.status === 'failed' || (o.slackHealth?.failedProjectionCount ?? 0) > 0;
  if (objects.some(importIssue)) return 'Import issues';
  return connectionCount(objects);
}

export interface ConnectionsStatusInput {
  objects: readonly SharedObjectLike[];
  viewerId: string;
  // The service offers this kind on this server.
  available?: boolean;
}

// Discord and other channel kinds.
export function connectionsStatus({ objects, viewerId, available = true }: ConnectionsStatusInput): string {
  if (!available) return 'Not available on this server';
  const mine = objects.filter((o) => signInLapsed(o) && o.credential?.ownerUserId === viewerId).length;
  if (mine > 0) return mine + ' you';
  const fixing = objects.filter((o) => o.state === 'pending' || signInLapsed(o)).length;
  if (fixing > 0) return fixing + ' fixing';
  return connectionCount(objects);
}

function connectionCount(objects: readonly SharedObjectLike[]): string {
  return objects.length === 0 ? 'Not connected' : objects.length + ' connected';
}

export function googleStatus(objects: readonly SharedObjectLike[]): string {
  const lapsed = objects.filter(signInLapsed).length;
  if (lapsed > 0) return lapsed + ' must sign in again';
  return objects.length === 0 ? 'Drive or Calendar connection' : objects.length + ' connected';
}

export interface EmailAddressLike {
  status: string;
}

export function emailStatus(addresses: readonly EmailAddressLike[]): string {
  if (addresses.length === 0) return 'No Tarvel addresses yet';
  // Archiving the tarvel turns every address off.
  if (addresses.some((a) => a.status === 'archived')) return 'Off · ' + addresses.length + ' paused';
  const receiving = addresses.filter((a) => a.status === 'active').length;
  if (receiving > 0) return receiving + ' receiving';
  return addresses.length + ' paused';
}

export interface SecretSlotLike {
  state: string;
}

const FAILING: ReadonlySet<string> = new Set(['unhealthy', 'expired', 'revoked', 'paused']);

export function secretsStatus(slots: readonly SecretSlotLike[]): string {
  if (slots.length === 0) return 'No secrets';
  const failing = slots.filter((s) => FAILING.has(s.state)).length;
  if (failing > 0) return failing + ' failing';
  const missing = slots.filter((s) => s.state === 'unbound').length;
  if (missing > 0) return missing + ' a value';
  return slots.filter((s) => s.state === 'set').length + ' set';
}

export interface AdapterLike {
  disabled: boolean;
  ownerName?: string | null;
  publishedVersion?: number | null;
}

export function adaptersStatus(adapters: readonly AdapterLike[]): string {
  if (adapters.length === 0) return 'No adapters yet';
  const disabled = adapters.filter((a) => a.disabled).length;
  return disabled > 0 ? adapters.length + ' · ' + disabled + ' disabled' : String(adapters.length);
}

// One adapter's own line: who answers for it, and what is live.
export function adapterLine(adapter: AdapterLike): string {
  const parts: string[] = [];
  if (!adapter.ownerName) parts.push('No owner');
  if (adapter.publishedVersion !== null && adapter.publishedVersion !== undefined) parts.push('Published #' + adapter.publishedVersion);
  return parts.join(' · ');
}
