// The type of a service id, read from its lower-case prefix. The older
// aliases are checked first, then the longest known prefix, so "cal_tx_…" is
// a transcript and not a calendar event.

export type EntityType =
  | 'User'
  | 'EmailUser'
  | 'SlackUser'
  | 'Agent'
  | 'CanonicalActor'
  | 'ConnectionActorGroup'
  | 'Tarvel'
  | 'Document'
  | 'Plan'
  | 'Datatable'
  | 'CalendarEvent'
  | 'TodoList'
  | 'ArtifactThread'
  | 'MeetingTranscript'
  | 'Workstream'
  | 'SlackChannel'
  | 'ArtifactBrief'
  | 'TarvelMessage'
  | 'App'
  | 'Adapter'
  | 'WebSearch';

const ALIASES: readonly (readonly [string, EntityType])[] = [
  ['econ_', 'EmailUser'],
  ['scon_', 'SlackUser'],
  ['wsch_', 'WebSearch'],
];

const PREFIXES: readonly (readonly [string, EntityType])[] = (
  [
    ['user_', 'User'],
    ['euser_', 'EmailUser'],
    ['suser_', 'SlackUser'],
    ['agent_', 'Agent'],
    ['ca_', 'CanonicalActor'],
    ['cag_', 'ConnectionActorGroup'],
    ['tarvel_', 'Tarvel'],
    ['doc_', 'Document'],
    ['plan_', 'Plan'],
    ['dt_', 'Datatable'],
    ['cal_event_', 'CalendarEvent'],
    ['tdl_', 'TodoList'],
    ['athr_', 'ArtifactThread'],
    ['cal_tx_', 'MeetingTranscript'],
    ['ws_', 'Workstream'],
    ['schan_', 'SlackChannel'],
    ['abf_', 'ArtifactBrief'],
    ['tmsg_', 'TarvelMessage'],
    ['app_', 'App'],
    ['adp_', 'Adapter'],
    ['rsh_', 'WebSearch'],
  ] as const
)
  .slice()
  .sort((a, b) => b[0].length - a[0].length);

export function entityTypeOf(id: string | null | undefined): EntityType | null {
  if (!id) return null;
  for (const [prefix, type] of ALIASES) if (id.startsWith(prefix)) return type;
  for (const [prefix, type] of PREFIXES) if (id.startsWith(prefix)) return type;
  return null;
}
