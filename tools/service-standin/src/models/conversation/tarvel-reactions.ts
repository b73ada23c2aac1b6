// Reactions, item icons and typing as the service takes them when no fixture
// is seeded: a toggle adds or takes back the viewer's reaction on a message
// of the shared message store (whose change also goes out as the message's
// lane row) and answers the message's reactions; a typing announcement goes
// to the tarvel's typing subscribers. Tests seed the viewer, reactions on
// messages (a message the store lacks is added bare), the workspace's custom
// reactions with their images (`images: [{id, svg}]`, served at
// "/api/images/<id>/<variant>" as the service's image store serves them)
// and the viewer's shortcuts with `POST tarvel-reactions`, push
// another member's typing with `POST tarvel-typing`, and read what was
// written with `GET tarvel-reactions`.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';
import type { Message, TarvelMessageStore } from './tarvel-messages.ts';

type Push = (operationName: string, data: unknown, accept: (variables: Record<string, unknown> | undefined) => boolean) => number;

const TOGGLE = 'tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation';
const METADATA = 'tarvelSlugDataOperationsTarvelReactionMetadataQuery';
const ITEM = 'useItemReactionQuery';
const ITEM_UPDATE = 'useItemReactionUpdateMutation';
const SET_TYPING = 'useTarvelTypingSetTarvelTypingMutation';
export const TYPING_CHANGED = 'useTarvelTypingTarvelTypingChangedSubscription';

interface User {
  id: string;
  displayName: string | null;
  handle: string | null;
}

interface Group {
  key: string;
  kind: 'unicode' | 'custom';
  emojiNative: string | null;
  customReactionName: string | null;
  customReactionFileId: string | null;
  customReactionImageUrl: string | null;
  users: User[];
}

interface ReactionType {
  id: string;
  name: string;
  aliases: string[];
  imageUrl: string | null;
}

interface Icon {
  kind: string;
  emojiNative: string | null;
  customReactionName: string | null;
  customReactionFileId: string | null;
  customReactionImageUrl: string | null;
}

const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);
const normalName = (name: unknown): string => (typeof name === 'string' ? name.trim().toLowerCase().replace(/^:+/, '').replace(/:+$/, '') : '');
const IMAGE_ID = /^[A-Za-z0-9_-]+$/;
const IMAGE_PATH = /^\/api\/images\/([A-Za-z0-9_-]+)\/[A-Za-z0-9_.-]+$/;
const DEFAULT_VIEWER: User = { id: 'user_me', displayName: 'Me', handle: 'me' };

function userOf(raw: unknown): User | null {
  if (!isRecord(raw) || !text(raw.id)) return null;
  return { id: raw.id as string, displayName: text(raw.displayName), handle: text(raw.handle) };
}

// A message's reactions as groups with their people (a malformed group,
// which the service would never send, is left out).
function groupsOf(message: Message): Group[] {
  return (Array.isArray(message.reactions) ? message.reactions : []).map(groupOf).filter((g): g is Group => typeof g !== 'string');
}

function groupOf(raw: unknown): Group | string {
  if (!isRecord(raw)) return 'a reaction must be an object';
  const kind = raw.kind === 'custom' ? 'custom' : 'unicode';
  const emojiNative = kind === 'unicode' ? text(raw.emojiNative)?.trim() ?? null : null;
  const customReactionName = kind === 'custom' ? normalName(raw.customReactionName) || null : null;
  if (!emojiNative && !customReactionName) return 'a reaction needs its emojiNative or customReactionName';
  const users = (Array.isArray(raw.users) ? raw.users : []).map(userOf);
  if (users.some((u) => u === null)) return 'every reaction user needs an id';
  return {
    key: kind === 'custom' ? 'custom:' + customReactionName : 'unicode:' + emojiNative,
    kind,
    emojiNative,
    customReactionName,
    customReactionFileId: text(raw.customReactionFileId),
    customReactionImageUrl: text(raw.customReactionImageUrl),
    users: users as User[],
  };
}

export class TarvelReactionsModel implements StandinModel {
  private viewer: User = DEFAULT_VIEWER;
  private reactionTypes: ReactionType[] = [];
  private shortcuts: Record<string, unknown>[] = [];
  private icons = new Map<string, Icon | null>();
  private images = new Map<string, string>();
  private toggles: Record<string, unknown>[] = [];
  private typing: Record<string, unknown>[] = [];

