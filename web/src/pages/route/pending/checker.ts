// Temporary: the definition checker's door, until the checker merges. It
// finds nothing, so only a draft's own findings show.
export type Finding = { path: string; code: string; message: string; severity: 'error' | 'warning'; got?: unknown; accepts?: string[]; candidates?: string[] };
export type CheckerTarvel = Record<string, never>;

export function checkPageDefinition(_input: unknown, _tarvel: CheckerTarvel, _saved?: { pageId: string; kind: 'route' | 'record'; forTypeKey: string | null } | null): { findings: Finding[]; page: unknown; dependencies: unknown } {
  return { findings: [], page: null, dependencies: null };
}

export function useCheckerTarvel(_tarvelId: string, _pages: { id: string; slug: string | null; isRecordView: boolean; recordTypeKey: string | null }[]): CheckerTarvel | null {
  return {};
}
