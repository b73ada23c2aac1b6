// @vitest-environment node
// The composer's pure rules: Enter, mentions, people to add, payloads,
// attachments, drafts and typing.
import { describe, expect, test } from 'vitest';
import { mentionLabel } from './extensions.ts';
import { enterAction, sendHint, type EnterContext } from './keys.ts';
import { hasInformalForm, mentionItems, providerLabel, rankMentions, type AutocompleteData } from './mentions.ts';
import { attachedReferences, peopleToAdd, unreachableNote } from './participants.ts';
import { buildPayload } from './payload.ts';
import { formatSize, pastedImageName, putFile, sizeRefusal, takeFiles, uploadFailureNotice, uploadOne, UploadError, type UploadFailure } from './attachments.ts';
import { DraftSaver, draftKind, readDraft, type Draft, type Timers } from './drafts.ts';
import { TypingSignal } from './typing-signal.ts';
import { switchRefusal, waitingLabel } from './modes.ts';
import type { EditorNode } from './content-map.ts';

const plain: EnterContext = { inCodeBlock: false, suggestionOpen: false, inListItem: false, multiLine: false };

describe('Enter', () => {
  test.each<[string, Partial<EnterContext>, { shift?: boolean; mod?: boolean }, string]>([
    ['sends', {}, {}, 'send'],
    ['adds a line in a code block', { inCodeBlock: true }, {}, 'editor'],
    ['picks from an open list, even with Mod', { suggestionOpen: true }, { mod: true }, 'editor'],
    ['splits a list item', { inListItem: true }, {}, 'editor'],
    ['breaks the line in multi-line mode', { multiLine: true }, {}, 'break'],
    ['with Shift breaks the line', {}, { shift: true }, 'break'],
    ['with Mod sends in multi-line mode', { multiLine: true }, { mod: true }, 'send'],
    ['with Mod sends from a code block', { inCodeBlock: true }, { mod: true }, 'send'],
  ])('%s', (_name, context, modifiers, expected) => {
    expect(enterAction({ ...plain, ...context }, { shift: false, mod: false, ...modifiers })).toBe(expected);
  });

  test.each([
    [false, false, 'Enter to send'],
    [true, false, 'Enter to send'],
    [false, true, 'Ctrl+Enter to send'],
    [true, true, '⌘Enter to send'],
  ])('hint on Apple %s, multi-line %s: %s', (apple, multiLine, hint) => {
    expect(sendHint(apple, multiLine)).toBe(hint);
  });
});

const data: AutocompleteData = {
  reactionTypes: [],
  users: [
    { id: 'user_ada', firstName: 'Ada', displayName: 'Ada Lovelace', email: 'ada@example.com' },
    { id: 'user_bob', firstName: null, displayName: 'Bob Adams', email: 'bob@example.com' },
  ],
  participants: [
    { id: 'euser_1', kind: 'email', name: 'Dana', email: 'a.dam@mail.example' },
    { id: 'suser_1', kind: 'slack_user', name: 'carl', displayName: 'Carl' },
    { id: 'schan_1', kind: 'slack_channel', name: 'general' },
  ],
  documents: [],
  datatables: [],
  calendarEvents: [],
  tarvels: [{ id: 'tarvel_1', title: 'Launch plan' }],
  artifacts: [],
  canonicalActors: [{ id: 'ca_1', displayName: null, handle: null, primaryEmail: null, providerTypes: ['slack', 'github'] }],
  actorGroups: [{ id: 'cag_1', title: 'Design team' }],
};

