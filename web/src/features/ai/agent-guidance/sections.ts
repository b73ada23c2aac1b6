// Which part of the guidance an address asks for, and where it opens.

export type GuidanceSection = 'agent' | 'repositories' | 'skills' | 'memory';

const SECTIONS: readonly GuidanceSection[] = ['agent', 'repositories', 'skills', 'memory'];

// The older addresses name no section but say what they were opened for.
export function guidanceSection(params: URLSearchParams): GuidanceSection | null {
  const named = params.get('section');
  if (named !== null && (SECTIONS as readonly string[]).includes(named)) return named as GuidanceSection;
  if (params.get('codeSources') === 'open' || params.has('addFolder')) return 'repositories';
  if (params.get('connections') === 'open') return 'agent';
  return null;
}

// A memory store is named only by one of its own ids; anything else in the
// address opens no store. The id only picks among the stores listed, so an
// id of no store opens nothing either.
export function memoryStoreParam(params: URLSearchParams): string | null {
  const store = params.get('store');
  return store !== null && store.startsWith('amst_') ? store : null;
}

export interface GuidanceTargetInput {
  workspace: string;
  // The tarvel's own path ("/acme/tarvels/launch-plan"), when the guidance is about one.
  tarvelPath: string | null;
  // The address's query, with its "?" or without.
  search: string;
}

export function guidanceTarget(section: GuidanceSection, input: GuidanceTargetInput): string | null {
  const query = input.search === '' || input.search === '?' ? '' : input.search.startsWith('?') ? input.search : '?' + input.search;
  switch (section) {
    case 'agent':
    case 'memory':
      return `/${encodeURIComponent(input.workspace)}/settings/agents${query}`;
    case 'repositories':
      return input.tarvelPath === null ? null : `${input.tarvelPath}/connections/github`;
    case 'skills':
      return input.tarvelPath === null ? null : `${input.tarvelPath}/types/skill`;
  }
}
