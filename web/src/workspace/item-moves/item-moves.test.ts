// @vitest-environment node
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ARTIFACT_MOVE_FAILED, COPY_FAILED, MOVE_FAILED, PREVIEW_FAILED, moveTarvelItem } from './item-moves';
import type { TarvelItem } from './item-drag';

const shown = vi.hoisted(() => ({ errors: [] as [string, string | undefined][] }));
vi.mock('@ground/kit/toasts', () => ({ toast: { error: (title: string, detail?: string) => shown.errors.push([title, detail]), success: () => undefined } }));

type Answer = { data?: unknown; errors?: { message: string }[] } | Error;

// A record store whose network answers each operation from the table and
// notes what was sent.
function service(answers: Record<string, Answer>) {
  const sent: { name: string; variables: Record<string, unknown> }[] = [];
  const environment = new Environment({
    network: Network.create(async (params, variables) => {
      sent.push({ name: params.name, variables });
      const answer = answers[params.name];
      if (!answer) throw new Error('unexpected ' + params.name);
      if (answer instanceof Error) throw answer;
      return answer as never;
    }),
    store: new Store(new RecordSource()),
  });
  return { environment, sent };
}

const thread: TarvelItem = { kind: 'thread', id: 'thr_1', tarvelId: 'tarvel_a', title: 'Plans' };
const doc: TarvelItem = { kind: 'artifact', id: 'doc_1', artifactType: 'document', tarvelId: 'tarvel_a', title: 'Notes' };
const PREVIEW = 'workspaceNavigatorSidebarPreviewTarvelItemMoveQuery';
const MOVE = 'workspaceNavigatorSidebarMoveTarvelItemsMutation';
const MOVE_ARTIFACT = 'workspaceNavigatorSidebarMoveArtifactMutation';
const COPY = 'workspaceNavigatorSidebarCopyArtifactMutation';
const allowed = { data: { previewTarvelItemMove: { canMove: true, blockedReason: null, itemCount: 1 } } };
const threadMoved = { data: { moveTarvelItems: { success: true, error: null, movedCount: 1 } } };
const artifactMoved = { data: { moveArtifact: { success: true, error: null, artifactId: 'doc_1', location: '/tarvels/tarvel_b/artifacts/doc_1' } } };

afterEach(() => {
  shown.errors = [];
  vi.restoreAllMocks();
});

describe('dropping a sidebar item on a tarvel', () => {
  it.each<[string, TarvelItem, boolean, Record<string, Answer>, string[], [string, string | undefined] | null, string | null]>([
    ['moves a thread after its preview', thread, false, { [PREVIEW]: allowed, [MOVE]: threadMoved }, [PREVIEW, MOVE], null, 'moved'],
    ['moves an artifact after its preview', doc, false, { [PREVIEW]: allowed, [MOVE_ARTIFACT]: artifactMoved }, [PREVIEW, MOVE_ARTIFACT], null, 'moved'],
    ['copies an artifact without a preview', doc, true, { [COPY]: { data: { copyArtifact: { artifactId: 'doc_2', artifactType: 'document', title: 'Notes', location: '/x' } } } }, [COPY], null, 'copied'],
    ['never copies a thread', thread, true, { [PREVIEW]: allowed, [MOVE]: threadMoved }, [PREVIEW, MOVE], null, 'moved'],
    ['stops when the preview fails', thread, false, { [PREVIEW]: new Error('Network down') }, [PREVIEW], [PREVIEW_FAILED, 'Network down'], null],
    ['stops when the preview refuses, with its reason', doc, false, { [PREVIEW]: { data: { previewTarvelItemMove: { canMove: false, blockedReason: 'Protected tarvel', itemCount: 1 } } } }, [PREVIEW], [PREVIEW_FAILED, 'Protected tarvel'], null],
    ['tells a thread move the service declined', thread, false, { [PREVIEW]: allowed, [MOVE]: { data: { moveTarvelItems: { success: false, error: 'Thread is closed', movedCount: 0 } } } }, [PREVIEW, MOVE], [MOVE_FAILED, 'Thread is closed'], null],
    ['tells a thread move that failed', thread, false, { [PREVIEW]: allowed, [MOVE]: { data: { moveTarvelItems: null }, errors: [{ message: 'Forbidden' }] } }, [PREVIEW, MOVE], [MOVE_FAILED, 'Forbidden'], null],
    ['tells an artifact move that failed', doc, false, { [PREVIEW]: allowed, [MOVE_ARTIFACT]: { data: { moveArtifact: { success: false, error: null, artifactId: null, location: null } } } }, [PREVIEW, MOVE_ARTIFACT], [ARTIFACT_MOVE_FAILED, 'not moved'], null],
    ['tells a copy that failed with the first error', doc, true, { [COPY]: { data: { copyArtifact: null }, errors: [{ message: 'Quota reached' }, { message: 'second' }] } }, [COPY], [COPY_FAILED, 'Quota reached'], null],
  ])('%s', async (_name, item, copy, answers, expectedOps, expectedError, outcome) => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { environment, sent } = service(answers);
    const result = await moveTarvelItem(environment, item, 'tarvel_b', { copy });
    expect(sent.map((s) => s.name)).toEqual(expectedOps);
    expect(shown.errors).toEqual(expectedError ? [expectedError] : []);
    expect(result?.kind ?? null).toBe(outcome);
    if (expectedError) expect(logged.mock.calls[0]?.[0]).toBe(expectedError[0]);
  });

  it('sends a fresh request id with each copy', async () => {
    const answer = { data: { copyArtifact: { artifactId: 'doc_2', artifactType: 'document', title: 'Notes', location: '/x' } } };
    const { environment, sent } = service({ [COPY]: answer });
    await moveTarvelItem(environment, doc, 'tarvel_b', { copy: true });
    await moveTarvelItem(environment, doc, 'tarvel_b', { copy: true });
    const ids = sent.map((s) => s.variables.requestId);
    expect(ids[0]).toMatch(/^[0-9a-f-]{36}$/);
    expect(ids[0]).not.toBe(ids[1]);
    expect(sent[0].variables).toMatchObject({ artifactId: 'doc_1', artifactType: 'document', tarvelId: 'tarvel_b', title: 'Notes' });
  });
});
