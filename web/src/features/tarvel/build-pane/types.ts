// The build pane's data as its sections read it.

export interface BuiltInPage {
  key: string;
  title: string;
  alwaysInBar: boolean;
  reachableFrom: string | null;
}

export type WaitReason = 'republished' | 'operation_changed' | 'turned_off';

export interface PageDraft {
  id: string;
  version: number;
  authorName: string | null;
  outOfDate: boolean;
  problemCount: number;
}

export interface BuildPage {
  id: string;
  slug: string;
  title: string;
  icon: string | null;
  published: boolean;
  draft: PageDraft | null;
  waitingActions: { id: string; label: string; reason: string }[];
}

export interface RecordTypeSync {
  id: string;
  adapterId: string;
  adapterName: string;
  needsSecret: boolean;
  consecutiveFailures: number;
  lastFailedAt: string | null;
  lastError: string | null;
  overdue: boolean;
  everyMinutes: number | null;
}

export interface RecordType {
  id: string;
  name: string;
  fieldCount: number;
  storedIn: { id: string; name: string } | null;
  shownOn: string[];
  keptBy: string;
  keeperName: string | null;
  viewPageId: string | null;
  sync: RecordTypeSync | null;
}

export interface BuildAdmin {
  id: string;
  displayName: string;
  avatarUrl: string | null;
}

export interface BuildData {
  tarvelId: string;
  // A built-in page's key, or "page:" and a page's id.
  bar: string[];
  builtInPages: BuiltInPage[];
  pages: BuildPage[];
  recordTypes: RecordType[];
  admins: BuildAdmin[];
  // Absent or null: the service named no sources for the build guide.
  guideSources?: GuideSources | null;
}

export interface GuideSources {
  connections: { kind: string; names: string[] }[];
  dataAdapters: string[];
  tools: string[];
}

export interface DecisionQueue {
  id: string;
  name: string;
  openCount: number;
  deciders: string;
  deciderNames: string[];
  raisers: { kind: string; name: string | null }[];
  reopenable: boolean;
  closesAfterHours: number | null;
  quiet: boolean;
  reasonPolicy: string;
}

// What the pane asks of the service; the tests hand it a fake.
export interface BuildPaneService {
  loadBuildData(tarvelId: string): Promise<BuildData>;
  loadDecisionQueues(tarvelId: string): Promise<DecisionQueue[]>;
  setBar(tarvelId: string, entries: string[]): Promise<BuildData>;
  setRecordTypeView(tarvelId: string, recordTypeId: string, pageId: string | null): Promise<RecordType>;
  keepAuthority(pageId: string): Promise<BuildPage>;
  createTable(tarvelId: string, name: string): Promise<{ id: string }>;
}
