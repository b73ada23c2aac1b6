import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Toaster } from '@ground/kit/index.ts';
import { dispatchCopyArtifact } from '@workspace/dialogs/index.ts';
import { joinTarvelLogged } from './requests';
import { FrameDialogsProvider, useFrameDialogs, type FrameDialogs, type FrameDialogsProviderProps } from './FrameDialogsProvider';
import type { FrameTarvel } from './rules';
import type { NewMessageComposerSlot } from './NewMessageDialog';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

type Answer = { data?: unknown; errors?: { message?: string }[] } | Error | Promise<never>;
interface Call {
  name: string;
  variables: Record<string, unknown>;
}

// A record store over a scripted service: each operation answers from a
// queue (the last answer repeats); error answers fail as the transport fails them.
function scriptedEnvironment(script: Record<string, Answer[]>) {
  const calls: Call[] = [];
  const network = Network.create(async (params, variables) => {
    calls.push({ name: params.name, variables: variables as Record<string, unknown> });
    const queue = script[params.name] ?? [];
    const answer = queue.length > 1 ? queue.shift()! : queue[0];
    if (!answer) throw new Error('no answer scripted for ' + params.name);
    if (answer instanceof Error || answer instanceof Promise) throw await answer;
    if (answer.errors && !answer.data) throw Object.assign(new Error('joined errors'), { graphQLErrors: answer.errors });
    return answer as { data: Record<string, unknown> };
  });
  return { environment: new Environment({ network, store: new Store(new RecordSource()) }), calls };
}

const joined: FrameTarvel[] = [
  { id: 'tarvel_alpha', name: 'alpha' },
  { id: 'tarvel_beta', name: 'beta', displayName: 'Beta team' },
  { id: 'tarvel_gamma', name: 'gamma' },
];

let root: Root;
let host: HTMLDivElement;
let dialogs: FrameDialogs;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

function Grab() {
  dialogs = useFrameDialogs();
  return null;
}

function render(script: Record<string, Answer[]>, props: Partial<FrameDialogsProviderProps> = {}) {
  const env = scriptedEnvironment(script);
  const navigate = vi.fn();
  const onDirectoryRefresh = vi.fn();
  const onCopied = vi.fn();
  let n = 0;
  act(() =>
    root.render(
      <RelayEnvironmentProvider environment={env.environment}>
        <FrameDialogsProvider
          joinedTarvels={joined}
          currentTarvelId="tarvel_alpha"
          directory={{ entries: [] }}
          shareUrlOf={(e) => e.id}
          onDirectoryRefresh={onDirectoryRefresh}
          onCopied={onCopied}
          navigate={navigate}
          makeId={() => `id-${++n}`}
          {...props}
        >
          <Grab />
        </FrameDialogsProvider>
        <Toaster />
      </RelayEnvironmentProvider>,
    ),
  );
  return { ...env, navigate, onDirectoryRefresh, onCopied };
}

const $ = <T extends Element = HTMLElement>(selector: string) => document.querySelector<T>(selector);
const byText = (text: string) => [...document.querySelectorAll<HTMLElement>('button, p, strong, span, label, h2')].find((el) => el.textContent === text) ?? null;
const button = (text: string) => [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === text)!;
const click = async (el: Element) => act(async () => void (el as HTMLElement).click());
const type = (field: HTMLInputElement | HTMLTextAreaElement, text: string) =>
  act(() => {
    const proto = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value')!.set!.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
const press = async (el: Element, key: string) => act(async () => void el.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true })));
const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

