// The meeting's chat: the chat so far, what the lane adds, the spoken
// transcript woven in, and the composer.
import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { ChatMessageRow, rawMessageOfRow } from '@features/conversation/chat/index.ts';
import { ContentProvider, normalizeMessage, OPTIMISTIC_ID_PREFIX, type Block, type Message, type ViewerContext } from '@features/conversation/message-content/index.ts';
import { Composer, useFileUploadCallbacks, type ComposerExtras } from '@features/conversation/composer/index.ts';
import { getUserChatLane } from '@data/data/index.ts';
import { QuickReactionBar, ReactionPills, toggleReactionInput, type ReactionChoice } from '@features/conversation/reactions/index.ts';
import type { MeetingServices } from './services.ts';
import { mergeById, transcriptEntries, type TimelineItem } from './transcript.ts';

// The types of the lane's rows the meeting's chat takes in.
const LANE_TYPES = new Set(['user_message', 'meeting_system_event', 'meeting_recording_state_changed', 'ai_research_reply']);
// How long leaving transcript entries stay before they go.
export const LEAVING_MS = 260;

export interface MeetingChatProps {
  services: MeetingServices;
  tarvelId: string;
  tarvelName: string;
  userId: string | null;
  accountId: string;
  messages: readonly unknown[];
  // The transcript's timeline while it is woven in, else null.
  timeline: readonly TimelineItem[] | null;
  reactionShortcuts: Parameters<typeof QuickReactionBar>[0]['shortcuts'];
  reactionTypes: readonly { id: string; name: string; aliases?: readonly string[] | null; imageUrl?: string | null }[];
  uploads: boolean;
  // The chat's members: the viewer and every attendee.
  memberIds: readonly string[];
  children?: ReactNode;
}

type Tagged = Message & { fromTranscriber?: boolean };

function readAll(raws: readonly unknown[], viewer: ViewerContext): Message[] {
  const out: Message[] = [];
  for (const raw of raws) {
    try {
      out.push(normalizeMessage(JSON.parse(JSON.stringify(raw)), viewer));
    } catch {
      // A message the chat cannot read is left out.
    }
  }
  return out;
}

// The entries of the last timeline, kept a moment after the feature turns off.
function useTranscriptRows(timeline: readonly TimelineItem[] | null, viewer: () => ViewerContext): { rows: Tagged[]; leaving: boolean } {
  const [kept, setKept] = useState<{ rows: Tagged[]; leaving: boolean }>({ rows: [], leaving: false });
  const on = timeline !== null;
  useEffect(() => {
    if (on) {
      setKept({ rows: readAll(transcriptEntries(timeline), viewer()).map((m) => ({ ...m, fromTranscriber: true })), leaving: false });
      return undefined;
    }
    setKept((k) => (k.rows.length === 0 ? k : { ...k, leaving: true }));
    const timer = setTimeout(() => setKept({ rows: [], leaving: false }), LEAVING_MS);
    return () => clearTimeout(timer);
  }, [timeline, on]);
  return kept;
}

