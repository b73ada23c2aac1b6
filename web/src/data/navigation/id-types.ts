// The type of a service id, read from its prefix. The older aliases are
// checked first, then the longest known prefix.

export type IdType =
  | 'Workstream'
  | 'Document'
  | 'Skill'
  | 'Theme'
  | 'Plan'
  | 'Datatable'
  | 'File'
  | 'App'
  | 'Adapter'
  | 'Function'
  | 'WebSearch'
  | 'CalendarEvent'
  | 'MeetingTranscript'
  | 'ArtifactThread'
  | 'SharedObject'
  | 'Tarvel'
  | 'TodoList'
  | 'TodoItem'
  | 'User'
  | 'EmailUser'
  | 'SlackUser'
  | 'AgentMemoryStore'
  | 'TarvelPage';

const ALIASES: readonly [string, IdType][] = [
  ['econ_', 'EmailUser'],
  ['scon_', 'SlackUser'],
  ['wsch_', 'WebSearch'],
];

const PREFIXES: readonly [string, IdType][] = (
  [
    ['ws_', 'Workstream'],
    ['doc_', 'Document'],
    ['skill_', 'Skill'],
    ['theme_', 'Theme'],
    ['plan_', 'Plan'],
    ['dt_', 'Datatable'],
    ['file_', 'File'],
    ['app_', 'App'],
    ['adp_', 'Adapter'],
    ['fn_', 'Function'],
    ['rsh_', 'WebSearch'],
    ['cal_event_', 'CalendarEvent'],
    ['cal_', 'CalendarEvent'],
    ['cal_tx_', 'MeetingTranscript'],
    ['athr_', 'ArtifactThread'],
    ['tsh_', 'SharedObject'],
    ['tarvel_', 'Tarvel'],
    ['tdl_', 'TodoList'],
    ['tdi_', 'TodoItem'],
    ['user_', 'User'],
    ['euser_', 'EmailUser'],
    ['amst_', 'AgentMemoryStore'],
    ['tpg_', 'TarvelPage'],
  ] as [string, IdType][]
).sort((a, b) => b[0].length - a[0].length);

export function idTypeOf(id: string): IdType | null {
  for (const [prefix, type] of ALIASES) if (id.startsWith(prefix)) return type;
  for (const [prefix, type] of PREFIXES) if (id.startsWith(prefix)) return type;
  return null;
}

export const ARTIFACT_ID_TYPES: ReadonlySet<IdType> = new Set<IdType>([
  'Document',
  'Skill',
  'Theme',
  'Plan',
  'Datatable',
  'App',
  'Adapter',
  'Function',
  'WebSearch',
  'TodoList',
  'ArtifactThread',
  'MeetingTranscript',
]);
