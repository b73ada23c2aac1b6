// Artifact pages as the service answers them: one artifact of each kind
// (tables excepted: their model answers `datatable`), where it lives, its
// chat, deletes with their recovery entries and restores, sharing, skills,
// web searches and the live updates. Seeded per artifact (`POST
// artifacts/seed` takes the demo's section, its relative times counted in
// UTC); a test reads back what was deleted, marked read or sent, and can
// announce a change.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord, withRelativeTimes } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept?: (variables: Record<string, unknown> | undefined) => boolean) => number;

// The artifact's kind and the root field and schema type its detail answers.
const KINDS: Readonly<Record<string, readonly [field: string, type: string]>> = {
  document: ['document', 'Document'],
  skill: ['skill', 'Skill'],
  plan: ['plan', 'Plan'],
  web_search: ['webSearch', 'WebSearch'],
  artifact_thread: ['artifactThread', 'ArtifactThread'],
  meeting_transcript: ['meetingTranscript', 'MeetingTranscript'],
  adapter: ['adapter', 'Adapter'],
  function: ['function', 'ToolFunction'],
  app: ['app', 'App'],
  todo_list: ['todoList', 'TodoList'],
};

const DELETES: Readonly<Record<string, [field: string, kind: string]>> = {
  artifactGraphqlDeleteDocumentMutation: ['deleteTarvelDocument', 'document'],
  artifactGraphqlDeletePlanMutation: ['deleteTarvelPlan', 'plan'],
  artifactGraphqlDeleteSkillMutation: ['deleteTarvelSkill', 'skill'],
  artifactGraphqlDeleteTodoListMutation: ['deleteTarvelTodoList', 'todo_list'],
  artifactGraphqlDeleteWebSearchMutation: ['deleteTarvelWebSearch', 'web_search'],
  artifactGraphqlDeleteAppMutation: ['deleteTarvelApp', 'app'],
  artifactGraphqlDeleteArtifactThreadMutation: ['deleteTarvelArtifactThread', 'artifact_thread'],
};

const SKILL_OPERATIONS = new Set([
  'artifactGraphqlUpdateSkillDraftMutation',
  'artifactGraphqlPublishSkillDraftMutation',
  'artifactGraphqlSetSkillCurrentVersionMutation',
  'artifactGraphqlSetSkillStatusMutation',
  'artifactGraphqlSetSkillSuggestModeMutation',
]);

export const ARTIFACT_UPDATED = 'artifactGraphqlArtifactUpdatedSubscription';
export const DOCUMENT_UPDATED = 'artifactGraphqlDocumentUpdatedSubscription';

export interface ArtifactSeedRecord {
  kind: string;
  tarvelId: string;
  record: Json;
  location?: Json;
  chat?: Json | null;
  // Deleted already: the page finds its recovery entry.
  deleted?: { restorable?: boolean; restoresDiscussion?: boolean; removedAt?: string } | null;
}

export interface ArtifactsSeed {
  tarvels: Json[];
  artifacts: ArtifactSeedRecord[];
}

interface Entry {
  kind: string;
  tarvelId: string;
  record: Json;
  location: Json;
  chat: Json | null;
  deleted: { entryId: string; removedAt: string; restorable: boolean; restoresDiscussion: boolean } | null;
}

const refuse = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });
const clone = <T>(value: T): T => structuredClone(value);
const list = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

// The seed section's problems: every record a record of its kind's type.
export function artifactsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'artifacts', expected: 'an object', message: 'artifacts: expected {tarvels, artifacts}' }];
  const problems: FixtureProblem[] = [];
  list(section.tarvels).forEach((t, i) => problems.push(...checker.checkRecord('Tarvel', t, `artifacts.tarvels[${i}]`)));
  list(section.artifacts).forEach((a, i) => {
    const at = `artifacts.artifacts[${i}]`;
    if (!isRecord(a) || typeof a.kind !== 'string' || !KINDS[a.kind] || typeof a.tarvelId !== 'string' || !isRecord(a.record)) {
      problems.push({ path: at, expected: 'an artifact', message: `${at}: expected {kind (${Object.keys(KINDS).join(', ')}), tarvelId, record}` });
      return;
    }
    problems.push(...checker.checkRecord(KINDS[a.kind][1], a.record, `${at}.record`));
    if (a.location !== undefined) {
      const { tarvel: _t, ...rest } = isRecord(a.location) ? a.location : {};
      problems.push(...checker.checkRecord('ArtifactLocation', rest, `${at}.location`));
    }
    if (isRecord(a.chat)) {
      const { rootMessage, replies, ...rest } = a.chat;
      problems.push(...checker.checkRecord('ArtifactChat', rest, `${at}.chat`));
      if (rootMessage !== undefined && rootMessage !== null) problems.push(...checker.checkRecord('TarvelMessage', rootMessage, `${at}.chat.rootMessage`));
      list(replies).forEach((m, j) => problems.push(...checker.checkRecord('TarvelMessage', m, `${at}.chat.replies[${j}]`)));
    }
  });
  return problems;
}

