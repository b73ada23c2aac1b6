// The one connection the AI dock suggests for the section it shows, and the
// problems a person chose to keep as they are.

export type SuggestedType = 'email' | 'slack' | 'discord' | 'google_drive' | 'google_calendar' | 'data_adapter' | 'github';
export type DockSection = 'home' | 'work' | 'thread' | 'artifact' | 'calendar_event';

const SECTION_TYPES: Readonly<Record<DockSection, readonly SuggestedType[]>> = {
  home: ['email', 'slack', 'discord', 'google_drive'],
  work: ['email', 'slack', 'discord', 'google_drive'],
  thread: ['email', 'slack', 'discord'],
  artifact: ['google_drive'],
  calendar_event: ['google_calendar'],
};

const ALWAYS_KNOWN: ReadonlySet<SuggestedType> = new Set(['email', 'slack', 'google_drive', 'google_calendar']);

export const SUGGESTION_TEXTS: Readonly<Record<SuggestedType, { title: string; detail: string }>> = {
  email: { title: 'Bring email into Threads', detail: "Mail to this Tarvel's address lands here as threads" },
  slack: { title: 'Bring Slack into Threads', detail: 'Channels and conversations land here as threads' },
  discord: { title: 'Bring Discord into Threads', detail: 'Server channels land here as threads' },
  google_drive: { title: 'Bring Google Drive files into Library', detail: 'Choose the files this Tarvel should keep' },
  google_calendar: { title: 'Show Google Calendar here', detail: 'Use your calendars in this Tarvel' },
  data_adapter: { title: 'Give Apps outside data', detail: 'Connect a data adapter for Apps to read' },
  github: { title: 'Connect GitHub', detail: 'Install the GitHub App to follow merges here' },
};

export interface ConnectionSummary {
  // Kinds the summary reports on, connected or not.
  reported: ReadonlySet<SuggestedType>;
  connected: ReadonlySet<SuggestedType>;
  // Repositories whose GitHub App covers only their address.
  addressOnlyRepositories: readonly string[];
}

export interface SuggestionInput {
  section: DockSection;
  canConnect: boolean;
  // Null until the tarvel's connection summary has loaded.
  summary: ConnectionSummary | null;
  dismissed: ReadonlySet<SuggestedType>;
}

export interface Suggestion {
  types: SuggestedType[];
  title: string;
  detail: string;
}

export function dockSuggestion({ section, canConnect, summary, dismissed }: SuggestionInput): Suggestion | null {
  if (!canConnect || summary === null) return null;
  const known = (type: SuggestedType) => ALWAYS_KNOWN.has(type) || summary.reported.has(type);
  const offered = SECTION_TYPES[section].filter((type) => known(type) && !summary.connected.has(type) && !dismissed.has(type));
  if (offered.includes('email') && offered.includes('slack')) {
    return { types: ['email', 'slack'], title: 'Bring email and Slack into Threads', detail: 'Outside conversations land here as threads' };
  }
  const first = offered[0];
  if (first) return { types: [first], ...SUGGESTION_TEXTS[first] };
  const repositories = summary.addressOnlyRepositories;
  if (repositories.length > 0 && summary.reported.has('github') && !dismissed.has('github')) {
    const title = repositories.length === 1 ? 'Connect ' + repositories[0] + ' to GitHub' : 'Connect ' + repositories.length + ' repositories to GitHub';
    return { types: ['github'], title, detail: SUGGESTION_TEXTS.github.detail };
  }
  return null;
}

// ---- problems kept as they are ----------------------------------------------

export const PROBLEM_KEEPS_KEY = 'tarvels.problem-keeps.v1';
export const KEPT_MESSAGE = 'Kept as it is.';

type StorageLike = Pick<Storage, 'getItem' | 'setItem'>;

export function keptProblems(storage: StorageLike | null): Set<string> {
  try {
    const parsed: unknown = JSON.parse(storage?.getItem(PROBLEM_KEEPS_KEY) ?? '[]');
    return new Set(Array.isArray(parsed) ? parsed.filter((k): k is string => typeof k === 'string') : []);
  } catch {
    return new Set();
  }
}

// Remembers the key and answers what the dock says; a storage that cannot
// be written still answers, the keep lasting for this page only.
export function keepProblem(storage: StorageLike | null, key: string): string {
  const keys = keptProblems(storage);
  keys.add(key);
  try {
    storage?.setItem(PROBLEM_KEEPS_KEY, JSON.stringify([...keys]));
  } catch {
    // a full or missing storage keeps nothing
  }
  return KEPT_MESSAGE;
}

export interface DockProblem {
  key: string;
  severity: 'error' | 'warning';
  action?: string | null;
}

export const OPEN_CONNECTIONS = 'Open Connections';
export const REVIEW_ALL = 'Review all';

// Errors first, then warnings, each in the order given; kept ones left out;
// a problem without an action of its own opens Connections.
export function dockProblems<P extends DockProblem>(problems: readonly P[], kept: ReadonlySet<string>): (P & { action: string })[] {
  const shown = problems.filter((p) => !kept.has(p.key)).map((p) => ({ ...p, action: p.action || OPEN_CONNECTIONS }));
  return [...shown.filter((p) => p.severity === 'error'), ...shown.filter((p) => p.severity !== 'error')];
}