describe('Create Tarvel', () => {
  const created = { data: { createTarvel: { id: 'tarvel_field_1', name: 'Field notes', displayName: 'Field notes', routeName: 'Field notes' } } };

  it('sends the trimmed name on Enter, then opens the tarvel and refreshes the directory', async () => {
    const env = render({ layoutTitlebarCreateTarvelMutation: [created] }, { memberCandidates: [{ id: 'user_ada', displayName: 'Ada Lovelace', email: 'ada@example.test' }] });
    act(() => dialogs.openCreateTarvel());
    expect(byText('Tarvels group related AI sessions together.')).not.toBeNull();
    const name = $<HTMLInputElement>('input[placeholder="e.g. product, engineering, design"]')!;
    type(name, '   ');
    await press(name, 'Enter');
    expect(env.calls).toEqual([]);
    type(name, '  Field notes  ');
    await click(button('🚀'));
    await click($('[role="radio"][value="PRIVATE"]')!);
    await click($('[data-slot="switch"]')!);
    await click($('[data-user-id="user_ada"] [data-slot="checkbox"]')!);
    await press(name, 'Enter');
    await settle();
    expect(env.calls).toEqual([
      {
        name: 'layoutTitlebarCreateTarvelMutation',
        variables: { input: { name: 'Field notes', visibility: 'PRIVATE', memberUserIds: ['user_ada'], iconReaction: 'unicode:🚀', isProtected: true } },
      },
    ]);
    expect(env.navigate).toHaveBeenCalledWith('/tarvels/Field%20notes');
    expect(env.onDirectoryRefresh).toHaveBeenCalledWith('create-tarvel');
    expect($('[data-slot="create-tarvel-form"]')).toBeNull();
  });

  it('finds members by name or e-mail, and says when none match', async () => {
    render({}, { memberCandidates: [{ id: 'u1', displayName: 'Ada Lovelace', email: 'ada@example.test' }, { id: 'u2', displayName: 'Grace Hopper', email: 'grace@navy.test' }] });
    act(() => dialogs.openCreateTarvel());
    const search = $<HTMLInputElement>('input[placeholder="Search users..."]')!;
    type(search, 'NAVY');
    expect([...document.querySelectorAll('[data-user-id]')].map((el) => el.getAttribute('data-user-id'))).toEqual(['u2']);
    type(search, 'nobody');
    expect(byText('No users found')).not.toBeNull();
  });

  it('logs a refusal and keeps the dialog open with its message', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const env = render({ layoutTitlebarCreateTarvelMutation: [{ errors: [{ message: 'That name is taken' }] }] });
    act(() => dialogs.openCreateTarvel());
    type($<HTMLInputElement>('input[name="tarvel-name"]')!, 'design');
    await click(button('Create Tarvel'));
    await settle();
    expect(logged).toHaveBeenCalledWith('Failed to create tarvel', expect.anything());
    expect($('[data-slot="create-tarvel-error"]')?.textContent).toBe('That name is taken');
    expect(env.navigate).not.toHaveBeenCalled();
  });
});

describe('New message', () => {
  const sent = { data: { createTarvelMessage: { tarvelId: 'tarvel_beta', messageId: 'msg_9' } } };

  it('asks for a tarvel first, then sends to it and opens its chat', async () => {
    const env = render({ layoutGlobalCreateTarvelMessageMutation: [sent] });
    act(() => dialogs.openNewMessage());
    expect(byText('Compose a message and choose its tarvel.')).not.toBeNull();
    const text = $<HTMLTextAreaElement>('textarea[aria-label="Message"]')!;
    expect(text.rows).toBeGreaterThanOrEqual(4);
    type(text, 'Hello there');
    await click(button('Send'));
    expect($('[data-slot="message-error"]')?.textContent).toBe('Message not sentChoose a tarvel first.');
    expect(env.calls).toEqual([]);
    await click($('[data-tarvel-id="tarvel_beta"]')!);
    await click(button('Send'));
    await settle();
    expect(env.calls).toEqual([
      {
        name: 'layoutGlobalCreateTarvelMessageMutation',
        variables: { input: { tarvelId: 'tarvel_beta', parentMessageId: null, workstreamId: null, clientMessageId: 'id-1', payload: { content: 'Hello there', messageType: 'user_message' } } },
      },
    ]);
    expect(env.onDirectoryRefresh).toHaveBeenCalledWith('global-create-message');
    expect(env.navigate).toHaveBeenCalledWith('/tarvels/beta');
    act(() => dialogs.openNewMessage());
    expect($<HTMLTextAreaElement>('textarea[aria-label="Message"]')!.value).toBe('');
  });

  it('keeps the draft when closed, and discards it on request', async () => {
    render({});
    act(() => dialogs.openNewMessage());
    await click($('[data-tarvel-id="tarvel_gamma"]')!);
    type($<HTMLTextAreaElement>('textarea')!, 'Half a thought');
    await click(button('Close'));
    expect($('textarea')).toBeNull();
    act(() => dialogs.openNewMessage());
    expect($<HTMLTextAreaElement>('textarea')!.value).toBe('Half a thought');
    expect($('[data-tarvel-id="tarvel_gamma"]')!.getAttribute('aria-checked')).toBe('true');
    await click(button('Discard draft'));
    expect($<HTMLTextAreaElement>('textarea')!.value).toBe('');
    expect($('[data-tarvel-id="tarvel_gamma"]')!.getAttribute('aria-checked')).toBe('false');
  });

  it.each([
    ['no answer', { data: { createTarvelMessage: null } }, 'No message returned.'],
    ['a refusal', { errors: [{ message: 'You left this tarvel' }] }, 'You left this tarvel'],
  ])('shows %s under "Message not sent" and keeps the draft', async (_what, answer, shown) => {
    const env = render({ layoutGlobalCreateTarvelMessageMutation: [answer] });
    act(() => dialogs.openNewMessage({ tarvelId: 'tarvel_alpha' }));
    type($<HTMLTextAreaElement>('textarea')!, 'Hi');
    await click(button('Send'));
    await settle();
    expect($('[data-slot="message-error"] strong')?.textContent).toBe('Message not sent');
    expect($('[data-slot="message-error"] p')?.textContent).toBe(shown);
    expect($<HTMLTextAreaElement>('textarea')!.value).toBe('Hi');
    expect(env.onDirectoryRefresh).not.toHaveBeenCalled();
  });

  it('sends what the frame\'s composer wrote, with its mentions, and tells it whether the message went out', async () => {
    const content = [{ type: 'paragraph', runs: [{ type: 'text', text: 'Hi ' }, { type: 'mention', id: 'user_ada', label: 'Ada' }] }];
    const extras = { recipients: [], mentions: [{ type: 'user', id: 'user_ada' }], embeds: [], excludeMentionIds: [] };
    const answers: boolean[] = [];
    const resets: number[] = [];
    const messageComposer = (slot: NewMessageComposerSlot) => {
      resets.push(slot.resetKey);
      return (
        <button type="button" data-testid="fake-composer" onClick={() => void slot.onSend(content, extras).then((sentOut) => answers.push(sentOut))}>
          write
        </button>
      );
    };
    const env = render({ layoutGlobalCreateTarvelMessageMutation: [sent] }, { messageComposer });
    act(() => dialogs.openNewMessage());
    expect($('textarea')).toBeNull();
    expect(document.querySelector('[data-action="send-message"]')).toBeNull();
    await click($('[data-testid="fake-composer"]')!);
    await settle();
    expect($('[data-slot="message-error"] p')?.textContent).toBe('Choose a tarvel first.');
    await click($('[data-tarvel-id="tarvel_beta"]')!);
    await click($('[data-testid="fake-composer"]')!);
    await settle();
    expect(answers).toEqual([false, true]);
    expect(env.calls.map((c) => c.variables)).toEqual([
      {
        input: {
          tarvelId: 'tarvel_beta', parentMessageId: null, workstreamId: null, clientMessageId: 'id-1',
          payload: { ...extras, content, messageType: 'user_message' },
        },
      },
    ]);
    expect(env.navigate).toHaveBeenCalledWith('/tarvels/beta');
    act(() => dialogs.openNewMessage());
    expect(resets[resets.length - 1]).toBeGreaterThan(resets[0]!);
  });

  it('searches the joined tarvels and says when there are none', async () => {
    render({}, { joinedTarvels: [] });
    act(() => dialogs.openNewMessage());
    expect(byText('No joined tarvels')).not.toBeNull();
  });
});

