// What needs the viewer, as the service would keep it: per-tarvel records
// seeded by tests or the demo, snoozes kept per tarvel, attention read marks,
// review-finding overrides, thread decisions and their answers, dismissed
// app errors and kept skills. Any operation can be made to fail a number of
// times through "needs-you/fail".
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord, listsProblems } from '../../records.ts';

const OPERATIONS = new Set([
  'useWorkspaceNeedsYouQuery',
  'useViewerTarvelProblemSnoozesSnoozeMutation',
  'useViewerTarvelProblemSnoozesUnsnoozeMutation',
  'useWorkspaceNeedsYouMarkAttentionReadMutation',
  'useWorkspaceNeedsYouReviewOverrideQuery',
  'useWorkspaceNeedsYouDecideReviewOverrideMutation',
  'useWorkspaceNeedsYouObjectFeedQuery',
  'useThreadDecisionQuery',
  'useThreadDecisionAnswerMutation',
  'appRuntimeErrorsDismissMutation',
  'useTarvelAiQueueDataDismissSuggestionMutation',
]);

type Row = Record<string, unknown>;

interface Snooze {
  tarvelId: string;
  problemKey: string;
  fingerprint: string;
  until: string;
}

interface Seed {
  records?: Row[];
  setupIntent?: Row | null;
  decisions?: Row[];
  reviewOverrides?: Row[];
  objectActivity?: Record<string, Row[]>;
}

const emptyRecord = (tarvelId: string): Row => ({ tarvelId, unavailable: [], health: null, appErrors: [], snoozes: [], skillsToPrune: [] });

const asArray = (value: unknown): Row[] => (Array.isArray(value) ? (value as Row[]) : []);

export class NeedsYouModel implements StandinModel {
  private records: Row[] = [];
  private setupIntent: Row | null = null;
  private snoozes = new Map<string, Snooze>();
  private decisions = new Map<string, Row>();
  private overrides = new Map<string, Row>();
  private activity = new Map<string, Row[]>();
  private failures = new Map<string, { times: number; message: string }>();
  readonly readMarks: string[][] = [];
  readonly kept: { tarvelId: string; key: string }[] = [];

  reset(): void {
    this.records = [];
    this.setupIntent = null;
    this.snoozes.clear();
    this.decisions.clear();
    this.overrides.clear();
    this.activity.clear();
    this.failures.clear();
    this.readMarks.length = 0;
    this.kept.length = 0;
  }

  // Seeds and replaces the model's records; the demo's fixture uses it too.
  seed(seed: Seed): void {
    if (seed.records) {
      this.records = seed.records.map((r) => ({ ...emptyRecord(String(r.tarvelId)), ...r }));
      this.snoozes.clear();
      for (const record of this.records) {
        for (const s of asArray(record.snoozes)) {
          const snooze = s as unknown as Snooze;
          this.snoozes.set(snooze.tarvelId + '\u0000' + snooze.problemKey, snooze);
        }
      }
    }
    if (seed.setupIntent !== undefined) this.setupIntent = seed.setupIntent;
    for (const d of seed.decisions ?? []) this.decisions.set(String(d.tarvelId) + '\u0000' + String(d.rootMessageId), { answer: null, fields: [], closesAt: null, raiserLabel: null, ...d });
    for (const o of seed.reviewOverrides ?? []) {
      this.overrides.set(String(o.id), { rule: null, file: null, line: null, failure: null, otherPlaces: [], notChecked: [], status: 'open', decidedByName: null, reviewRunPath: null, ...o });
    }
    for (const [key, rows] of Object.entries(seed.objectActivity ?? {})) this.activity.set(key, rows);
  }

  private fail(operationName: string): void {
    const failure = this.failures.get(operationName);
    if (!failure) return;
    failure.times -= 1;
    if (failure.times <= 0) this.failures.delete(operationName);
    throw new Error(failure.message);
  }

