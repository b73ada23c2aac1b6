// The composer: a rich-text field that writes message content, with "@"
// mentions, drafts, typing signals, attachments and people to add. Loaded on
// first use (see index.ts), with the shared highlighter already loaded.
import { useEditor, EditorContent, type Editor } from '@tiptap/react';
import { findSuggestionMatch, type SuggestionKeyDownProps, type SuggestionProps } from '@tiptap/suggestion';
import type { ResolvedPos } from '@tiptap/pm/model';
import { PluginKey, type EditorState } from '@tiptap/pm/state';
import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ClipboardEvent, type CSSProperties, type DragEvent, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { Button, DropdownMenu, Skeleton, Switch, toast, type MenuEntry } from '@ground/kit/index.ts';
import { contentTokenText, type Block, type Content } from '@features/conversation/message-content/index.ts';
import { contentToEditor, editorInline, editorToContent, hasLineBreak, type EditorNode } from './content-map.ts';
import { composerExtensions } from './extensions.ts';
import { enterAction, isApplePlatform, sendHint } from './keys.ts';
import { mentionItems, rankMentions, type AutocompleteArtifact, type ExternalTarvelUser, type RankedMention } from './mentions.ts';
import { emojiEntries, hashEmptyText, hashEntries, INSTANT_MEETING_HINTS, INSTANT_MEETING_KEY, pendingMeetingPill, readHashQuery, SECOND_HASH_HINT, type Entry } from './triggers.ts';
import { loadEmojiData, rankCustomReactions, searchEmoji, type EmojiEntry } from '@features/conversation/reactions/index.ts';
import { attachedReferences, peopleToAdd, unreachableNote, AUTO_ADD_TYPES, WILL_BE_ATTACHED, WILL_BE_ADDED_CHANNEL, WILL_BE_ADDED_THREAD, type NamedMention } from './participants.ts';
import { buildPayload, embedsOf, type ComposerExtras } from './payload.ts';
import { pastedImageName, sizeRefusal, takeFiles, uploadFailureNotice, uploadOne, UploadError, type FileUploadCallbacks, type Notice } from './attachments.ts';
import { DraftSaver, readDraft, type Draft } from './drafts.ts';
import { pendingAttachments, type PendingAttachment } from './attachment-store.ts';
import { defaultDraftKey } from './draft-key.ts';
import { TypingSignal } from './typing-signal.ts';
import { SendRecorder, type TelemetryEnvironment } from './telemetry.ts';
import { MODE_TEXTS, switchRefusal, UPLOAD_UNAVAILABLE_IN_AI, waitingLabel, type ComposerMode } from './modes.ts';
import { draftKind } from './drafts.ts';
import { DEFAULT_MEETING_MINUTES, parseInstantMeeting } from './instant-meeting.ts';
import { InstantMeetingDialog, type MeetingChoice } from './InstantMeetingDialog.tsx';
import { useAutocompleteData } from './useFetchAutocompleteData.ts';
import { pastedObjectId, pastedReferenceRun } from './pasted-link.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import './composer.css';

export interface ComposerProps {
  // Awaited: a rejection keeps the text and shows the error; false keeps
  // the text without an error (the owner shows its own).
  onSend(content: Block[], extras: ComposerExtras): unknown;
  // What the field starts with (editing a message).
  initialContent?: Content | null;
  // Escape with no list open; without it Escape leaves the field.
  onCancel?(): void;
  // ArrowUp in an empty field (editing the last message).
  onArrowUp?(): void;
  // The tarvel and thread written in: they name the draft and scope typing.
  tarvelId?: string | null;
  threadRootMessageId?: string | null;
  // Overrides the draft key the tarvel and thread give; null keeps no draft.
  draftKey?: string | null;
  // Whose suggestion data the "@" list shows.
  accountId?: string | null;
  label?: string;
  placeholder?: string;
  submitLabel?: string;
  submitErrorTitle?: string;
  autoFocus?: boolean;
  // A new value takes the focus.
  focusKey?: string | number;
  disabled?: boolean;
  // An edit keeps its text until its owner closes it.
  clearOnSend?: boolean;
  // The field's height before anything is written, in lines (1 by default).
  minRows?: number;
  // Field and buttons on one line, for narrow places.
  singleRow?: boolean;
  size?: 'sm' | 'md' | 'lg';
  // A new value empties the field and its draft.
  resetKey?: string | number;
  // In a thread: its recipients, for "Will be added to this thread".
  threadRecipients?: readonly string[] | null;
  // A channel rather than a thread names the list "Not in this channel".
  channel?: boolean;
  autoAddMentionTypes?: readonly string[];
  mentionReachableUserIds?: readonly string[];
  showAttachmentButton?: boolean;
  fileUploadCallbacks?: FileUploadCallbacks;
  externalTarvelUsers?: readonly ExternalTarvelUser[];
  tarvelMentions?: readonly AutocompleteArtifact[];
  onTypingChange?(isTyping: boolean): void;
  // A person or group was picked from the "@" list (not external members).
  onMention?(mention: { type: string; id: string; displayName: string; handle: string | null }): void;
  onSubmitDisabledChange?(disabled: boolean): void;
  // Replaces what is written, once per request key (an AI draft); skipped
  // when the writer typed after the request was made.
  replacement?: { requestKey: string; content: Content } | null;
  onDirtyChange?(dirty: boolean): void;
  // Offers the "Composer mode" switch; AI mode submits here instead.
  ai?: ComposerAiOptions | null;
  // Where send traces go; none are recorded without it.
  telemetry?: TelemetryEnvironment | null;
  // The highlighter's lowlight instance (given by the loader).
  lowlight: unknown;
}

