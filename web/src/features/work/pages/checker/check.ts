import { readPageDefinition } from '../definition/index.ts';
import { checkAgainstTarvel } from './rules.ts';
import type { CheckerTarvel, Dependencies, Finding, ResolvedPage, SavedPage } from './types.ts';

export type CheckResult = { findings: Finding[]; page: ResolvedPage | null; dependencies: Dependencies | null };

function parsed(input: unknown): unknown {
  if (typeof input !== 'string') return input;
  try {
    return JSON.parse(input) as unknown;
  } catch {
    return null;
  }
}

// The definition's own issues first, then what the tarvel makes of it. The
// tarvel's checks also run on a definition with issues, so that one pass
// shows everything to fix.
export function checkPageDefinition(input: unknown, tarvel: CheckerTarvel, saved: SavedPage | null = null): CheckResult {
  const { definition, issues } = readPageDefinition(input);
  const findings: Finding[] = issues.map((issue) => ({ ...issue, severity: 'error' }));
  const againstTarvel = checkAgainstTarvel(definition ?? parsed(input), tarvel, saved);
  const seen = new Set(findings.map((f) => `${f.path}\u0000${f.code}\u0000${f.message}`));
  for (const finding of againstTarvel.findings) {
    const key = `${finding.path}\u0000${finding.code}\u0000${finding.message}`;
    if (seen.has(key)) continue;
    seen.add(key);
    findings.push(finding);
  }
  const failed = findings.some((finding) => finding.severity === 'error');
  return {
    findings,
    page: failed ? null : againstTarvel.page,
    dependencies: failed ? null : againstTarvel.dependencies,
  };
}