describe('Make a copy', () => {
  const copied = { data: { copyArtifact: { artifactId: 'doc_copy_1', artifactType: 'document', title: 'Copy of Plan', location: '/x' } } };
  const open = (detail: Partial<Parameters<typeof dispatchCopyArtifact>[0]> = {}) =>
    act(() => void dispatchCopyArtifact({ artifactId: 'doc_1', artifactType: 'document', title: 'Plan', ...detail }));

  it('starts from the title and the current tarvel, listed first', async () => {
    render({});
    open({ sourceTarvelId: null });
    expect($<HTMLInputElement>('input[name="copy-name"]')!.value).toBe('Copy of Plan');
    expect(byText('The copy starts with “Plan” as it is now, with no discussion. It remembers where it came from.')).not.toBeNull();
    const rows = [...document.querySelectorAll('[data-slot="copy-destination"]')];
    expect(rows.map((r) => [r.getAttribute('data-tarvel-id'), r.getAttribute('aria-checked')])).toEqual([
      ['tarvel_alpha', 'true'], ['tarvel_beta', 'false'], ['tarvel_gamma', 'false'],
    ]);
    expect(rows[0].textContent).toContain('Current');
    expect($('input[placeholder="Search Tarvels"]')).toBeNull();
    type($<HTMLInputElement>('input[name="copy-name"]')!, '  ');
    expect(button('Make a copy').disabled).toBe(true);
  });

  it('shows a refusal, reuses the request id on retry, and toasts the copy with a link', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const env = render({ workspaceNavigatorSidebarCopyArtifactMutation: [{ errors: [{ message: 'Beta is read-only' }] }, copied] });
    open({ sourceTarvelId: 'tarvel_gamma' });
    expect(document.querySelector('[data-slot="copy-destination"]')!.getAttribute('data-tarvel-id')).toBe('tarvel_gamma');
    await click($('[data-tarvel-id="tarvel_beta"]')!);
    await click(button('Make a copy'));
    await settle();
    expect(logged).toHaveBeenCalledWith('Failed to copy item', expect.anything());
    expect($('[data-slot="copy-error"]')?.textContent).toBe('Beta is read-only');
    await click(button('Make a copy'));
    await settle();
    const inputs = env.calls.map((c) => c.variables);
    expect(inputs).toEqual([
      { artifactId: 'doc_1', artifactType: 'document', tarvelId: 'tarvel_beta', title: 'Copy of Plan', requestId: 'id-1' },
      { artifactId: 'doc_1', artifactType: 'document', tarvelId: 'tarvel_beta', title: 'Copy of Plan', requestId: 'id-1' },
    ]);
    expect(env.onCopied).toHaveBeenCalledWith({ artifactId: 'doc_copy_1', artifactType: 'document', title: 'Copy of Plan', location: '/x', tarvelId: 'tarvel_beta' });
    expect($('[data-slot="copy-artifact-form"]')).toBeNull();
    await vi.waitFor(() => expect(document.querySelector('[data-sonner-toast] [data-title]')?.textContent).toBe('Copied to Beta team'));
    await click(button('Open'));
    expect(env.navigate).toHaveBeenCalledWith('/tarvels/beta/artifacts/doc_copy_1');
  });

  it('makes a new request id for another name', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const env = render({ workspaceNavigatorSidebarCopyArtifactMutation: [{ errors: [{}] }] });
    open();
    await click(button('Make a copy'));
    await settle();
    expect($('[data-slot="copy-error"]')?.textContent).toBe('The copy failed');
    type($<HTMLInputElement>('input[name="copy-name"]')!, 'Plan B');
    await click(button('Make a copy'));
    await settle();
    expect(env.calls.map((c) => (c.variables as { requestId: string }).requestId)).toEqual(['id-1', 'id-2']);
  });

  it('cannot be closed while copying, and says "Try again" when the request is lost', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    let fail!: (error: Error) => void;
    const pending = new Promise<never>((_resolve, reject) => (fail = reject));
    render({ workspaceNavigatorSidebarCopyArtifactMutation: [pending] });
    open();
    await click(button('Make a copy'));
    expect(button('Copying…').disabled).toBe(true);
    await press($('[data-slot="dialog-content"]')!, 'Escape');
    await click(button('Cancel'));
    expect($('[data-slot="copy-artifact-form"]')).not.toBeNull();
    await act(async () => fail(new Error('Failed to fetch')));
    await settle();
    expect($('[data-slot="copy-error"]')?.textContent).toBe('The copy failed. Try again.');
    await click(button('Cancel'));
    expect($('[data-slot="copy-artifact-form"]')).toBeNull();
  });

  it('searches destinations when there are more than six', async () => {
    const many = ['a1', 'a2', 'a3', 'b1', 'b2', 'b3', 'c1'].map((name) => ({ id: 't_' + name, name }));
    render({}, { joinedTarvels: many, currentTarvelId: 't_a1' });
    open();
    const search = $<HTMLInputElement>('input[placeholder="Search Tarvels"]')!;
    type(search, 'B');
    expect([...document.querySelectorAll('[data-slot="copy-destination"]')].map((r) => r.getAttribute('data-tarvel-id'))).toEqual(['t_a1', 't_b1', 't_b2', 't_b3']);
    type(search, 'zz');
    expect(byText('No Tarvels match “zz”.')).not.toBeNull();
  });

  it('listens only while mounted', async () => {
    render({});
    act(() => root.unmount());
    root = createRoot(host);
    open();
    expect($('[data-slot="copy-artifact-form"]')).toBeNull();
  });
});

