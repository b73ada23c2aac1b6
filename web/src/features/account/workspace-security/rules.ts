// The rules behind the workspace's sign-in, secrets, sharing and audit pages,
// kept apart from the screens so each can be read against a table.

// ---- sign-in methods ----

export const SWITCHED_METHODS = ['basic', 'google', 'slack'] as const;
export type SwitchedMethod = (typeof SWITCHED_METHODS)[number];
export const METHOD_ORDER = ['basic', 'google', 'slack', 'enterprise_oidc'] as const;

export const METHOD_TEXTS: Record<(typeof METHOD_ORDER)[number], { label: string; description: string }> = {
  basic: { label: 'Password', description: 'A Tarvels email and password.' },
  google: { label: 'Google', description: 'A Google identity linked to this workspace.' },
  slack: { label: 'Slack', description: 'Linked members sign in with Slack. Who may join through Slack is set on each Slack connection.' },
  enterprise_oidc: { label: 'Enterprise SSO', description: 'The verified OIDC connection below. Turn it on or off there.' },
};

export const AT_LEAST_ONE = 'Select at least one sign-in method.';

const isSwitched = (method: string): method is SwitchedMethod => (SWITCHED_METHODS as readonly string[]).includes(method);

// The methods this page switches, as a saved list has them, in method order.
export function shownSelection(allowed: readonly string[]): SwitchedMethod[] {
  return SWITCHED_METHODS.filter((m) => allowed.includes(m));
}

// Turning one method on or off; null when that would leave none shown on.
export function toggled(selection: readonly SwitchedMethod[], method: SwitchedMethod, on: boolean): SwitchedMethod[] | null {
  const next = SWITCHED_METHODS.filter((m) => (m === method ? on : selection.includes(m)));
  return next.length === 0 ? null : next;
}

// What is previewed and saved: the shown selection, then every method of the
// saved policy this page does not switch, unchanged, so that a save never
// turns off enterprise SSO or a method this build does not know.
export function methodsToSend(selection: readonly SwitchedMethod[], saved: readonly string[]): string[] {
  const kept = saved.filter((m, i) => !isSwitched(m) && saved.indexOf(m) === i);
  return [...SWITCHED_METHODS.filter((m) => selection.includes(m)), ...kept];
}

export const sameMethods = (a: readonly string[], b: readonly string[]): boolean => a.length === b.length && a.every((m, i) => m === b[i]);

// Whether the two lists allow the same methods, whatever their order.
export const sameMethodSet = (a: readonly string[], b: readonly string[]): boolean => {
  const left = new Set(a);
  const right = new Set(b);
  return left.size === right.size && [...left].every((m) => right.has(m));
};

// ---- Google Workspace management ----

const SETUP_STATUSES = ['setup', 'review_pending', 'active', 'disconnect_pending', 'disconnected'] as const;
const HEALTHS = ['healthy', 'stale', 'needs_reauth'] as const;

export function googleSetupStatus(value: string): (typeof SETUP_STATUSES)[number] {
  if ((SETUP_STATUSES as readonly string[]).includes(value)) return value as (typeof SETUP_STATUSES)[number];
  throw new Error('Unsupported Google Workspace setup status: ' + value);
}

export function googleDirectoryHealth(value: string): (typeof HEALTHS)[number] {
  if ((HEALTHS as readonly string[]).includes(value)) return value as (typeof HEALTHS)[number];
  throw new Error('Unsupported Google Workspace health: ' + value);
}

export const underscoresAsBlanks = (text: string): string => text.replace(/_/g, ' ');

// ---- audit log ----

const ACTIONS: Record<string, string> = {
  user_invite: 'invited',
  user_deactivate: 'deactivated',
  user_reactivate: 'reactivated',
  user_delete: 'deleted',
  user_role_change: 'changed role of',
  slack_connect: 'connected Slack workspace',
  slack_disconnect: 'disconnected Slack workspace',
  slack_auto_provision_toggle: 'changed Slack workspace joining',
  slack_sync_users: 'synced Slack users',
  github_connect: 'connected GitHub',
  github_disconnect: 'disconnected GitHub',
  google_workspace_disconnect: 'disconnected Google Workspace',
  discord_disconnect: 'disconnected Discord',
  native_email_disconnect: 'disconnected email',
  org_business_name_change: 'changed business name',
  org_logo_change: 'changed account logo',
  org_workspace_slug_change: 'changed workspace slug',
  org_fiscal_year_change: 'changed fiscal year',
  org_default_tarvels_change: 'changed default tarvels',
  org_reaction_policy_change: 'changed reaction creation policy',
  org_tarvel_email_change: 'turned Tarvel email on or off',
  tarvel_private_conversion: 'converted a private Tarvel',
  billing_data_export: 'exported account data',
  setup_signal_dismiss: 'dismissed setup signal',
};

