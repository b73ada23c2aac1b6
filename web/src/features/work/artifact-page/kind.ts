// Which kind of artifact an id names, read from its prefix, and how the
// page words each kind.

export type ArtifactKind =
  | 'adapter'
  | 'function'
  | 'app'
  | 'document'
  | 'skill'
  | 'plan'
  | 'web_search'
  | 'datatable'
  | 'artifact_thread'
  | 'todo_list'
  | 'meeting_transcript'
  | 'theme';

// Older id forms come first: "econ_" and "scon_" are people, not artifacts,
// however a longer artifact prefix might read them.
const ALIASES: readonly (readonly [string, ArtifactKind | null])[] = [
  ['econ_', null],
  ['scon_', null],
  ['wsch_', 'web_search'],
];

const PREFIXES: readonly (readonly [string, ArtifactKind])[] = (
  [
    ['adp_', 'adapter'],
    ['fn_', 'function'],
    ['app_', 'app'],
    ['doc_', 'document'],
    ['skill_', 'skill'],
    ['plan_', 'plan'],
    ['rsh_', 'web_search'],
    ['dt_', 'datatable'],
    ['athr_', 'artifact_thread'],
    ['tdl_', 'todo_list'],
    ['cal_tx_', 'meeting_transcript'],
    ['theme_', 'theme'],
  ] as const
)
  .slice()
  .sort((a, b) => b[0].length - a[0].length);

export function artifactKindOf(id: string | null | undefined): ArtifactKind | null {
  if (!id) return null;
  for (const [prefix, kind] of ALIASES) if (id.startsWith(prefix)) return kind;
  for (const [prefix, kind] of PREFIXES) if (id.startsWith(prefix)) return kind;
  return null;
}

const LABELS: Readonly<Record<ArtifactKind, string>> = {
  adapter: 'adapter',
  function: 'function',
  app: 'App',
  document: 'document',
  skill: 'skill',
  plan: 'plan',
  web_search: 'web search',
  datatable: 'table',
  artifact_thread: 'thread',
  todo_list: 'todo list',
  meeting_transcript: 'meeting transcript',
  theme: 'theme',
};

export function kindLabel(kind: ArtifactKind): string {
  return LABELS[kind];
}

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

export function notFoundText(kind: ArtifactKind | null): string {
  return `${capitalised(kind ? LABELS[kind] : 'artifact')} not found or you don't have access.`;
}

// The kinds "Make a copy…" is offered for.
export const COPYABLE_KINDS: ReadonlySet<ArtifactKind> = new Set(['document', 'datatable', 'web_search']);
