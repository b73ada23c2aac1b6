// AI actions as the service holds them: App publication reviews waiting for
// a person's decision. The list answers pages of 25 (newest first) by status,
// target and tarvel; the detail answers one action with its review, or null
// when there is none; a decision names the revision the person saw: a
// pending action that moved meanwhile is refused with its current state, one
// no longer pending answers as it now stands. Approving completes the action
// with its seeded result, declining declines it; each grows the revision.
//
// Control routes: `POST ai-actions/seed` ({actions, userId}), `POST
// ai-actions/decline` ({id, signal?}: declined as if in another window; with
// `signal` the user's windows hear of it), `POST ai-actions/changed`
// ({userId?, kind?}: publishes `pendingDecisionsChanged`) and `GET
// ai-actions/state` (actions, decisions and detail reads).
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept?: (variables: Record<string, unknown> | undefined) => boolean) => number;

export const CHANGED = 'useAiActionsChangedSubscription';
export const STALE_REVISION = 'This AI action changed since you opened it. Review it again.';
export const PAGE_SIZE = 25;

// A seeded action: the fields of an action and its review, plus what an
// approval answers as its result.
export interface AiActionSeedAction extends Json {
  id: string;
  status: string;
  revision: number;
  createdAt: string;
  approveResult?: Json | null;
}

export interface AiActionsSeed {
  actions?: AiActionSeedAction[];
  userId?: string;
}

const OPERATIONS = new Set(['useAiActionsListQuery', 'useAiActionsDetailQuery', 'useAiActionsExecuteMutation']);
const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');

export function aiActionsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || (section.actions !== undefined && !Array.isArray(section.actions))) {
    return [{ path: 'aiActions', expected: 'an object', message: 'aiActions: expected {actions, userId}' }];
  }
  const problems: FixtureProblem[] = [];
  for (const [i, action] of ((section.actions as unknown[]) ?? []).entries()) {
    const at = `aiActions.actions[${i}]`;
    if (!isRecord(action)) {
      problems.push({ path: at, expected: 'an action', message: `${at}: expected an action` });
      continue;
    }
    const { approveResult, ...record } = action;
    problems.push(...checker.checkRecord('AppPublicationReviewAction', record, at));
    if (approveResult !== undefined && approveResult !== null) problems.push(...checker.checkRecord('AiActionResultResource', approveResult, `${at}.approveResult`));
  }
  return problems;
}

function compare(a: Json, b: Json): number {
  const x = text(a.createdAt);
  const y = text(b.createdAt);
  if (x !== y) return x < y ? 1 : -1;
  return (b.revision as number) - (a.revision as number);
}

export class AiActionsModel implements StandinModel {
  private actions = new Map<string, AiActionSeedAction>();
  private decisions: Json[] = [];
  private detailReads: Json[] = [];
  private userId = 'usr_viewer';

  constructor(
    private readonly push: Push,
    private readonly clock: () => number = Date.now,
  ) {}

  reset(): void {
    this.actions.clear();
    this.decisions = [];
    this.detailReads = [];
    this.userId = 'usr_viewer';
  }

  seed(seed: AiActionsSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems: string[] = [];
    for (const [i, action] of (seed.actions ?? []).entries()) {
      if (!text(action.id) || typeof action.revision !== 'number' || !text(action.createdAt)) problems.push(`actions[${i}] needs an id, a revision and createdAt`);
    }
    if (problems.length > 0) return problems;
    for (const action of seed.actions ?? []) this.actions.set(action.id, copy(action));
    if (seed.userId) this.userId = seed.userId;
    return [];
  }

  private view(action: AiActionSeedAction): Json {
    const { approveResult: _, ...rest } = action;
    return copy(rest);
  }

  private list(args: Json): Json {
    const matches = [...this.actions.values()]
      .filter(
        (a) =>
          (args.status == null || a.status === args.status) &&
          (args.targetKind == null || a.targetKind === args.targetKind) &&
          (args.targetId == null || a.targetId === args.targetId) &&
          (args.tarvelId == null || a.tarvelId === args.tarvelId),
      )
      .sort(compare);
    const start = typeof args.after === 'string' && /^\d+$/.test(args.after) ? Number(args.after) : 0;
    const first = typeof args.first === 'number' && args.first > 0 ? Math.min(args.first, PAGE_SIZE) : PAGE_SIZE;
    const nodes = matches.slice(start, start + first);
    const end = start + nodes.length;
    return { nodes: nodes.map((a) => this.view(a)), pageInfo: { endCursor: nodes.length > 0 ? String(end) : null, hasNextPage: end < matches.length }, totalCount: matches.length };
  }

  private decide(action: AiActionSeedAction, status: string): void {
    action.status = status;
    action.revision += 1;
    action.updatedAt = new Date(this.clock()).toISOString();
    if (status === 'COMPLETED') action.resultResource = copy(action.approveResult ?? null);
  }

  private execute(input: Json): Json {
    this.decisions.push(copy(input));
    const action = this.actions.get(text(input.actionId));
    if (!action) return { action: null, errors: [{ code: 'NOT_FOUND', message: 'This AI action is no longer available' }] };
    if (action.status !== 'PENDING') return { action: this.view(action), errors: [] };
    if (input.expectedRevision !== action.revision) return { action: this.view(action), errors: [{ code: 'STALE_REVISION', message: STALE_REVISION }] };
    if (input.operation !== 'APPROVE' && input.operation !== 'DECLINE') return { action: this.view(action), errors: [{ code: 'BAD_OPERATION', message: 'The decision was not understood.' }] };
    this.decide(action, input.operation === 'APPROVE' ? 'COMPLETED' : 'DECLINED');
    return { action: this.view(action), errors: [] };
  }

  private changed(userId: string, kind: string): number {
    return this.push(CHANGED, { pendingDecisionsChanged: { userId, kind, occurredAt: new Date(this.clock()).toISOString() } }, (v) => v?.userId === userId);
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      aiActions: (args: Json) => this.list(args),
      aiAction: ({ id, source }: { id: string; source?: string | null }) => {
        this.detailReads.push({ id, source: source ?? null });
        const action = this.actions.get(id);
        return action ? this.view(action) : null;
      },
      executeAiAction: ({ input }: { input: Json }) => this.execute(input),
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST ai-actions/seed': {
        const problems = this.seed(body as AiActionsSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST ai-actions/decline': {
        const action = this.actions.get(text(body.id));
        if (!action) return { ok: false, error: 'no AI action ' + JSON.stringify(body.id ?? null) };
        if (action.status !== 'PENDING') return { ok: false, error: 'the AI action is ' + action.status };
        this.decide(action, 'DECLINED');
        const delivered = body.signal === true ? this.changed(this.userId, 'AI_ACTION_RESOLVED') : 0;
        return { ok: true, value: { action: this.view(action), delivered } };
      }
      case 'POST ai-actions/changed':
        return { ok: true, value: { delivered: this.changed(text(body.userId) || this.userId, text(body.kind) || 'AI_ACTION_CHANGED') } };
      case 'GET ai-actions/state':
        return { ok: true, value: { actions: [...this.actions.values()].sort(compare).map((a) => this.view(a)), decisions: copy(this.decisions), detailReads: copy(this.detailReads) } };
      default:
        return undefined;
    }
  }
}
