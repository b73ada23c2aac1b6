// The type homes of a tarvel: which home a type lands in, where each home
// lives under the tarvel, and moving a link from one home to another.
export const TYPE_HOMES = [
  'work',
  'automation',
  'connections',
  'thread',
  'todolist',
  'app',
  'artifact',
  'skill',
  'data',
  'integration',
  'calendar_event',
  'configuration',
  'workstream',
] as const;

export type TypeHome = (typeof TYPE_HOMES)[number];

const HOME_SET: ReadonlySet<string> = new Set(TYPE_HOMES);

export function isTypeHome(word: string): word is TypeHome {
  return HOME_SET.has(word);
}

export const CANONICAL_HOME_LABELS: Readonly<Partial<Record<TypeHome, string>>> = {
  work: 'Memory',
  workstream: 'Activity',
  skill: 'Skills',
  automation: 'Automation',
  connections: 'Connections',
  calendar_event: 'Calendar',
};

// These homes have a route of their own rather than "types/<home>".
const OWN_PATHS: Readonly<Partial<Record<TypeHome, string>>> = {
  workstream: 'activity',
  automation: 'automation',
  connections: 'connections',
};

// The home's path below the tarvel's own link, without a leading slash.
export function typeHomePath(home: TypeHome): string {
  return OWN_PATHS[home] ?? 'types/' + encodeURIComponent(home);
}

const TYPE_TO_HOME: Readonly<Record<string, TypeHome>> = {
  skill: 'skill',
  function: 'automation',
  adapter: 'connections',
  calendar_event: 'calendar_event',
  meeting_transcript: 'calendar_event',
};

// The home an artifact type (or any artifact-like word) belongs to; every
// artifact not named here lives on the Memory board.
export function typeHomeOf(type: string): TypeHome {
  return TYPE_TO_HOME[type.trim().toLowerCase()] ?? 'work';
}

// A trailing home segment of a tarvel link, as any of the homes writes it.
const HOME_SEGMENT = /\/(?:types\/[^/]+|activity|ai-activity|automation|connections(?:\/[^/]+)?)\/?$/;

// The link with its type home replaced by `home` (or just removed with
// null): the old `itemType` query key goes, other keys and the hash stay.
export function withTypeHome(link: string, home: TypeHome | null): string {
  const hashAt = link.indexOf('#');
  const hash = hashAt < 0 ? '' : link.slice(hashAt);
  const beforeHash = hashAt < 0 ? link : link.slice(0, hashAt);
  const queryAt = beforeHash.indexOf('?');
  let path = queryAt < 0 ? beforeHash : beforeHash.slice(0, queryAt);
  const query = new URLSearchParams(queryAt < 0 ? '' : beforeHash.slice(queryAt + 1));
  query.delete('itemType');
  path = path.replace(HOME_SEGMENT, '');
  if (home !== null) path = path.replace(/\/$/, '') + '/' + typeHomePath(home);
  const search = query.toString();
  return path + (search ? '?' + search : '') + hash;
}