export class ArtifactsModel implements StandinModel {
  private seeded: ArtifactsSeed = { tarvels: [], artifacts: [] };
  private tarvels = new Map<string, Json>();
  private entries = new Map<string, Entry>();
  private sent: Json[] = [];
  private marks: { chatId: string; messageId: string }[] = [];
  // Artifacts another model keeps (Apps with their bridge): they outlive
  // this model's resets, their owner takes them away.
  private adopted = new Map<string, Entry>();
  private nextId = 1;

  constructor(private push: Push = () => 0) {
    this.reset();
  }

  reset(): void {
    this.tarvels = new Map(this.seeded.tarvels.map((t) => [String(t.id), clone(t)]));
    this.entries = new Map();
    this.sent = [];
    this.marks = [];
    this.nextId = 1;
    for (const a of this.seeded.artifacts) {
      const id = String(a.record.id);
      this.entries.set(id, {
        kind: a.kind,
        tarvelId: a.tarvelId,
        record: clone(a.record),
        location: clone(a.location ?? {}),
        chat: a.chat ? clone(a.chat) : null,
        deleted: a.deleted ? { entryId: 'tre_' + id, removedAt: a.deleted.removedAt ?? '2026-12-14T10:00:00Z', restorable: a.deleted.restorable ?? true, restoresDiscussion: a.deleted.restoresDiscussion ?? true } : null,
      });
    }
  }

  seed(section: unknown): string[] {
    if (section === undefined) return [];
    if (!isRecord(section) || !Array.isArray(section.artifacts)) return ['artifacts: expected {tarvels, artifacts}'];
    const misfits = section.artifacts.flatMap((a, i) =>
      isRecord(a) && typeof a.kind === 'string' && KINDS[a.kind] && typeof a.tarvelId === 'string' && isRecord(a.record) && typeof a.record.id === 'string'
        ? []
        : [`artifacts.artifacts[${i}]: expected {kind (${Object.keys(KINDS).join(', ')}), tarvelId, record with its id}`],
    );
    if (misfits.length > 0) return misfits;
    this.seeded = { tarvels: list(section.tarvels).filter(isRecord), artifacts: section.artifacts as ArtifactSeedRecord[] };
    this.reset();
    return [];
  }

  // An App record kept by the bridge's model; `versionKey` announces its new
  // version to the open pages, a null record takes it away.
  adopt(tarvelId: string, id: string, record: Json | null, versionKey: string | null = null): void {
    if (record === null) {
      this.adopted.delete(id);
      return;
    }
    this.adopted.set(id, { kind: 'app', tarvelId, record, location: {}, chat: null, deleted: null });
    if (versionKey !== null) this.announce(id, versionKey);
  }

  private live(id: string, kind?: string): Entry | null {
    const entry = this.entries.get(id) ?? this.adopted.get(id);
    return entry && !entry.deleted && (kind === undefined || entry.kind === kind) ? entry : null;
  }

  private tarvelOf(entry: Entry): Json {
    return this.tarvels.get(entry.tarvelId) ?? { id: entry.tarvelId, name: entry.tarvelId, displayName: entry.tarvelId, viewerRole: 'EDITOR', isMember: true };
  }

  // Tells the open pages the artifact changed.
  announce(id: string, versionKey: string | null = null): number {
    const entry = this.entries.get(id) ?? this.adopted.get(id);
    if (!entry) return 0;
    if (entry.kind === 'document') return this.push(DOCUMENT_UPDATED, { documentUpdated: { documentId: id, revision: entry.record.revision ?? null } }, (v) => v?.documentId === id);
    return this.push(ARTIFACT_UPDATED, { artifactUpdated: { artifactId: id, artifactType: entry.kind, versionKey } }, (v) => v?.artifactId === id);
  }