export function MeetingChat(props: MeetingChatProps) {
  const { services, tarvelId, tarvelName, userId, accountId } = props;
  const viewer = useMemo(
    () => (): ViewerContext => ({ userId, now: Date.now(), tarvel: { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: false } }),
    [userId],
  );
  const base = useMemo(() => readAll(props.messages, viewer()), [props.messages, viewer]);
  // Newer copies of messages: from the lane, sends and reactions.
  const [updates, setUpdates] = useState<ReadonlyMap<string, Message>>(new Map());
  const apply = (message: Message) => setUpdates((map) => new Map(map).set(message.id, message));
  const applyRef = useRef(apply);
  applyRef.current = apply;

  useEffect(() => {
    if (!userId) return undefined;
    const lane = getUserChatLane(userId);
    const take = (items: ReturnType<typeof lane.getMessages>) => {
      for (const item of items) {
        if (item.optimistic || item.parentMessageId) continue;
        const raw = rawMessageOfRow(item);
        if (!LANE_TYPES.has(String(raw.type))) continue;
        const [message] = readAll([raw], viewer());
        if (message) applyRef.current(message);
      }
    };
    const stop = lane.subscribe(tarvelId, take);
    const release = lane.retainTopic(tarvelId);
    take(lane.getMessages(tarvelId));
    return () => {
      stop();
      release();
    };
  }, [tarvelId, userId, viewer]);

  const transcript = useTranscriptRows(props.timeline, viewer);
  const shown = useMemo(() => {
    const chat = new Map<string, Tagged>(base.map((m) => [m.id, m]));
    for (const [id, m] of updates) chat.set(id, m);
    return mergeById<Tagged>([...chat.values()], transcript.rows);
  }, [base, updates, transcript.rows]);

  const send = async (content: Block[], extras: ComposerExtras) => {
    const payload = { content, recipients: extras.recipients, mentions: extras.mentions, embeds: extras.embeds, attachmentIds: extras.attachmentIds ?? [], excludeMentionIds: extras.excludeMentionIds };
    const raw = await services.send(tarvelId, OPTIMISTIC_ID_PREFIX + crypto.randomUUID(), payload);
    const [message] = readAll([raw], viewer());
    if (message) apply(message);
  };
  const react = (message: Message, choice: ReactionChoice) => {
    const input = toggleReactionInput(message.id, choice);
    if (!input) return;
    services.toggleReaction(input).then(
      (answer) => {
        const [updated] = answer ? readAll([answer], viewer()) : [];
        if (updated) apply(updated);
      },
      (error: unknown) => console.warn('Failed to toggle the reaction', error),
    );
  };

  const uploads = useFileUploadCallbacks();
  const scroller = useRef<HTMLDivElement>(null);
  const lastId = shown.at(-1)?.id;
  useEffect(() => {
    const element = scroller.current;
    if (element) element.scrollTop = element.scrollHeight;
  }, [lastId]);

  return (
    <ContentProvider reactionTypes={props.reactionTypes as never}>
      <section className="meeting-chat" aria-label="Meeting chat" data-conversation={'meeting:' + tarvelId}>
        {props.children}
        <div className="meeting-chat__scroll" ref={scroller}>
          {shown.length === 0 ? (
            <div className="meeting-chat__empty">
              <p>{'This is the ' + tarvelName + ' chat.'}</p>
              <p>Messages you share here will be seen by other members.</p>
            </div>
          ) : (
            <div role="log" aria-label="Messages" data-transcript-leaving={transcript.leaving ? 'true' : undefined}>
              {shown.map((message) => (
                <div key={message.id} className="meeting-chat__row" data-from-transcriber={message.fromTranscriber ? 'true' : undefined}>
                  <ChatMessageRow
                    message={message}
                    actions={message.fromTranscriber ? undefined : (m) => <QuickReactionBar shortcuts={props.reactionShortcuts} reactions={m.reactions} onToggle={(c) => react(m, c)} />}
                    reactions={(m) =>
                      m.reactions.length > 0 ? <ReactionPills reactions={m.reactions} viewerId={userId} onToggle={(c) => react(m, c)} /> : null
                    }
                  />
                </div>
              ))}
            </div>
          )}
        </div>
        <div className="meeting-chat__composer">
          <Composer
            tarvelId={tarvelId}
            accountId={accountId}
            draftKey={'tarvel-chat:' + tarvelId}
            label={'Message #' + tarvelName}
            placeholder={'Message #' + tarvelName}
            singleRow
            channel
            autoAddMentionTypes={['user']}
            mentionReachableUserIds={props.memberIds}
            showAttachmentButton={props.uploads}
            fileUploadCallbacks={props.uploads ? uploads : undefined}
            onSend={send}
          />
        </div>
      </section>
    </ContentProvider>
  );
}
