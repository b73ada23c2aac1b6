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
import type { Catalogue } from './manifest.ts';
import { SIGN_IN_FIELDS, SignInMode } from './models/account/signin.ts';
import { ChatActivityLanes } from './models/conversation/chat-activity-lanes.ts';
import { ThreadCardModel } from './models/conversation/thread-cards.ts';
import { outboundLinkAnswer } from './models/common/outbound-links.ts';
import { UnansweredRequests } from './models/common/unanswered.ts';
import { SidebarLaneModel } from './models/conversation/sidebar-lane.ts';
import { PushDesktopModel } from './models/common/push-desktop.ts';
import { FrameSignalsModel } from './models/common/frame-signals.ts';
import { FrameDialogsModel } from './models/common/frame-dialogs.ts';
import { SearchModel } from './models/common/search.ts';
import { TopbarModel } from './models/common/topbar.ts';
import { TarvelChatModel } from './models/conversation/tarvel-chat.ts';
import { TarvelThreadModel } from './models/conversation/tarvel-thread.ts';
import { TarvelReactionsModel } from './models/conversation/tarvel-reactions.ts';
import { TarvelMessageStore } from './models/conversation/tarvel-messages.ts';
import { TarvelFeedModel } from './models/conversation/tarvel-feed.ts';
import { ComposerModel, UPLOAD_PATH } from './models/conversation/composer.ts';
import { NeedsYouModel } from './models/tarvel/needs-you.ts';
import { TarvelBuildModel } from './models/tarvel/tarvel-build.ts';
import { TarvelSetupWizardModel } from './models/tarvel/tarvel-setup-wizard.ts';
import { TarvelSettingsModel } from './models/tarvel/tarvel-settings.ts';
import { AgentPaneModel } from './models/ai/agent-pane.ts';
import { CodingFoldersModel } from './models/ai/coding-folders.ts';
import { TarvelPageModel } from './models/tarvel/tarvel-page.ts';
import { TasksModel } from './models/work/tasks.ts';
import { CalendarModel } from './models/calendar/calendar.ts';
import { CalendarEventModel } from './models/calendar/calendar-event.ts';
import { AnswerScripts } from './models/common/answer-scripts.ts';
import { AiActivityModel } from './models/ai/ai-activity.ts';
import { MemoryBoardModel } from './models/work/memory-board.ts';
import { SetupIntentsModel } from './models/ai/setup-intents.ts';
import { TeamSetupModel } from './models/account/team-setup.ts';
import { TARVEL_UPLOAD_PATH, TypeHomesModel } from './models/work/type-homes.ts';
import { TarvelRecordsModel } from './models/work/tarvel-records.ts';
import { BotsModel } from './models/ai/bots.ts';
import { DatatablesModel } from './models/work/datatables.ts';
import { FilesModel } from './models/work/files.ts';
import { NewArtifactModel } from './models/work/new-artifact.ts';
import { ArtifactsModel } from './models/work/artifacts.ts';
import { PageActionsModel } from './models/work/page-actions.ts';
import { AppPropertiesModel } from './models/work/app-properties.ts';
import { ConnectionsServicesModel } from './models/tarvel/connections-services.ts';
import { AgentGuidanceModel } from './models/ai/agent-guidance.ts';
import { SettingsAccessModel } from './models/account/settings-access.ts';
import { AiSetupModel } from './models/ai/ai-setup.ts';
import { AiActionsModel } from './models/ai/ai-actions.ts';
import { PagesModel } from './models/work/pages.ts';
import { ThemesModel } from './models/work/themes.ts';
import { AppGuestModel } from './models/work/app-guest.ts';
import { MeetingModel } from './models/calendar/meeting.ts';
import { AppBridgeModel } from './models/work/app-bridge.ts';
import { UserContentOrigin } from './models/work/user-content.ts';
import { AvatarsModel } from './models/account/avatars.ts';
import { ConnectionsModel } from './models/tarvel/connections.ts';
import { SettingsProfileModel } from './models/account/settings-profile.ts';
import { WorkspacePeopleModel } from './models/account/workspace-people.ts';
import { SettingsWindowModel } from './models/account/settings-window.ts';
import { ParticipantsModel } from './models/conversation/participants.ts';
import { ConnectAcceptModel } from './models/tarvel/connect-accept.ts';
import { WorkspaceSecurityModel } from './models/account/workspace-security.ts';
import { WorkspaceContentModel } from './models/account/workspace-content.ts';
import { isRecord } from './records.ts';
import { MeasurementModel } from './models/account/measurement.ts';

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

