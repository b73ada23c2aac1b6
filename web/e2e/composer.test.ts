// The composer in chromium, under the application's policy, against the
// stand-in: keys and marks, "@" mentions and the people a thread would add,
// uploads through a session, and drafts that outlive a reload.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('composer-page');
let page: Page;

const AUTOCOMPLETE = {
  fetchAutocompleteData: {
    reactionTypes: [{ id: 'rt_1', name: 'shipit', aliases: ['ship'], imageUrl: null }],
    users: [
      { id: 'user_me', firstName: 'Me', displayName: 'Me Myself', email: 'me@example.com', avatarUrl: null },
      { id: 'user_ada', firstName: 'Ada', displayName: 'Ada Lovelace', email: 'ada@example.com', avatarUrl: null },
      { id: 'user_bo', firstName: 'Bo', displayName: 'Bo Adams', email: 'bo@example.com', avatarUrl: null },
    ],
    participants: [],
    documents: [{ id: 'doc_spec', kind: 'document', title: 'Launch spec', description: null }],
    datatables: [],
    calendarEvents: [],
    tarvels: [{ id: 'tarvel_launch', kind: 'tarvel', title: 'Launch plan', description: null }],
    artifacts: [],
    canonicalActors: [],
    actorGroups: [],
  },
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'fixtures', { operationName: 'useFetchAutocompleteDataQuery', data: AUTOCOMPLETE });
});

afterEach(async () => {
  const violations = page ? await page.evaluate(() => (window as any).__composer?.violations ?? []) : [];
  await page?.context().close();
  expect(violations).toEqual([]);
});

interface Sent {
  content: unknown[];
  extras: { mentions: unknown[]; excludeMentionIds: string[]; attachmentIds?: string[] };
}

async function open(query: Record<string, string> = {}, options: { clock?: boolean } = {}) {
  const context = await shared.testPage.browser.newContext();
  page = await context.newPage();
  if (options.clock) await page.clock.install();
  await page.goto(shared.testPage.origin + '/index.html?' + new URLSearchParams({ api: shared.standin.graphqlUrl, ...query }).toString());
  await page.waitForFunction(() => document.title === 'ready');
  await page.getByRole('textbox', { name: 'Message' }).waitFor();
  await page.getByRole('textbox', { name: 'Message' }).click();
}

const sent = () => page.evaluate(() => (window as any).__composer.sent as Sent[]);
const field = () => page.getByRole('textbox', { name: 'Message' });
const graphqlCalls = async (operationName: string) =>
  (await shared.standin.control<{ channel: string; operationName?: string; variables?: any; headers: Record<string, string> }[]>('GET', 'requests')).filter(
    (r) => r.channel === 'graphql' && r.operationName === operationName,
  );

describe('keys', () => {
  it('sends on Enter, with what Ctrl+B typed as a bold run', async () => {
    await open();
    await page.keyboard.type('Plain ');
    await page.keyboard.press('Control+b');
    await page.keyboard.type('loud');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect((await sent())[0]!.content).toEqual([{ type: 'paragraph', runs: [{ type: 'text', text: 'Plain ' }, { type: 'text', text: 'loud', marks: ['bold'] }] }]);
    expect((await field().innerText()).trim()).toBe('');
  });

  it('turns on multi-line mode with Shift+Enter: Enter adds lines and Ctrl+Enter sends', async () => {
    await open();
    await expect.poll(() => page.locator('[data-slot="composer-hint"]').innerText()).toBe('Enter to send');
    await page.keyboard.type('one');
    await page.keyboard.press('Shift+Enter');
    await expect.poll(() => page.locator('[data-slot="composer-hint"]').innerText()).toBe('Ctrl+Enter to send');
    await page.keyboard.type('two');
    await page.keyboard.press('Enter');
    await page.keyboard.type('three');
    expect(await sent()).toEqual([]);
    await page.keyboard.press('Control+Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect((await sent())[0]!.content).toEqual([
      { type: 'paragraph', runs: [{ type: 'text', text: 'one' }, { type: 'break' }, { type: 'text', text: 'two' }, { type: 'break' }, { type: 'text', text: 'three' }] },
    ]);
  });

  it('copies with Ctrl+C and formats nothing; Ctrl+Shift+C and Ctrl+Shift+X format the selection', async () => {
    await open();
    await page.keyboard.type('keep this');
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Control+c');
    expect(await page.evaluate(() => (window as any).__composer.copied)).toEqual(['keep this']);
    expect(await field().innerHTML()).toBe('<p>keep this</p>');
    await page.keyboard.press('Control+Shift+X');
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    await page.keyboard.type('call it');
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Control+Shift+C');
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 2);
    expect((await sent()).map((m) => m.content)).toEqual([
      [{ type: 'paragraph', runs: [{ type: 'text', text: 'keep this', marks: ['strikethrough'] }] }],
      [{ type: 'paragraph', runs: [{ type: 'text', text: 'call it', marks: ['code'] }] }],
    ]);
  });

  it('leaves a list on Enter in an empty item, and adds a line inside a code block', async () => {
    await open();
    await page.keyboard.type('- first');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.keyboard.type('``` a');
    await page.keyboard.press('Enter');
    await page.keyboard.type('b');
    expect(await sent()).toEqual([]);
    await page.keyboard.press('Control+Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect((await sent())[0]!.content).toEqual([
      { type: 'list', ordered: false, items: [{ runs: [{ type: 'text', text: 'first' }] }] },
      { type: 'code_block', text: 'a\nb' },
    ]);
  });

  it('keeps the text and shows the error when the send fails', async () => {
    await open({ failSend: '1' });
    await page.keyboard.type('try me');
    await page.keyboard.press('Enter');
    await page.getByText('Failed to send message').waitFor();
    await page.getByText('The service refused the message').waitFor();
    expect(await field().innerText()).toBe('try me');
  });
});