describe('mentions', () => {
  const items = mentionItems({ data, externalTarvelUsers: [{ id: 'ext_1', displayName: null, handle: 'zed', homeWorkspaceName: 'Acme' }] });

  test('come in source order with their labels', () => {
    expect(items.map((i) => [i.type, i.id, i.label, i.firstName, i.description])).toEqual([
      ['user', 'user_ada', 'Ada Lovelace', 'Ada', 'Member'],
      ['user', 'user_bob', 'Bob Adams', 'Bob', 'Member'],
      ['email', 'euser_1', 'Dana', 'Dana', 'Contact · Dana'],
      ['slack', 'suser_1', 'Carl', 'Carl', 'Slack contact · @carl'],
      ['slack', 'schan_1', 'general', 'general', 'Slack channel · #general'],
      ['actor', 'ca_1', 'ca_1', 'ca_1', 'Contact · GitHub + Slack'],
      ['actorGroup', 'cag_1', 'Design team', 'Design', 'Group'],
      ['externalTarvelUser', 'ext_1', 'zed', 'zed', 'External member · Acme'],
      ['tarvel', 'tarvel_1', 'Launch plan', 'Launch', 'Launch plan'],
    ]);
  });

  test.each<[string, string, string[]]>([
    ['no query keeps the source order', '', ['user_ada', 'user_bob', 'euser_1', 'suser_1', 'schan_1', 'ca_1', 'cag_1', 'ext_1', 'tarvel_1']],
    // "ada" is a prefix of Ada's name, a substring of Bob Adams and a subsequence of Dana's address (a.dam@).
    ['prefix before substring before subsequence', 'ada', ['user_ada', 'user_bob', 'euser_1']],
    ['the handle counts: an e-mail', 'bob@', ['user_bob']],
    ['provider labels count', 'github', ['ca_1']],
    ['non-matches drop out', 'qqq', []],
  ])('%s', (_name, query, ids) => {
    expect(rankMentions(items, query).map((r) => r.item.id)).toEqual(ids);
  });

  test('highlights the matched part of the name', () => {
    expect(rankMentions(items, 'lov')[0]!.ranges).toEqual([{ start: 4, end: 7 }]);
  });

  test('provider labels are sorted, capitalised and joined', () => {
    expect(providerLabel(['slack', 'linear', 'tarvels', 'email'])).toBe('Email + Linear + Slack + Tarvels');
  });

  test.each([
    [{ type: 'user' as const, id: 'user_1' }, true],
    [{ type: 'user' as const, id: 'agent_1' }, false],
    [{ type: 'actorGroup' as const, id: 'cag_1' }, false],
    [{ type: 'tarvel' as const, id: 'tarvel_1' }, false],
  ])('informal form of %o: %s', (entry, expected) => {
    expect(hasInformalForm(entry)).toBe(expected);
  });
});

describe('people not in the conversation', () => {
  const mentions = [
    { type: 'user', id: 'user_in', label: 'In' },
    { type: 'user', id: 'user_out', label: 'Out' },
    { type: 'user', id: 'user_out', label: 'Out' },
    { type: 'tarvel', id: 'tarvel_1', label: 'Launch' },
    { type: 'externalTarvelUser', id: 'ext_1', label: 'Ext' },
    { type: 'email', id: 'euser_1', label: 'Mail' },
  ];

  test('lists mentioned people of auto-add types outside the recipients once', () => {
    expect(peopleToAdd(mentions, ['user_in']).map((m) => m.id)).toEqual(['user_out', 'euser_1']);
    expect(peopleToAdd(mentions, ['user_in'], ['user']).map((m) => m.id)).toEqual(['user_out']);
  });

  test('documents, tables and calendar events referenced will be attached; tarvels and plans not', () => {
    const embeds = [{ id: 'doc_1', label: 'Spec' }, { id: 'tarvel_1', label: 'T' }, { id: 'dt_1', label: 'Sheet' }, { id: 'cal_event_1', label: 'Standup' }, { id: 'plan_1', label: 'P' }];
    expect(attachedReferences(embeds).map((e) => e.id)).toEqual(['doc_1', 'dt_1', 'cal_event_1']);
  });

  test('names the members who cannot be notified', () => {
    expect(unreachableNote(mentions, ['user_in'])).toBe('Not in this Tarvel, so not notified: Out');
    expect(unreachableNote(mentions, ['user_in', 'user_out'])).toBeNull();
    expect(unreachableNote(mentions, undefined)).toBeNull();
  });
});

