// The connection kinds of a tarvel and the addresses that lead to them: the
// page's own paths, the older settings paths, and the integration address of
// a shared object.
import { decodeBuildLocation, withBuildLocation } from '@workspace/tarvel/index.ts';


export const CONNECTION_KINDS = ['agents', 'data-adapters', 'email', 'slack', 'discord', 'google', 'github', 'webhooks'] as const;
export type ConnectionKind = (typeof CONNECTION_KINDS)[number];
export const DEFAULT_KIND: ConnectionKind = 'data-adapters';

export const KIND_LABELS: Readonly<Record<ConnectionKind, string>> = {
  agents: 'Agents',
  'data-adapters': 'Data adapters',
  email: 'Email',
  slack: 'Slack',
  discord: 'Discord',
  google: 'Google',
  github: 'GitHub',
  webhooks: 'Webhooks',
};

export const isConnectionKind = (value: string | null | undefined): value is ConnectionKind =>
  value !== null && value !== undefined && (CONNECTION_KINDS as readonly string[]).includes(value);

// The kind the build pane's detail names ("functions", "functions.slack");
// anything else is the default page.
export function kindOfDetail(detail: string | null | undefined): ConnectionKind {
  if (!detail || !detail.startsWith('functions.')) return DEFAULT_KIND;
  const rest = detail.slice('functions.'.length);
  const head = rest.split('.')[0];
  return isConnectionKind(head) ? head : DEFAULT_KIND;
}

export function detailOfKind(kind: ConnectionKind): string {
  return kind === DEFAULT_KIND ? 'functions' : 'functions.' + kind;
}

// `?newIntegration=` asks for the "add" flow of a kind.
export function newIntegrationOf(search: string): ConnectionKind | null {
  const value = new URLSearchParams(search).get('newIntegration');
  return isConnectionKind(value) ? value : null;
}

const LEGACY_KINDS: ReadonlySet<string> = new Set(['email', 'slack', 'discord', 'google', 'github']);

// Where an older `<tarvel>/settings/<section>` address goes; `tarvel` is the
// tarvel's own path. Query and hash stay with the kinds that moved.
export function legacySettingsTarget(tarvel: string, section: string | undefined, address: { search: string; hash: string }): string {
  if (section !== undefined && LEGACY_KINDS.has(section)) return tarvel + '/connections/' + section + address.search + address.hash;
  if (section === 'sharing') return tarvel + '/connections';
  // Every other older settings section is a place in the build pane now.
  const location = decodeBuildLocation('settings' + (section ? '.' + section : ''));
  return withBuildLocation({ pathname: tarvel, search: address.search, hash: address.hash }, location);
}

// A shared object's integration address opens the connections page; so does
// a data adapter's, whose secrets are there (its query, naming the secret,
// stays). Null for the integrations with a detail page of their own.
export function integrationTarget(tarvel: string, integrationId: string, address: { search: string; hash: string }): string | null {
  if (integrationId.startsWith('tsh_')) return tarvel + '/connections';
  if (integrationId.startsWith('adp_')) return tarvel + '/connections' + address.search + address.hash;
  return null;
}
