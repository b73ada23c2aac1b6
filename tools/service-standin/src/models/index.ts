// The stand-in's models in one table: how each is made and wired to the
// others, the order they answer in, the REST paths and uploads they take,
// and each seed section's check and load. The server knows the models only
// through this file; a model knows the server only through the contract.
import type { IncomingMessage } from 'node:http';
import type { FixtureProblem, ModelHost, Push, RecordChecker, RestAnswer, StandinModel } from '../contract.ts';
import { isRecord } from '../records.ts';
import {
  AvatarsModel,
  MeasurementModel,
  SettingsAccessModel,
  SettingsProfileModel,
  SettingsWindowModel,
  SignInMode,
  TeamSetupModel,
  WorkspaceContentModel,
  WorkspacePeopleModel,
  WorkspaceSecurityModel,
  measurementSeedProblems,
  settingsAccessSeedProblems,
  settingsProfileSeedProblems,
  settingsWindowSeedProblems,
  teamSetupSeedProblems,
  workspaceContentSeedProblems,
  workspacePeopleSeedProblems,
  workspaceSecuritySeedProblems,
} from './account/index.ts';
import {
  AgentGuidanceModel,
  AgentPaneModel,
  AiActionsModel,
  AiActivityModel,
  AiSetupModel,
  BotsModel,
  CodingFoldersModel,
  SetupIntentsModel,
  agentGuidanceSeedProblems,
  aiActionsSeedProblems,
  aiActivitySeedProblems,
  aiSetupSeedProblems,
  botsSeedProblems,
  setupIntentsSeedProblems,
} from './ai/index.ts';
import { CalendarEventModel, CalendarModel, MeetingModel, calendarEventSeedProblems, calendarSeedProblems, meetingSeedProblems } from './calendar/index.ts';
import {
  AnswerScripts,
  FrameDialogsModel,
  FrameSignalsModel,
  PushDesktopModel,
  SearchModel,
  TopbarModel,
  UnansweredRequests,
  outboundLinkAnswer,
  searchSeedProblems,
} from './common/index.ts';
import {
  ChatActivityLanes,
  ComposerModel,
  ParticipantsModel,
  SidebarLaneModel,
  TarvelChatModel,
  TarvelFeedModel,
  TarvelMessageStore,
  TarvelReactionsModel,
  TarvelThreadModel,
  ThreadCardModel,
  UPLOAD_PATH,
  checkChatSection,
  participantsSeedProblems,
  seedChatSection,
  threadCardsSeedProblems,
} from './conversation/index.ts';
import {
  ConnectAcceptModel,
  ConnectionsModel,
  ConnectionsServicesModel,
  NeedsYouModel,
  TarvelBuildModel,
  TarvelPageModel,
  TarvelSettingsModel,
  TarvelSetupWizardModel,
  buildSeedProblems,
  connectAcceptSeedProblems,
  connectionsSeedProblems,
  connectionsServicesSeedProblems,
  needsYouSeedProblems,
  tarvelPageSeedProblems,
} from './tarvel/index.ts';
import {
  AppBridgeModel,
  AppGuestModel,
  AppPropertiesModel,
  ArtifactsModel,
  DatatablesModel,
  FilesModel,
  MemoryBoardModel,
  NewArtifactModel,
  PageActionsModel,
  PagesModel,
  TARVEL_UPLOAD_PATH,
  TarvelRecordsModel,
  TasksModel,
  ThemesModel,
  TypeHomesModel,
  UserContentOrigin,
  appGuestSeedProblems,
  appPropertiesSeedProblems,
  appsSeedProblems,
  artifactsSeedProblems,
  datatablesSeedProblems,
  filesSeedProblems,
  memoryBoardSeedProblems,
  pageActionsSeedProblems,
  pagesSeedProblems,
  tarvelRecordsSeedProblems,
  tasksSeedProblems,
  themesSeedProblems,
  typeHomesSeedProblems,
} from './work/index.ts';