describe('Join existing tarvel', () => {
  it('lists the directory and opens the chosen tarvel', async () => {
    const entries = [{ id: 'tarvel_far', name: 'far-away', isMember: false, createdAt: '2026-01-01T00:00:00Z', recentActivity: [1, 2, 3] }];
    const env = render({}, { directory: { entries } });
    act(() => dialogs.openJoinTarvel());
    expect(byText('Browse visible tarvels, then open one to review and join it.')).not.toBeNull();
    expect(document.querySelector('[data-slot="tarvel-entry"]')?.getAttribute('data-tarvel-id')).toBe('tarvel_far');
    // No join buttons here: the tarvel's own page offers joining.
    expect([...document.querySelectorAll('button')].some((b) => b.textContent?.startsWith('Join'))).toBe(false);
    await click($('[data-slot="tarvel-entry-open"]')!);
    expect(env.navigate).toHaveBeenCalledWith('/tarvels/far-away');
    expect(document.querySelector('[data-slot="sheet-content"]')).toBeNull();
  });

  it('logs a refused join and answers none', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    await expect(joinTarvelLogged(async () => Promise.reject(new Error('closed')), 'tarvel_far')).resolves.toBeNull();
    expect(logged).toHaveBeenCalledWith('Failed to join tarvel', expect.any(Error));
    await expect(joinTarvelLogged(async (id) => ({ id, name: 'far' }), 'tarvel_far')).resolves.toEqual({ id: 'tarvel_far', name: 'far' });
  });
});
