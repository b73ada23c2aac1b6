import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import {
  buildSchema,
  execute,
  GraphQLError,
  Kind,
  parse,
  validate,
  type DocumentNode,
  type ExecutionResult,
  type GraphQLSchema,
  type OperationDefinitionNode,
} from 'graphql';
import { useServer } from 'graphql-ws/use/ws';
import { WebSocketServer, type WebSocket } from 'ws';
import type { Fixture, RestAnswer, StandinModel } from './contract.ts';
import { bearerOf } from './contract.ts';
import type { Catalogue } from './manifest.ts';
import { SIGN_IN_FIELDS, wireModels, type Models, type RestAnswerer, type Upload } from './models/index.ts';
import { isRecord } from './records.ts';

export type FailureKind = 'rate_limit' | 'admission' | 'empty' | 'non_json' | 'unauthenticated' | 'no_request_id' | 'drop';

export interface Failure {
  kind: FailureKind;
  operationName?: string;
  times?: number;
  status?: number;
  retryAfter?: string;
  bodyRetryAfter?: number;
  body?: string;
  echoRequestId?: boolean;
}

export interface LoggedRequest {
  at: number;
  channel: 'graphql' | 'rest' | 'subscribe' | 'connect';
  method: string;
  path: string;
  operationName?: string;
  // The document as sent (GraphQL requests over HTTP).
  query?: string;
  variables?: unknown;
  headers: Record<string, string>;
  status?: number;
  failure?: FailureKind | 'unanswered';
  problem?: string;
}

interface LiveSubscription {
  id: number;
  operationName: string | undefined;
  variables: Record<string, unknown> | undefined;
  document: DocumentNode;
  deliver(result: ExecutionResult): void;
  end(): void;
}

export interface StandinOptions {
  schemaSdl: string;
  // The interface's compiled operations; without it any text is taken.
  catalogue?: Catalogue;
  idleMs?: number;
  onIdle?: () => void;
}

const CONTROL = '/__standin/';
const EXPOSED_HEADERS = 'X-Tarvels-Request-Id, X-Tarvels-Error-Id, Retry-After, Content-Length';

function corsHeaders(req: IncomingMessage): Record<string, string> {
  return {
    'Access-Control-Allow-Origin': typeof req.headers.origin === 'string' ? req.headers.origin : '*',
    'Access-Control-Allow-Methods': 'GET, POST, PUT, DELETE, OPTIONS',
    'Access-Control-Allow-Headers':
      typeof req.headers['access-control-request-headers'] === 'string'
        ? req.headers['access-control-request-headers']
        : 'Content-Type, Authorization',
    'Access-Control-Expose-Headers': EXPOSED_HEADERS,
    'Access-Control-Max-Age': '600',
    Vary: 'Origin',
  };
}

