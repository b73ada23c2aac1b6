// The frame dialogs' writes as the service takes them: new tarvels, the
// global new message (added to the tarvel's chat lane), copies of items,
// and attention statuses. A seeded
// fixture for one of these operations still wins, so a test can script a
// refusal and then seed the success it wants.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

const CREATE_TARVEL = 'layoutTitlebarCreateTarvelMutation';
const CREATE_MESSAGE = 'layoutGlobalCreateTarvelMessageMutation';
const SET_ATTENTION = 'useEntityAttentionStatusSetMutation';
const CLEAR_ATTENTION = 'useEntityAttentionStatusClearMutation';
// Also sent by the sidebar's drag copy.
export const COPY_ARTIFACT = 'workspaceNavigatorSidebarCopyArtifactMutation';

const ATTENTION_STATUSES = new Set(['decision', 'review']);
const ID_PREFIX: Record<string, string> = { document: 'doc', datatable: 'dt', web_search: 'ws' };

interface CreatedTarvel {
  id: string;
  name: string;
  displayName: string;
  routeName: string;
  visibility: string;
  isProtected: boolean;
  isMember: boolean;
  memberCount: number;
  iconReaction: { kind: string; emojiNative: string | null; customReactionName: string | null } | null;
  memberUserIds: string[];
  createdAt: string;
}

interface CopiedArtifact {
  artifactId: string;
  artifactType: string;
  title: string;
  location: string;
  tarvelId: string;
  sourceArtifactId: string;
  requestId: string;
}

function slugOf(name: string): string {
  const slug = name.toLowerCase().replace(/[^a-z0-9]+/g, '_').replace(/^_+|_+$/g, '');
  return slug === '' ? 'tarvel' : slug.slice(0, 40);
}

function iconOf(stored: unknown): CreatedTarvel['iconReaction'] {
  if (typeof stored !== 'string') return null;
  if (stored.startsWith('unicode:') && stored.length > 'unicode:'.length) return { kind: 'unicode', emojiNative: stored.slice(8), customReactionName: null };
  if (stored.startsWith('custom:') && stored.length > 'custom:'.length) return { kind: 'custom', emojiNative: null, customReactionName: stored.slice(7) };
  return null;
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');

// Where a sent message lands, so the chat it opens shows it.
export interface ChatRowSink {
  seedChatRows(rows: unknown): unknown;
}

export class FrameDialogsModel implements StandinModel {
  private tarvels: CreatedTarvel[] = [];
  private messages: Record<string, unknown>[] = [];
  private copies = new Map<string, CopiedArtifact>();
  private attention = new Map<string, string>();
  private counter = 0;

  constructor(private readonly chat?: ChatRowSink) {}

  reset(): void {
    this.tarvels = [];
    this.messages = [];
    this.copies.clear();
    this.attention.clear();
    this.counter = 0;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case CREATE_TARVEL:
        return { createTarvel: (args: Record<string, unknown>) => this.createTarvel(args.input) };
      case CREATE_MESSAGE:
        return { createTarvelMessage: (args: Record<string, unknown>) => this.createMessage(args.input) };
      case COPY_ARTIFACT:
        return { copyArtifact: (args: Record<string, unknown>) => this.copy(args) };
      case SET_ATTENTION:
        return { setEntityAttentionStatus: (args: Record<string, unknown>) => this.setAttention(textOf(args.entityId), textOf(args.status)) };
      case CLEAR_ATTENTION:
        return { clearEntityAttentionStatus: (args: Record<string, unknown>) => this.setAttention(textOf(args.entityId), null) };
      default:
        return undefined;
    }
  }

  // `GET frame-dialogs`: what the dialogs wrote so far.
  control(key: string): ModelControlAnswer | undefined {
    if (key !== 'GET frame-dialogs') return undefined;
    return {
      ok: true,
      value: { tarvels: this.tarvels, messages: this.messages, copies: [...this.copies.values()], attention: Object.fromEntries(this.attention) },
    };
  }

  private nextId(prefix: string): string {
    this.counter += 1;
    return prefix + '_' + String(this.counter);
  }

  private createTarvel(input: unknown): CreatedTarvel | null {
    if (!isRecord(input)) return null;
    const name = textOf(input.name).trim();
    if (name === '') return null;
    const tarvel: CreatedTarvel = {
      id: this.nextId('tarvel_' + slugOf(name)),
      name,
      displayName: name,
      routeName: name,
      visibility: input.visibility === 'PRIVATE' ? 'PRIVATE' : 'ACCOUNT',
      isProtected: input.isProtected === true,
      isMember: true,
      memberUserIds: Array.isArray(input.memberUserIds) ? input.memberUserIds.filter((id): id is string => typeof id === 'string') : [],
      memberCount: 1,
      iconReaction: iconOf(input.iconReaction),
      createdAt: new Date().toISOString(),
    };
    tarvel.memberCount += tarvel.memberUserIds.length;
    this.tarvels.push(tarvel);
    return tarvel;
  }

  private createMessage(input: unknown): Record<string, unknown> | null {
    if (!isRecord(input) || textOf(input.tarvelId) === '' || !isRecord(input.payload)) return null;
    const at = new Date().toISOString();
    const row = {
      tarvelId: input.tarvelId,
      messageId: this.nextId('msg_global'),
      createdAt: at,
      updatedAt: at,
      parentMessageId: null,
      payload: { ...input.payload, clientMessageId: input.clientMessageId },
      rowVersion: '1',
    };
    this.messages.push(row);
    this.chat?.seedChatRows([{ tarvelId: row.tarvelId, messageId: row.messageId, createdAt: at, updatedAt: at, parentMessageId: null, payload: row.payload }]);
    return row;
  }

  // A repeated request id answers the copy it made the first time.
  private copy(input: unknown): CopiedArtifact | null {
    if (!isRecord(input)) return null;
    const requestId = textOf(input.requestId);
    const tarvelId = textOf(input.tarvelId);
    const artifactType = textOf(input.artifactType);
    if (requestId === '' || tarvelId === '' || textOf(input.artifactId) === '') return null;
    const known = this.copies.get(requestId);
    if (known) return known;
    const artifactId = this.nextId((ID_PREFIX[artifactType] ?? 'artifact') + '_copy');
    const copy: CopiedArtifact = {
      artifactId,
      artifactType,
      title: textOf(input.title).trim() || 'Untitled',
      location: '/tarvels/' + encodeURIComponent(tarvelId) + '/artifacts/' + encodeURIComponent(artifactId),
      tarvelId,
      sourceArtifactId: textOf(input.artifactId),
      requestId,
    };
    this.copies.set(requestId, copy);
    return copy;
  }

  private setAttention(entityId: string, status: string | null): { entityId: string; status: string | null } | null {
    if (entityId === '') return null;
    if (status === null) {
      this.attention.delete(entityId);
      return { entityId, status: null };
    }
    if (!ATTENTION_STATUSES.has(status)) return null;
    this.attention.set(entityId, status);
    return { entityId, status };
  }
}