export { SIGN_IN_FIELDS } from './account/index.ts';

// A REST path's answer from a model, or undefined for a path it does not hold.
export type RestAnswerer = (method: string, path: string, body: unknown, authorization: string | undefined) => RestAnswer | undefined;

// Bytes a model takes itself at its own paths; answers the status.
export interface Upload {
  handles(path: string): boolean;
  upload(req: IncomingMessage, path: string): Promise<number>;
}

// The models, each made with what it reads of the others.
export function wireModels(host: ModelHost) {
  const push: Push = (operationName, data, accept) => host.push(operationName, data, accept);
  const origin = () => host.origin();
  const signIn = new SignInMode();
  const bearerHolds = (bearer: string | undefined) => !signIn.active() || signIn.isLiveBearer(bearer);
  // The chat and activity lanes' rows, answered and pushed by their module.
  const lanes = new ChatActivityLanes(push);
  const threadCards = new ThreadCardModel();
  // One message store under the chat, its threads and its reactions.
  const tarvelMessages = new TarvelMessageStore(lanes);
  const tarvelChat = new TarvelChatModel(tarvelMessages);
  const viewer = () => tarvelChat.currentViewer();
  const tarvelThread = new TarvelThreadModel(tarvelMessages, viewer);
  const tarvelReactions = new TarvelReactionsModel(push, tarvelMessages);
  const sidebarLane: SidebarLaneModel = new SidebarLaneModel({ push, accountOf: (bearer) => signIn.accountOf(bearer) });
  // Parts of the service's model that answer operations and control routes
  // of their own whenever no fixture is seeded for the operation.
  // The composer's suggestion data and uploads; upload URLs point back here.
  const composer = new ComposerModel(origin);
  // What needs the viewer (records, snoozes, decisions, review findings).
  const needsYou = new NeedsYouModel();
  // The workspace search's corpus.
  const search = new SearchModel();
  // The build pane's pages, bar, record types and decision queues.
  const tarvelBuild = new TarvelBuildModel();
  // The set-up wizard's steps and its apply, one per request id.
  const tarvelSetupWizard = new TarvelSetupWizardModel();
  // The tarvel records, the tarvel page's operations and pushes.
  const tarvelPage = new TarvelPageModel((name) => host.fixtureData(name), push);
  // A tarvel's settings, members, recovery and share surface.
  const tarvelSettings = new TarvelSettingsModel(tarvelPage, push, { viewer });
  // Your AI: a tarvel's runs, the viewer's computers and recorded sessions.
  const agentPane: AgentPaneModel = new AgentPaneModel(push);
  // Desktop push and presence REST paths, with the bearer rule of the sockets.
  const pushDesktop = new PushDesktopModel(bearerHolds);
  // Todo lists, their sections and tasks, and a task's AI hand-off.
  const tasks = new TasksModel(viewer);
  // Calendar events, the viewer's calendar settings and feed.
  const calendar: CalendarModel = new CalendarModel({ viewer, tarvel: (id) => tarvelPage.find(id), tarvels: () => [], origin, push });
  // An event's page: its meeting record and chat, join information and link.
  const calendarEvent = new CalendarEventModel({ calendar, viewer, origin, push });
  // Scripted answers of any operation (in turn, by an argument's value,
  // delayed) and REST bodies with their own content type, ahead of every model.
  const answerScripts = new AnswerScripts();
  // Operations whose requests are held open with no answer, as a hung service.
  const unanswered = new UnansweredRequests();
  // AI sessions: a tarvel's workstreams, their feeds and days.
  const aiActivity = new AiActivityModel(push);
  // A tarvel's Memory board: groups, items, snapshots, organising the Inbox.
  const memoryBoard = new MemoryBoardModel({
    list: (id) => (tasks.rootFor('todoListEditorOperationsQuery')!.todoList as (args: { id: string }) => { items: Record<string, unknown>[] } | null)({ id }),
    createList: (tarvelId, title) => (tasks.rootFor('tarvelTodoListsCreateMutation')!.createTarvelTodoList as (args: { tarvelId: string; title: string }) => { id: string } | null)({ tarvelId, title }),
  });
  // Set-up through an AI app: the viewer's intent, its codes, the check lists.
  const setupIntents = new SetupIntentsModel(push);
  // Team set-up and invitations; the teams they make sign in through the sign-in mode.
  const teamSetup = new TeamSetupModel({ accountOf: (bearer) => signIn.accountOf(bearer), signInTokenFor: (account) => signIn.signInTokenFor(account) });
  // Table rows as records: versioned saves with their keys and undo, discussions, syncs.
  const tarvelRecords = new TarvelRecordsModel(viewer);
  // A tarvel's bots, their runs, tool triggers, table syncs and tools.
  const bots = new BotsModel(viewer, push);
  const datatables = new DatatablesModel(() => tarvelBuild.tablesMade());
  // Files uploaded into a tarvel and the type homes' data.
  const typeHomes = new TypeHomesModel(origin, (link) => {
    memoryBoard.addFile(link);
    files.addUpload(link);
  });
  // A tarvel's files, their changes and their bytes behind the bearer token.
  const files: FilesModel = new FilesModel(bearerHolds, (fileId) => typeHomes.uploadedBytes(fileId), viewer);
  // New artifacts and empty shells, once per request id.
  const newArtifacts = new NewArtifactModel((tarvelId) => {
    const tarvel = tarvelPage.find(tarvelId);
    const name = tarvel?.routeName ?? tarvel?.name;
    return typeof name === 'string' && name !== '' ? name : null;
  });
  // Artifact pages: each kind's detail, its chat, deletes and restores.
  const artifacts = new ArtifactsModel(push);
  // Page actions; receipts it did not give are the record page's to undo.
  const pageActions = new PageActionsModel((receiptId) => (tarvelRecords.rootFor('tarvelPageActionsUndoMutation')!.undoTarvelPageAction as (args: { receiptId: string }) => unknown)({ receiptId }));
  // A tarvel's pages: revisions, drafts, the versioned bar and module data.
  const pages = new PagesModel();
  // App properties and the Apps & Themes home; public App links on this origin.
  const appProperties = new AppPropertiesModel(origin);
  // A tarvel's Slack, Discord, Google and GitHub connections, and Google's sign-in start.
  const connectionsServices = new ConnectionsServicesModel(push);
  // Agent guidance: computers, memory backups and skill grades.
  const agentGuidance = new AgentGuidanceModel();
  // The member's password, linked sign-ins, devices, AI connections and linked accounts.
  const settingsAccess = new SettingsAccessModel(signIn);
  // Verification checks of AI app connections and their signal.
  const aiSetup = new AiSetupModel(push);
  // AI actions waiting for a person's decision, and their signal.
  const aiActions = new AiActionsModel(push);
  // Themes: drafts, versions, archive, Apps' assignments and generation.
  const themes = new ThemesModel();
  // The meeting window: join information, topics, transcript, waiting guests.
  const meeting = new MeetingModel(push, lanes);
  // Public Apps over the REST guest bridge (guests, sessions, audiences).
  // An App also seeded as a test App runs from the user-content origin.
  const appGuest = new AppGuestModel((appId, publicationId) => {
    const app = appBridge.app(appId);
    return (app && userContent.frameUrl(app)) ?? host.origin() + '/apps/' + appId + '/' + publicationId + '/';
  });
  // Apps and their bridge: contexts, queries, commands and confirmations,
  // events, uploads, runtime errors; each App's artifact record and frame.
  const appBridge: AppBridgeModel = new AppBridgeModel({
    push,
    frameUrl: (app) => userContent.frameUrl(app),
    publish: (tarvelId, id, record, versionKey) => artifacts.adopt(tarvelId, id, record, versionKey),
    serviceOrigin: origin,
    dismissElsewhere: (appId) => (needsYou.rootFor('appRuntimeErrorsDismissMutation')!.dismissAppRuntimeErrors as (args: { appId: string }) => unknown)({ appId }),
  });
  // The user-content origin: a listener of its own serving the Apps' frames.
  const userContent = new UserContentOrigin((appId) => appBridge.app(appId));
  // People's avatar images behind the bearer token.
  const avatars = new AvatarsModel(bearerHolds);
  // A tarvel's connections: shared objects, email, webhooks, adapter secrets and their write sessions.
  const tarvelConnections = new ConnectionsModel(origin, viewer, push);
  // The member's profile, photo uploads and their bytes behind the bearer token.
  const settingsProfile = new SettingsProfileModel(origin, bearerHolds, (userId) => settingsAccess.pageUser(userId));
  // The settings window's page statuses and set-up signals, per account.
  const settingsWindow = new SettingsWindowModel((accountId) => workspaceSecurity.secretsNeedingYou(accountId));
  // The member's analytics choices; it can drop its requests, as if offline.
  const measurement = new MeasurementModel();
  // People as the participant drawer reads them.
  const participants = new ParticipantsModel();
  // Invitations to tarvels other workspaces share: preview, accept, decline.
  const connectAccept = new ConnectAcceptModel();
  // The workspace's sign-in policy, external sharing, adapter secrets and audit log.
  const workspaceSecurity = new WorkspaceSecurityModel(origin, (operationName) => tarvelConnections.rootFor(operationName));
  // The workspace's custom reactions, Tarvel email and Data adapters.
  const workspaceContent = new WorkspaceContentModel(origin);
  const workspacePeople = new WorkspacePeopleModel(origin);
  // The frame's signals, dialogs and top bar, a tarvel's feed, the runs that wait for a folder.
  const frameSignals = new FrameSignalsModel();
  const frameDialogs = new FrameDialogsModel(lanes);
  const topbar = new TopbarModel();
  const tarvelFeed = new TarvelFeedModel(push);
  const codingFolders = new CodingFoldersModel();

  const models = {
    signIn,
    lanes,
    threadCards,
    tarvelMessages,
    tarvelChat,
    tarvelThread,
    tarvelReactions,
    sidebarLane,
    composer,
    needsYou,
    search,
    tarvelBuild,
    tarvelSetupWizard,
    tarvelPage,
    tarvelSettings,
    agentPane,
    pushDesktop,
    tasks,
    calendar,
    calendarEvent,
    answerScripts,
    unanswered,
    aiActivity,
    memoryBoard,
    setupIntents,
    teamSetup,
    tarvelRecords,
    bots,
    datatables,
    typeHomes,
    files,
    newArtifacts,
    artifacts,
    pageActions,
    pages,
    appProperties,
    connectionsServices,
    agentGuidance,
    settingsAccess,
    aiSetup,
    aiActions,
    themes,
    meeting,
    appGuest,
    appBridge,
    userContent,
    avatars,
    tarvelConnections,
    settingsProfile,
    settingsWindow,
    measurement,
    participants,
    connectAccept,
    workspaceSecurity,
    workspaceContent,
    workspacePeople,
    frameSignals,
    frameDialogs,
    topbar,
    tarvelFeed,
    codingFolders,
  };

  // Models that share an operation answer its fields together, the first
  // one's answer holding where two answer the same field; control routes,
  // files and resets go to them in this order too.
  const answering: StandinModel[] = [
    unanswered,
    answerScripts,
    measurement,
    aiActivity,
    sidebarLane,
    lanes,
    threadCards,
    pushDesktop,
    frameSignals,
    frameDialogs,
    topbar,
    search,
    tarvelMessages,
    tarvelChat,
    tarvelThread,
    tarvelReactions,
    tarvelFeed,
    composer,
    // ahead of the needs-you model: both dismiss an App's errors, this one passes it on
    appBridge,
    userContent,
    avatars,
    // ahead of the tarvel's connections: it answers the secrets it holds and hands on the rest
    workspaceSecurity,
    tarvelConnections,
    needsYou,
    tarvelBuild,
    tarvelSetupWizard,
    tarvelSettings,
    agentPane,
    codingFolders,
    tarvelPage,
    tasks,
    calendar,
    calendarEvent,
    memoryBoard,
    setupIntents,
    teamSetup,
    typeHomes,
    // ahead of the record page's model: both answer undos, the first holds
    pageActions,
    tarvelRecords,
    bots,
    datatables,
    // ahead of the files model, which refuses every file it does not hold
    settingsProfile,
    files,
    newArtifacts,
    artifacts,
    pages,
    appProperties,
    connectionsServices,
    agentGuidance,
    settingsAccess,
    aiSetup,
    aiActions,
    themes,
    appGuest,
    meeting,
    settingsWindow,
    participants,
    connectAccept,
    workspaceContent,
    workspacePeople,
  ];

  // REST paths under /api/ that models answer, after the answers a test
  // seeded; the first answer holds.
  const rest: RestAnswerer[] = [
    (method, path, body) => outboundLinkAnswer(method, path, body),
    (method, path, body, authorization) => pushDesktop.answer(method, path, body, authorization),
    (method, path, body, authorization) => tarvelConnections.answer(method, path, body, authorization),
    (method, path, body) => settingsAccess.rest(method, path, body),
    (method, path, body, authorization) => workspaceSecurity.rest(method, path, body, authorization),
    (method, path, body) => connectionsServices.rest(method, path, body),
    (method, path, body) => measurement.answer(method, path, body),
  ];

  // Bytes the models take themselves, in this order.
  const uploads: Upload[] = [
    { handles: (path) => path.startsWith(UPLOAD_PATH), upload: (req, path) => composer.upload(req, path) },
    { handles: (path) => settingsProfile.handles(path), upload: (req, path) => settingsProfile.upload(req, path) },
    { handles: (path) => workspaceContent.handles(path), upload: (req, path) => workspaceContent.upload(req, path) },
    { handles: (path) => path.startsWith(TARVEL_UPLOAD_PATH), upload: (req, path) => typeHomes.upload(req, path) },
  ];

  return { models, answering, rest, uploads };
}