function readBody(req: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    req.on('data', (c: Buffer) => chunks.push(c));
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

function flatHeaders(req: IncomingMessage): Record<string, string> {
  const out: Record<string, string> = {};
  for (const [k, v] of Object.entries(req.headers)) if (v !== undefined) out[k] = Array.isArray(v) ? v.join(', ') : v;
  return out;
}

// A queue that a graphql-ws subscription reads pushed results from.
function resultQueue(onEnd: () => void) {
  const waiting: ((r: IteratorResult<ExecutionResult>) => void)[] = [];
  const queued: ExecutionResult[] = [];
  let done = false;
  const finish = () => {
    if (done) return;
    done = true;
    onEnd();
    for (const w of waiting.splice(0)) w({ value: undefined, done: true });
  };
  const iterator: AsyncGenerator<ExecutionResult> = {
    next() {
      if (queued.length > 0) return Promise.resolve({ value: queued.shift()!, done: false });
      if (done) return Promise.resolve({ value: undefined, done: true });
      return new Promise((resolve) => waiting.push(resolve));
    },
    return() {
      finish();
      return Promise.resolve({ value: undefined, done: true });
    },
    throw(error: unknown) {
      finish();
      return Promise.reject(error);
    },
    [Symbol.asyncIterator]() {
      return iterator;
    },
  } as AsyncGenerator<ExecutionResult>;
  return {
    iterator,
    push(result: ExecutionResult) {
      if (done) return;
      const w = waiting.shift();
      if (w) w({ value: result, done: false });
      else queued.push(result);
    },
    end: finish,
  };
}

function soleOperationName(query: unknown): string | undefined {
  if (typeof query !== 'string') return undefined;
  try {
    const operations = parse(query).definitions.filter((d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION);
    return operations.length === 1 ? operations[0].name?.value : undefined;
  } catch {
    return undefined;
  }
}

function signInOnly(document: DocumentNode, operationName: string | undefined): boolean {
  const operations = document.definitions.filter((d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION);
  const operation = operationName === undefined ? (operations.length === 1 ? operations[0] : undefined) : operations.find((o) => o.name?.value === operationName);
  if (!operation || operation.operation === 'subscription') return false;
  const fields = operation.selectionSet.selections;
  return fields.length > 0 && fields.every((f) => f.kind === Kind.FIELD && SIGN_IN_FIELDS.has(f.name.value));
}

// The models' fields (`standin.tarvelPage`, `standin.signIn`, …) are the
// table's, set when the stand-in is made.
export interface Standin extends Models {}

export class Standin {
  readonly schema: GraphQLSchema;
  private fixtures = new Map<string, Fixture>();
  // Fixtures seeded for one account, by operation and then account id.
  private accountFixtures = new Map<string, Map<string, Fixture>>();
  private rest = new Map<string, { status: number; body?: unknown; headers?: Record<string, string> }>();
  private failures: Failure[] = [];
  // In the order they answer; then the models' REST paths and uploads.
  private readonly models: StandinModel[];
  private readonly restAnswerers: RestAnswerer[];
  private readonly uploads: Upload[];
  private requests: LoggedRequest[] = [];
  private subscriptions = new Map<number, LiveSubscription>();
  private nextSubscriptionId = 1;
  private servers: Server[] = [];
  private wss = new WebSocketServer({ noServer: true });
  private sockets = new Set<WebSocket>();
  private connections = new Map<WebSocket, { id: number; params: Record<string, unknown>; acknowledged: boolean }>();
  private nextConnectionId = 1;
  private lastActivity = Date.now();
  private idleTimer: NodeJS.Timeout | undefined;
  port = 0;

  constructor(private options: StandinOptions) {
    const wired = wireModels({
      push: (operationName, data, accept) => this.push(operationName, data, accept),
      origin: () => 'http://localhost:' + this.port,
      fixtureData: (operationName) => (this.fixtures.get(operationName) ?? this.accountFixtures.get(operationName)?.values().next().value)?.data,
    });
    Object.assign(this, wired.models);
    this.models = wired.answering;
    this.restAnswerers = wired.rest;
    this.uploads = wired.uploads;
    this.schema = buildSchema(options.schemaSdl);
    this.wss.on('connection', (socket) => {
      this.sockets.add(socket);
      this.touch();
      socket.on('message', () => this.touch());
      socket.on('close', () => {
        this.sockets.delete(socket);
        this.connections.delete(socket);
        this.touch();
      });
    });
    useServer(
      {
        schema: this.schema,
        // In the sign-in mode a socket needs a live bearer token: without
        // one it is closed with 4401, as the service closes an expired one.
        onConnect: (ctx) => {
          const params = (ctx.connectionParams ?? {}) as Record<string, unknown>;
          const socket = (ctx.extra as { socket: WebSocket }).socket;
          const bearer = bearerOf(params.Authorization);
          const accepted = !this.signIn.active() || this.signIn.isLiveBearer(bearer);
          const id = this.nextConnectionId++;
          this.log({ channel: 'connect', method: 'WS', path: '/graphql/ws', variables: params, status: accepted ? 200 : 4401, headers: {} });
          if (!accepted) {
            socket.close(4401, 'Unauthorized');
            return false;
          }
          this.connections.set(socket, { id, params, acknowledged: true });
          return true;
        },
        // A subscription under a catalogued name is held to its compiled
        // text as a query or mutation over HTTP is: refused with the
        // mismatch, and logged with it.
        onSubscribe: (_ctx, _id, payload) => {
          const operationName = payload.operationName ?? soleOperationName(payload.query);
          const mismatch = this.options.catalogue?.textProblem(operationName, payload.query);
          if (!mismatch) return undefined;
          const variables = (payload.variables ?? undefined) as Record<string, unknown> | undefined;
          this.log({ channel: 'subscribe', method: 'WS', path: '/graphql/ws', operationName, variables, headers: {}, status: 400, problem: mismatch });
          console.error('[stand-in] ' + mismatch);
          return [new GraphQLError(mismatch, { extensions: { code: 'DOCUMENT_MISMATCH' } })];
        },
        subscribe: (args) => {
          const variables = (args.variableValues ?? undefined) as Record<string, unknown> | undefined;
          const id = this.nextSubscriptionId++;
          const queue = resultQueue(() => this.subscriptions.delete(id));
          this.subscriptions.set(id, {
            id,
            operationName: args.operationName ?? undefined,
            variables,
            document: args.document,
            deliver: queue.push,
            end: queue.end,
          });
          this.log({ channel: 'subscribe', method: 'WS', path: '/graphql/ws', operationName: args.operationName ?? undefined, variables, headers: {} });
          return queue.iterator;
        },
      },
      this.wss,
    );
  }

  private touch(): void {
    this.lastActivity = Date.now();
  }

  private log(entry: Omit<LoggedRequest, 'at'>): LoggedRequest {
    const logged = { at: Date.now(), ...entry };
    this.requests.push(logged);
    return logged;
  }

  // The answer for one operation, as `POST fixtures` seeds it.
  // Answers the first way the fixture does not fit its compiled document, and
  // then seeds nothing.
  seedFixture(operationName: string, fixture: Fixture): string | undefined {
    const misfit = this.options.catalogue?.fixtureProblem(this.schema, operationName, fixture.data);
    if (misfit) return misfit;
    if (fixture.accountId === undefined) this.fixtures.set(operationName, fixture);
    else {
      const byAccount = this.accountFixtures.get(operationName) ?? new Map<string, Fixture>();
      byAccount.set(fixture.accountId, fixture);
      this.accountFixtures.set(operationName, byAccount);
    }
    return undefined;
  }

  // The viewer's own fixture for the operation, else the one for everyone. A
  // request without a known viewer is answered like the sidebar lane answers
  // it: by the first account's.
  private fixtureFor(operationName: string | undefined, headers: Record<string, string>): Fixture | undefined {
    if (operationName === undefined) return undefined;
    const byAccount = this.accountFixtures.get(operationName);
    if (byAccount) {
      const viewer = this.signIn.accountOf(bearerOf(headers['authorization']));
      const own = viewer ? byAccount.get(viewer.account.id) : byAccount.values().next().value;
      if (own) return own;
    }
    return this.fixtures.get(operationName);
  }

  reset(): void {
    this.resetData();
    this.signIn.reset();
  }

  // Everything but the seeded accounts and their sessions.
  resetData(): void {
    this.fixtures.clear();
    this.accountFixtures.clear();
    this.rest.clear();
    this.failures = [];
    this.requests = [];
    this.signIn.resetScripts();
    for (const model of this.models) model.reset();
  }

  async listen(port = 0): Promise<number> {
    const first = await this.listenOn('127.0.0.1', port);
    this.port = first;
    try {
      await this.listenOn('::1', first);
    } catch {
      // A machine without IPv6 loopback still answers on 127.0.0.1.
    }
    await this.userContent.listen();
    if (this.options.idleMs && this.options.idleMs > 0) {
      const idleMs = this.options.idleMs;
      this.idleTimer = setInterval(() => {
        if (this.sockets.size === 0 && Date.now() - this.lastActivity >= idleMs) {
          void this.close().then(() => this.options.onIdle?.());
        }
      }, Math.min(idleMs, 1000));
      this.idleTimer.unref();
    }
    return first;
  }

  private listenOn(host: string, port: number): Promise<number> {
    const server = createServer((req, res) => {
      this.touch();
      this.handle(req, res).catch((error: unknown) => {
        if (!res.headersSent) this.json(req, res, 500, { errors: [{ message: 'Stand-in failure: ' + String(error) }] });
        else res.destroy();
      });
    });
    server.on('upgrade', (req, socket, head) => {
      this.touch();
      const path = new URL(req.url ?? '/', 'http://localhost').pathname;
      if (path !== '/graphql/ws') {
        socket.destroy();
        return;
      }
      this.wss.handleUpgrade(req, socket, head, (ws) => this.wss.emit('connection', ws, req));
    });
    return new Promise((resolve, reject) => {
      server.once('error', reject);
      server.listen({ host, port, exclusive: true }, () => {
        server.off('error', reject);
        this.servers.push(server);
        resolve((server.address() as AddressInfo).port);
      });
    });
  }

  async close(): Promise<void> {
    if (this.idleTimer) clearInterval(this.idleTimer);
    this.idleTimer = undefined;
    for (const sub of this.subscriptions.values()) sub.end();
    for (const socket of this.sockets) socket.terminate();
    this.wss.close();
    await this.userContent.close();
    await Promise.all(
      this.servers.splice(0).map(
        (s) =>
          new Promise<void>((resolve) => {
            s.close(() => resolve());
            s.closeAllConnections();
          }),
      ),
    );
  }

  private json(req: IncomingMessage, res: ServerResponse, status: number, body: unknown, extra: Record<string, string> = {}): void {
    const text = JSON.stringify(body);
    res.writeHead(status, { ...corsHeaders(req), 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text), ...extra });
    res.end(text);
  }

  private async handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const url = new URL(req.url ?? '/', 'http://localhost');
    if (this.appGuest.handles(url.pathname)) return this.appGuestCall(req, res, url.pathname);
    if (req.method === 'OPTIONS') {
      res.writeHead(204, corsHeaders(req));
      res.end();
      return;
    }
    if (url.pathname.startsWith(CONTROL)) return this.control(req, res, url.pathname.slice(CONTROL.length));
    if (url.pathname === '/graphql') {
      if (req.method !== 'POST') return this.json(req, res, 405, { errors: [{ message: 'GraphQL is answered over POST' }] });
      return this.graphql(req, res);
    }
    if (url.pathname.startsWith('/api/')) return this.restCall(req, res, url.pathname);
    const upload = this.uploads.find((u) => u.handles(url.pathname));
    if (upload) return void res.writeHead(await upload.upload(req, url.pathname), corsHeaders(req)).end();
    if (url.pathname === '/auth/enterprise/discover' && req.method === 'GET') {
      const entry = this.log({ channel: 'rest', method: 'GET', path: url.pathname, variables: Object.fromEntries(url.searchParams), headers: flatHeaders(req) });
      entry.status = 200;
      return this.json(req, res, 200, this.signIn.discover(url.searchParams.get('email')));
    }
    this.json(req, res, 404, { error: 'not found' });
  }

  private takeFailure(operationName: string | undefined): Failure | undefined {
    const index = this.failures.findIndex((f) => f.operationName === undefined || f.operationName === operationName);
    if (index < 0) return undefined;
    const failure = this.failures[index];
    const times = (failure.times ?? 1) - 1;
    if (times <= 0) this.failures.splice(index, 1);
    else failure.times = times;
    return failure;
  }

  private async graphql(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const text = await readBody(req);
    const headers = flatHeaders(req);
    const echo: Record<string, string> = {};
    if (headers['x-tarvels-request-id']) echo['X-Tarvels-Request-Id'] = headers['x-tarvels-request-id'];
    if (headers['x-tarvels-error-id']) echo['X-Tarvels-Error-Id'] = headers['x-tarvels-error-id'];
    let body: { operationName?: unknown; query?: unknown; variables?: unknown };
    try {
      body = JSON.parse(text) as typeof body;
    } catch {
      this.log({ channel: 'graphql', method: 'POST', path: '/graphql', headers, status: 400 });
      return this.json(req, res, 400, { errors: [{ message: 'The request body is not JSON' }] }, echo);
    }
    // The session requests send no operation name; the document names it.
    const operationName = typeof body.operationName === 'string' ? body.operationName : soleOperationName(body.query);
    const variables = typeof body.variables === 'object' && body.variables !== null ? (body.variables as Record<string, unknown>) : {};
    const query = typeof body.query === 'string' ? body.query : undefined;
    const entry = this.log({ channel: 'graphql', method: 'POST', path: '/graphql', operationName, query, variables, headers });
    const mismatch = this.options.catalogue?.textProblem(operationName, body.query);
    if (mismatch) {
      entry.status = 400;
      entry.problem = mismatch;
      console.error('[stand-in] ' + mismatch);
      return this.json(req, res, 400, { errors: [{ message: mismatch, extensions: { code: 'DOCUMENT_MISMATCH' } }] }, echo);
    }

    if (this.unanswered.holds(operationName)) {
      entry.status = 0;
      entry.failure = 'unanswered';
      return this.unanswered.hold(req, res);
    }

    const failure: Failure | undefined = this.measurement.drops(operationName) ? { kind: 'drop' } : this.takeFailure(operationName);
    if (failure) {
      entry.failure = failure.kind;
      if (failure.echoRequestId === false || failure.kind === 'no_request_id') delete echo['X-Tarvels-Request-Id'];
      if (failure.kind === 'drop') {
        entry.status = 0;
        req.socket.destroy();
        return;
      }
      if (failure.kind !== 'no_request_id') return this.scripted(req, res, failure, entry, echo);
    }

    const answer = await this.answerEventually(operationName, body.query, variables, headers);
    entry.status = answer.status;
    this.json(req, res, answer.status, answer.body, echo);
  }

  private scripted(req: IncomingMessage, res: ServerResponse, failure: Failure, entry: LoggedRequest, echo: Record<string, string>): void {
    const extra = { ...echo, ...(failure.retryAfter !== undefined ? { 'Retry-After': failure.retryAfter } : {}) };
    const send = (status: number, body: unknown) => {
      entry.status = status;
      this.json(req, res, status, body, extra);
    };
    const raw = (status: number, text: string, type: string) => {
      entry.status = status;
      res.writeHead(status, { ...corsHeaders(req), 'Content-Type': type, 'Content-Length': Buffer.byteLength(text), ...extra });
      res.end(text);
    };
    switch (failure.kind) {
      case 'rate_limit':
        return send(failure.status ?? 429, {
          errors: [{ message: 'Too many requests', extensions: { code: 'RATE_LIMITED' } }],
          ...(failure.bodyRetryAfter !== undefined ? { retryAfter: failure.bodyRetryAfter } : {}),
        });
      case 'admission':
        return send(failure.status ?? 503, {
          error: 'AUTH_ADMISSION_UNAVAILABLE',
          errors: [{ message: 'Authentication is temporarily unavailable', extensions: { code: 'AUTH_ADMISSION_UNAVAILABLE' } }],
        });
      case 'unauthenticated':
        return send(failure.status ?? 200, {
          data: null,
          errors: [{ message: 'Not authenticated', extensions: { code: 'UNAUTHENTICATED' } }],
        });
      case 'empty':
        return raw(failure.status ?? 502, '', 'text/plain');
      case 'non_json':
        return raw(failure.status ?? 502, failure.body ?? '<html><body>Bad gateway</body></html>', 'text/html');
      default:
        return send(500, { errors: [{ message: 'Unknown scripted failure ' + String(failure.kind) }] });
    }
  }

  // Answers come from the seeded fixture, run through the schema, so a
  // fixture that does not fit the schema shows as an error, not as data.
  answer(
    operationName: string | undefined,
    query: unknown,
    variables: Record<string, unknown>,
    headers: Record<string, string> = {},
  ): { status: number; body: unknown } {
    const answered = this.answerEventually(operationName, query, variables, headers);
    if (answered instanceof Promise) throw new Error(String(operationName) + ' is answered later; use answerEventually');
    return answered;
  }

  // A page sends the same few documents again and again: each text is parsed
  // and checked against the schema once.
  private readonly checkedDocuments = new Map<string, { document: DocumentNode } | { refusal: { status: number; body: unknown } }>();

  private checkedDocument(query: string): { document: DocumentNode } | { refusal: { status: number; body: unknown } } {
    let checked = this.checkedDocuments.get(query);
    if (checked) return checked;
    try {
      const document = parse(query);
      const invalid = validate(this.schema, document);
      checked = invalid.length > 0 ? { refusal: { status: 400, body: { errors: invalid.map((e) => ({ message: e.message })) } } } : { document };
    } catch (error) {
      checked = { refusal: { status: 400, body: { errors: [{ message: (error as GraphQLError).message }] } } };
    }
    this.checkedDocuments.set(query, checked);
    return checked;
  }

  // A model may answer later (a held call): then the answer is a promise.
  answerEventually(
    operationName: string | undefined,
    query: unknown,
    variables: Record<string, unknown>,
    headers: Record<string, string> = {},
  ): { status: number; body: unknown } | Promise<{ status: number; body: unknown }> {
    if (typeof query !== 'string' || query.trim() === '') {
      return { status: 400, body: { errors: [{ message: 'The request has no query' }] } };
    }
    const checked = this.checkedDocument(query);
    if ('refusal' in checked) return checked.refusal;
    const { document } = checked;
    // Models that share an operation answer its fields together; where two
    // answer the same field, the first one's answer holds. Fields are read
    // only when the query asks for them (some roots answer in turn).
    const roots = this.models.map((model) => model.rootFor(operationName, headers)).filter((root) => root !== undefined);
    const laneRoot: Record<string, unknown> | undefined =
      roots.length > 1 ? new Proxy(roots[0]!, { get: (first, key) => (key in first ? Reflect.get(first, key) : roots.find((root) => key in root)?.[key as string]) }) : roots[0];
    const fixture = this.fixtureFor(operationName, headers) ?? (laneRoot ? { data: laneRoot } : undefined);
    if (!fixture && this.signIn.active() && signInOnly(document, operationName)) return this.signInAnswer(document, operationName, variables, headers);
    if (!fixture) {
      return {
        status: 200,
        body: { errors: [{ message: 'Unknown operation ' + (operationName ?? '(unnamed)'), extensions: { code: 'UNKNOWN_OPERATION' } }] },
      };
    }
    const fixtureErrors = fixture.errors ?? [];
    if (fixture.data === null || fixture.data === undefined) {
      return { status: fixture.status ?? 200, body: { data: null, errors: fixtureErrors } };
    }
    const executed = execute({ schema: this.schema, document, rootValue: fixture.data, variableValues: variables, operationName });
    const finish = (result: ExecutionResult) => this.fixtureAnswer(operationName, fixture, result);
    return executed instanceof Promise ? executed.then(finish) : finish(executed);
  }

  private fixtureAnswer(operationName: string | undefined, fixture: Fixture, result: ExecutionResult): { status: number; body: unknown } {
    const fixtureErrors = fixture.errors ?? [];
    // A model's refusal carries its code (as the service's errors do) and
    // reaches the caller as an error of the answer.
    if (result.errors && result.errors.length > 0 && result.errors.every((e) => typeof e.extensions?.code === 'string')) {
      return { status: 200, body: { data: result.data ?? null, errors: result.errors.map((e) => ({ message: e.message, path: e.path, extensions: e.extensions })) } };
    }
    if (result.errors && result.errors.length > 0) {
      return {
        status: 500,
        body: { errors: result.errors.map((e) => ({ message: 'Fixture for ' + operationName + ' does not fit the schema: ' + e.message })) },
      };
    }
    const body: Record<string, unknown> = { data: result.data };
    if (fixtureErrors.length > 0) body.errors = fixtureErrors;
    return { status: fixture.status ?? 200, body };
  }

  // Sign-in operations without a seeded fixture are answered by the sign-in
  // mode. Refusals it throws carry a code and reach the caller as errors;
  // anything else that goes wrong is the stand-in's own fault.
  private signInAnswer(
    document: DocumentNode,
    operationName: string | undefined,
    variables: Record<string, unknown>,
    headers: Record<string, string>,
  ): { status: number; body: unknown } {
    const bearer = bearerOf(headers['authorization']);
    const result = execute({ schema: this.schema, document, rootValue: this.signIn.resolvers(bearer), variableValues: variables, operationName }) as ExecutionResult;
    const errors = result.errors ?? [];
    if (errors.some((e) => typeof e.extensions?.code !== 'string')) {
      return { status: 500, body: { errors: errors.map((e) => ({ message: 'Sign-in mode failed for ' + operationName + ': ' + e.message })) } };
    }
    const body: Record<string, unknown> = { data: result.data ?? null };
    if (errors.length > 0) body.errors = errors.map((e) => ({ message: e.message, path: e.path, extensions: e.extensions }));
    return { status: 200, body };
  }

  // The guest bridge is called with credentials, so its answers (and the
  // preflight) allow them; its log is the model's, with credentials masked.
  private async appGuestCall(req: IncomingMessage, res: ServerResponse, path: string): Promise<void> {
    const headers = { ...corsHeaders(req), 'Access-Control-Allow-Credentials': 'true' };
    if (req.method === 'OPTIONS') return void res.writeHead(204, headers).end();
    if (req.method !== 'POST') return void res.writeHead(405, headers).end();
    const answer = this.appGuest.call(path, req.headers, await readBody(req));
    const text = JSON.stringify(answer.body);
    res.writeHead(answer.status, { ...headers, 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text), 'Cache-Control': 'no-store' });
    res.end(text);
  }

  private async restCall(req: IncomingMessage, res: ServerResponse, path: string): Promise<void> {
    const text = await readBody(req);
    let parsed: unknown = text;
    try {
      parsed = text === '' ? undefined : JSON.parse(text);
    } catch {
      // kept as text
    }
    const method = req.method ?? 'GET';
    if (this.measurement.drops(undefined, path)) {
      this.log({ channel: 'rest', method, path, variables: parsed, headers: flatHeaders(req), status: 0, failure: 'drop' });
      return void req.socket.destroy();
    }
    const file = this.models.map((model) => model.file?.(method, path, req.headers)).find((f) => f !== undefined);
    if (file) {
      this.log({ channel: 'rest', method, path, variables: undefined, headers: flatHeaders(req) }).status = file.status ?? 200;
      // Seeded files are data: an SVG opened by itself runs nothing.
      res.writeHead(file.status ?? 200, {
        ...corsHeaders(req),
        'Content-Type': file.contentType,
        'X-Content-Type-Options': 'nosniff',
        'Content-Security-Policy': "default-src 'none'; style-src 'unsafe-inline'; sandbox",
        'Cache-Control': 'no-store',
      });
      res.end(file.body);
      return;
    }
    const seeded: { status: number; body?: unknown; headers?: Record<string, string> } | undefined =
      this.rest.get(method + ' ' + path) ?? this.restAnswer(method, path, parsed, req.headers.authorization);
    const entry = this.log({ channel: 'rest', method, path, variables: parsed, headers: flatHeaders(req) });
    entry.status = seeded?.status ?? 204;
    // Seeded headers (a redirect's Location, say) go out as given.
    const extra: Record<string, string> = seeded?.headers ?? {};
    if (!seeded || seeded.body === undefined) {
      res.writeHead(entry.status, { ...corsHeaders(req), ...extra });
      res.end();
      return;
    }
    this.json(req, res, entry.status, seeded.body, extra);
  }

  private restAnswer(method: string, path: string, body: unknown, authorization: string | undefined) {
    return this.restAnswerers.reduce<RestAnswer | undefined>((found, answerer) => found ?? answerer(method, path, body, authorization), undefined);
  }

  push(operationName: string, data: unknown, accept: (variables: Record<string, unknown> | undefined) => boolean = () => true): number {
    let delivered = 0;
    for (const sub of this.subscriptions.values()) {
      if (sub.operationName !== operationName || !accept(sub.variables)) continue;
      const result = execute({
        schema: this.schema,
        document: sub.document,
        rootValue: data,
        variableValues: sub.variables,
        operationName,
      }) as ExecutionResult;
      sub.deliver(result);
      delivered += 1;
    }
    return delivered;
  }

  private async control(req: IncomingMessage, res: ServerResponse, route: string): Promise<void> {
    const method = req.method ?? 'GET';
    const text = method === 'GET' || method === 'DELETE' ? '' : await readBody(req);
    let body: Record<string, unknown> = {};
    if (text !== '') {
      try {
        body = JSON.parse(text) as Record<string, unknown>;
      } catch {
        return this.json(req, res, 400, { error: 'The control request body is not JSON' });
      }
    }
    const ok = (value: unknown = true) => this.json(req, res, 200, { ok: true, value });
    const bad = (message: string) => this.json(req, res, 400, { ok: false, error: message });
    const key = method + ' ' + route;
    switch (key) {
      case 'GET health':
        return ok({ port: this.port });
      case 'POST reset':
        this.reset();
        return ok();
      case 'POST reset-data':
        this.resetData();
        return ok();
      case 'POST fixtures': {
        if (typeof body.operationName !== 'string') return bad('operationName must be a text');
        if (body.accountId !== undefined && (typeof body.accountId !== 'string' || body.accountId === '')) return bad('accountId must be a text');
        const misfit = this.seedFixture(body.operationName, {
          data: body.data,
          errors: body.errors as unknown[] | undefined,
          status: body.status as number | undefined,
          ...(typeof body.accountId === 'string' ? { accountId: body.accountId } : {}),
        });
        if (misfit) return bad(misfit);
        return ok();
      }
      case 'POST rest': {
        if (typeof body.method !== 'string' || typeof body.path !== 'string') return bad('method and path must be texts');
        const headers = isRecord(body.headers) ? Object.fromEntries(Object.entries(body.headers).filter((e): e is [string, string] => typeof e[1] === 'string')) : undefined;
        this.rest.set(body.method.toUpperCase() + ' ' + body.path, { status: typeof body.status === 'number' ? body.status : 200, body: body.body, headers });
        return ok();
      }
      case 'POST failures': {
        const kinds: FailureKind[] = ['rate_limit', 'admission', 'empty', 'non_json', 'unauthenticated', 'no_request_id', 'drop'];
        if (!kinds.includes(body.kind as FailureKind)) return bad('kind must be one of ' + kinds.join(', '));
        this.failures.push(body as unknown as Failure);
        return ok();
      }
      case 'GET requests':
        return ok(this.requests);
      case 'DELETE requests':
        this.requests = [];
        return ok();
      case 'GET subscriptions':
        return ok([...this.subscriptions.values()].map((s) => ({ id: s.id, operationName: s.operationName, variables: s.variables })));
      case 'POST push': {
        if (typeof body.operationName !== 'string') return bad('operationName must be a text');
        return ok({ delivered: this.push(body.operationName, body.data) });
      }
      case 'POST complete': {
        let ended = 0;
        for (const sub of [...this.subscriptions.values()]) {
          if (body.operationName === undefined || sub.operationName === body.operationName) {
            sub.end();
            ended += 1;
          }
        }
        return ok({ ended });
      }
      case 'POST accounts': {
        const problem = this.signIn.seedAccount(body);
        return problem ? bad(problem) : ok();
      }
      case 'POST token-ttl': {
        const problem = this.signIn.setTokenTtl(body.seconds);
        return problem ? bad(problem) : ok();
      }
      // A browser sends a request once more when a kept-alive connection
      // drops it, so a page's failures are ended rather than counted.
      case 'DELETE failures':
        this.failures = [];
        return ok();
      case 'POST refresh-failures': {
        const problem = this.signIn.scriptRefreshFailure(body);
        return problem ? bad(problem) : ok();
      }
      case 'POST discover': {
        const problem = this.signIn.seedDiscovery(body);
        return problem ? bad(problem) : ok();
      }
      case 'GET sessions':
        return ok(this.signIn.listSessions());
      case 'POST terminate-sockets': {
        // An abrupt end, as a dropped network gives: the page sees 1006.
        const count = this.sockets.size;
        for (const socket of this.sockets) socket.terminate();
        return ok({ terminated: count });
      }
      case 'GET connections':
        return ok([...this.connections.values()].map((c) => ({ id: c.id, params: c.params })));
      case 'POST close-sockets': {
        const code = typeof body.code === 'number' ? body.code : 4400;
        const reason = typeof body.reason === 'string' ? body.reason : 'Closed by the stand-in';
        const count = this.sockets.size;
        for (const socket of this.sockets) socket.close(code, reason);
        return ok({ closed: count });
      }
      default: {
        const answer = this.models.map((model) => model.control(key, body)).find((a) => a !== undefined);
        if (answer) return answer.ok ? ok(answer.value) : bad(answer.error);
        return this.json(req, res, 404, { ok: false, error: 'Unknown control request ' + key });
      }
    }
  }
}