describe('editing', () => {
  it('starts from the message\'s content, sends it changed without clearing, and Escape cancels', async () => {
    await open({ edit: '1' });
    await expect.poll(async () => (await field().innerText()).trim()).toBe('Was @Ada Lovelace');
    await page.keyboard.press('Control+End');
    await page.keyboard.type(' now');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect((await sent())[0]!.content).toEqual([
      { type: 'paragraph', runs: [{ type: 'text', text: 'Was ', marks: ['bold'] }, { type: 'mention', id: 'user_ada', label: 'Ada Lovelace' }, { type: 'text', text: ' now' }] },
    ]);
    expect((await field().innerText()).trim()).toBe('Was @Ada Lovelace now');
    await page.keyboard.press('Escape');
    expect(await page.evaluate(() => (window as any).__composer.cancels.length)).toBe(1);
  });

  it('calls the owner\'s ArrowUp action only in an empty field', async () => {
    await open();
    await page.keyboard.press('ArrowUp');
    expect(await page.evaluate(() => (window as any).__composer.arrowUps.length)).toBe(1);
    await page.keyboard.type('x');
    await page.keyboard.press('ArrowUp');
    expect(await page.evaluate(() => (window as any).__composer.arrowUps.length)).toBe(1);
  });
});

describe('mentions', () => {
  it('lists members under the caret and sends the picked one in mentions', async () => {
    await open();
    await page.keyboard.type('Hi @ada');
    const options = page.getByRole('option');
    await options.first().waitFor();
    expect(await options.allInnerTexts()).toEqual([expect.stringContaining('Ada Lovelace'), expect.stringContaining('Bo Adams')]);
    // Under the caret: the list's top is below the field's text line.
    const caret = await page.evaluate(() => window.getSelection()!.getRangeAt(0).getBoundingClientRect().bottom);
    const list = await page.locator('.composer-suggestions').boundingBox();
    expect(list!.y).toBeGreaterThanOrEqual(caret - 1);
    await page.keyboard.press('Enter');
    await page.locator('[data-type="mention"]').waitFor();
    await page.keyboard.type('there');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    const [message] = await sent();
    expect(message!.extras.mentions).toEqual([{ type: 'user', id: 'user_ada' }]);
    expect(message!.content).toEqual([
      { type: 'paragraph', runs: [{ type: 'text', text: 'Hi ' }, { type: 'mention', id: 'user_ada', label: 'Ada Lovelace' }, { type: 'text', text: ' there' }] },
    ]);
    expect((await graphqlCalls('useFetchAutocompleteDataQuery')).map((c) => c.variables)).toEqual([{ accountId: 'acct_1' }]);
  });

  it('says when the suggestions could not be loaded', async () => {
    await shared.standin.control('POST', 'fixtures', { operationName: 'useFetchAutocompleteDataQuery', data: null, errors: [{ message: 'down' }] });
    await open();
    await page.keyboard.type('@ad');
    await page.getByText('Suggestions unavailable').waitFor();
    await page.getByText('Failed to load suggestions').waitFor();
    await page.getByText('Autocomplete may be unavailable.').waitFor();
  });

  it('moves through the list with the arrows, wrapping, and closes it with Escape', async () => {
    await open();
    await page.keyboard.type('@a');
    await page.getByRole('option').first().waitFor();
    const names = await page.getByRole('option').allInnerTexts();
    // A prefix first, then substrings (Me's e-mail holds an "a") in source order, tarvels last.
    expect(names.map((n) => n.split('\n')[0])).toEqual(['Ada Lovelace', 'Me Myself', 'Bo Adams', 'Launch plan']);
    await page.keyboard.press('ArrowUp');
    expect(await page.locator('[role="option"][aria-selected="true"]').innerText()).toContain('Launch plan');
    await page.keyboard.press('ArrowDown');
    expect(await page.locator('[role="option"][aria-selected="true"]').innerText()).toContain('Ada Lovelace');
    await page.keyboard.press('Escape');
    await expect.poll(() => page.getByRole('option').count()).toBe(0);
    await page.keyboard.type('x');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect((await sent())[0]!.extras.mentions).toEqual([]);
  });

  it('in a thread lists a mentioned member who is not a recipient, and sends them in excludeMentionIds with Add off', async () => {
    await open({ thread: 'tmsg_root' });
    await page.keyboard.type('@me');
    await page.getByRole('option').first().waitFor();
    await page.keyboard.press('Enter');
    await page.keyboard.type('@bo');
    await page.getByRole('option', { name: /Bo Adams/ }).waitFor();
    await page.keyboard.press('Enter');
    const list = page.locator('[data-slot="composer-add-people"]');
    await list.getByText('Will be added to this thread').waitFor();
    expect(await list.locator('li').allInnerTexts()).toEqual([expect.stringContaining('Bo Adams')]);
    await page.getByRole('switch', { name: 'Add Bo Adams to this thread' }).click();
    await field().click();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    const [message] = await sent();
    expect(message!.extras.excludeMentionIds).toEqual(['user_bo']);
    expect(message!.extras.mentions).toEqual([{ type: 'user', id: 'user_me' }, { type: 'user', id: 'user_bo' }]);
  });
});

