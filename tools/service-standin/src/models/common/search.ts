// The workspace search as the service answers it: a seeded corpus of
// tarvels, library items, message hits, people and items related by
// meaning, each list narrowed by the text the way a real search would, and
// an optional delay per operation so a test can watch a slow answer.
import { isRecord, listsProblems } from '../../records.ts';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;

const SEARCH = 'layoutWorkspaceCommandSearchQuery';
const RELATED = 'layoutWorkspaceCommandRelatedQuery';

interface Corpus {
  tarvels: Json[];
  library: Json[];
  messages: Json[];
  users: Json[];
  // Each may name the `query` it answers; one without answers every text.
  related: Json[];
}

const empty = (): Corpus => ({ tarvels: [], library: [], messages: [], users: [], related: [] });
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const records = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const count = (value: unknown, fallback: number): number => (typeof value === 'number' && Number.isInteger(value) && value > 0 ? value : fallback);

function holds(needle: string, ...fields: unknown[]): boolean {
  const q = needle.trim().toLowerCase();
  return q === '' || fields.some((f) => text(f).toLowerCase().includes(q));
}

export class SearchModel implements StandinModel {
  private corpus = empty();
  private delays = new Map<string, number>();

  reset(): void {
    this.corpus = empty();
    this.delays.clear();
  }

  rootFor(operationName: string | undefined): Json | undefined {
    if (operationName === SEARCH) {
      return {
        tarvels: (args: Json) => this.later(SEARCH, () => this.corpus.tarvels.slice(0, count(args.first, 100))),
        commandPaletteLibrary: (args: Json) => this.later(SEARCH, () => this.corpus.library.filter((i) => holds(text(args.query), i.title)).slice(0, count(args.first, 20))),
        tarvelMessageSearch: (args: Json) =>
          this.later(SEARCH, () => this.corpus.messages.filter((m) => holds(text(args.query), m.title, m.snippet)).slice(0, count(args.first, 10))),
        autocompleteUsers: (args: Json) =>
          this.later(SEARCH, () => this.corpus.users.filter((u) => holds(text(args.query), u.displayName, u.email)).slice(0, count(args.limit, 8))),
      };
    }
    if (operationName === RELATED) {
      return {
        commandPaletteRelated: (args: Json) =>
          this.later(RELATED, () =>
            this.corpus.related.filter((r) => r.query === undefined || text(r.query).toLowerCase() === text(args.query).trim().toLowerCase()).slice(0, count(args.first, 5)),
          ),
      };
    }
    return undefined;
  }

  // `POST search` seeds the corpus (lists not named stay) and the delays in
  // milliseconds by operation name; `GET search` reads them back.
  control(key: string, body: Json): ModelControlAnswer | undefined {
    if (key === 'GET search') return { ok: true, value: { ...this.corpus, delays: Object.fromEntries(this.delays) } };
    if (key !== 'POST search') return undefined;
    for (const list of ['tarvels', 'library', 'messages', 'users', 'related'] as const) {
      if (body[list] !== undefined) {
        if (!Array.isArray(body[list])) return { ok: false, error: list + ' must be a list' };
        this.corpus[list] = records(body[list]);
      }
    }
    if (body.delays !== undefined) {
      if (!isRecord(body.delays)) return { ok: false, error: 'delays must be a record of milliseconds' };
      for (const [name, ms] of Object.entries(body.delays)) {
        if (typeof ms !== 'number' || !(ms >= 0)) return { ok: false, error: 'the delay of ' + name + ' must be a number of milliseconds' };
        this.delays.set(name, ms);
      }
    }
    return { ok: true, value: true };
  }

  private later<T>(operationName: string, answer: () => T): T | Promise<T> {
    const ms = this.delays.get(operationName) ?? 0;
    if (ms <= 0) return answer();
    return new Promise((resolve) => setTimeout(() => resolve(answer()), ms));
  }
}

const SEARCH_LISTS: [string, string][] = [
  ['tarvels', 'Tarvel'],
  ['library', 'CommandPaletteLibraryItem'],
  ['messages', 'TarvelMessageSearchHit'],
  ['users', 'AutocompleteUser'],
  ['related', 'CommandPaletteRelatedItem'],
];

// The search section: its corpus's lists.
export function searchSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  return listsProblems(checker, 'search', SEARCH_LISTS, section, problems);
}