describe('payload', () => {
  const doc: EditorNode = {
    type: 'doc',
    content: [{ type: 'paragraph', content: [
      { type: 'mention', attrs: { id: 'user_1', label: 'A', type: 'user' } },
      { type: 'mention', attrs: { id: 'user_1', label: 'A', type: 'user' } },
      { type: 'mention', attrs: { id: 'tarvel_1', label: 'T', type: 'tarvel' } },
    ] }],
  };
  const content = [{ type: 'paragraph' as const, runs: [{ type: 'embed' as const, id: 'tarvel_1', label: 'T' }] }];

  test('mentions are unique by type and id; attachments only when allowed and ready', () => {
    const payload = buildPayload({ content, doc, addedMentions: [{ type: 'user', id: 'user_1' }, { type: 'email', id: 'euser_1' }], excludeMentionIds: ['user_2'], attachmentsAllowed: true, readyFileIds: ['file_1'] });
    expect(payload).toEqual({
      content,
      recipients: [],
      mentions: [{ type: 'user', id: 'user_1' }, { type: 'tarvel', id: 'tarvel_1' }, { type: 'email', id: 'euser_1' }],
      embeds: [{ id: 'tarvel_1', label: 'T' }],
      excludeMentionIds: ['user_2'],
      attachmentIds: ['file_1'],
    });
    expect(buildPayload({ content, doc, attachmentsAllowed: false, readyFileIds: ['file_1'] }).attachmentIds).toBeUndefined();
    expect(buildPayload({ content, doc, attachmentsAllowed: true, readyFileIds: [] }).attachmentIds).toBeUndefined();
  });
});

describe('attachments', () => {
  test.each([
    [512, '512 B'],
    [1536, '1.5 KB'],
    [31_457_280, '30.0 MB'],
  ])('%i bytes read %s', (bytes, text) => expect(formatSize(bytes)).toBe(text));

  test.each<[string, { name: string; size: number; type: string }, string | null]>([
    ['a 30 MB PDF is refused', { name: 'r.pdf', size: 31_457_280, type: 'application/pdf' }, '"r.pdf" is too large (30.0 MB). Maximum size is 25.0 MB.'],
    ['a 30 MB video is accepted', { name: 'v.mp4', size: 31_457_280, type: 'video/mp4' }, null],
    ['a 25 MB file is accepted', { name: 'f.bin', size: 26_214_400, type: '' }, null],
    ['a video over 100 MB is refused with the link hint', { name: 'v.mp4', size: 104_857_601, type: 'video/mp4' },
      '"v.mp4" is too large (100.0 MB). Maximum size is 100.0 MB. For larger videos, paste a YouTube, Vimeo, or Loom link instead.'],
  ])('%s', (_name, file, description) => {
    expect(sizeRefusal(file)?.description ?? null).toBe(description);
  });

  test('eleven files take ten and report one skipped', () => {
    const { taken, notice } = takeFiles(Array.from({ length: 11 }, (_, i) => i));
    expect(taken).toHaveLength(10);
    expect(notice).toEqual({ title: 'Too many files', description: 'You can attach up to 10 files at once. 1 file(s) were skipped.' });
    expect(takeFiles([1, 2]).notice).toBeNull();
  });

  const pastedAt = new Date(2026, 11, 16, 9, 5, 7);
  test.each([
    ['image.png', 'image/png', 'clipboard-2026-12-16T09-05-07.png'],
    ['', 'image/jpeg', 'clipboard-2026-12-16T09-05-07.jpg'],
    ['Untitled', 'image/webp', 'clipboard-2026-12-16T09-05-07.webp'],
    ['paste', 'application/octet-stream', 'clipboard-2026-12-16T09-05-07.png'],
    ['report.png', 'image/png', 'report.png'],
  ])('a pasted %j (%s) is named %s', (name, type, expected) => {
    expect(pastedImageName(name, type, pastedAt)).toBe(expected);
  });

  test.each<[UploadFailure, string, string]>([
    [{ kind: 'http', status: 413, statusText: 'Payload Too Large' }, 'File too large', '"a.png" exceeds the maximum upload size. Try a smaller file.'],
    [{ kind: 'http', status: 403, statusText: '' }, 'Upload expired', 'The upload link has expired. Please try again.'],
    [{ kind: 'http', status: 415, statusText: '' }, 'Unsupported file type', ''],
    [{ kind: 'http', status: 503, statusText: '' }, 'Upload failed', '"a.png" could not be uploaded (503 server error). If the file is large, try a smaller one; otherwise try again in a moment.'],
    [{ kind: 'http', status: 404, statusText: 'Not Found' }, 'Upload failed', '"a.png" could not be uploaded (404 Not Found).'],
    [{ kind: 'http', status: 409, statusText: '' }, 'Upload failed', '"a.png" could not be uploaded (409 error).'],
    [{ kind: 'network' }, 'Network error', 'Check your internet connection and try again.'],
    [{ kind: 'cancelled' }, 'Upload cancelled', ''],
  ])('upload failure %o', (failure, title, description) => {
    expect(uploadFailureNotice('a.png', failure)).toEqual({ title, description });
  });

  test('the PUT carries the content type and session headers, never a bearer token or cookies', async () => {
    const calls: [string, RequestInit][] = [];
    const fetcher = (async (url: string, init: RequestInit) => {
      calls.push([url, init]);
      return new Response(null, { status: 200 });
    }) as unknown as typeof fetch;
    const session = { fileId: 'f', uploadUrl: 'http://localhost:1/u/f', uploadHeaders: { 'x-amz-acl': 'private', Authorization: 'Bearer leak' } };
    await putFile(session, new Blob(['x']), 'image/png', new AbortController().signal, fetcher);
    expect(calls[0]![1].headers).toEqual({ 'x-amz-acl': 'private', 'Content-Type': 'image/png' });
    expect(calls[0]![1].credentials).toBe('omit');
  });

  test('an upload runs session, PUT and confirm; failures say which', async () => {
    const steps: string[] = [];
    const callbacks = {
      createUploadSession: async (input: { filename: string; contentType: string; sizeBytes: number }) => {
        steps.push('session ' + input.contentType);
        return { fileId: 'file_1', uploadUrl: 'http://localhost:1/u' };
      },
      confirmUpload: async (id: string) => void steps.push('confirm ' + id),
    };
    const ok = (async () => new Response(null, { status: 200 })) as unknown as typeof fetch;
    expect(await uploadOne(callbacks, new File(['x'], 'x.bin'), new AbortController().signal, ok)).toBe('file_1');
    expect(steps).toEqual(['session application/octet-stream', 'confirm file_1']);

    const tooLarge = (async () => new Response(null, { status: 413 })) as unknown as typeof fetch;
    const failed = await uploadOne(callbacks, new File(['x'], 'a.png'), new AbortController().signal, tooLarge).catch((e: unknown) => e);
    expect((failed as UploadError).failure).toMatchObject({ kind: 'http', status: 413 });
    const offline = (async () => Promise.reject(new TypeError('Failed to fetch'))) as unknown as typeof fetch;
    expect(((await uploadOne(callbacks, new File(['x'], 'a'), new AbortController().signal, offline).catch((e: unknown) => e)) as UploadError).failure).toEqual({ kind: 'network' });
    expect(((await uploadOne(undefined, new File(['x'], 'a'), new AbortController().signal).catch((e: unknown) => e)) as UploadError).message).toBe('File upload not configured');
  });
});

