// @vitest-environment jsdom
// The card fetches as the service sees them: the compiled document, 50 roots
// a request, and a failed batch asked once more 2,000 ms later.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createGraphQLEnvironment } from '@data/transport/index.ts';
import { startStandin, type RunningStandin } from '@data/transport/standin.testkit.ts';
import { createRelayThreadCardFetcher } from './fetch-cards.ts';
import { createWorkspaceSyncStore } from './store.ts';
import { ACCOUNT, FakeActivity, FakeChat, FakeClock, FakeSidebar, message, settle, tarvelRow, threadRow, USER } from './workspace-sync.testkit.ts';

const OPERATION = 'workspaceSyncAdapterThreadCardsQuery';
let standin: RunningStandin;

beforeAll(async () => {
  standin = await startStandin();
}, 60_000);

afterAll(async () => {
  await standin?.stop();
});

async function until<T>(read: () => Promise<T>, done: (value: T) => boolean): Promise<T> {
  const deadline = Date.now() + 20_000;
  for (;;) {
    const value = await read();
    if (done(value) || Date.now() > deadline) return value;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

type Logged = { operationName?: string; status?: number; failure?: string; variables?: { tarvelId: string; rootMessageIds: string[] } };

async function cardRequests(): Promise<Logged[]> {
  const all = (await standin.control<Logged[]>('GET', 'requests')) ?? [];
  return all.filter((r) => r.operationName === OPERATION);
}

function storeWithThreads(tarvelId: string, count: number, clock: FakeClock, errors: unknown[] = []) {
  const sidebar = new FakeSidebar();
  const chat = new FakeChat();
  const rows = [tarvelRow(tarvelId)];
  const messages = [];
  for (let i = 0; i < count; i += 1) {
    const id = 'msg_' + tarvelId + '_' + String(i).padStart(3, '0');
    const at = new Date(Date.parse('2026-12-01T00:00:00.000Z') + i * 60_000).toISOString();
    rows.push(threadRow(tarvelId, id, { rankAt: at }));
    messages.push(message(tarvelId, id, { createdAt: at }));
  }
  sidebar.set(rows);
  chat.set(tarvelId, messages);
  const { environment } = createGraphQLEnvironment({ graphqlUrl: standin.graphqlUrl });
  const store = createWorkspaceSyncStore({
    accountId: ACCOUNT,
    userId: USER,
    sidebarStore: sidebar,
    activityStore: new FakeActivity(),
    chatStore: chat,
    fetchThreadCards: createRelayThreadCardFetcher(() => environment),
    clock,
    config: { onThreadCardError: (e) => errors.push(e) },
  });
  return { store, ids: messages.map((m) => m.messageId) };
}

describe('thread cards from the service', () => {
  it('asks for 50 roots at a time and shows what the service answers', async () => {
    const clock = new FakeClock();
    const { store, ids } = storeWithThreads('tarvel_a', 120, clock);
    await standin.control('POST', 'thread-cards', {
      tarvelId: 'tarvel_a',
      cards: ids.map((id) => ({ rootMessageId: id, cardMetadata: { title: 'About ' + id, activityCount: 2, container: { kind: 'TARVEL', name: 'Launch' } } })),
    });
    await store.start();
    const requests = await until(cardRequests, (r) => r.length >= 3);
    await until(async () => store.getSnapshot().threadCardsByRootId.size, (n) => n === 120);
    expect(requests.map((r) => [r.status, r.variables?.rootMessageIds.length])).toEqual([
      [200, 50],
      [200, 50],
      [200, 20],
    ]);
    expect(requests[0].variables?.rootMessageIds[0]).toBe('msg_tarvel_a_119');
    const card = store.getSnapshot().threadCardsByRootId.get('msg_tarvel_a_007')!;
    expect(card.cardMetadata).toMatchObject({ title: 'About msg_tarvel_a_007', chatMessageCount: 2, container: { id: 'tarvel_a', name: 'Launch' } });
    await store.stop();
  });

  it('asks a failed batch once more after 2,000 ms', async () => {
    await standin.control('DELETE', 'requests');
    await standin.control('POST', 'failures', { kind: 'empty', operationName: OPERATION, times: 2 });
    const clock = new FakeClock();
    const errors: unknown[] = [];
    const { store } = storeWithThreads('tarvel_b', 3, clock, errors);
    await store.start();
    await until(cardRequests, (r) => r.length >= 1);
    await settle();
    await clock.advance(1_999);
    expect(await cardRequests()).toHaveLength(1);
    await clock.advance(1);
    const requests = await until(cardRequests, (r) => r.length >= 2);
    await until(async () => errors.length, (n) => n > 0);
    expect(requests.map((r) => r.failure)).toEqual(['empty', 'empty']);
    expect(String(errors[0])).toContain('empty body');
    expect(store.getSnapshot().threadCardsByRootId.size).toBe(0);
    await store.stop();
  });
});
