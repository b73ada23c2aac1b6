// The set-up the stand-in's tests share: one stand-in on the interface's
// schema, listening on a free loopback port for the file's run and reset
// before each case, with the two ways a test talks to it over HTTP.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, beforeEach } from 'node:test';
import { fileURLToPath } from 'node:url';
import { Standin, type StandinOptions } from '../src/service.ts';

// The stand-in's own folder, where its command and fixtures live.
export const STANDIN_DIR = fileURLToPath(new URL('..', import.meta.url));
export const SCHEMA = readFileSync(join(STANDIN_DIR, '../../web/src/data/graphql/schema.graphql'), 'utf8');

export type ControlAnswer<T = unknown> = { ok: boolean; value?: T; error?: string };
export type GraphqlAnswer<D = Record<string, any>> = { data?: D | null; errors?: { message: string; [key: string]: unknown }[] };

export interface UseStandinOptions {
  // More of the stand-in's options than the schema.
  standin?: Omit<StandinOptions, 'schemaSdl'>;
  // Off for the files that ask the stand-in in-process and need no port.
  listen?: boolean;
  // Off for the files whose cases build on what the earlier ones left.
  reset?: boolean;
}

export function useStandin(options: UseStandinOptions = {}) {
  const standin = new Standin({ ...options.standin, schemaSdl: SCHEMA });
  const listen = options.listen ?? true;
  let base = '';
  const url = (path = '') => base + path;

  async function control<T = unknown>(method: string, route: string, body?: unknown): Promise<ControlAnswer<T>> {
    const response = await fetch(url('/__standin/' + route), {
      method,
      headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    return (await response.json()) as ControlAnswer<T>;
  }

  // The operation's name is taken from the document unless a case names it.
  async function graphql<D = Record<string, any>>(query: string, variables: Record<string, unknown> = {}, operationName = nameOf(query)): Promise<GraphqlAnswer<D>> {
    const response = await fetch(url('/graphql'), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ operationName, query, variables }) });
    return (await response.json()) as GraphqlAnswer<D>;
  }

  if (listen) {
    before(async () => {
      base = 'http://127.0.0.1:' + (await standin.listen(0));
    });
    after(() => standin.close());
  }
  if (options.reset ?? true) {
    beforeEach(async () => {
      if (!listen) return standin.reset();
      const answer = await control('POST', 'reset', {});
      assert.ok(answer.ok, answer.error);
    });
  }
  return { standin, url, control, graphql };
}

function nameOf(query: string): string | undefined {
  return /(?:query|mutation|subscription) (\w+)/.exec(query)?.[1];
}

// A control request straight to the stand-in's models, as its HTTP route
// would pass it on, for the files that ask the stand-in in-process.
export function controlModels(standin: Standin, key: string, body: Record<string, unknown> = {}): ControlAnswer {
  const models = (standin as unknown as { models: { control(k: string, b: unknown): unknown }[] }).models;
  return models.map((m) => m.control(key, body)).find((a) => a !== undefined) as ControlAnswer;
}
