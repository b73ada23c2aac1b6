// What a model of the stand-in is and what it is handed. It imports nothing,
// so a model can stand on it without standing on the server, and the server
// can take any model the table lists without knowing its file.

export type ModelControlAnswer = { ok: true; value: unknown } | { ok: false; error: string };

export interface StandinModel {
  reset(): void;
  // Root values for the operations the model answers; undefined for others.
  // `headers` are the request's, lower-cased, for a model that answers by who asks.
  rootFor(operationName: string | undefined, headers?: Record<string, string>): Record<string, unknown> | undefined;
  // Answers the control routes ("METHOD route") the model owns; undefined for others.
  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined;
  // A file the model serves at a REST path (an image, say); undefined for
  // others. `status` other than 200 answers a refusal (no token, say).
  file?(method: string, path: string, headers?: Record<string, string | string[] | undefined>): { contentType: string; body: string | Buffer; status?: number } | undefined;
}

// Sends data to the open subscriptions of an operation whose variables the
// filter accepts; answers how many got it.
export type Push = (operationName: string, data: unknown, accept?: (variables: Record<string, unknown> | undefined) => boolean) => number;

// What the server hands the models it runs.
export interface ModelHost {
  push: Push;
  // The server's own origin, for addresses a model answers that point back at it.
  origin(): string;
  // The data of the fixture a test seeded for the operation, if any.
  fixtureData(operationName: string): unknown;
}

// The token of an "Authorization: Bearer …" header, if it is one.
export function bearerOf(authorization: unknown): string | undefined {
  return typeof authorization === 'string' && authorization.startsWith('Bearer ') ? authorization.slice('Bearer '.length) : undefined;
}

// The answer a test seeds for one operation.
export interface Fixture {
  data?: unknown;
  errors?: unknown[];
  status?: number;
  // The account whose viewers it answers, as the service answers each
  // account its own; without one it answers everyone.
  accountId?: string;
}

// One way a seeded value does not fit the schema.
export interface FixtureProblem {
  path: string;
  expected: string;
  message: string;
}

// What a model's seed check is handed: a record held to the schema's object
// type of that name, every problem with its path.
export interface RecordChecker {
  checkRecord(typeName: string, value: unknown, path: string): FixtureProblem[];
}

// A REST answer a model gives (a status, a JSON body, headers as given).
export interface RestAnswer {
  status: number;
  body?: unknown;
  headers?: Record<string, string>;
}
