// Which grant a call runs under, and whether a person just asked for it.
import { ERRORS, notGranted } from './errors.ts';
import type { BridgeError, Capability, CapabilityKind, Interaction } from './types.ts';

export const INTERACTION_FUTURE_MS = 1_000;
export const INTERACTION_PAST_MS = 5_000;

// A person's interaction, as the frame reports it, counts once, only while
// the host page has transient user activation, and only while it is fresh.
// Without a secret in the frame, the host's own activation, which a click
// in the frame gives it and a script does not, ties the report to a person.
export class InteractionLedger {
  private readonly used = new Set<string>();

  check(interaction: Interaction, now: number, userActivated: boolean): BridgeError | null {
    if (!userActivated) return ERRORS.staleInteraction;
    if (this.used.has(interaction.id)) return ERRORS.reusedInteraction;
    this.used.add(interaction.id);
    const at = Date.parse(interaction.occurredAt);
    if (!Number.isFinite(at) || at > now + INTERACTION_FUTURE_MS || at < now - INTERACTION_PAST_MS) return ERRORS.staleInteraction;
    return null;
  }
}

export function grantsOf(capabilities: readonly Capability[], name: string, kinds: readonly CapabilityKind[]): Capability[] {
  return capabilities.filter((capability) => capability.name === name && kinds.includes(capability.kind));
}

export function keyOf(capability: Capability): string {
  return capability.key || capability.name;
}

export function commandGrant(capabilities: readonly Capability[], name: string): Capability | BridgeError {
  return grantsOf(capabilities, name, ['command'])[0] ?? notGranted(name);
}

// `assets.open` runs under the file grant the App names, or the only one.
export function assetOpenGrant(capabilities: readonly Capability[], capabilityKey: string | undefined): Capability | BridgeError {
  const grants = capabilities.filter((c) => c.name === 'files.metadata' || c.name === 'tarvel.files.read');
  if (capabilityKey !== undefined) return grants.find((c) => keyOf(c) === capabilityKey) ?? notGranted(capabilityKey);
  if (grants.length === 0) return notGranted('files.metadata');
  if (grants.length > 1) return { code: 'CAPABILITY_AMBIGUOUS', message: 'More than one file capability is granted; name one with capabilityKey' };
  return grants[0]!;
}

function scopedTarvels(scope: Capability['scope']): string[] | null {
  if (!scope) return null;
  const ids: string[] = [];
  if (typeof scope.tarvelId === 'string') ids.push(scope.tarvelId);
  if (Array.isArray(scope.tarvelIds)) for (const id of scope.tarvelIds) if (typeof id === 'string') ids.push(id);
  return ids.length > 0 ? ids : null;
}

// `assets.pickAndUpload` needs exactly one scoped upload grant, one file
// per trusted interaction, and no tarvel outside the grant's scope.
export function uploadGrant(capabilities: readonly Capability[], params: Record<string, unknown>): Capability | BridgeError {
  const grants = capabilities.filter((c) => c.name === 'files.upload' && c.scope !== null && Object.keys(c.scope).length > 0);
  const named = typeof params.capabilityKey === 'string' ? grants.filter((c) => keyOf(c) === params.capabilityKey) : grants;
  if (named.length !== 1) return notGranted('files.upload');
  const grant = named[0]!;
  const maxFiles = params.maxFiles;
  if (params.multiple === true || (typeof maxFiles === 'number' && maxFiles > 1)) {
    return { code: 'CAPABILITY_LIMIT_EXCEEDED', message: 'Each file needs its own trusted picker interaction' };
  }
  const allowed = scopedTarvels(grant.scope);
  const asked = [params.tarvelId, isRecord(params.scope) ? params.scope.tarvelId : undefined].filter((id) => id !== undefined);
  if (allowed && asked.some((id) => typeof id !== 'string' || !allowed.includes(id))) {
    return { code: 'CAPABILITY_SCOPE_DENIED', message: 'The upload is outside the tarvel this app was approved for' };
  }
  return grant;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

export function isError(value: Capability | BridgeError): value is BridgeError {
  return 'code' in value;
}

// `navigation.external` opens only plain web addresses without
// credentials, so a link can neither run script nor log the person in.
export function externalUrl(raw: string): string | null {
  if (raw.length > 2_048) return null;
  let url: URL;
  try {
    url = new URL(raw);
  } catch {
    return null;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  if (url.username !== '' || url.password !== '') return null;
  return url.href;
}