export interface Fixture {
  data?: unknown;
  errors?: unknown[];
  status?: number;
}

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

export class Standin {
  readonly schema: GraphQLSchema;
  private fixtures = new Map<string, Fixture>();
  private rest = new Map<string, { status: number; body?: unknown; headers?: Record<string, string> }>();
  private failures: Failure[] = [];
  readonly signIn = new SignInMode();
  // The chat and activity lanes' rows, answered and pushed by their module.
  readonly lanes = new ChatActivityLanes((operationName, data, accept) => this.push(operationName, data, accept));
  readonly threadCards = new ThreadCardModel();
  // One message store under the chat, its threads and its reactions.
  readonly tarvelMessages = new TarvelMessageStore(this.lanes);
  readonly tarvelChat = new TarvelChatModel(this.tarvelMessages);
  readonly tarvelThread = new TarvelThreadModel(this.tarvelMessages, () => this.tarvelChat.currentViewer());
  readonly tarvelReactions = new TarvelReactionsModel((operationName, data, accept) => this.push(operationName, data, accept), this.tarvelMessages);
  readonly sidebarLane: SidebarLaneModel = new SidebarLaneModel(this);
  // Parts of the service's model that answer operations and control routes
  // of their own whenever no fixture is seeded for the operation.
  // Desktop push and presence REST paths, with the bearer rule of the sockets.
  // The composer's suggestion data and uploads; upload URLs point back here.
  readonly composer = new ComposerModel(() => 'http://localhost:' + this.port);
  // What needs the viewer (records, snoozes, decisions, review findings).
  readonly needsYou = new NeedsYouModel();
  // The workspace search's corpus.
  readonly search = new SearchModel();
  // The build pane's pages, bar, record types and decision queues.
  readonly tarvelBuild = new TarvelBuildModel();
  // The set-up wizard's steps and its apply, one per request id.
  readonly tarvelSetupWizard = new TarvelSetupWizardModel();
  // The tarvel records, the tarvel page's operations and pushes.
  readonly tarvelPage = new TarvelPageModel((name) => this.fixtures.get(name)?.data, (operationName, data, accept) => this.push(operationName, data, accept));
  // A tarvel's settings, members, recovery and share surface.
  readonly tarvelSettings = new TarvelSettingsModel(this.tarvelPage, (operationName, data, accept) => this.push(operationName, data, accept), { viewer: () => this.tarvelChat.currentViewer() });
  // Your AI: a tarvel's runs, the viewer's computers and recorded sessions.
  readonly agentPane: AgentPaneModel = new AgentPaneModel((operationName, data, accept) => this.push(operationName, data, accept));
  readonly pushDesktop = new PushDesktopModel((bearer) => !this.signIn.active() || this.signIn.isLiveBearer(bearer));
  // Todo lists, their sections and tasks, and a task's AI hand-off.
  readonly tasks = new TasksModel(() => this.tarvelChat.currentViewer());
  // Calendar events, the viewer's calendar settings and feed.
  readonly calendar: CalendarModel = new CalendarModel({
    viewer: () => this.tarvelChat.currentViewer(),
    tarvel: (id) => this.tarvelPage.find(id),
    tarvels: () => [],
    origin: () => 'http://localhost:' + this.port,
    push: (operationName, data, accept) => this.push(operationName, data, accept),
  });
  // An event's page: its meeting record and chat, join information and link.
  readonly calendarEvent = new CalendarEventModel({ calendar: this.calendar, viewer: () => this.tarvelChat.currentViewer(), origin: () => 'http://localhost:' + this.port, push: (operationName, data, accept) => this.push(operationName, data, accept) });
  // Scripted answers of any operation (in turn, by an argument's value,
  // delayed) and REST bodies with their own content type, ahead of every model.
  readonly answerScripts = new AnswerScripts();
  // Operations whose requests are held open with no answer, as a hung service.
  readonly unanswered = new UnansweredRequests();
  // AI sessions: a tarvel's workstreams, their feeds and days.
  readonly aiActivity = new AiActivityModel((operationName, data, accept) => this.push(operationName, data, accept));
  // A tarvel's Memory board: groups, items, snapshots, organising the Inbox.
  readonly memoryBoard = new MemoryBoardModel({
    list: (id) => (this.tasks.rootFor('todoListEditorOperationsQuery')!.todoList as (args: { id: string }) => { items: Record<string, unknown>[] } | null)({ id }),
    createList: (tarvelId, title) => (this.tasks.rootFor('tarvelTodoListsCreateMutation')!.createTarvelTodoList as (args: { tarvelId: string; title: string }) => { id: string } | null)({ tarvelId, title }),
  });
  // Set-up through an AI app: the viewer's intent, its codes, the check lists.
  readonly setupIntents = new SetupIntentsModel((operationName, data, accept) => this.push(operationName, data, accept));
  // Team set-up and invitations; the teams they make sign in through the sign-in mode.
  readonly teamSetup = new TeamSetupModel({ accountOf: (bearer) => this.signIn.accountOf(bearer), signInTokenFor: (account) => this.signIn.signInTokenFor(account) });
  // Table rows as records: versioned saves with their keys and undo, discussions, syncs.
  readonly tarvelRecords = new TarvelRecordsModel(() => this.tarvelChat.currentViewer());
  // A tarvel's bots, their runs, tool triggers, table syncs and tools.
  readonly bots = new BotsModel(() => this.tarvelChat.currentViewer(), (operationName, data, accept) => this.push(operationName, data, accept));
  readonly datatables = new DatatablesModel(() => this.tarvelBuild.tablesMade());
  // Files uploaded into a tarvel and the type homes' data.
  readonly typeHomes = new TypeHomesModel(() => 'http://localhost:' + this.port, (link) => {
    this.memoryBoard.addFile(link);
    this.files.addUpload(link);
  });
  // A tarvel's files, their changes and their bytes behind the bearer token.
  readonly files: FilesModel = new FilesModel(
    (bearer) => !this.signIn.active() || this.signIn.isLiveBearer(bearer),
    (fileId) => this.typeHomes.uploadedBytes(fileId),
    () => this.tarvelChat.currentViewer(),
  );
  // New artifacts and empty shells, once per request id.
  readonly newArtifacts = new NewArtifactModel((tarvelId) => {
    const tarvel = this.tarvelPage.find(tarvelId);
    const name = tarvel?.routeName ?? tarvel?.name;
    return typeof name === 'string' && name !== '' ? name : null;
  });
  // Artifact pages: each kind's detail, its chat, deletes and restores.
  readonly artifacts = new ArtifactsModel((operationName, data, accept) => this.push(operationName, data, accept));
  // Page actions; receipts it did not give are the record page's to undo.
  readonly pageActions = new PageActionsModel((receiptId) => (this.tarvelRecords.rootFor('tarvelPageActionsUndoMutation')!.undoTarvelPageAction as (args: { receiptId: string }) => unknown)({ receiptId }));
  // A tarvel's pages: revisions, drafts, the versioned bar and module data.
  readonly pages = new PagesModel();
  // App properties and the Apps & Themes home; public App links on this origin.
  readonly appProperties = new AppPropertiesModel(() => 'http://localhost:' + this.port);
  // A tarvel's Slack, Discord, Google and GitHub connections, and Google's sign-in start.
  readonly connectionsServices = new ConnectionsServicesModel((operationName, data, accept) => this.push(operationName, data, accept));
  // Agent guidance: computers, memory backups and skill grades.
  readonly agentGuidance = new AgentGuidanceModel();
  // The member's password, linked sign-ins, devices, AI connections and linked accounts.
  readonly settingsAccess = new SettingsAccessModel(this.signIn);
  // Verification checks of AI app connections and their signal.
  readonly aiSetup = new AiSetupModel((operationName, data, accept) => this.push(operationName, data, accept));
  // AI actions waiting for a person's decision, and their signal.
  readonly aiActions = new AiActionsModel((operationName, data, accept) => this.push(operationName, data, accept));
  // Themes: drafts, versions, archive, Apps' assignments and generation.
  readonly themes = new ThemesModel();
  // Public Apps over the REST guest bridge (guests, sessions, audiences).
  // An App also seeded as a test App runs from the user-content origin.
  // The meeting window: join information, topics, transcript, waiting guests.
  readonly meeting = new MeetingModel((operationName, data, accept) => this.push(operationName, data, accept), this.lanes);
  readonly appGuest = new AppGuestModel((appId, publicationId) => {
    const app = this.appBridge.app(appId);
    return (app && this.userContent.frameUrl(app)) ?? 'http://localhost:' + this.port + '/apps/' + appId + '/' + publicationId + '/';
  });
  // Apps and their bridge: contexts, queries, commands and confirmations,
  // events, uploads, runtime errors; each App's artifact record and frame.
  readonly appBridge: AppBridgeModel = new AppBridgeModel({
    push: (operationName, data, accept) => this.push(operationName, data, accept),
    frameUrl: (app) => this.userContent.frameUrl(app),
    publish: (tarvelId, id, record, versionKey) => this.artifacts.adopt(tarvelId, id, record, versionKey),
    serviceOrigin: () => 'http://localhost:' + this.port,
    dismissElsewhere: (appId) => (this.needsYou.rootFor('appRuntimeErrorsDismissMutation')!.dismissAppRuntimeErrors as (args: { appId: string }) => unknown)({ appId }),
  });
  // The user-content origin: a listener of its own serving the Apps' frames.
  readonly userContent = new UserContentOrigin((appId) => this.appBridge.app(appId));
  // People's avatar images behind the bearer token.
  readonly avatars = new AvatarsModel((bearer) => !this.signIn.active() || this.signIn.isLiveBearer(bearer));
  // A tarvel's connections: shared objects, email, webhooks, adapter secrets and their write sessions.
  readonly tarvelConnections = new ConnectionsModel(
    () => 'http://localhost:' + this.port,
    () => this.tarvelChat.currentViewer(),
    (operationName, data, accept) => this.push(operationName, data, accept),
  );
  // The member's profile, photo uploads and their bytes behind the bearer token.
  readonly settingsProfile = new SettingsProfileModel(
    () => 'http://localhost:' + this.port,
    (bearer) => !this.signIn.active() || this.signIn.isLiveBearer(bearer),
    (userId) => this.settingsAccess.pageUser(userId),
  );
  // The settings window's page statuses and set-up signals, per account.
  readonly settingsWindow = new SettingsWindowModel();
  // The member's analytics choices; it can drop its requests, as if offline.
  readonly measurement = new MeasurementModel();
  // People as the participant drawer reads them.
  readonly participants = new ParticipantsModel();
  // Invitations to tarvels other workspaces share: preview, accept, decline.
  readonly connectAccept = new ConnectAcceptModel();
  // The workspace's sign-in policy, external sharing, adapter secrets and audit log.
  readonly workspaceSecurity = new WorkspaceSecurityModel(() => 'http://localhost:' + this.port, (operationName) => this.tarvelConnections.rootFor(operationName));
  // The workspace's custom reactions, Tarvel email and Data adapters.
  readonly workspaceContent = new WorkspaceContentModel(() => 'http://localhost:' + this.port);
  readonly workspacePeople = new WorkspacePeopleModel(() => 'http://localhost:' + this.port);
  private readonly models: StandinModel[] = [
    this.unanswered,
    this.answerScripts,
    this.measurement,
    this.aiActivity,
    this.sidebarLane,
    this.lanes,
    this.threadCards,
    this.pushDesktop,
    new FrameSignalsModel(),
    new FrameDialogsModel(this.lanes),
    new TopbarModel(),
    this.search,
    this.tarvelMessages,
    this.tarvelChat,
    this.tarvelThread,
    this.tarvelReactions,
    new TarvelFeedModel((operationName, data, accept) => this.push(operationName, data, accept)),
    this.composer,
    // ahead of the needs-you model: both dismiss an App's errors, this one passes it on
    this.appBridge,
    this.userContent,
    this.avatars,
    // ahead of the tarvel's connections: it answers the secrets it holds and hands on the rest
    this.workspaceSecurity,
    this.tarvelConnections,
    this.needsYou,
    this.tarvelBuild,
    this.tarvelSetupWizard,
    this.tarvelSettings,
    this.agentPane,
    new CodingFoldersModel(),
    this.tarvelPage,
    this.tasks,
    this.calendar,
    this.calendarEvent,
    this.memoryBoard,
    this.setupIntents,
    this.teamSetup,
    this.typeHomes,
    // ahead of the record page's model: both answer undos, the first holds
    this.pageActions,
    this.tarvelRecords,
    this.bots,
    this.datatables,
    // ahead of the files model, which refuses every file it does not hold
    this.settingsProfile,
    this.files,
    this.newArtifacts,
    this.artifacts,
    this.pages,
    this.appProperties,
    this.connectionsServices,
    this.agentGuidance,
    this.settingsAccess,
    this.aiSetup,
    this.aiActions,
    this.themes,
    this.appGuest,
    this.meeting,
    this.settingsWindow,
    this.participants,
    this.connectAccept,
    this.workspaceContent,
    this.workspacePeople,
  ];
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
          const header = typeof params.Authorization === 'string' ? params.Authorization : '';
          const bearer = header.startsWith('Bearer ') ? header.slice(7) : undefined;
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
    this.fixtures.set(operationName, fixture);
    return undefined;
  }

  reset(): void {
    this.resetData();
    this.signIn.reset();
  }

  // Everything but the seeded accounts and their sessions.
  resetData(): void {
    this.fixtures.clear();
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
    if (url.pathname.startsWith(UPLOAD_PATH)) return void res.writeHead(await this.composer.upload(req, url.pathname), corsHeaders(req)).end();
    if (this.settingsProfile.handles(url.pathname)) return void res.writeHead(await this.settingsProfile.upload(req, url.pathname), corsHeaders(req)).end();
    if (this.workspaceContent.handles(url.pathname)) return void res.writeHead(await this.workspaceContent.upload(req, url.pathname), corsHeaders(req)).end();
    if (url.pathname.startsWith(TARVEL_UPLOAD_PATH)) return void res.writeHead(await this.typeHomes.upload(req, url.pathname), corsHeaders(req)).end();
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
    const fixture = (operationName !== undefined ? this.fixtures.get(operationName) : undefined) ?? (laneRoot ? { data: laneRoot } : undefined);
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
    const auth = headers['authorization'];
    const bearer = auth?.startsWith('Bearer ') ? auth.slice('Bearer '.length) : undefined;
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
      this.rest.get(method + ' ' + path) ??
      outboundLinkAnswer(method, path, parsed) ??
      this.pushDesktop.answer(method, path, parsed, req.headers.authorization) ??
      this.tarvelConnections.answer(method, path, parsed, req.headers.authorization) ??
      this.settingsAccess.rest(method, path, parsed) ??
      this.workspaceSecurity.rest(method, path, parsed, req.headers.authorization) ??
      this.connectionsServices.rest(method, path, parsed) ??
      this.measurement.answer(method, path, parsed);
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
        const misfit = this.seedFixture(body.operationName, { data: body.data, errors: body.errors as unknown[] | undefined, status: body.status as number | undefined });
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