describe('references and emoji', () => {
  it('inserts a tarvel with "#", an artifact of one type with "##<key>", and says how to reach artifacts', async () => {
    await open();
    await page.keyboard.type('See #laun');
    await page.getByRole('option', { name: /Launch plan/ }).waitFor();
    await page.getByText('Type a second # to mention an artifact.').waitFor();
    await page.keyboard.press('Enter');
    await page.keyboard.type('and ##');
    await page.getByRole('option', { name: /Link to a document/ }).waitFor();
    expect(await page.getByRole('option').count()).toBe(10);
    await page.keyboard.type('Dspec');
    await page.getByRole('option', { name: /Launch spec/ }).waitFor();
    await page.keyboard.press('Enter');
    await page.getByText('Will be attached: Launch spec').waitFor();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    const [message] = await sent();
    expect(message!.content).toEqual([
      {
        type: 'paragraph',
        runs: [
          { type: 'text', text: 'See ' },
          { type: 'embed', id: 'tarvel_launch', label: 'Launch plan' },
          { type: 'text', text: ' and ' },
          { type: 'embed', id: 'doc_spec', label: 'Launch spec' },
        ],
      },
    ]);
    expect((message!.extras as unknown as { embeds: unknown[] }).embeds).toEqual([
      { id: 'tarvel_launch', label: 'Launch plan' },
      { id: 'doc_spec', label: 'Launch spec' },
    ]);
  });

  it('lists emoji and custom reactions after ":" and inserts them, but not inside code', async () => {
    await open();
    await page.keyboard.type(':rocke');
    await page.getByText('Emoji suggestions').waitFor();
    await page.getByRole('option', { name: /rocket/ }).waitFor();
    await page.keyboard.press('Enter');
    await page.keyboard.type(' :ship');
    await page.getByRole('option', { name: /:shipit:/ }).waitFor();
    await page.getByText('Aliases: :ship:').waitFor();
    await page.keyboard.press('Enter');
    await page.keyboard.type(':zzzzqq');
    await page.getByText('No emoji found').waitFor();
    await page.keyboard.press('Escape');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect((await sent())[0]!.content).toEqual([{ type: 'paragraph', runs: [{ type: 'text', text: '🚀 :shipit: :zzzzqq' }] }]);
    await page.keyboard.type('``` :rocke');
    await page.waitForTimeout(300);
    expect(await page.getByRole('option').count()).toBe(0);
  });
});