  private chatOf(id: string): Json | null {
    const entry = this.live(id);
    if (!entry?.chat) return null;
    return { rootMessage: null, title: null, unreadReplyCount: 0, replies: [], ...entry.chat, tarvelId: entry.chat.tarvelId ?? entry.tarvelId };
  }

  private detail(): Json {
    const root: Json = {};
    for (const [kind, [field]] of Object.entries(KINDS)) {
      root[field] = ({ id }: { id: string }) => this.live(id, kind)?.record ?? null;
    }
    root.artifactLocation = ({ artifactId }: { artifactId: string }) => {
      const entry = this.live(artifactId);
      if (!entry) return null;
      return { id: 'tam_' + artifactId, managedByUserId: null, viewerCanManage: true, copiedFrom: null, editorPolicy: { mode: 'members' }, reference: null, webUrl: null, ...entry.location, tarvel: this.tarvelOf(entry) };
    };
    root.artifactChat = ({ artifactId }: { artifactId: string }) => this.chatOf(artifactId);
    return root;
  }

  private skillWrite(operationName: string): Json {
    const skill = (skillId: string) => {
      const entry = this.live(skillId, 'skill');
      if (!entry) throw refuse('No skill ' + skillId, 'NOT_FOUND');
      return entry;
    };
    const draftRevision = (record: Json) => (isRecord(record.draft) ? Number(record.draft.revision ?? 0) : 0);
    const stale = (record: Json, expected: number) => {
      if (draftRevision(record) !== expected) throw refuse('This skill changed elsewhere. Reload to see the latest draft.', 'STALE_REVISION');
    };
    const done = (id: string, entry: Entry) => {
      this.announce(id);
      return entry.record;
    };
    switch (operationName) {
      case 'artifactGraphqlUpdateSkillDraftMutation':
        return {
          updateSkillDraft: ({ skillId, expectedRevision, input }: { skillId: string; expectedRevision: number; input: Json }) => {
            const entry = skill(skillId);
            stale(entry.record, expectedRevision);
            const was = isRecord(entry.record.draft) ? entry.record.draft : {};
            const change = Object.fromEntries(Object.entries(input).filter(([, v]) => v !== null && v !== undefined));
            entry.record.draft = { ...was, ...change, revision: expectedRevision + 1 };
            return done(skillId, entry);
          },
        };
      case 'artifactGraphqlPublishSkillDraftMutation':
        return {
          publishSkillDraft: ({ skillId, expectedRevision }: { skillId: string; expectedRevision: number }) => {
            const entry = skill(skillId);
            stale(entry.record, expectedRevision);
            const versions = list(entry.record.versions) as Json[];
            const version = { id: `skv_${skillId}_${versions.length + 1}`, version: versions.length + 1, contentHash: null, origin: 'published', usageTotal: 0, createdAt: new Date().toISOString() };
            const draft = isRecord(entry.record.draft) ? entry.record.draft : {};
            entry.record = { ...entry.record, title: draft.title ?? entry.record.title, description: draft.description ?? entry.record.description, versions: [...versions, version], currentVersion: { id: version.id, version: version.version } };
            return done(skillId, entry);
          },
        };
      case 'artifactGraphqlSetSkillCurrentVersionMutation':
        return {
          setSkillCurrentVersion: ({ skillId, version }: { skillId: string; version: number }) => {
            const entry = skill(skillId);
            const found = (list(entry.record.versions) as Json[]).find((v) => v.version === version);
            if (!found) throw refuse(`The skill has no version ${version}`, 'NOT_FOUND');
            entry.record.currentVersion = { id: found.id, version: found.version };
            return done(skillId, entry);
          },
        };
      case 'artifactGraphqlSetSkillStatusMutation':
        return {
          setSkillStatus: ({ skillId, status, expectedCurrentVersionId }: { skillId: string; status: string; expectedCurrentVersionId: string | null }) => {
            const entry = skill(skillId);
            const current = isRecord(entry.record.currentVersion) ? (entry.record.currentVersion.id ?? null) : null;
            if (current !== (expectedCurrentVersionId ?? null)) throw refuse('The current version changed elsewhere.', 'STALE_VERSION');
            if (!['active', 'paused', 'retired'].includes(status)) throw refuse('Unknown status ' + status, 'BAD_INPUT');
            entry.record.status = status;
            return done(skillId, entry);
          },
        };
      default:
        return {
          setSkillSuggestMode: ({ skillId, suggestMode }: { skillId: string; suggestMode: string }) => {
            const entry = skill(skillId);
            entry.record.suggestMode = suggestMode;
            return done(skillId, entry);
          },
        };
    }
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined) return undefined;
    if (operationName === 'artifactGraphqlDetailQuery') return this.detail();
    const del = DELETES[operationName];
    if (del) {
      const [field, kind] = del;
      return {
        [field]: ({ id }: { id: string }) => {
          const entry = this.live(id, kind);
          if (!entry) throw refuse(`No ${kind.replace('_', ' ')} ${id}`, 'NOT_FOUND');
          entry.deleted = { entryId: 'tre_' + id, removedAt: new Date().toISOString(), restorable: true, restoresDiscussion: true };
          return { id, kind };
        },
      };
    }
    if (SKILL_OPERATIONS.has(operationName)) return this.skillWrite(operationName);
    switch (operationName) {
      case 'deletedArtifactRecoveryQuery':
        return {
          deletedArtifactRecovery: ({ artifactId }: { artifactId: string }) => {
            const entry = this.entries.get(artifactId);
            if (!entry?.deleted) return null;
            const title = entry.record.title ?? entry.record.name ?? entry.record.topic ?? artifactId;
            return {
              tarvelId: entry.tarvelId,
              entry: { id: entry.deleted.entryId, itemKind: entry.kind, title, removedAt: entry.deleted.removedAt, removedBy: null, removal: 'deleted', restorable: entry.deleted.restorable, unavailableReason: entry.deleted.restorable ? null : 'unavailable', restoresDiscussion: entry.deleted.restoresDiscussion },
            };
          },
        };
      case 'deletedArtifactRecoveryRestoreMutation':
        return {
          restoreTarvelRecoveryEntry: ({ tarvelId, entryId }: { tarvelId: string; entryId: string }) => {
            const entry = [...this.entries.values()].find((e) => e.deleted?.entryId === entryId && e.tarvelId === tarvelId);
            if (!entry || !entry.deleted) throw refuse('This item is no longer available to restore.', 'NOT_FOUND');
            if (!entry.deleted.restorable) return { entryId, restored: false };
            if (!entry.deleted.restoresDiscussion) entry.chat = null;
            entry.deleted = null;
            return { entryId, restored: true };
          },
        };
      case 'artifactGraphqlArtifactShareTarvelSearchQuery':
        return {
          artifactShareTarvelSearch: ({ query, first }: { query: string; first: number }) => {
            const needle = query.trim().toLowerCase();
            return [...this.tarvels.values()].filter((t) => needle === '' || String(t.displayName ?? t.name).toLowerCase().includes(needle)).slice(0, first);
          },
        };
      case 'artifactGraphqlUpdateEditorPolicyMutation':
        return {
          updateArtifactEditorPolicy: ({ artifactId, mode }: { artifactId: string; mode: string }) => {
            const entry = this.live(artifactId);
            if (!entry) throw refuse('No artifact ' + artifactId, 'NOT_FOUND');
            if (mode !== 'members' && mode !== 'owner') throw refuse('Unknown editor policy ' + mode, 'BAD_INPUT');
            entry.location.editorPolicy = { mode };
            return { mode };
          },
        };
      case 'artifactGraphqlUpdateDocumentMutation':
        return {
          updateDocument: ({ id, expectedRevision, title, content }: { id: string; expectedRevision: number; title?: string | null; content?: string | null }) => {
            const entry = this.live(id, 'document');
            if (!entry) throw refuse('No document ' + id, 'NOT_FOUND');
            if (Number(entry.record.revision ?? 0) !== expectedRevision) throw refuse('This document changed elsewhere.', 'STALE_REVISION');
            if (title != null) entry.record.title = title;
            if (content != null) entry.record.content = content;
            entry.record.revision = expectedRevision + 1;
            this.announce(id);
            return entry.record;
          },
        };
      case 'artifactGraphqlUpdateWebSearchMutation':
        return {
          updateWebSearch: ({ id, title, query }: { id: string; title: string | null; query: string | null }) => {
            const entry = this.live(id, 'web_search');
            if (!entry) throw refuse('No web search ' + id, 'NOT_FOUND');
            if (title !== null) entry.record.title = title;
            if (query !== null) entry.record.query = query;
            return entry.record;
          },
        };
      case 'artifactGraphqlTriggerAiResearchMutation':
        return {
          triggerWebSearchResearch: ({ id }: { id: string }) => {
            const entry = this.live(id, 'web_search');
            if (!entry) throw refuse('No web search ' + id, 'NOT_FOUND');
            if (entry.record.status === 'running') throw refuse('This search is already running.', 'ALREADY_RUNNING');
            entry.record.status = 'running';
            entry.record.error = null;
            return entry.record;
          },
        };
      case 'artifactGraphqlCreateTarvelMessageMutation':
        return {
          createArtifactChatMessage: ({ input }: { input: { artifactId: string; artifactType: string; tarvelId: string; clientMessageId: string; payload: Json } }) => {
            const entry = this.live(input.artifactId);
            if (!entry) throw refuse('No artifact ' + input.artifactId, 'NOT_FOUND');
            if (entry.kind === 'meeting_transcript') throw refuse('Artifact chat is not available', 'NOT_AVAILABLE');
            const n = this.nextId++;
            if (!entry.chat) {
              const root = { id: `tmsg_chat_${n}`, type: 'artifact_chat_root', payload: {}, createdAt: new Date().toISOString(), parentMessageId: null };
              entry.chat = { id: `achat_${input.artifactId}`, rootMessageId: root.id, title: null, tarvelId: entry.tarvelId, unreadReplyCount: 0, rootMessage: root, replies: [] };
            }
            const message = {
              id: `tmsg_sent_${n}`,
              clientMessageId: input.clientMessageId,
              type: 'user_message',
              payload: input.payload,
              createdAt: new Date().toISOString(),
              actorUserId: 'user_standin',
              actor: { id: 'user_standin', displayName: 'You', avatarUrl: null },
              parentMessageId: entry.chat.rootMessageId,
              deletedAt: null,
              editedAt: null,
            };
            entry.chat.replies = [...list(entry.chat.replies), message];
            this.sent.push({ artifactId: input.artifactId, ...message });
            return message;
          },
        };
      case 'artifactGraphqlMarkArtifactChatReadMutation':
        return {
          markArtifactChatRead: ({ chatId, messageId }: { chatId: string; messageId: string }) => {
            const entry = [...this.entries.values()].find((e) => e.chat?.id === chatId);
            if (!entry?.chat) throw refuse('No artifact chat ' + chatId, 'NOT_FOUND');
            const replies = list(entry.chat.replies) as Json[];
            const at = replies.findIndex((r) => r.id === messageId);
            if (at < 0) throw refuse('The chat has no message ' + messageId, 'NOT_FOUND');
            this.marks.push({ chatId, messageId });
            entry.chat.unreadReplyCount = replies.length - at - 1;
            return { chatId, unreadReplyCount: entry.chat.unreadReplyCount };
          },
        };
      default:
        return undefined;
    }
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST artifacts/seed': {
        const problems = this.seed(withRelativeTimes(body, Date.now()));
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: true };
      }
      case 'GET artifacts':
        return {
          ok: true,
          value: [...this.entries.entries()].map(([id, e]) => ({ id, kind: e.kind, tarvelId: e.tarvelId, deleted: e.deleted !== null, unreadReplyCount: e.chat?.unreadReplyCount ?? null, editorPolicy: e.location.editorPolicy ?? null })),
        };
      case 'GET artifacts/sent':
        return { ok: true, value: this.sent };
      case 'GET artifacts/marks':
        return { ok: true, value: this.marks };
      case 'POST artifacts/changed': {
        if (typeof body.artifactId !== 'string' || !this.entries.has(body.artifactId)) return { ok: false, error: 'artifactId must name a seeded artifact' };
        return { ok: true, value: this.announce(body.artifactId, typeof body.versionKey === 'string' ? body.versionKey : null) };
      }
      default:
        return undefined;
    }
  }
}