// Timers the test moves by hand.
function manualTimers() {
  let now = 0;
  let next = 1;
  const pending = new Map<number, { at: number; fn: () => void }>();
  const timers: Timers = {
    set: (fn, ms) => {
      const id = next++;
      pending.set(id, { at: now + ms, fn });
      return id;
    },
    clear: (h) => void pending.delete(h as number),
  };
  const advance = (ms: number) => {
    now += ms;
    for (const [id, entry] of [...pending].sort((a, b) => a[1].at - b[1].at)) {
      if (entry.at > now) continue;
      pending.delete(id);
      entry.fn();
    }
  };
  return { timers, advance, now: () => now };
}

function memoryStorage() {
  const map = new Map<string, string>();
  return { map, getItem: (k: string) => map.get(k) ?? null, setItem: (k: string, v: string) => void map.set(k, v), removeItem: (k: string) => void map.delete(k) };
}

const draft = (text: string): Draft => ({ version: 2, content: text, blocks: text ? [{ type: 'paragraph', runs: [{ type: 'text', text }] }] : [], tarvelMentionIds: [], updatedAt: 1 });

describe('drafts', () => {
  test('are written 300 ms after the last change, removed when empty, and flushed when the key changes', () => {
    const clock = manualTimers();
    const storage = memoryStorage();
    const saver = new DraftSaver(storage, clock.timers);
    saver.change('tarvel-chat:t1', draft('h'));
    clock.advance(200);
    saver.change('tarvel-chat:t1', draft('hi'));
    clock.advance(299);
    expect(storage.map.size).toBe(0);
    clock.advance(1);
    expect(readDraft(storage, 'tarvel-chat:t1')?.content).toBe('hi');
    saver.change('tarvel-chat:t1', draft('hey'));
    saver.change('tarvel-thread:m1', draft('x'));
    expect(readDraft(storage, 'tarvel-chat:t1')?.content).toBe('hey');
    saver.change('tarvel-thread:m1', draft(''));
    clock.advance(300);
    expect(storage.map.has('tarvels:draft:tarvel-thread:m1')).toBe(false);
  });

  test('a discard drops the pending write and the stored draft', () => {
    const clock = manualTimers();
    const storage = memoryStorage();
    const saver = new DraftSaver(storage, clock.timers);
    saver.change('k', draft('a'));
    clock.advance(300);
    saver.change('k', draft('ab'));
    saver.discard('k');
    clock.advance(300);
    expect(storage.map.size).toBe(0);
  });

  test('unreadable or older drafts and failing storage read as none', () => {
    const storage = memoryStorage();
    storage.map.set('tarvels:draft:a', '{');
    storage.map.set('tarvels:draft:b', JSON.stringify({ version: 1, blocks: [] }));
    expect(readDraft(storage, 'a')).toBeNull();
    expect(readDraft(storage, 'b')).toBeNull();
    const failing = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('full'); }, removeItem: () => undefined };
    expect(readDraft(failing, 'a')).toBeNull();
    expect(() => new DraftSaver(failing).discard('a')).not.toThrow();
  });

  test.each([
    ['tarvel-thread:m1', 'thread'],
    ['tarvel-chat:t1', 'tarvel_chat'],
    ['new-message', 'new_message'],
    ['something', 'other'],
  ])('key %s is a %s draft', (key, kind) => expect(draftKind(key)).toBe(kind));
});

