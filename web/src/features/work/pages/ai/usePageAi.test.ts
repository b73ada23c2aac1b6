// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { pointAi, startBuild, type PageAiPort, type PaneRun } from './usePageAi.ts';

const POINT = { tarvelSlug: 'ops', pageId: 'tpg_1', pageTitle: 'Ops  board', moduleId: 'm1' };
const SENTENCE = "I'm pointing at the module `m1` on the page Ops board (`tpg_1#module=m1`; read the page with `tarvels get --id tpg_1 --json`). What I say next is about that module.";

function fakePort(open: PaneRun | null, overrides: Partial<PageAiPort> = {}) {
  const notes: string[] = [];
  const watchers: ((run: PaneRun) => void)[] = [];
  const port: PageAiPort = {
    start: vi.fn(() => true),
    openRun: async () => open,
    send: vi.fn(async (id: string) => ({ id, status: 'QUEUED', instructionSeq: 7 })),
    announce: vi.fn(async () => undefined),
    watch: vi.fn((_id: string, onChange: (run: PaneRun) => void) => {
      watchers.push(onChange);
      return vi.fn();
    }),
    copy: vi.fn(async () => undefined),
    notify: (_kind, title, description) => notes.push(description ? `${title} / ${description}` : title),
    ...overrides,
  };
  return { port, notes, watchers };
}

const run = (status: string): PaneRun => ({ id: 'aprun_1', status, instructionSeq: 3 });

describe('point', () => {
  it.each(['WAITING', 'COMPLETED'])('sends to a %s run and announces it', async (status) => {
    const { port, notes } = fakePort(run(status));
    await pointAi(port, POINT);
    expect(port.send).toHaveBeenCalledWith('aprun_1', SENTENCE);
    expect(port.announce).toHaveBeenCalledWith('aprun_1', 7);
    expect(notes).toEqual(['Sent to your AI']);
  });

  it('says so when sending fails', async () => {
    const { port, notes } = fakePort(run('WAITING'), { send: async () => Promise.reject(new Error('no')) });
    await pointAi(port, POINT);
    expect(notes).toEqual(["Couldn't send it to your AI"]);
  });

  it('holds it for a busy run and sends it when the run next waits', async () => {
    const { port, notes, watchers } = fakePort(run('RUNNING'));
    await pointAi(port, POINT);
    expect(notes).toEqual(["Your AI gets this when it finishes what it's doing"]);
    expect(port.send).not.toHaveBeenCalled();
    watchers[0]!(run('RUNNING'));
    expect(port.send).not.toHaveBeenCalled();
    watchers[0]!(run('WAITING'));
    await vi.waitFor(() => expect(notes).toContain('Sent to your AI'));
    expect(port.send).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['no open run', null],
    ['a cancelled run', run('CANCELLED')],
  ])('with %s starts a build about the module', async (_, open) => {
    const { port } = fakePort(open);
    await pointAi(port, POINT);
    expect(port.start).toHaveBeenCalledWith(expect.stringContaining('Context: tarvel=ops; mode=edit; target=tpg_1; module=m1.'), 'tarvels-build');
    expect(port.start).toHaveBeenCalledWith(expect.stringContaining(SENTENCE), 'tarvels-build');
  });

  it('copies the mention where no pane can start a build', async () => {
    const { port, notes } = fakePort(null, { start: () => false });
    await pointAi(port, POINT);
    expect(port.copy).toHaveBeenCalledWith(SENTENCE);
    expect(notes).toEqual(['Copied mention for AI / Paste it to your AI.']);
  });
});

describe('build', () => {
  it('starts the build command with the context line', async () => {
    const { port } = fakePort(null);
    await startBuild(port, { tarvelSlug: 'ops', mode: 'edit', pageId: 'tpg_1', moduleId: 'm1', pageSlug: 'board' });
    const [goal, slug] = (port.start as ReturnType<typeof vi.fn>).mock.calls[0]!;
    expect(slug).toBe('tarvels-build');
    expect(goal).toMatch(/^\/tarvels-build\n\nContext: tarvel=ops; mode=edit; target=tpg_1; module=m1\.\n.*tarvels page get --page board --json/);
  });

  it('refuses a bad slug with its reason', async () => {
    const { port, notes } = fakePort(null);
    await startBuild(port, { tarvelSlug: 'bad slug', mode: 'new' });
    expect(port.start).not.toHaveBeenCalled();
    expect(notes).toEqual(['Invalid Tarvel slug']);
  });
});
