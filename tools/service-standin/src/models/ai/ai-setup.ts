// Verification checks of an AI app connection as the service keeps them: a
// check is unanswered until an AI client calls the check tool with its id.
// The client's side comes through control routes: `POST ai-setup/answer`
// {checkId, tool, sessionId?, clientSurface?} answers a check and signals
// its subscribers; `POST ai-setup/seed` {checks, answerAs}; `GET ai-setup`
// lists the checks and the reads taken (failed reads are the scripted
// failures of the stand-in itself). With `answerAs` {tool, …} every check is
// answered as that client once it is first read, so the demo verifies.
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

export const CHECK_QUERY = 'useIntegrationSetupCheckQuery';
export const CHECK_CHANGED = 'useIntegrationSetupCheckChangedSubscription';

export interface AiSetupSeed {
  checks?: Json[];
  answerAs?: Json | null;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const optionalText = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);
const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);

export function checkOf(seed: Json, now: string): Json {
  return {
    checkId: text(seed.checkId),
    tool: text(seed.tool),
    sessionId: optionalText(seed.sessionId),
    clientSurface: optionalText(seed.clientSurface),
    checkedAt: typeof seed.checkedAt === 'string' ? seed.checkedAt : now,
  };
}

export function aiSetupSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'aiSetup', expected: 'an object', message: 'aiSetup: expected {checks, answerAs}' }];
  const problems: FixtureProblem[] = [];
  list(section.checks).forEach((check, i) => problems.push(...checker.checkRecord('IntegrationSetupCheck', check, `aiSetup.checks[${i}]`)));
  if (section.answerAs !== undefined && section.answerAs !== null) {
    problems.push(...checker.checkRecord('IntegrationSetupCheck', { checkId: 'any', checkedAt: '2026-01-01T00:00:00.000Z', ...(isRecord(section.answerAs) ? section.answerAs : {}) }, 'aiSetup.answerAs'));
  }
  return problems;
}

export class AiSetupModel implements StandinModel {
  private checks = new Map<string, Json>();
  private answerAs: Json | null = null;
  private reads: string[] = [];

  constructor(
    private push: Push,
    private now: () => number = Date.now,
  ) {}

  reset(): void {
    this.checks.clear();
    this.answerAs = null;
    this.reads = [];
  }

  seed(seed: AiSetupSeed | undefined): void {
    const now = new Date(this.now()).toISOString();
    for (const check of list(seed?.checks)) this.checks.set(text(check.checkId), checkOf(check, now));
    if (seed?.answerAs !== undefined) this.answerAs = isRecord(seed.answerAs) ? { ...seed.answerAs } : null;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName !== CHECK_QUERY) return undefined;
    return {
      integrationSetupCheck: ({ checkId }: Json) => {
        const id = text(checkId);
        this.reads.push(id);
        if (!this.checks.has(id) && this.answerAs) this.answer({ ...this.answerAs, checkId: id });
        return this.checks.get(id) ?? null;
      },
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET ai-setup':
        return { ok: true, value: { checks: [...this.checks.values()], reads: this.reads } };
      case 'POST ai-setup/seed':
        this.seed(body as AiSetupSeed);
        return { ok: true, value: null };
      case 'POST ai-setup/answer': {
        if (text(body.checkId) === '' || text(body.tool) === '') return { ok: false, error: 'checkId and tool are needed' };
        return { ok: true, value: this.answer(body) };
      }
      default:
        return undefined;
    }
  }

  // The newest answer of a check holds; each one is signalled.
  private answer(body: Json): { check: Json; delivered: number } {
    const check = checkOf(body, new Date(this.now()).toISOString());
    this.checks.set(text(check.checkId), check);
    const delivered = this.push(CHECK_CHANGED, { integrationSetupCheckChanged: check }, (v) => v?.checkId === check.checkId);
    return { check, delivered };
  }
}