export interface ComposerAiOptions {
  onSubmit(content: Block[], extras: ComposerExtras): unknown;
  // Questions waiting for the viewer, and whether AI messages are unread.
  waitingCount?: number;
  unread?: boolean;
  // False where this page has no chat: only AI mode is offered.
  chatAvailable?: boolean;
  initialMode?: ComposerMode;
  // An open AI conversation, shown above the field in AI mode; Escape or
  // "Close (Esc)" closes it.
  conversation?: { content: ReactNode; onClose(): void } | null;
}

export const DEFAULT_PLACEHOLDER = 'Type a message...';
const SEND_FAILED_FALLBACK = 'Please try again.';


type TriggerChar = '@' | '#' | ':';

interface OpenSuggestion {
  char: TriggerChar;
  query: string;
  range: { from: number; to: number };
  element: HTMLElement;
  unmount: () => void;
}

const TRIGGER_KEYS: Record<TriggerChar, PluginKey> = { '@': new PluginKey('mentionSuggestion'), '#': new PluginKey('referenceSuggestion'), ':': new PluginKey('emojiSuggestion') };

const showNotice = (notice: Notice) => toast.error(notice.title, notice.description || undefined);
const apple = typeof navigator !== 'undefined' && isApplePlatform(navigator.platform || navigator.userAgent);

interface MentionPick extends Entry {
  mention?: { type: string; id: string; displayName: string; handle: string | null };
}

function mentionEntry({ item, ranges }: RankedMention): MentionPick {
  const attrs = { id: item.id, label: item.label, firstName: item.firstName, type: item.type, kind: item.type === 'externalTarvelUser' ? 'externalTarvelUser' : null, variant: null };
  return {
    key: item.type + ':' + item.id,
    title: item.displayName,
    description: item.description,
    ranges,
    insert: [{ type: 'mention', attrs }, { type: 'text', text: ' ' }],
    mention: item.type === 'externalTarvelUser' ? undefined : { type: item.type, id: item.id, displayName: item.displayName, handle: item.handle },
  };
}

const outsideCode = ({ editor }: { editor: Editor }) => !editor.isActive('code') && !editor.isActive('codeBlock');

// The "#" query at the caret. Spaces belong to it ("##E i Standup 15"), and
// so does a second "#" right after the first.
const HASH_TRIGGER = { char: '#', allowSpaces: true, allowToIncludeChar: false, allowedPrefixes: [' '], startOfLine: false };
const hashMatchAt = ($position: ResolvedPos) => findSuggestionMatch({ ...HASH_TRIGGER, $position });

// An "@" inside an instant meeting's text is its start time ("@2pm"), not a mention.
function outsideInstantMeeting({ state, range }: { state: EditorState; range: { from: number } }): boolean {
  const hash = hashMatchAt(state.selection.$from);
  if (!hash || hash.range.from >= range.from) return true;
  const query = readHashQuery(hash.query);
  return !(query.mode === 'artifacts' && query.type.key === 'E' && /^i(\s|$)/i.test(query.search));
}

function namedMentions(doc: EditorNode): NamedMention[] {
  const out: NamedMention[] = [];
  const walk = (node: EditorNode) => {
    if (node.type === 'mention' && typeof node.attrs?.id === 'string') {
      out.push({ id: node.attrs.id, type: typeof node.attrs.type === 'string' ? node.attrs.type : 'user', label: String(node.attrs.label ?? node.attrs.id) });
    }
    for (const child of node.content ?? []) walk(child);
  };
  walk(doc);
  return out;
}

function Highlighted({ text, ranges }: { text: string; ranges: RankedMention['ranges'] }) {
  if (ranges.length === 0) return <>{text}</>;
  const parts: ReactNode[] = [];
  let at = 0;
  ranges.forEach((range, index) => {
    if (range.start > at) parts.push(text.slice(at, range.start));
    parts.push(<mark key={index}>{text.slice(range.start, range.end)}</mark>);
    at = range.end;
  });
  if (at < text.length) parts.push(text.slice(at));
  return <>{parts}</>;
}

