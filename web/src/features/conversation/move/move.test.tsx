import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { blockedMessage, dispatchMoveTarvelItem, moveDestinations, moveItemOf, movedText } from './move.ts';
import { MoveToTarvelDialog } from './MoveToTarvelDialog.tsx';

const shown = vi.hoisted(() => ({ success: [] as string[] }));
vi.mock('@ground/kit/toasts', () => ({ toast: { success: (title: string) => shown.success.push(title), error: () => undefined, message: () => undefined }, Toaster: () => null }));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

describe('what can move and how the dialog reads', () => {
  it.each<[string, unknown, string | null]>([
    ['a thread', { kind: 'thread', id: 'tmsg_1', label: 'Plans' }, 'thread'],
    ['a document', { kind: 'artifact', id: 'doc_1', artifactType: 'document', label: 'Notes' }, 'artifact'],
    ['a to-do list in capitals', { kind: 'artifact', id: 'tdl_1', artifactType: 'TODO_LIST' }, 'artifact'],
    ['a kind that stays', { kind: 'artifact', id: 'x_1', artifactType: 'memory' }, null],
    ['an item without an id', { kind: 'thread', label: 'Plans' }, null],
    ['no item', null, null],
  ])('%s', (_name, detail, kind) => {
    expect(moveItemOf(detail)?.kind ?? null).toBe(kind);
  });

  it('lists the other tarvels whose name holds the search, in any case', () => {
    const tarvels = [{ id: 't1', name: 'Design' }, { id: 't2', name: 'Product design' }, { id: 't3', name: 'Sales' }];
    expect(moveDestinations(tarvels, 't1', ' DESIGN ').map((t) => t.id)).toEqual(['t2']);
    expect(moveDestinations(tarvels, 't1', '').map((t) => t.id)).toEqual(['t2', 't3']);
  });

  it.each<[{ blockedReason?: string | null; blockedReasons?: string[] }, string]>([
    [{ blockedReasons: ['Closed thread.', 'Private items.'] }, 'Closed thread. Private items.'],
    [{ blockedReason: 'Protected tarvel.' }, 'Protected tarvel.'],
    [{ blockedReason: '  ' }, 'This selection can no longer be moved.'],
    [{}, 'This selection can no longer be moved.'],
  ])('says why a preview refuses: %j', (preview, message) => {
    expect(blockedMessage(preview)).toBe(message);
  });

  it.each([[1, '1 item moved to Sales'], [3, '3 items moved to Sales']])('toasts %i moved', (count, text) => {
    expect(movedText(count, 'Sales')).toBe(text);
  });
});

type Reply = { data?: unknown; errors?: { message: string }[] };
type Answer = Reply | Promise<Reply>;

describe('the move dialog', () => {
  let root: Root;
  let host: HTMLDivElement;
  beforeEach(() => {
    host = document.createElement('div');
    document.body.append(host);
    root = createRoot(host);
    shown.success = [];
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
  });
  afterEach(() => {
    act(() => root.unmount());
    document.body.innerHTML = '';
    vi.restoreAllMocks();
  });

  function open(answers: Record<string, Answer>, onMoved = vi.fn()) {
    const calls: { name: string; variables: Record<string, unknown> }[] = [];
    const environment = new Environment({
      network: Network.create(async (params, variables) => {
        calls.push({ name: params.name, variables });
        const answer = await answers[params.name];
        if (!answer) throw new Error('unexpected ' + params.name);
        if (answer.errors && !answer.data) throw Object.assign(new Error('errors'), { graphQLErrors: answer.errors });
        return answer as never;
      }),
      store: new Store(new RecordSource()),
    });
    act(() =>
      root.render(
        <RelayEnvironmentProvider environment={environment}>
          <MoveToTarvelDialog tarvels={[{ id: 'tarvel_a', name: 'Alpha' }, { id: 'tarvel_b', name: 'Beta' }]} currentTarvelId="tarvel_a" onMoved={onMoved} />
        </RelayEnvironmentProvider>,
      ),
    );
    act(() => void dispatchMoveTarvelItem({ kind: 'thread', id: 'tmsg_root', label: 'Launch plans' }));
    return { calls, onMoved };
  }
  const dialog = () => document.querySelector('[data-slot="dialog-content"]');
  const button = (name: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === name) as HTMLButtonElement;
  const choose = (id: string) => act(() => (document.querySelector(`[data-tarvel-id="${id}"] input`) as HTMLInputElement).click());
  const settle = () => act(async () => void (await new Promise((resolve) => setTimeout(resolve, 0))));

  const allowed = { data: { previewTarvelItemMove: { canMove: true, blockedReason: null, itemCount: 1 } } };

  it('previews, moves and toasts, offering only the other tarvels', async () => {
    const { calls, onMoved } = open({
      workspaceNavigatorSidebarPreviewTarvelItemMoveQuery: allowed,
      workspaceNavigatorSidebarMoveTarvelItemsMutation: { data: { moveTarvelItems: { success: true, error: null, movedCount: 1 } } },
    });
    expect(dialog()?.textContent).toContain('Choose a destination for “Launch plans”. Access follows the destination Tarvel.');
    expect([...document.querySelectorAll('[data-tarvel-id]')].map((l) => l.textContent)).toEqual(['Beta']);
    expect(button('Move').disabled).toBe(true);
    choose('tarvel_b');
    await act(async () => button('Move').click());
    await settle();
    expect(calls.map((c) => [c.name, c.variables])).toEqual([
      ['workspaceNavigatorSidebarPreviewTarvelItemMoveQuery', { items: [{ kind: 'thread', id: 'tmsg_root', artifactType: null }], tarvelId: 'tarvel_b' }],
      ['workspaceNavigatorSidebarMoveTarvelItemsMutation', { threadIds: ['tmsg_root'], tarvelId: 'tarvel_b' }],
    ]);
    expect(shown.success).toEqual(['1 item moved to Beta']);
    expect(onMoved).toHaveBeenCalledTimes(1);
    expect(dialog()).toBeNull();
  });

  it('stays open while moving and shows a refused preview’s reason', async () => {
    let release: (answer: Reply) => void = () => undefined;
    const { calls } = open({ workspaceNavigatorSidebarPreviewTarvelItemMoveQuery: new Promise<Reply>((resolve) => (release = resolve)) });
    choose('tarvel_b');
    await act(async () => button('Move').click());
    expect(button('Moving…').disabled).toBe(true);
    expect(button('Cancel').disabled).toBe(true);
    act(() => document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })));
    expect(dialog()).not.toBeNull();
    release({ data: { previewTarvelItemMove: { canMove: false, blockedReason: 'Closed threads stay.', itemCount: 1 } } });
    await settle();
    await settle();
    expect(document.querySelector('[data-slot="move-error"]')?.textContent).toBe('Closed threads stay.');
    expect(calls).toHaveLength(1);
    expect(console.error).toHaveBeenCalledWith('Failed to move Tarvel items', expect.anything());
  });

  it('shows the service’s error when the move itself fails', async () => {
    open({
      workspaceNavigatorSidebarPreviewTarvelItemMoveQuery: allowed,
      workspaceNavigatorSidebarMoveTarvelItemsMutation: { data: { moveTarvelItems: { success: false, error: null, movedCount: 0 } } },
    });
    choose('tarvel_b');
    await act(async () => button('Move').click());
    await settle();
    expect(document.querySelector('[data-slot="move-error"]')?.textContent).toBe('The move failed. Refresh and try again.');
    expect(shown.success).toEqual([]);
  });
});