  constructor(
    private readonly push: Push,
    private readonly messages: TarvelMessageStore,
  ) {}

  reset(): void {
    this.viewer = DEFAULT_VIEWER;
    this.reactionTypes = [];
    this.shortcuts = [];
    this.icons.clear();
    this.images.clear();
    this.toggles = [];
    this.typing = [];
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case TOGGLE:
        return { toggleTarvelMessageReaction: ({ input }: { input: Record<string, unknown> }) => this.toggle(input) };
      case METADATA:
        return {
          reactionTypes: () => this.reactionTypes,
          viewerReactionShortcuts: ({ limit }: { limit?: number | null }) => this.shortcuts.slice(0, limit ?? this.shortcuts.length),
        };
      case ITEM:
        return { itemReaction: ({ itemType, itemId }: { itemType: string; itemId: string }) => this.item(itemType, itemId) };
      case ITEM_UPDATE:
        return { updateItemReaction: ({ input }: { input: Record<string, unknown> }) => this.updateItem(input) };
      case SET_TYPING:
        return { setTarvelTyping: (args: Record<string, unknown>) => this.announce(args) };
      default:
        return undefined;
    }
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST tarvel-reactions':
        return this.seed(body);
      case 'GET tarvel-reactions':
        return {
          ok: true,
          value: {
            toggles: this.toggles,
            typing: this.typing,
            messages: this.messages.all().map((m) => ({ id: m.id, createdAt: m.createdAt, reactions: this.answered(groupsOf(m)) })),
            icons: Object.fromEntries(this.icons),
          },
        };
      case 'POST tarvel-typing': {
        const tarvelId = text(body.tarvelId);
        const userId = text(body.userId);
        if (!tarvelId || !userId) return { ok: false, error: 'tarvelId and userId must be texts' };
        const event = {
          tarvelId,
          userId,
          displayName: text(body.displayName),
          isTyping: body.isTyping !== false,
          threadRootMessageId: text(body.threadRootMessageId),
        };
        return { ok: true, value: { delivered: this.deliverTyping(event) } };
      }
      default:
        return undefined;
    }
  }

  // Every variant of a seeded image is the one picture.
  file(method: string, path: string): { contentType: string; body: string } | undefined {
    const id = method === 'GET' ? IMAGE_PATH.exec(path)?.[1] : undefined;
    const svg = id ? this.images.get(id) : undefined;
    return svg ? { contentType: 'image/svg+xml', body: svg } : undefined;
  }

  // Sections left out keep what was seeded before.
  private seed(body: Record<string, unknown>): ModelControlAnswer {
    if (body.images !== undefined) {
      const images = body.images;
      if (!Array.isArray(images) || images.some((i) => !isRecord(i) || typeof i.id !== 'string' || !IMAGE_ID.test(i.id) || typeof i.svg !== 'string' || !i.svg.trimStart().startsWith('<svg'))) {
        return { ok: false, error: 'every image needs an id of letters, digits, "_" and "-", and an svg' };
      }
      for (const image of images as { id: string; svg: string }[]) this.images.set(image.id, image.svg);
    }
    if (body.viewer !== undefined) {
      const viewer = userOf(body.viewer);
      if (!viewer) return { ok: false, error: 'viewer needs an id' };
      this.viewer = viewer;
    }
    if (body.messages !== undefined) {
      if (!Array.isArray(body.messages)) return { ok: false, error: 'messages must be a list' };
      const seeded: { id: string; createdAt: string; groups: Group[] }[] = [];
      for (const raw of body.messages) {
        if (!isRecord(raw) || !text(raw.id) || !text(raw.createdAt)) return { ok: false, error: 'every message needs an id and a createdAt' };
        const groups = (Array.isArray(raw.reactions) ? raw.reactions : []).map(groupOf);
        const problem = groups.find((g): g is string => typeof g === 'string');
        if (problem) return { ok: false, error: problem };
        seeded.push({ id: raw.id as string, createdAt: raw.createdAt as string, groups: groups as Group[] });
      }
      for (const { id, createdAt, groups } of seeded) {
        const reactions = this.answered(groups);
        if (!this.messages.change(id, (m) => ({ ...m, reactions }))) {
          this.messages.put(null, [{ id, createdAt, type: 'user_message', payload: {}, reactions }], false);
        }
      }
    }
    if (body.reactionTypes !== undefined) {
      if (!Array.isArray(body.reactionTypes) || body.reactionTypes.some((t) => !isRecord(t) || !text(t.id) || !text(t.name))) {
        return { ok: false, error: 'every reaction type needs an id and a name' };
      }
      this.reactionTypes = (body.reactionTypes as Record<string, unknown>[]).map((t) => ({
        id: t.id as string,
        name: t.name as string,
        aliases: Array.isArray(t.aliases) ? t.aliases.filter((a): a is string => typeof a === 'string') : [],
        imageUrl: text(t.imageUrl),
      }));
    }
    if (body.shortcuts !== undefined) {
      if (!Array.isArray(body.shortcuts) || body.shortcuts.some((s) => !isRecord(s) || !text(s.key) || !text(s.kind))) {
        return { ok: false, error: 'every shortcut needs a key and a kind' };
      }
      this.shortcuts = body.shortcuts as Record<string, unknown>[];
    }
    return { ok: true, value: true };
  }

  // Groups as the service answers them to the viewer; empty ones are gone.
  private answered(groups: Group[]) {
    return groups.filter((g) => g.users.length > 0).map((g) => ({ ...g, count: g.users.length, hasReacted: g.users.some((u) => u.id === this.viewer.id) }));
  }

  // The viewer's reaction goes on, or comes off when it was there.
  private toggle(input: Record<string, unknown>) {
    this.toggles.push(input);
    const message = this.messages.get(text(input.messageId) ?? '');
    if (!message) return null;
    const wanted = groupOf({ kind: input.kind, emojiNative: input.emojiNative, customReactionName: input.customReactionName, users: [] });
    if (typeof wanted === 'string' || (input.kind !== 'unicode' && input.kind !== 'custom')) return null;
    const known = this.reactionTypes.find((t) => normalName(t.name) === wanted.customReactionName);
    if (wanted.kind === 'custom' && !known) return null;
    const groups = groupsOf(message);
    let group = groups.find((g) => g.key === wanted.key);
    if (!group) {
      group = { ...wanted, customReactionFileId: known ? 'file_' + known.id : null, customReactionImageUrl: known?.imageUrl ?? null };
      groups.push(group);
    }
    const mine = group.users.findIndex((u) => u.id === this.viewer.id);
    if (mine >= 0) group.users.splice(mine, 1);
    else group.users.push(this.viewer);
    const reactions = this.answered(groups);
    this.messages.change(message.id, (m) => ({ ...m, reactions }));
    return { id: message.id, createdAt: message.createdAt, reactions };
  }

  private item(itemType: string, itemId: string) {
    return { itemType, itemId, iconReaction: this.icons.get(itemType + ':' + itemId) ?? null };
  }

  private updateItem(input: Record<string, unknown>) {
    const itemType = text(input.itemType);
    const itemId = text(input.itemId);
    if (!itemType || !itemId) return null;
    const kind = input.kind === 'unicode' || input.kind === 'custom' ? input.kind : null;
    const icon: Icon | null =
      kind === null
        ? null
        : {
            kind,
            emojiNative: kind === 'unicode' ? text(input.emojiNative) : null,
            customReactionName: kind === 'custom' ? normalName(input.customReactionName) || null : null,
            customReactionFileId: null,
            customReactionImageUrl: kind === 'custom' ? this.reactionTypes.find((t) => normalName(t.name) === normalName(input.customReactionName))?.imageUrl ?? null : null,
          };
    if (icon && !icon.emojiNative && !icon.customReactionName) return null;
    this.icons.set(itemType + ':' + itemId, icon);
    return this.item(itemType, itemId);
  }

  // The service tells the tarvel's other windows, the viewer's own included.
  private announce(args: Record<string, unknown>): boolean {
    const tarvelId = text(args.tarvelId);
    if (!tarvelId) return false;
    const event = {
      tarvelId,
      userId: this.viewer.id,
      displayName: this.viewer.displayName,
      isTyping: args.isTyping === true,
      threadRootMessageId: text(args.threadRootMessageId),
    };
    this.typing.push({ tarvelId, isTyping: event.isTyping, threadRootMessageId: event.threadRootMessageId });
    this.deliverTyping(event);
    return true;
  }

  private deliverTyping(event: Record<string, unknown>): number {
    return this.push(TYPING_CHANGED, { tarvelTypingChanged: event }, (variables) => variables?.tarvelId === event.tarvelId);
  }
}