export const auditActionLabel = (actionType: string): string => (Object.hasOwn(ACTIONS, actionType) ? ACTIONS[actionType]! : actionType);

export function auditActorLabel(event: { actorType: string; actorUserId?: string | null; actorDisplayName?: string | null }): string {
  switch (event.actorType) {
    case 'human': {
      const name = event.actorDisplayName?.trim();
      if (name) return name;
      return event.actorUserId ? 'Unknown user' : 'Deleted user';
    }
    case 'slack_sync':
      return 'Slack sync';
    case 'webhook':
      return 'Webhook';
    default:
      return 'System';
  }
}

const grouped = (n: number): string => new Intl.NumberFormat('en-US').format(n);

export function auditCountText(shown: number, total: number): string {
  if (shown < total) return 'Newest ' + grouped(shown) + ' of ' + grouped(total);
  return grouped(total) + (total === 1 ? ' event' : ' events');
}

// Local time as YYYY-MM-DD HH:MM.
export function auditTime(at: string): string {
  const d = new Date(at);
  if (Number.isNaN(d.getTime())) return at;
  const two = (n: number) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}`;
}

export const hasMetadata = (metadata: unknown): boolean =>
  metadata !== null && metadata !== undefined && !(typeof metadata === 'object' && Object.keys(metadata as object).length === 0);

// ---- publications and shared tarvels ----

export function publicationKind(p: { subjectType: string; appPresentation?: string | null }): string {
  if (p.subjectType === 'adapter') return 'Data adapter';
  if (p.subjectType === 'function') return 'Tool';
  return p.appPresentation === 'canvas' ? 'Canvas' : 'App';
}

export const audienceLabel = (audience: string): string => (audience === 'public' ? 'Public' : 'Anyone with the link');

export function publicationPath(p: { subjectType: string; subjectId: string; tarvelId: string }): string {
  return p.subjectType === 'adapter' ? '/tarvels/' + p.tarvelId + '/types/integration/' + p.subjectId : '/artifacts/' + p.subjectId;
}

export const RETENTION_PROBLEM = 'Enter a number of days, or leave it empty to keep forever.';

// The retention as typed: null keeps logs forever.
export function retentionDays(text: string): { days: number | null } | { problem: string } {
  const trimmed = text.trim();
  if (trimmed === '') return { days: null };
  if (!/^\d+$/.test(trimmed) || Number(trimmed) < 1 || !Number.isSafeInteger(Number(trimmed))) return { problem: RETENTION_PROBLEM };
  return { days: Number(trimmed) };
}

// ---- secrets ----

export interface SecretDestination {
  target: string;
  origin?: string | null;
  originSecretSlot?: string | null;
  methods: readonly string[];
  pathPrefixes: readonly string[];
  operationNames: readonly string[];
}

export interface SlotState {
  tarvelName: string;
  slotName: string;
  adapterTitle: string;
  credentialKind: string;
  healthStatus: string;
  lastErrorCode?: string | null;
  revocationReason?: string | null;
  tarvelArchived?: boolean;
}

const NEEDING = ['unhealthy', 'unbound', 'revoked'];

export const needsAdmin = (slot: Pick<SlotState, 'healthStatus'>): boolean => NEEDING.includes(slot.healthStatus);

const byText = (a: string, b: string) => a.localeCompare(b);

// The slots needing the admin: unhealthy, unbound, revoked, then by tarvel and slot.
export function needsYouOrder<T extends SlotState>(slots: readonly T[]): T[] {
  return slots
    .filter((s) => !s.tarvelArchived && needsAdmin(s))
    .sort((a, b) => NEEDING.indexOf(a.healthStatus) - NEEDING.indexOf(b.healthStatus) || byText(a.tarvelName, b.tarvelName) || byText(a.slotName, b.slotName));
}

// The live tarvels' slots, one group per tarvel by name, slots by adapter and name.
export function tarvelGroups<T extends SlotState & { tarvelId: string }>(slots: readonly T[]): { tarvelId: string; tarvelName: string; slots: T[] }[] {
  const groups = new Map<string, { tarvelId: string; tarvelName: string; slots: T[] }>();
  for (const slot of slots) {
    if (slot.tarvelArchived) continue;
    const group = groups.get(slot.tarvelId) ?? { tarvelId: slot.tarvelId, tarvelName: slot.tarvelName, slots: [] };
    group.slots.push(slot);
    groups.set(slot.tarvelId, group);
  }
  const list = [...groups.values()].sort((a, b) => byText(a.tarvelName, b.tarvelName));
  for (const g of list) g.slots.sort((a, b) => byText(a.adapterTitle, b.adapterTitle) || byText(a.slotName, b.slotName));
  return list;
}

export const isSignInSlot = (slot: Pick<SlotState, 'credentialKind'>): boolean => slot.credentialKind === 'oauth2_public_native';
export const PAUSED_BY_PUBLISH = 'adapter_authority_changed';

export function slotStatus(slot: SlotState): string {
  switch (slot.healthStatus) {
    case 'unbound':
      return isSignInSlot(slot) ? 'Needs a sign-in' : 'Needs a value';
    case 'unhealthy':
      return 'Check failed';
    case 'revoked':
      return slot.revocationReason === PAUSED_BY_PUBLISH ? 'Paused by a publish' : 'Revoked';
    case 'healthy':
      return 'Set';
    case 'unknown':
      return 'Set · not checked yet';
    default:
      return slot.healthStatus;
  }
}

export const PAUSED_TEXT = 'Paused when a publish changed where it is sent. Check where it goes now, then allow it on the new version or set a new value.';

export function slotProblem(slot: SlotState): string | null {
  switch (slot.healthStatus) {
    case 'unbound':
      return isSignInSlot(slot) ? "Never signed in. The adapter can't run until an admin connects it." : "Never set. The adapter can't run until it has a value.";
    case 'unhealthy': {
      if (slot.lastErrorCode === 'REAUTHORIZATION_REQUIRED') return 'The sign-in expired or was revoked. Reconnect to resume.';
      const code = slot.lastErrorCode?.trim();
      return code ? 'The last check failed (' + underscoresAsBlanks(code.toLowerCase()) + '). Replace the value.' : 'The last check failed. Replace the value.';
    }
    case 'revoked': {
      const reason = slot.revocationReason?.trim();
      if (reason === PAUSED_BY_PUBLISH) return PAUSED_TEXT;
      if (reason && /^[A-Za-z0-9_-]+$/.test(reason)) return 'Revoked: ' + reason + '. Set a new value to resume.';
      return "Revoked. The adapter can't use it until it has a new value.";
    }
    default:
      return null;
  }
}

const destinationKey = (d: SecretDestination): string =>
  JSON.stringify([d.target, d.origin ?? null, d.originSecretSlot ?? null, [...d.methods].sort(), [...d.pathPrefixes].sort(), [...d.operationNames].sort()]);

// Whether two destination lists approve the same places, as sets.
export function sameDestinations(a: readonly SecretDestination[], b: readonly SecretDestination[]): boolean {
  const left = new Set(a.map(destinationKey));
  const right = new Set(b.map(destinationKey));
  return left.size === right.size && [...left].every((k) => right.has(k));
}

export const DESTINATIONS_CHANGED = 'Where this secret is sent changed. Review the new destinations, then set it again.';
export const ADAPTER_GONE = 'This adapter could not be found. Refresh the page.';

export function secretsLink(slot: { tarvelId: string; adapterId: string; slotName: string }): string {
  return '/tarvels/' + slot.tarvelId + '/types/integration/' + slot.adapterId + '?tab=secrets&secret=' + encodeURIComponent(slot.adapterId + ':' + slot.slotName);
}

// ---- errors ----

// The first error's message of a failed change, else the page's own text.
// The transport's stand-in text for an error without one counts as none.
export function messageOf(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message.trim() : '';
  return message && message !== 'Request failed' ? message : fallback;
}