export default function ComposerEditor(props: ComposerProps) {
  const ai = props.ai ?? null;
  const [mode, setMode] = useState<ComposerMode>(() => (ai && (ai.initialMode === 'ai' || ai.chatAvailable === false) ? 'ai' : 'chat'));
  const inAi = ai !== null && mode === 'ai';
  const placeholder = inAi ? MODE_TEXTS.ai.placeholder : (props.placeholder ?? DEFAULT_PLACEHOLDER);
  const submitLabel = inAi ? MODE_TEXTS.ai.submitLabel : (props.submitLabel ?? 'Send');
  const submitErrorTitle = inAi ? MODE_TEXTS.ai.submitErrorTitle : (props.submitErrorTitle ?? 'Failed to send message');
  const { clearOnSend = true, label = 'Message' } = props;
  const placeholderRef = useRef(placeholder);
  placeholderRef.current = placeholder;
  const inAiRef = useRef(inAi);
  inAiRef.current = inAi;
  const draftKey = props.draftKey === undefined ? defaultDraftKey(props.tarvelId, props.threadRootMessageId) : props.draftKey;
  // Without a draft the files belong to this composer alone and go with it.
  const [ownKey] = useState(() => 'composer:' + crypto.randomUUID());
  const attachmentKey = draftKey ?? ownKey;
  const attachments = useSyncExternalStore(pendingAttachments.subscribe, () => pendingAttachments.list(attachmentKey));
  useEffect(() => () => pendingAttachments.clear(ownKey), [ownKey]);
  const propsRef = useRef(props);
  propsRef.current = props;

  const autocomplete = useAutocompleteData(props.accountId);
  const autocompleteRef = useRef(autocomplete);
  autocompleteRef.current = autocomplete;

  const [suggestion, setSuggestion] = useState<OpenSuggestion | null>(null);
  const suggestionRef = useRef<OpenSuggestion | null>(null);
  const [selected, setSelected] = useState(0);
  const selectedRef = useRef(0);
  const shownRef = useRef<Entry[]>([]);
  const [emojiData, setEmojiData] = useState<readonly EmojiEntry[] | null>(null);
  const [multiLine, setMultiLine] = useState(false);
  const multiLineRef = useRef(false);
  const [doc, setDoc] = useState<EditorNode>({ type: 'doc' });
  const [excluded, setExcluded] = useState<ReadonlySet<string>>(new Set());
  const [sending, setSending] = useState(false);
  const sendingRef = useRef(false);
  const [dragging, setDragging] = useState(false);
  const typedRef = useRef(false);
  // Edits the writer made since the last reset, and the running send's trace.
  const editsRef = useRef(0);
  const recorderRef = useRef<SendRecorder | null>(null);
  const sendRef = useRef<() => void>(() => undefined);
  const editorRef = useRef<Editor | null>(null);

  const saver = useMemo(() => new DraftSaver(typeof localStorage === 'undefined' ? { getItem: () => null, setItem: () => undefined, removeItem: () => undefined } : localStorage), []);
  const typing = useMemo(() => new TypingSignal((isTyping) => propsRef.current.onTypingChange?.(isTyping)), []);

  const setMulti = (value: boolean) => {
    multiLineRef.current = value;
    setMultiLine(value);
  };
  const select = (index: number) => {
    selectedRef.current = index;
    setSelected(index);
  };

  const closeSuggestion = () => {
    suggestionRef.current?.unmount();
    suggestionRef.current = null;
    setSuggestion(null);
  };

  // A click on the offered meeting sets it up in a dialog; the pill goes where
  // the search was.
  const [meetingDraft, setMeetingDraft] = useState<{ range: { from: number; to: number }; initial: MeetingChoice } | null>(null);
  const openMeetingDialog = (search: string) => {
    const open = suggestionRef.current;
    if (!open) return;
    const parsed = parseInstantMeeting(search, new Date());
    setMeetingDraft({
      range: open.range,
      initial: { title: parsed?.title ?? '', durationMinutes: parsed?.durationMinutes ?? DEFAULT_MEETING_MINUTES, startAt: parsed?.startAt ?? null },
    });
  };
  const insertMeeting = (meeting: MeetingChoice) => {
    const draft = meetingDraft;
    setMeetingDraft(null);
    const editor = editorRef.current;
    if (!draft || !editor) return;
    editor.chain().focus().insertContentAt(draft.range, pendingMeetingPill(meeting)).run();
  };

  const pick = (entry: Entry) => {
    const editor = editorRef.current;
    const open = suggestionRef.current;
    if (!editor || !open) return;
    // A type from the picker writes its key, and the list goes on with that type.
    if (entry.continueWith) editor.chain().focus().insertContentAt(open.range, entry.continueWith).run();
    else editor.chain().focus().insertContentAt(open.range, entry.insert).run();
    const mention = (entry as MentionPick).mention;
    if (mention) propsRef.current.onMention?.(mention);
  };

  const triggers = useMemo(() => {
    const render = (char: TriggerChar) => () => ({
      onStart: (p: SuggestionProps) => {
        // The workspace's custom reactions come with the suggestion data.
        if (char === ':') void loadEmojiData().then(setEmojiData, () => setEmojiData([]));
        autocompleteRef.current.ensure();
        const element = document.createElement('div');
        element.className = 'composer-suggestions-layer';
        const unmount = p.mount(element);
        const open: OpenSuggestion = { char, query: p.query, range: p.range, element, unmount };
        suggestionRef.current = open;
        select(0);
        setSuggestion(open);
      },
      onUpdate: (p: SuggestionProps) => {
        const current = suggestionRef.current;
        if (!current || current.char !== char) return;
        const next = { ...current, query: p.query, range: p.range };
        suggestionRef.current = next;
        select(0);
        setSuggestion(next);
      },
      onExit: () => {
        if (suggestionRef.current?.char === char) closeSuggestion();
      },
      onKeyDown: ({ event }: SuggestionKeyDownProps) => {
        const shown = shownRef.current;
        if (event.key === 'Escape') {
          closeSuggestion();
          return true;
        }
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          if (shown.length > 0) select((selectedRef.current + (event.key === 'ArrowDown' ? 1 : shown.length - 1)) % shown.length);
          return true;
        }
        if (event.key === 'Enter' || event.key === 'Tab') {
          const entry = shown[selectedRef.current];
          if (entry && !entry.disabled) pick(entry);
          return true;
        }
        return false;
      },
    });
    const base = { items: () => [], command: () => undefined };
    return [
      { ...base, char: '@', pluginKey: TRIGGER_KEYS['@'], allowSpaces: true, allow: outsideInstantMeeting, render: render('@') },
      { ...base, ...HASH_TRIGGER, pluginKey: TRIGGER_KEYS['#'], render: render('#') },
      { ...base, char: ':', pluginKey: TRIGGER_KEYS[':'], minQueryLength: 1, allow: outsideCode, render: render(':') },
    ];
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const keys = useMemo(
    () => ({
      suggestionOpen: () => suggestionRef.current !== null,
      enter: (modifiers: { shift: boolean; mod: boolean }) => {
        const editor = editorRef.current;
        if (!editor) return false;
        const action = enterAction(
          {
            inCodeBlock: editor.isActive('codeBlock'),
            suggestionOpen: suggestionRef.current !== null,
            inListItem: editor.isActive('listItem') || editor.isActive('taskItem'),
            multiLine: multiLineRef.current,
          },
          modifiers,
        );
        if (action === 'editor') return false;
        if (action === 'break') {
          editor.commands.setHardBreak();
          setMulti(true);
          return true;
        }
        sendRef.current();
        return true;
      },
      escape: () => {
        if (suggestionRef.current) return false;
        const conversation = inAiRef.current ? propsRef.current.ai?.conversation : null;
        if (conversation) {
          conversation.onClose();
          return true;
        }
        const cancel = propsRef.current.onCancel;
        if (cancel) cancel();
        else editorRef.current?.commands.blur();
        return true;
      },
      arrowUp: () => {
        const editor = editorRef.current;
        const arrowUp = propsRef.current.onArrowUp;
        if (!editor || !arrowUp || !editor.isEmpty || editor.state.selection.from > 1) return false;
        arrowUp();
        return true;
      },
    }),
    [],
  );

  const initialDoc = useMemo(() => contentToEditor(props.initialContent ?? null), []); // eslint-disable-line react-hooks/exhaustive-deps
  const lastWritten = useRef(JSON.stringify(editorToContent(initialDoc)));

  const editor = useEditor({
    extensions: composerExtensions({ placeholder: () => placeholderRef.current, lowlight: props.lowlight, keys, triggers }),
    content: initialDoc,
    editable: !props.disabled,
    autofocus: props.autoFocus ? 'end' : false,
    editorProps: { attributes: { 'aria-label': label, role: 'textbox', 'aria-multiline': 'true', class: 'composer-field' } },
    onUpdate: ({ editor: current, transaction }) => {
      const json = current.getJSON() as EditorNode;
      setDoc(json);
      const blocks = editorToContent(json);
      const text = JSON.stringify(blocks);
      // Only a change of what was written counts: the editor's own fixes
      // (a trailing paragraph) are not typing and must not clear a draft.
      const written = text !== lastWritten.current;
      lastWritten.current = text;
      if (written && !transaction.getMeta('composerReset')) {
        typedRef.current = true;
        editsRef.current += 1;
        recorderRef.current?.editorUpdate(false);
        if (hasLineBreak(blocks)) setMulti(true);
        if (blocks.length === 0) {
          setMulti(false);
          typing.stop();
        } else typing.changed();
        if (draftKey) saver.change(draftKey, draftOf(blocks, json));
        propsRef.current.onDirtyChange?.(blocks.length > 0);
      }
    },
  });
  editorRef.current = editor;

  useEffect(() => {
    editor?.setEditable(!props.disabled);
  }, [editor, props.disabled]);

  // The draft comes back when the composer opens on its key, unless the
  // writer has already typed; it is written out when the key changes or
  // the composer goes away.
  useEffect(() => {
    if (!editor || !draftKey) return;
    const stored = readDraft(localStorage, draftKey);
    if (stored && !typedRef.current && !props.initialContent) {
      editor.chain().setMeta('composerReset', true).setContent(contentToEditor(stored.blocks)).run();
      setDoc(editor.getJSON() as EditorNode);
      setMulti(hasLineBreak(stored.blocks));
    }
    return () => saver.flush();
  }, [editor, draftKey]); // eslint-disable-line react-hooks/exhaustive-deps

  const firstReset = useRef(true);
  useEffect(() => {
    if (firstReset.current) {
      firstReset.current = false;
      return;
    }
    if (draftKey) saver.discard(draftKey);
    editor?.chain().setMeta('composerReset', true).clearContent(true).run();
    pendingAttachments.clear(attachmentKey);
    setMulti(false);
  }, [props.resetKey]); // eslint-disable-line react-hooks/exhaustive-deps

  useEffect(() => () => typing.stop(), [typing]);

  const firstFocus = useRef(true);
  useEffect(() => {
    if (firstFocus.current) {
      firstFocus.current = false;
      return;
    }
    editor?.commands.focus('end');
  }, [props.focusKey]); // eslint-disable-line react-hooks/exhaustive-deps

  const blocks = useMemo(() => editorToContent(doc), [doc]);
  const mentioned = useMemo(() => namedMentions(doc), [doc]);
  const recipients = props.threadRecipients ?? null;
  const toAdd = recipients ? peopleToAdd(mentioned, recipients, props.autoAddMentionTypes ?? AUTO_ADD_TYPES) : [];
  const unreachable = unreachableNote(mentioned, props.mentionReachableUserIds);
  const attached = attachedReferences(embedsOf(blocks));
  const attachmentsAllowed = props.showAttachmentButton === true;
  const uploading = attachments.some((a) => a.status === 'uploading');
  const ready = attachments.filter((a) => a.status === 'ready' && a.fileId).map((a) => a.fileId!);
  const canSend = !props.disabled && !uploading && !sending && (blocks.length > 0 || (attachmentsAllowed && ready.length > 0));
  useEffect(() => propsRef.current.onSubmitDisabledChange?.(!canSend), [canSend]);

  // An owner's replacement lands once per request, and not over newer typing.
  const appliedRequests = useRef(new Set<string>());
  const editsAtRequest = useRef<{ key: string; edits: number } | null>(null);
  const replacement = props.replacement ?? null;
  if (replacement && editsAtRequest.current?.key !== replacement.requestKey) editsAtRequest.current = { key: replacement.requestKey, edits: editsRef.current };
  useEffect(() => {
    if (!editor || !replacement || appliedRequests.current.has(replacement.requestKey)) return;
    appliedRequests.current.add(replacement.requestKey);
    if (editsAtRequest.current && editsRef.current !== editsAtRequest.current.edits) return;
    editor.chain().setContent(contentToEditor(replacement.content)).focus('end').run();
  }, [editor, replacement]);

  const send = useCallback(async () => {
    const current = editorRef.current;
    if (!current || sendingRef.current) return;
    const json = current.getJSON() as EditorNode;
    const content = editorToContent(json);
    const attachmentsNow = attachmentsRef.current;
    const readyNow = attachmentsNow.filter((a) => a.status === 'ready' && a.fileId).map((a) => a.fileId!);
    if (propsRef.current.disabled || attachmentsNow.some((a) => a.status === 'uploading')) return;
    if (content.length === 0 && !(attachmentsAllowed && readyNow.length > 0)) return;
    const people = recipientsRef.current ? peopleToAdd(namedMentions(json), recipientsRef.current, propsRef.current.autoAddMentionTypes ?? AUTO_ADD_TYPES) : [];
    const payload = buildPayload({
      content,
      doc: json,
      recipients: recipientsRef.current ?? [],
      addedMentions: people.filter((p) => !excludedRef.current.has(p.id)).map(({ type, id }) => ({ type, id })),
      excludeMentionIds: people.filter((p) => excludedRef.current.has(p.id)).map((p) => p.id),
      attachmentsAllowed,
      readyFileIds: readyNow,
    });
    const { content: sentContent, ...extras } = payload;
    sendingRef.current = true;
    setSending(true);
    typing.stop();
    const telemetry = propsRef.current.telemetry;
    const aiSend = inAiRef.current && propsRef.current.ai;
    const recorder = telemetry ? new SendRecorder(telemetry, aiSend ? 'ai' : 'chat', draftKind(draftKey)) : null;
    recorderRef.current = recorder;
    const focusWasHere = document.activeElement === document.body || current.isFocused || (document.activeElement as HTMLElement | null)?.dataset?.action === 'composer-send';
    try {
      // False: the owner sent nothing and said why itself; the text stays.
      const submit = aiSend ? aiSend.onSubmit : propsRef.current.onSend;
      if ((await submit(sentContent, extras)) === false) {
        recorder?.failed();
        return;
      }
      if (draftKey) saver.discard(draftKey);
      if (clearOnSend && editorRef.current === current) {
        current.chain().setMeta('composerReset', true).clearContent(true).run();
        for (const sent of attachmentsNow) if (sent.status === 'ready') pendingAttachments.remove(attachmentKey, sent.id);
        setExcluded(new Set());
        setMulti(false);
        typedRef.current = false;
        if (focusWasHere) current.commands.focus();
        const editsAtReset = editsRef.current;
        recorder?.resolvedAndReset(() => !current.isDestroyed && !current.isEmpty, () => editsRef.current !== editsAtReset);
      }
    } catch (error) {
      const message = error instanceof Error && error.message ? error.message : SEND_FAILED_FALLBACK;
      toast.error(submitErrorTitle, message);
      recorder?.failed();
    } finally {
      if (recorderRef.current === recorder) recorderRef.current = null;
      sendingRef.current = false;
      setSending(false);
    }
  }, [attachmentsAllowed, clearOnSend, draftKey, saver, submitErrorTitle, typing]);

  // The placeholder is read by the editor when it draws; a switch redraws it.
  useEffect(() => {
    editor?.view.dispatch(editor.state.tr.setMeta('composerReset', true));
  }, [editor, inAi]);

  const switchMode = (to: ComposerMode) => {
    if (to === mode) return;
    const refusal = switchRefusal(to, attachmentsRef.current.length, ai?.chatAvailable !== false);
    if (refusal) {
      toast.error(refusal);
      return;
    }
    setMode(to);
  };
  const waiting = waitingLabel(ai?.waitingCount ?? 0);
  const lastWaiting = useRef(ai?.waitingCount ?? 0);
  const [pulse, setPulse] = useState(false);
  useEffect(() => {
    const count = ai?.waitingCount ?? 0;
    if (count > lastWaiting.current) {
      setPulse(true);
      const handle = setTimeout(() => setPulse(false), 1_200);
      lastWaiting.current = count;
      return () => clearTimeout(handle);
    }
    lastWaiting.current = count;
  }, [ai?.waitingCount]);
  sendRef.current = () => void send();

  const attachmentsRef = useRef(attachments);
  attachmentsRef.current = attachments;
  const recipientsRef = useRef(recipients);
  recipientsRef.current = recipients;
  const excludedRef = useRef(excluded);
  excludedRef.current = excluded;

  // The upload reports to the list it started in, even if the composer has
  // moved on to another draft since.
  const startUpload = (entry: PendingAttachment) => {
    const key = attachmentKey;
    const signal = pendingAttachments.begin(entry.id);
    uploadOne(propsRef.current.fileUploadCallbacks, entry.file, signal).then(
      (fileId) => {
        pendingAttachments.finish(entry.id, signal);
        pendingAttachments.update(key, entry.id, { status: 'ready', fileId });
      },
      (error: unknown) => {
        pendingAttachments.finish(entry.id, signal);
        const notice = uploadFailureNotice(entry.file.name, error instanceof UploadError ? error.failure : { kind: 'other', message: error instanceof Error ? error.message : String(error) });
        if (pendingAttachments.update(key, entry.id, { status: 'error', error: notice })) showNotice(notice);
      },
    );
  };

  const addFiles = (files: readonly File[]) => {
    const { taken, notice } = takeFiles(files);
    if (notice) showNotice(notice);
    const added: PendingAttachment[] = [];
    for (const file of taken) {
      const refusal = sizeRefusal(file);
      if (refusal) {
        showNotice(refusal);
        continue;
      }
      const entry: PendingAttachment = {
        id: crypto.randomUUID(),
        file,
        previewUrl: file.type.startsWith('image/') ? URL.createObjectURL(file) : null,
        status: 'uploading',
      };
      added.push(entry);
    }
    if (added.length === 0) return;
    pendingAttachments.add(attachmentKey, added);
    added.forEach(startUpload);
  };

  const onPaste = (event: ClipboardEvent) => {
    const files = Array.from(event.clipboardData.files);
    if (files.length === 0) {
      const objectId = pastedObjectId(event.clipboardData.getData('text/plain'), WEB_ORIGIN);
      const editor = editorRef.current;
      if (!objectId || !editor || editor.isActive('code') || editor.isActive('codeBlock')) return;
      event.preventDefault();
      editor.chain().focus().insertContent([...editorInline([pastedReferenceRun(objectId, autocompleteRef.current.data)]), { type: 'text', text: ' ' }]).run();
      return;
    }
    if (!attachmentsAllowed) return;
    event.preventDefault();
    const now = new Date();
    addFiles(files.map((f) => (f.type.startsWith('image/') ? new File([f], pastedImageName(f.name, f.type, now), { type: f.type }) : f)));
  };
  const onDrop = (event: DragEvent) => {
    setDragging(false);
    if (!attachmentsAllowed || event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    addFiles(Array.from(event.dataTransfer.files));
  };

  const fileInput = useRef<HTMLInputElement>(null);
  const mediaInput = useRef<HTMLInputElement>(null);

  // The "@" list: ranked from the data as they are now.
  const sources = autocomplete.data;
  const hash = suggestion?.char === '#' ? readHashQuery(suggestion.query) : null;
  let shown: Entry[] = [];
  if (suggestion?.char === '@') {
    shown = rankMentions(mentionItems({ data: sources, externalTarvelUsers: props.externalTarvelUsers, tarvelMentions: props.tarvelMentions }), suggestion.query).slice(0, 20).map(mentionEntry);
  } else if (hash) {
    shown = hashEntries(hash, sources, props.tarvelMentions).slice(0, 20);
  } else if (suggestion?.char === ':') {
    shown = emojiEntries(rankCustomReactions(suggestion.query, sources?.reactionTypes ?? []).map((r) => r.type), searchEmoji(suggestion.query, emojiData ?? []));
  }
  shownRef.current = shown;
  const loadingList = suggestion?.char === ':' ? emojiData === null : autocomplete.state === 'loading' || autocomplete.state === 'idle';
  const needsData = hash === null || hash.mode !== 'types';
  const failedText = hash?.mode === 'tarvels' ? 'Tarvel suggestions unavailable' : 'Suggestions unavailable';
  const emptyText = suggestion?.char === ':' ? 'No emoji found' : hash ? hashEmptyText(hash) : 'No recipients found';
  const listLabel = suggestion?.char === ':' ? 'Emoji suggestions' : suggestion?.char === '#' ? 'Reference suggestions' : 'Mention suggestions';

  return (
    <div
      className="composer"
      data-slot="composer"
      data-multi-line={multiLine ? 'true' : 'false'}
      data-dragging={dragging ? 'true' : undefined}
      data-size={props.size ?? 'md'}
      data-single-row={props.singleRow ? 'true' : undefined}
      style={{ '--composer-min-rows': Math.max(1, props.minRows ?? 1) } as CSSProperties}
      onPasteCapture={onPaste}
      onDragOver={(event) => {
        if (!attachmentsAllowed) return;
        event.preventDefault();
        setDragging(true);
      }}
      onDragLeave={() => setDragging(false)}
      onDrop={onDrop}
    >
      {toAdd.length > 0 ? (
        <div className="composer-add-people" data-slot="composer-add-people">
          <p>{props.channel ? WILL_BE_ADDED_CHANNEL : WILL_BE_ADDED_THREAD}</p>
          <ul>
            {toAdd.map((person) => (
              <li key={person.id} data-person-id={person.id}>
                <span>{person.label}</span>
                <span className="composer-add-switch">
                  Add
                  <Switch
                    checked={!excluded.has(person.id)}
                    label={`Add ${person.label} to this thread`}
                    onCheckedChange={(on) =>
                      setExcluded((set) => {
                        const next = new Set(set);
                        if (on) next.delete(person.id);
                        else next.add(person.id);
                        return next;
                      })
                    }
                  />
                </span>
              </li>
            ))}
          </ul>
        </div>
      ) : null}
      {unreachable ? <p className="composer-note" data-slot="composer-unreachable">{unreachable}</p> : null}
      {attached.length > 0 ? (
        <p className="composer-note" data-slot="composer-will-attach">
          {WILL_BE_ATTACHED} {attached.map((a) => a.label).join(', ')}
        </p>
      ) : null}
      {attachments.length > 0 ? (
        <ul className="composer-attachments" data-slot="composer-attachments">
          {attachments.map((a) => (
            <li key={a.id} data-status={a.status}>
              {a.previewUrl ? <img src={a.previewUrl} alt="" /> : null}
              <span>{a.file.name}</span>
              <span className="composer-attachment-status">{a.status === 'uploading' ? 'Uploading...' : a.status === 'error' ? 'Upload failed' : null}</span>
              {a.status === 'error' ? (
                <Button
                  size="xs"
                  variant="outline"
                  onClick={() => {
                    const retry = { ...a, status: 'uploading' as const, error: undefined };
                    pendingAttachments.update(attachmentKey, a.id, retry);
                    startUpload(retry);
                  }}
                >
                  Retry
                </Button>
              ) : null}
              {a.status === 'uploading' ? (
                <Button size="xs" variant="outline" aria-label={`Cancel uploading ${a.file.name}`} onClick={() => pendingAttachments.cancel(a.id)}>
                  Cancel
                </Button>
              ) : null}
              <Button size="xs" variant="ghost" aria-label={`Remove ${a.file.name}`} onClick={() => pendingAttachments.remove(attachmentKey, a.id)}>
                Remove
              </Button>
            </li>
          ))}
        </ul>
      ) : null}
      {dragging ? <div className="composer-drop">Drop to attach</div> : null}
      {ai ? (
        <div role="tablist" aria-label="Composer mode" className="composer-modes" data-slot="composer-modes">
          <button
            type="button"
            role="tab"
            aria-selected={!inAi}
            aria-disabled={ai.chatAvailable === false ? 'true' : undefined}
            title={ai.chatAvailable === false ? 'Chat isn’t available on this page' : undefined}
            onClick={() => switchMode('chat')}
          >
            Chat
          </button>
          <button type="button" role="tab" aria-selected={inAi} title="Tarvel AI" onClick={() => switchMode('ai')}>
            AI
            {waiting ? (
              <span className="composer-ai-count" data-pulse={pulse ? 'true' : undefined}>
                {waiting}
              </span>
            ) : ai.unread ? (
              <span className="composer-ai-unread" aria-label="new AI messages" />
            ) : null}
          </button>
        </div>
      ) : null}
      {inAi && ai?.conversation ? (
        <section
          className="composer-conversation"
          data-slot="composer-conversation"
          aria-label="AI conversation"
          onKeyDown={(event) => {
            if (event.key !== 'Escape' || event.defaultPrevented) return;
            event.preventDefault();
            ai.conversation?.onClose();
          }}
        >
          <Button size="xs" variant="ghost" className="composer-conversation-close" onClick={() => ai.conversation?.onClose()}>
            Close (Esc)
          </Button>
          {ai.conversation.content}
        </section>
      ) : null}
      <EditorContent editor={editor} className="composer-editor" />
      <div className="composer-footer">
        <DropdownMenu
          label="Add"
          align="start"
          trigger={
            <Button size="sm" variant="ghost" aria-label="Add" disabled={props.disabled}>
              +
            </Button>
          }
          entries={[
            ...(attachmentsAllowed
              ? [
                  inAi
                    ? ({ kind: 'item', id: 'upload', label: 'Upload file', shortcut: UPLOAD_UNAVAILABLE_IN_AI, disabled: true, onSelect: () => undefined } satisfies MenuEntry)
                    : ({
                        kind: 'sub',
                        id: 'upload',
                        label: 'Upload file',
                        entries: [
                          { kind: 'item', id: 'media', label: 'Photo or video', onSelect: () => mediaInput.current?.click() },
                          { kind: 'item', id: 'file', label: 'File', onSelect: () => fileInput.current?.click() },
                        ],
                      } satisfies MenuEntry),
                ]
              : []),
            { kind: 'item', id: 'reference', label: 'Reference', onSelect: () => editorRef.current?.chain().focus().insertContent(' ##').run() },
          ]}
        />
        {attachmentsAllowed ? (
          <>
            <input
              ref={fileInput}
              type="file"
              multiple
              hidden
              data-slot="composer-file-input"
              onChange={(event) => {
                addFiles(Array.from(event.target.files ?? []));
                event.target.value = '';
              }}
            />
            <input
              ref={mediaInput}
              type="file"
              accept="image/*,video/*"
              multiple
              hidden
              data-slot="composer-media-input"
              onChange={(event) => {
                addFiles(Array.from(event.target.files ?? []));
                event.target.value = '';
              }}
            />
          </>
        ) : null}
        <span className="composer-hint" data-slot="composer-hint">
          {sendHint(apple, multiLine)}
        </span>
        <Button size="sm" data-action="composer-send" disabled={!canSend} onClick={() => void send()}>
          {submitLabel}
        </Button>
      </div>
      {meetingDraft ? (
        <InstantMeetingDialog initial={meetingDraft.initial} now={() => new Date()} onSubmit={insertMeeting} onClose={() => setMeetingDraft(null)} />
      ) : null}
      {suggestion
        ? createPortal(
            <div className="composer-suggestions" role="listbox" aria-label={listLabel}>
              {suggestion.char === ':' ? <p className="composer-suggestions-title">Emoji suggestions</p> : null}
              {needsData && suggestion.char !== ':' && autocomplete.state === 'error' && shown.length === 0 ? (
                <p className="composer-suggestions-empty">{failedText}</p>
              ) : needsData && loadingList && shown.length === 0 ? (
                <div data-slot="composer-suggestions-loading">
                  <Skeleton />
                  <Skeleton />
                  <Skeleton />
                </div>
              ) : shown.length === 0 ? (
                <p className="composer-suggestions-empty">{emptyText}</p>
              ) : (
                shown.map((entry, index) => (
                  <div
                    key={entry.key}
                    role="option"
                    aria-selected={index === selected}
                    data-entry-key={entry.key}
                    className="composer-suggestion"
                    aria-disabled={entry.disabled ? 'true' : undefined}
                    onMouseDown={(event) => {
                      event.preventDefault();
                      if (entry.key === INSTANT_MEETING_KEY && hash?.mode === 'artifacts') openMeetingDialog(hash.search);
                      else if (!entry.disabled) pick(entry);
                    }}
                    onMouseEnter={() => select(index)}
                  >
                    <span className="composer-suggestion-name">
                      {entry.glyph ? <span className="composer-suggestion-glyph">{entry.glyph}</span> : null}
                      {entry.imageUrl ? <img className="composer-suggestion-image" src={entry.imageUrl} alt="" /> : null}
                      <Highlighted text={entry.title} ranges={entry.ranges ?? []} />
                    </span>
                    {entry.description ? <span className="composer-suggestion-description">{entry.description}</span> : null}
                  </div>
                ))
              )}
              {hash?.mode === 'tarvels' ? <p className="composer-suggestions-hint">{SECOND_HASH_HINT}</p> : null}
              {hash?.mode === 'artifacts' && hash.type.key === 'E' && shown[0]?.key !== INSTANT_MEETING_KEY
                ? INSTANT_MEETING_HINTS.map((hint) => (
                    <p key={hint} className="composer-suggestions-hint">
                      {hint}
                    </p>
                  ))
                : null}
            </div>,
            suggestion.element,
          )
        : null}
    </div>
  );
}

function draftOf(blocks: Block[], doc: EditorNode): Draft {
  const tarvelMentionIds = namedMentions(doc)
    .filter((m) => m.type === 'tarvel')
    .map((m) => m.id);
  return { version: 2, content: contentTokenText(blocks), blocks, tarvelMentionIds, updatedAt: Date.now() };
}