export type Models = ReturnType<typeof wireModels>['models'];

// A section of a seed file beside its accounts and fixtures: how it is held
// to the schema before anything is seeded (shape problems go into
// `problems`, the values' misfits are answered), and how it is seeded
// (answering what its model refused).
export interface SeedSection {
  name: string;
  check?: (checker: RecordChecker, section: unknown, problems: string[]) => FixtureProblem[];
  load?: (models: Models, section: unknown) => string[];
}

const refusal = (refused: string | undefined): string[] => (refused ? [refused] : []);

// The sections in the order they are seeded: the tarvel records come before
// the settings section, which writes into them.
export const SEED_SECTIONS: readonly SeedSection[] = [
  { name: 'lanes', load: (m, section) => m.lanes.seed(section) },
  { name: 'push', load: (m, section) => m.pushDesktop.seed(section) },
  {
    name: 'chat',
    check: (checker, section) => checkChatSection(checker, section).map((message) => ({ path: 'chat', expected: 'the chat section', message })),
    load: (m, section) => seedChatSection(m, section),
  },
  { name: 'threadCards', check: threadCardsSeedProblems, load: (m, section) => m.threadCards.seedSection(section) },
  {
    name: 'needsYou',
    check: needsYouSeedProblems,
    load: (m, section) => {
      if (section !== undefined) m.needsYou.seed(section as Parameters<Models['needsYou']['seed']>[0]);
      return [];
    },
  },
  {
    name: 'search',
    check: searchSeedProblems,
    // The check has held the section to its lists.
    load: (m, section) => {
      if (section === undefined) return [];
      const answer = m.search.control('POST search', section as Record<string, unknown>);
      return answer && !answer.ok ? ['search: ' + answer.error] : [];
    },
  },
  {
    name: 'build',
    check: buildSeedProblems,
    load: (m, section) => {
      if (section !== undefined) m.tarvelBuild.seed(section as Parameters<Models['tarvelBuild']['seed']>[0]);
      return [];
    },
  },
  {
    name: 'tarvelPage',
    check: tarvelPageSeedProblems,
    load: (m, section) => {
      if (section === undefined) return [];
      const kept = m.tarvelPage.control('POST tarvel-page/tarvels', section as Record<string, unknown>);
      return kept && !kept.ok ? [kept.error] : [];
    },
  },
  { name: 'tarvelSettings', load: (m, section) => m.tarvelSettings.seed(section) },
  {
    name: 'agentPane',
    load: (m, section) => (section === undefined ? [] : refusal(isRecord(section) ? m.agentPane.seed(section) : 'agentPane: expected an object')),
  },
  { name: 'tasks', check: tasksSeedProblems, load: (m, section) => m.tasks.seed(section as Parameters<Models['tasks']['seed']>[0]) },
  { name: 'calendar', check: calendarSeedProblems, load: (m, section) => m.calendar.seed(section as Parameters<Models['calendar']['seed']>[0]) },
  { name: 'calendarEvent', check: calendarEventSeedProblems, load: (m, section) => m.calendarEvent.seed(section as Parameters<Models['calendarEvent']['seed']>[0]) },
  { name: 'typeHomes', check: typeHomesSeedProblems, load: (m, section) => m.typeHomes.seed(section as Parameters<Models['typeHomes']['seed']>[0]) },
  {
    name: 'aiActivity',
    check: aiActivitySeedProblems,
    load: (m, section) => (section === undefined ? [] : refusal(isRecord(section) ? m.aiActivity.seed(section) : 'aiActivity: expected an object')),
  },
  { name: 'memoryBoard', check: memoryBoardSeedProblems, load: (m, section) => m.memoryBoard.seed(section as Parameters<Models['memoryBoard']['seed']>[0]) },
  {
    name: 'setupIntents',
    check: setupIntentsSeedProblems,
    load: (m, section) => {
      if (section === undefined) return [];
      if (!isRecord(section)) return ['setupIntents: expected an object'];
      m.setupIntents.seed(section);
      return [];
    },
  },
  {
    name: 'teamSetup',
    check: teamSetupSeedProblems,
    load: (m, section) => {
      if (section !== undefined) m.teamSetup.seed(section as Parameters<Models['teamSetup']['seed']>[0]);
      return [];
    },
  },
  { name: 'records', check: tarvelRecordsSeedProblems, load: (m, section) => m.tarvelRecords.seed(section as Parameters<Models['tarvelRecords']['seed']>[0]) },
  { name: 'bots', check: botsSeedProblems, load: (m, section) => m.bots.seed(section as Parameters<Models['bots']['seed']>[0]) },
  { name: 'datatables', check: datatablesSeedProblems, load: (m, section) => m.datatables.seed(section as Parameters<Models['datatables']['seed']>[0]) },
  { name: 'files', check: filesSeedProblems, load: (m, section) => m.files.seed(section as Parameters<Models['files']['seed']>[0]) },
  { name: 'artifacts', check: artifactsSeedProblems, load: (m, section) => m.artifacts.seed(section) },
  { name: 'pageActions', check: pageActionsSeedProblems, load: (m, section) => m.pageActions.seed(section as Parameters<Models['pageActions']['seed']>[0]) },
  { name: 'pages', check: pagesSeedProblems, load: (m, section) => (section === undefined ? [] : m.pages.seed(section)) },
  { name: 'appProperties', check: appPropertiesSeedProblems, load: (m, section) => m.appProperties.seed(section as Parameters<Models['appProperties']['seed']>[0]) },
  {
    name: 'connectionsServices',
    check: connectionsServicesSeedProblems,
    load: (m, section) => m.connectionsServices.seed(section as Parameters<Models['connectionsServices']['seed']>[0]),
  },
  { name: 'aiActions', check: aiActionsSeedProblems, load: (m, section) => m.aiActions.seed(section as Parameters<Models['aiActions']['seed']>[0]) },
  {
    name: 'themes',
    check: themesSeedProblems,
    load: (m, section) => {
      m.themes.seed(section as Parameters<Models['themes']['seed']>[0]);
      return [];
    },
  },
  {
    name: 'appGuest',
    // The guest bridge's records are its own, not the schema's.
    check: (_checker, section, problems) => {
      if (section !== undefined) problems.push(...appGuestSeedProblems(section).map((p) => 'appGuest: ' + p));
      return [];
    },
    load: (m, section) => (section === undefined ? [] : m.appGuest.seed(section)),
  },
  { name: 'agentGuidance', check: agentGuidanceSeedProblems, load: (m, section) => m.agentGuidance.seed(section as Parameters<Models['agentGuidance']['seed']>[0]) },
  { name: 'settingsProfile', check: settingsProfileSeedProblems, load: (m, section) => m.settingsProfile.seed(section as Parameters<Models['settingsProfile']['seed']>[0]) },
  { name: 'settingsAccess', check: settingsAccessSeedProblems, load: (m, section) => m.settingsAccess.seed(section as Parameters<Models['settingsAccess']['seed']>[0]) },
  { name: 'apps', check: appsSeedProblems, load: (m, section) => m.appBridge.seedBaseline(section) },
  {
    name: 'connections',
    check: connectionsSeedProblems,
    load: (m, section) => {
      m.tarvelConnections.seed(section as Parameters<Models['tarvelConnections']['seed']>[0]);
      return [];
    },
  },
  { name: 'meeting', check: meetingSeedProblems, load: (m, section) => m.meeting.seed(section as Parameters<Models['meeting']['seed']>[0]) },
  { name: 'settingsWindow', check: settingsWindowSeedProblems, load: (m, section) => m.settingsWindow.seed(section as Parameters<Models['settingsWindow']['seed']>[0]) },
  {
    name: 'measurement',
    check: measurementSeedProblems,
    load: (m, section) => {
      if (section !== undefined) m.measurement.control('POST measurement/privacy', section as Record<string, unknown>);
      return [];
    },
  },
  { name: 'participants', check: participantsSeedProblems, load: (m, section) => m.participants.seed(section as Parameters<Models['participants']['seed']>[0]) },
  {
    name: 'aiSetup',
    check: aiSetupSeedProblems,
    load: (m, section) => {
      m.aiSetup.seed(section as Parameters<Models['aiSetup']['seed']>[0]);
      return [];
    },
  },
  { name: 'connectAccept', check: connectAcceptSeedProblems, load: (m, section) => m.connectAccept.seed(section as Parameters<Models['connectAccept']['seed']>[0]) },
  {
    name: 'workspaceSecurity',
    check: workspaceSecuritySeedProblems,
    load: (m, section) => m.workspaceSecurity.seed(section as Parameters<Models['workspaceSecurity']['seed']>[0]),
  },
  {
    name: 'workspaceContent',
    check: workspaceContentSeedProblems,
    load: (m, section) => m.workspaceContent.seed(section as Parameters<Models['workspaceContent']['seed']>[0]),
  },
  { name: 'workspacePeople', check: workspacePeopleSeedProblems, load: (m, section) => m.workspacePeople.seed(section as Parameters<Models['workspacePeople']['seed']>[0]) },
];
