// What a kind of item is called, and the colour it wears. A kind is an item
// type key, a type home, or one of the finer kinds screens show (canvas,
// trigger, function, the Google products, code sources).
import { CANONICAL_HOME_LABELS, isTypeHome } from './homes.ts';

const KIND_LABELS: Readonly<Record<string, string>> = {
  document: 'Document',
  skill: 'Skill',
  trigger: 'Bot',
  datatable: 'Datatable',
  adapter: 'Data adapter',
  function: 'Tool',
  app: 'App',
  theme: 'Theme',
  canvas: 'Canvas',
  calendar_event: 'Calendar event',
  plan: 'Plan',
  web_search: 'Web search',
  todolist: 'Todo list',
  thread: 'Thread',
  workstream: 'AI task',
  slack: 'Slack',
  discord: 'Discord',
  google_drive: 'Google Drive',
  google_gmail: 'Gmail',
  email: 'Email',
  google_calendar: 'Google Calendar',
  google: 'Google',
  artifact: 'Library',
  work: 'Memory',
  automation: 'Automation',
  connections: 'Connections',
  data: 'Data',
  integration: 'Integrations',
  github: 'GitHub repository',
  code_source: 'GitHub repository',
  file: 'File',
};

export const UNKNOWN_KIND_LABEL = 'Artifact';

export function kindLabel(kind: string): string {
  return Object.prototype.hasOwnProperty.call(KIND_LABELS, kind) ? KIND_LABELS[kind]! : UNKNOWN_KIND_LABEL;
}

// A home's name: the canonical ones read as the pages call themselves.
export function typeHomeLabel(home: string): string {
  return (isTypeHome(home) && CANONICAL_HOME_LABELS[home]) || kindLabel(home);
}

const IMPORT_PROVIDERS: Readonly<Record<string, string>> = { slack: 'Slack', discord: 'Discord' };

// An imported thread is named by the provider it came from.
export function importedThreadLabel(provider: string | null | undefined): string {
  const key = (provider ?? '').trim().toLowerCase();
  return IMPORT_PROVIDERS[key] ?? 'Imported thread';
}

// Hues of the entity colours, in degrees.
export const ENTITY_HUES = {
  calendar: 15,
  todolist: 75,
  research: 105,
  thread: 135,
  app: 165,
  channel: 195,
  document: 225,
  plan: 255,
  datatable: 285,
  transcript: 315,
  workstream: 345,
} as const;

export type EntityType = keyof typeof ENTITY_HUES;

const ENTITY_OF_KIND: Readonly<Record<string, EntityType>> = {
  calendar_event: 'calendar',
  google_calendar: 'calendar',
  todolist: 'todolist',
  web_search: 'research',
  thread: 'thread',
  app: 'app',
  canvas: 'app',
  theme: 'app',
  slack: 'channel',
  discord: 'channel',
  google: 'channel',
  google_gmail: 'channel',
  email: 'channel',
  document: 'document',
  skill: 'document',
  google_drive: 'document',
  plan: 'plan',
  datatable: 'datatable',
  adapter: 'datatable',
  file: 'datatable',
  meeting_transcript: 'transcript',
  workstream: 'workstream',
  trigger: 'workstream',
  function: 'workstream',
};

// The entity colour a kind wears; kinds without one of their own read as documents.
export function entityTypeOf(kind: string): EntityType {
  return ENTITY_OF_KIND[kind] ?? 'document';
}

export interface EntityTokens {
  color: string;
  background: string;
}

export function entityTokens(kind: string): EntityTokens {
  const entity = entityTypeOf(kind);
  return { color: `var(--entity-${entity})`, background: `var(--entity-${entity}-bg)` };
}