  private recordsNow(): Row[] {
    return this.records.map((record) => ({
      ...record,
      snoozes: [...this.snoozes.values()].filter((s) => s.tarvelId === record.tarvelId),
    }));
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const guard = <A, R>(run: (args: A) => R) => (args: A): R => {
      this.fail(operationName);
      return run(args);
    };
    return {
      workspaceNeedsYou: guard(() => this.recordsNow()),
      viewerSetupIntent: () => this.setupIntent,
      snoozeViewerTarvelProblem: guard((s: Snooze) => {
        const snooze = { tarvelId: s.tarvelId, problemKey: s.problemKey, fingerprint: s.fingerprint, until: s.until };
        this.snoozes.set(s.tarvelId + '\u0000' + s.problemKey, snooze);
        return snooze;
      }),
      unsnoozeViewerTarvelProblem: guard(({ tarvelId, problemKey }: { tarvelId: string; problemKey: string }) => this.snoozes.delete(tarvelId + '\u0000' + problemKey)),
      markNeedsYouAttentionRead: guard(({ ctaIds }: { ctaIds: string[] }) => {
        this.readMarks.push([...ctaIds]);
        return ctaIds.length;
      }),
      reviewFindingOverride: guard(({ id }: { id: string }) => this.overrides.get(id) ?? null),
      decideReviewFindingOverride: guard(({ id, decision }: { id: string; decision: string; reason: string; coverRule: boolean }) => {
        const found = this.overrides.get(id);
        if (!found) throw new Error('This finding is no longer available.');
        if (decision !== 'GRANT' && decision !== 'DECLINE') throw new Error('Unknown decision ' + decision);
        const decided = { ...found, status: decision === 'GRANT' ? 'overridden' : 'declined', decidedByName: 'Ada Lovelace' };
        this.overrides.set(id, decided);
        return decided;
      }),
      needsYouObjectActivity: guard(({ tarvelId, objectId }: { tarvelId: string; objectId: string }) => this.activity.get(tarvelId + ':' + objectId) ?? []),
      threadDecision: guard(({ tarvelId, rootMessageId }: { tarvelId: string; rootMessageId: string }) => this.decisions.get(tarvelId + '\u0000' + rootMessageId) ?? null),
      answerThreadDecision: guard(({ input }: { input: { tarvelId: string; decisionId: string; optionId: string; reason: string | null } }) => {
        const decision = [...this.decisions.values()].find((d) => d.id === input.decisionId && d.tarvelId === input.tarvelId);
        if (!decision) throw new Error('This decision is no longer open.');
        const option = asArray(decision.options).find((o) => o.id === input.optionId);
        if (!option) throw new Error('That option is not offered.');
        if (option.reason === 'required' && (input.reason ?? '').trim().length < 10) throw new Error('A reason of at least 10 characters is needed.');
        decision.answer = { optionId: option.id, optionLabel: option.label, reason: input.reason };
        return decision;
      }),
      dismissAppRuntimeErrors: guard(({ appId }: { appId: string }) => {
        for (const record of this.records) record.appErrors = asArray(record.appErrors).filter((e) => e.appId !== appId);
        return true;
      }),
      dismissTarvelAiQueueSuggestion: guard(({ tarvelId, key }: { tarvelId: string; key: string }) => {
        this.kept.push({ tarvelId, key });
        const skillId = key.startsWith('prune:') ? key.slice('prune:'.length) : null;
        for (const record of this.records) {
          if (record.tarvelId === tarvelId && skillId) record.skillsToPrune = asArray(record.skillsToPrune).filter((s) => (s.skill as Row).id !== skillId);
        }
        return true;
      }),
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST needs-you/seed':
        this.seed(body as Seed);
        return { ok: true, value: { records: this.records.length } };
      case 'POST needs-you/fail': {
        const operationName = typeof body.operationName === 'string' ? body.operationName : '';
        if (!OPERATIONS.has(operationName)) return { ok: false, error: 'Not a needs-you operation: ' + operationName };
        // `times: 0` takes back failures not yet used.
        if (body.times === 0) {
          this.failures.delete(operationName);
          return { ok: true, value: { operationName, times: 0 } };
        }
        const times = typeof body.times === 'number' && body.times > 0 ? body.times : 1;
        this.failures.set(operationName, { times, message: typeof body.message === 'string' ? body.message : 'Scripted failure' });
        return { ok: true, value: { operationName, times } };
      }
      case 'GET needs-you/state':
        return { ok: true, value: { snoozes: [...this.snoozes.values()], readMarks: this.readMarks, kept: this.kept } };
      default:
        return undefined;
    }
  }
}

const NEEDS_YOU_LISTS: [string, string][] = [
  ['records', 'TarvelNeedsYou'],
  ['decisions', 'ThreadDecision'],
  ['reviewOverrides', 'ReviewFindingOverride'],
];

// The needs-you section's lists, and the latest activity of objects by
// "<tarvel id>:<object id>".
export function needsYouSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (!isRecord(section)) return listsProblems(checker, 'needsYou', NEEDS_YOU_LISTS, section, problems);
  const { objectActivity, ...lists } = section;
  const out = listsProblems(checker, 'needsYou', NEEDS_YOU_LISTS, lists, problems);
  if (objectActivity === undefined) return out;
  if (!isRecord(objectActivity)) {
    problems.push('needsYou.objectActivity: expected lists by "<tarvel id>:<object id>"');
    return out;
  }
  for (const [key, list] of Object.entries(objectActivity)) {
    if (!Array.isArray(list)) problems.push(`needsYou.objectActivity.${key}: expected a list`);
    else list.forEach((value, i) => out.push(...checker.checkRecord('ObjectActivityEntry', value, `needsYou.objectActivity.${key}[${i}]`)));
  }
  return out;
}
