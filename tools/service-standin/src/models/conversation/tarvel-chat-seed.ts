// A seed file's "chat" section: what the tarvels say. Messages go into the
// message store by tarvel (and out as their lane rows); reactions on them go
// through the reaction model, so that they are counted for the viewer; the
// workspace's custom reactions with their images, the viewer's shortcuts,
// the AI sessions attached to threads and link previews go to their models.
//
//   {viewer, reactionTypes, reactionImages: [{id, svg}], shortcuts,
//    tarvels: [{tarvelId, messages: [...]}],
//    attachedWorkstreams: [{rootMessageId, attachmentId, attachedAt, workstream}],
//    incompleteRoots: [id], linkMetadata: [...]}
import type { FixtureProblem, ModelControlAnswer, RecordChecker } from '../../contract.ts';
import { isRecord } from '../../records.ts';
import type { TarvelChatModel } from './tarvel-chat.ts';
import type { TarvelReactionsModel } from './tarvel-reactions.ts';
import type { TarvelThreadModel } from './tarvel-thread.ts';

const KEYS = ['viewer', 'reactionTypes', 'reactionImages', 'shortcuts', 'tarvels', 'attachedWorkstreams', 'incompleteRoots', 'linkMetadata'];

type Json = Record<string, unknown>;

const list = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

// The problems of the section: its shape, and every value against the
// schema type its place has.
export function checkChatSection(checker: RecordChecker, section: unknown): string[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return ['chat: expected an object'];
  const problems: string[] = [];
  const schema: FixtureProblem[] = [];
  for (const key of Object.keys(section)) if (!KEYS.includes(key)) problems.push(`chat.${key}: not part of the chat section (${KEYS.join(', ')})`);
  for (const key of KEYS.filter((k) => k !== 'viewer')) {
    if (section[key] !== undefined && !Array.isArray(section[key])) problems.push(`chat.${key}: expected a list`);
  }
  if (section.viewer !== undefined) schema.push(...checker.checkRecord('TarvelReactionUser', section.viewer, 'chat.viewer'));
  list(section.reactionTypes).forEach((t, i) => schema.push(...checker.checkRecord('CustomReactionType', t, `chat.reactionTypes[${i}]`)));
  list(section.shortcuts).forEach((s, i) => schema.push(...checker.checkRecord('ReactionShortcut', s, `chat.shortcuts[${i}]`)));
  list(section.linkMetadata).forEach((m, i) => schema.push(...checker.checkRecord('LinkMetadata', m, `chat.linkMetadata[${i}]`)));
  list(section.attachedWorkstreams).forEach((a, i) => {
    const { rootMessageId: _root, ...rest } = isRecord(a) ? a : {};
    schema.push(...checker.checkRecord('TarvelThreadAttachedWorkstream', isRecord(a) ? rest : a, `chat.attachedWorkstreams[${i}]`));
  });
  const ids = new Set<string>();
  list(section.tarvels).forEach((t, i) => {
    const path = `chat.tarvels[${i}]`;
    if (!isRecord(t) || typeof t.tarvelId !== 'string' || t.tarvelId === '' || !Array.isArray(t.messages)) {
      return void problems.push(`${path}: expected {tarvelId, messages}`);
    }
    t.messages.forEach((m, j) => {
      const at = `${path}.messages[${j}]`;
      if (isRecord(m) && typeof m.id === 'string') {
        if (ids.has(m.id)) problems.push(`${at}.id: ${m.id} is seeded twice`);
        ids.add(m.id);
      }
      if (isRecord(m) && (m.id === undefined || m.createdAt === undefined)) problems.push(`${at}: a message needs its id and createdAt`);
      schema.push(...checker.checkRecord('TarvelMessage', m, at));
    });
  });
  return [...problems, ...schema.map((p) => p.message)];
}

// Seeds a checked section; answers what a model refused.
export function seedChatSection(standin: { tarvelChat: TarvelChatModel; tarvelReactions: TarvelReactionsModel; tarvelThread: TarvelThreadModel }, section: unknown): string[] {
  if (!isRecord(section)) return [];
  const problems: string[] = [];
  const refused = (where: string, answer: ModelControlAnswer | undefined) => {
    if (answer && !answer.ok) problems.push(`${where}: ${answer.error}`);
  };
  if (section.viewer !== undefined) refused('chat.viewer', standin.tarvelChat.control('POST tarvel-chat/viewer', { viewer: section.viewer }));
  refused(
    'chat',
    standin.tarvelReactions.control('POST tarvel-reactions', {
      viewer: section.viewer,
      reactionTypes: section.reactionTypes,
      images: section.reactionImages,
      shortcuts: section.shortcuts,
    }),
  );
  for (const [i, t] of list(section.tarvels).entries()) {
    const { tarvelId, messages } = t as { tarvelId: string; messages: Json[] };
    // Reactions are the reaction model's to count, once the messages are in.
    const bare = messages.map(({ reactions: _reactions, ...m }) => m);
    refused(`chat.tarvels[${i}]`, standin.tarvelChat.control('POST tarvel-chat/messages', { tarvelId, messages: bare }));
    const reacted = messages.filter((m) => Array.isArray(m.reactions)).map((m) => ({ id: m.id, createdAt: m.createdAt, reactions: m.reactions }));
    if (reacted.length > 0) refused(`chat.tarvels[${i}]`, standin.tarvelReactions.control('POST tarvel-reactions', { messages: reacted }));
  }
  refused(
    'chat',
    standin.tarvelThread.control('POST tarvel-thread', {
      attachedWorkstreams: section.attachedWorkstreams,
      incompleteRoots: section.incompleteRoots,
      linkMetadata: section.linkMetadata,
    }),
  );
  return problems;
}
