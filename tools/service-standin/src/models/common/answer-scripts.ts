// Scripted answers for any operation, ahead of every model (a seeded fixture
// still wins):
// `POST answers` gives one operation a list of answers used in turn (the
// last one repeating), optionally only while one argument of the root field
// has a given value, each optionally after a delay; `POST answers/rest`
// seeds a REST body with its own content type (a transcript, say). Scripts
// live until `POST reset`.
import { GraphQLError } from 'graphql';
import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;

interface ScriptedAnswer {
  data?: Json | null;
  errors?: { message: string; code?: string }[];
  delayMs?: number;
}

interface Script {
  operationName: string;
  // The root field's argument (dots reach into an input object) and the value it must have.
  when?: { argument: string; equals: unknown };
  answers: ScriptedAnswer[];
  used: number;
}

const valueAt = (args: Json, path: string): unknown =>
  path.split('.').reduce<unknown>((value, key) => (isRecord(value) ? value[key] : undefined), args);

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

function answerProblem(answer: unknown, path: string): string | undefined {
  if (!isRecord(answer)) return `${path}: expected an object`;
  if (answer.data !== undefined && answer.data !== null && !isRecord(answer.data)) return `${path}.data: expected an object of root fields`;
  if (answer.delayMs !== undefined && !(Number.isInteger(answer.delayMs) && (answer.delayMs as number) >= 0)) return `${path}.delayMs: expected a whole number of milliseconds`;
  if (answer.errors !== undefined && !(Array.isArray(answer.errors) && answer.errors.every((e) => isRecord(e) && typeof e.message === 'string'))) {
    return `${path}.errors: expected a list of {message, code?}`;
  }
  if (answer.data === undefined && answer.errors === undefined) return `${path}: expected data or errors`;
  return undefined;
}

export class AnswerScripts implements StandinModel {
  private scripts: Script[] = [];
  private rest = new Map<string, { contentType: string; body: string | Buffer }>();

  reset(): void {
    this.scripts = [];
    this.rest.clear();
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    const candidates = this.scripts.filter((s) => s.operationName === operationName);
    if (candidates.length === 0) return undefined;
    // One answer per request, chosen when the first root field resolves.
    let chosen: ScriptedAnswer | null | undefined;
    const pick = (args: Json): ScriptedAnswer | null => {
      if (chosen !== undefined) return chosen;
      const script = candidates.find((s) => !s.when || same(valueAt(args, s.when.argument), s.when.equals));
      if (!script) return (chosen = null);
      chosen = script.answers[Math.min(script.used, script.answers.length - 1)];
      script.used += 1;
      return chosen;
    };
    const fields = new Set(candidates.flatMap((s) => s.answers.flatMap((a) => Object.keys(a.data ?? {}))));
    if (candidates.some((s) => s.answers.some((a) => a.errors))) fields.add('*');
    const resolve = (field: string) => (args: Json) => {
      const answer = pick(args);
      if (answer === null) throw new GraphQLError(`No scripted answer of ${operationName} fits these arguments`, { extensions: { code: 'NO_SCRIPTED_ANSWER' } });
      const value = () => {
        if (answer.errors && answer.errors.length > 0) {
          const [first] = answer.errors;
          throw new GraphQLError(first.message, { extensions: { code: first.code ?? 'SCRIPTED' } });
        }
        return answer.data?.[field] ?? null;
      };
      if (!answer.delayMs) return value();
      return new Promise((resolve, reject) => {
        setTimeout(() => {
          try {
            resolve(value());
          } catch (error) {
            reject(error);
          }
        }, answer.delayMs);
      });
    };
    // Every root field the operation may ask for answers through the script.
    return new Proxy({}, { get: (_target, key) => (typeof key === 'string' ? resolve(key) : undefined), has: () => true });
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    if (key === 'POST answers') {
      if (typeof body.operationName !== 'string' || body.operationName === '') return { ok: false, error: 'operationName must be a text' };
      if (!Array.isArray(body.answers) || body.answers.length === 0) return { ok: false, error: 'answers must be a list of at least one answer' };
      for (const [i, answer] of body.answers.entries()) {
        const problem = answerProblem(answer, `answers[${i}]`);
        if (problem) return { ok: false, error: problem };
      }
      let when: Script['when'];
      if (body.when !== undefined) {
        if (!isRecord(body.when) || typeof body.when.argument !== 'string' || !('equals' in body.when)) return { ok: false, error: 'when must be {argument, equals}' };
        when = { argument: body.when.argument, equals: body.when.equals };
      }
      // A script with a condition is tried before one without.
      const script: Script = { operationName: body.operationName, when, answers: body.answers as ScriptedAnswer[], used: 0 };
      this.scripts = when ? [script, ...this.scripts] : [...this.scripts.filter((s) => s.operationName !== script.operationName || s.when), script];
      return { ok: true, value: true };
    }
    if (key === 'POST answers/rest') {
      if (typeof body.method !== 'string' || typeof body.path !== 'string' || !body.path.startsWith('/api/')) return { ok: false, error: 'method and path (under /api/) must be texts' };
      if (typeof body.contentType !== 'string' || typeof body.body !== 'string') return { ok: false, error: 'contentType and body must be texts' };
      const bytes = body.base64 === true ? Buffer.from(body.body, 'base64') : body.body;
      this.rest.set(body.method.toUpperCase() + ' ' + body.path, { contentType: body.contentType, body: bytes });
      return { ok: true, value: true };
    }
    if (key === 'GET answers') {
      return { ok: true, value: this.scripts.map((s) => ({ operationName: s.operationName, when: s.when ?? null, answers: s.answers.length, used: s.used })) };
    }
    return undefined;
  }

  file(method: string, path: string): { contentType: string; body: string | Buffer } | undefined {
    return this.rest.get(method.toUpperCase() + ' ' + path);
  }
}