describe('typing', () => {
  test('says typing at most every 2,500 ms and stopped 3,000 ms after the last change', () => {
    const clock = manualTimers();
    const said: boolean[] = [];
    const signal = new TypingSignal((v) => said.push(v), clock.now, clock.timers);
    signal.changed();
    clock.advance(1000);
    signal.changed();
    clock.advance(1500);
    signal.changed();
    expect(said).toEqual([true, true]);
    clock.advance(2999);
    expect(said).toEqual([true, true]);
    clock.advance(1);
    expect(said).toEqual([true, true, false]);
    signal.stop();
    expect(said).toEqual([true, true, false]);
  });
});

describe('modes', () => {
  test.each([
    [0, null],
    [3, '3'],
    [9, '9'],
    [10, '9+'],
  ])('%i waiting questions read %s', (count, label) => expect(waitingLabel(count)).toBe(label));

  test.each<['chat' | 'ai', number, boolean, string | null]>([
    ['ai', 0, true, null],
    ['ai', 1, true, 'Send or remove attachments before using AI'],
    ['chat', 0, false, 'Chat isn’t available on this page'],
    ['chat', 2, true, null],
  ])('switching to %s with %i attachments (chat available %s): %s', (to, pending, chat, refusal) => {
    expect(switchRefusal(to, pending, chat)).toBe(refusal);
  });
});

describe('mention pills', () => {
  test.each([
    ['the full label', { id: 'user_1', label: 'Ann Lee', firstName: 'Ann' }, 'Ann Lee'],
    ['the first name when informal', { id: 'user_1', label: 'Ann Lee', firstName: 'Ann', variant: 'informal' }, 'Ann'],
    ['the label’s first word when informal without a first name', { id: 'user_1', label: 'Ann Lee', firstName: null, variant: 'informal' }, 'Ann'],
    ['the id without a label', { id: 'user_1' }, 'user_1'],
    ['a group’s whole name even when marked informal', { id: 'grp_1', type: 'actorGroup', label: 'Design Team', variant: 'informal' }, 'Design Team'],
  ])('show %s', (_name, attrs, shown) => {
    expect(mentionLabel(attrs)).toBe(shown);
  });
});