// A PNG of about 2 MB: the signature, then zeros.
const pngBytes = () => {
  const bytes = new Uint8Array(2 * 1024 * 1024);
  bytes.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.from(bytes);
};

describe('attachments', () => {
  it('uploads a 2 MB PNG through a session, a PUT without credentials and a confirmation', async () => {
    await open();
    await page.locator('[data-slot="composer-file-input"]').setInputFiles({ name: 'a.png', mimeType: 'image/png', buffer: pngBytes() });
    await page.locator('[data-slot="composer-attachments"] li[data-status="ready"]').waitFor();
    const sessions = await graphqlCalls('useFileUploadCallbacksCreateSessionMutation');
    expect(sessions.map((s) => s.variables)).toEqual([{ input: { filename: 'a.png', contentType: 'image/png', sizeBytes: 2 * 1024 * 1024 } }]);
    const uploads = await shared.standin.control<{ fileId: string; method: string; headers: Record<string, string>; bytes: number }[]>('GET', 'composer/uploads');
    expect(uploads).toHaveLength(1);
    expect(uploads[0]!.headers['content-type']).toBe('image/png');
    expect(uploads[0]!.headers.authorization).toBeUndefined();
    expect(uploads[0]!.headers.cookie).toBeUndefined();
    expect(uploads[0]!.bytes).toBe(2 * 1024 * 1024);
    expect((await graphqlCalls('useFileUploadCallbacksConfirmMutation')).map((c) => c.variables)).toEqual([{ fileId: uploads[0]!.fileId }]);
    // The attachment alone can be sent.
    await field().click();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect((await sent())[0]!.extras.attachmentIds).toEqual([uploads[0]!.fileId]);
  });

  it('shows "File too large" for a PUT answered 413, and a retry uploads it', async () => {
    await shared.standin.control('POST', 'composer/upload-statuses', { statuses: [413] });
    await open();
    await page.locator('[data-slot="composer-file-input"]').setInputFiles({ name: 'a.png', mimeType: 'image/png', buffer: pngBytes() });
    await page.getByText('File too large').waitFor();
    await page.getByText('"a.png" exceeds the maximum upload size. Try a smaller file.').waitFor();
    const item = page.locator('[data-slot="composer-attachments"] li');
    await item.getByText('Upload failed').waitFor();
    expect(await page.getByRole('button', { name: 'Send' }).isDisabled()).toBe(true);
    await item.getByRole('button', { name: 'Retry' }).click();
    await page.locator('[data-slot="composer-attachments"] li[data-status="ready"]').waitFor();
    expect((await graphqlCalls('useFileUploadCallbacksConfirmMutation')).length).toBe(1);
  });
});

describe('add menu and replacements', () => {
  it('offers files and references from the add menu, and no upload in AI mode', async () => {
    await open({ ai: '1' });
    await page.getByRole('button', { name: 'Add' }).click();
    await page.getByRole('menuitem', { name: 'Upload file' }).hover();
    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('menuitem', { name: 'Photo or video' }).click();
    expect((await chooser).isMultiple()).toBe(true);
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: 'Add' }).click();
    await page.getByRole('menuitem', { name: 'Reference' }).click();
    await page.getByRole('option', { name: /Link to a document/ }).waitFor();
    await page.keyboard.press('Escape');
    await page.getByRole('tab', { name: /AI/ }).click();
    await page.getByRole('button', { name: 'Add' }).click();
    const upload = page.getByRole('menuitem', { name: /Upload file/ });
    expect(await upload.innerText()).toContain('Unavailable in AI mode');
    expect(await upload.getAttribute('aria-disabled')).toBe('true');
  });

  it('takes an owner\'s replacement once per request key', async () => {
    await open();
    await page.evaluate(() => (window as any).__composer.replace('r1', 'Drafted by AI'));
    await expect.poll(async () => (await field().innerText()).trim()).toBe('Drafted by AI');
    await page.keyboard.press('Control+a');
    await page.keyboard.type('mine');
    await page.evaluate(() => (window as any).__composer.replace('r1', 'Drafted again'));
    await page.waitForTimeout(200);
    expect((await field().innerText()).trim()).toBe('mine');
    await page.evaluate(() => (window as any).__composer.replace('r2', 'Second draft'));
    await expect.poll(async () => (await field().innerText()).trim()).toBe('Second draft');
  });
});

