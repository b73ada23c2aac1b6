// From what each picture's checks found to a row's verdict, against the
// row's expected-to-fail mark.
import type { Mark, Row } from './table.ts';

export interface Failure {
  readonly rule: string;
  readonly element: string;
  readonly detail: string;
}

export interface Shot {
  readonly row: string;
  readonly pass: 'light' | 'dark' | 'narrow' | 'webkit';
  // The picture's file name in the output folder ('' when none was taken).
  readonly file: string;
  readonly route: string;
  readonly failures: readonly Failure[];
}

export interface TourResults {
  readonly workspace: string;
  readonly seconds: number;
  readonly shots: readonly Shot[];
}

export type Status = 'passed' | 'failed' | 'expected' | 'fixed';

export type Found = Failure & { readonly pass: Shot['pass']; readonly mark: Mark | null };

export interface Verdict {
  readonly row: string;
  readonly status: Status;
  readonly failures: readonly Found[];
  // Marks that covered none of today's failures.
  readonly unused: readonly Mark[];
}

// A rule ending in "*" names every rule it begins ("axe:*").
const names = (rule: string, failure: Failure) => (rule.endsWith('*') ? failure.rule.startsWith(rule.slice(0, -1)) : rule === failure.rule);

export const covers = (mark: Mark, failure: Failure): boolean =>
  (mark.rules === undefined || mark.rules.some((r) => names(r, failure))) && (mark.elements === undefined || mark.elements.test(`${failure.element} ${failure.detail}`));

// A row fails when one of its pictures shows a failure that no mark covers
// (its own marks, and `shared` ones for every row); it is expected when
// every failure is covered, fixed when a mark of its own covers nothing any
// more (the mark can go). Failures outside every row (the sign-in) fail.
export function verdictsOf(rows: readonly Pick<Row, 'id' | 'expectedToFail'>[], shots: readonly Shot[], shared: (id: string) => readonly Mark[] = () => []): Verdict[] {
  const known = new Set(rows.map((r) => r.id));
  const ids = [...rows.map((r) => r.id), ...new Set(shots.map((s) => s.row).filter((id) => !known.has(id)))];
  return ids.map((id) => {
    const own = rows.find((r) => r.id === id)?.expectedToFail ?? [];
    const marks = [...own, ...shared(id)];
    const failures = shots
      .filter((s) => s.row === id)
      .flatMap((s) => s.failures.map((f): Found => ({ ...f, pass: s.pass, mark: marks.find((m) => covers(m, f)) ?? null })));
    const unused = own.filter((m) => !m.intermittent && !failures.some((f) => f.mark === m));
    const status: Status = failures.some((f) => f.mark === null) ? 'failed' : unused.length > 0 ? 'fixed' : failures.length > 0 ? 'expected' : 'passed';
    return { row: id, status, failures, unused };
  });
}

// Failures as a person reads them: one line per rule and element, with the
// passes that saw it, and at most `most` elements per rule.
export function grouped(failures: readonly Found[], most = 4): { line: string; expected: boolean }[] {
  const byKey = new Map<string, { f: Found; passes: string[] }>();
  for (const f of failures) {
    const key = `${f.rule}\u0000${f.element}\u0000${f.rule.startsWith('axe:') || f.rule === 'console-error' ? '' : f.detail}`;
    const seen = byKey.get(key);
    if (seen) {
      if (!seen.passes.includes(f.pass)) seen.passes.push(f.pass);
    } else byKey.set(key, { f, passes: [f.pass] });
  }
  const lines: { line: string; expected: boolean }[] = [];
  const perRule = new Map<string, number>();
  for (const { f, passes } of byKey.values()) {
    const n = (perRule.get(f.rule) ?? 0) + 1;
    perRule.set(f.rule, n);
    if (n > most) continue;
    lines.push({ line: `[${passes.join(', ')}] ${f.rule} at ${f.element}: ${f.detail}${f.mark ? ` (expected: issue ${f.mark.issue})` : ''}`, expected: f.mark !== null });
  }
  for (const [rule, n] of perRule) if (n > most) lines.push({ line: `… and ${rule} at ${n - most} more elements`, expected: true });
  return lines;
}

export function verdicts(rows: readonly Row[], shots: readonly Shot[], shared: (id: string) => readonly Mark[] = () => []) {
  const all = verdictsOf(rows, shots, shared);
  const count = (s: Status) => all.filter((v) => v.status === s).length;
  const lines: string[] = [];
  for (const v of all) {
    for (const m of v.unused) lines.push(`tour: ${v.row} no longer shows what issue ${m.issue} mends (${m.reason}): remove that mark`);
    if (v.status !== 'failed') continue;
    lines.push(`tour: ${v.row} FAILED`);
    for (const g of grouped(v.failures.filter((f) => f.mark === null))) lines.push(`  ${v.row} ${g.line}`);
  }
  return { lines, passed: count('passed'), failed: count('failed'), expected: count('expected'), fixed: count('fixed') };
}