describe('modes', () => {
  it('asks AI in AI mode, and refuses the switch while an attachment is listed', async () => {
    await open({ ai: '1' });
    const tabs = page.getByRole('tablist', { name: 'Composer mode' });
    expect(await tabs.getByRole('tab').allInnerTexts()).toEqual(['Chat', 'AI9+']);
    await tabs.getByRole('tab', { name: /AI/ }).click();
    await page.locator('[data-placeholder="Ask AI…"]').waitFor();
    await page.getByRole('button', { name: 'Ask AI' }).waitFor();
    await field().click();
    await page.keyboard.type('why');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.aiSent.length === 1);
    expect(await sent()).toEqual([]);
    await tabs.getByRole('tab', { name: 'Chat' }).click();
    await page.locator('[data-slot="composer-file-input"]').setInputFiles({ name: 'a.png', mimeType: 'image/png', buffer: pngBytes() });
    await page.locator('[data-slot="composer-attachments"] li').waitFor();
    await tabs.getByRole('tab', { name: /AI/ }).click();
    await page.getByText('Send or remove attachments before using AI').waitFor();
    expect(await tabs.getByRole('tab', { name: 'Chat' }).getAttribute('aria-selected')).toBe('true');
  });
});

describe('host', () => {
  it('docks one composer at the bottom of the surface, centred at its width, as a peek strip that opens on focus', async () => {
    const context = await shared.testPage.browser.newContext({ viewport: { width: 1000, height: 800 } });
    page = await context.newPage();
    await page.goto(shared.testPage.origin + '/index.html?' + new URLSearchParams({ api: shared.standin.graphqlUrl, host: 'peek' }).toString());
    await page.waitForFunction(() => document.title === 'ready');
    const peek = page.locator('[data-slot="composer-peek"]');
    await peek.waitFor();
    const box = (await page.locator('[data-slot="composer-host"]').boundingBox())!;
    // The surface spans 100 to 700 and ends at 450; the composer is 480 wide.
    expect({ x: box.x, width: box.width, bottom: Math.round(box.y + box.height) }).toEqual({ x: 160, width: 480, bottom: 450 });
    await peek.focus();
    await field().waitFor();
    await expect.poll(async () => Number(await page.getByTestId('surface').getAttribute('data-composer-height'))).toBeGreaterThan(0);
    await page.keyboard.type('docked');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
  });
});

describe('drafts', () => {
  const KEY = 'tarvels:draft:tarvel-chat:tarvel_launch';
  const stored = () => page.evaluate((key) => localStorage.getItem(key), KEY);

  it('saves 300 ms after the last key, comes back after a reload, and goes with the send', async () => {
    await open({}, { clock: true });
    await page.clock.pauseAt(Date.now() + 60_000);
    await page.keyboard.type('draft words');
    await page.clock.runFor(250);
    expect(await stored()).toBeNull();
    await page.clock.runFor(60);
    const draft = JSON.parse((await stored())!);
    expect(draft).toMatchObject({ version: 2, content: 'draft words', blocks: [{ type: 'paragraph', runs: [{ type: 'text', text: 'draft words' }] }], tarvelMentionIds: [] });
    expect(typeof draft.updatedAt).toBe('number');
    await page.clock.resume();
    await page.reload();
    await page.waitForFunction(() => document.title === 'ready');
    await expect.poll(() => field().innerText()).toBe('draft words');
    await field().click();
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect(await stored()).toBeNull();
  });

  it('reports how a send went, with phases and outcome only, when local storage asks for every trace', async () => {
    await open();
    await page.evaluate(() => localStorage.setItem('messageInputTelemetry', '1'));
    await page.keyboard.type('secret words');
    await page.keyboard.press('Enter');
    const reports = async () =>
      (await shared.standin.control<{ channel: string; method: string; path: string; variables?: any; headers: Record<string, string> }[]>('GET', 'requests')).filter(
        (r) => r.channel === 'rest' && r.path === '/api/client-telemetry/message-input',
      );
    await expect.poll(async () => (await reports()).length, { timeout: 5_000 }).toBe(1);
    const [report] = await reports();
    expect(report!.headers.authorization).toBe('Bearer token-1');
    expect(report!.headers.cookie).toBeUndefined();
    expect(report!.variables).toMatchObject({ schemaVersion: 1, context: { platform: 'desktop', release: 'test-build' }, trace: { mode: 'chat', draftKind: 'tarvel_chat', outcome: 'reset_stable' } });
    expect(JSON.stringify(report!.variables)).not.toContain('secret');
  });

  it('signals typing while writing and stopped after the send', async () => {
    await open();
    await page.keyboard.type('hello');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => (window as any).__composer.sent.length === 1);
    expect(await page.evaluate(() => (window as any).__composer.typing)).toEqual([true, false]);
  });
});
