import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { CodingFoldersController, CodingFoldersState } from '@features/ai/coding-folders/index.ts';
import { AgentRunsController, type PaneAnswer, type RunsServices } from '../runs/index.ts';
import type { AgentRun, Computer } from '../runs/types.ts';
import { YourAiPane, type YourAiTarvel } from './YourAiPane.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  localStorage.clear();
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const settle = () => act(async () => void (await new Promise((resolve) => setTimeout(resolve, 0))));
const button = (label: string) => [...host.querySelectorAll('button')].find((b) => b.textContent?.trim() === label || b.getAttribute('aria-label') === label);

function computer(state: string, folders: Computer['folders'] = []): Computer {
  return { id: 'cli_1', displayName: 'Ada’s Mac', platform: null, lastSeenAt: null, container: false, delegationService: { installationKey: 'inst_here', live: true, toolStates: [{ tool: 'claude_code', state, version: '2.1.320', reason: null }] }, folders };
}

function run(over: Partial<AgentRun>): AgentRun {
  const now = new Date().toISOString();
  return {
    id: 'aprun_1', tarvelId: 'tarvel_1', installationKey: 'inst_here', tool: 'CLAUDE', folderKey: null, goal: 'Fix the build', origin: 'pane', status: 'WAITING', queuedReason: null, workstreamId: null, instructionSeq: 1,
    acknowledgedAt: now, finishedAt: null, turnCount: 1, errorCode: null, errorMessage: null, createdAt: now, updatedAt: now, sessionRecorded: false, questions: [],
    ...over,
  } as AgentRun;
}

function foldersController(over: Partial<CodingFoldersState> = {}): CodingFoldersController {
  const state = { workspace: 'acme', roots: [], codexCommandAccess: 'default', codexNetworkOptOut: false, tarvels: [], loading: false, error: null, cliStatus: null, agentContext: null, editRequest: null, ...over } as CodingFoldersState;
  return {
    getState: () => state,
    subscribe: () => () => {},
    device: async () => ({ installationKey: 'inst_here', displayName: 'Ada’s Mac' }),
    homeDir: async () => '/home/ada',
    requestAgentContext: async () => state.agentContext,
    suggestSetupFolders: async (name: string) => ({ newFolder: { path: '/home/ada/Tarvels/' + name, exists: false }, notes: [] }),
    repositoryClone: { inspect: async () => 'empty' as const, prepare: vi.fn() },
    pickFolder: async () => null,
  } as unknown as CodingFoldersController;
}

async function mount(answer: Partial<PaneAnswer>, options: { folders?: CodingFoldersController; tarvel?: Partial<YourAiTarvel>; openSessionId?: string; invoke?: (cmd: string) => Promise<unknown>; startRequest?: { id: number; goal: string; slug: string | null } } = {}) {
  const services = {
    load: async () => ({ runs: [], computers: [], recorded: [], ...answer }),
    detail: async () => ({ run: null, events: [], questions: [] }),
    subscribe: () => () => {},
    answer: vi.fn(async () => run({ status: 'RUNNING' })),
    start: vi.fn(),
  } as unknown as RunsServices;
  const runs = new AgentRunsController({ services, storage: localStorage });
  runs.setTarvel('tarvel_1');
  const tarvel: YourAiTarvel = { id: 'tarvel_1', name: 'Launch plan', codeSources: [], intentProfile: 'A launch.', ...options.tarvel };
  await act(async () =>
    root.render(
      <YourAiPane
        tarvel={tarvel}
        userId="user_1"
        runs={runs}
        folders={options.folders ?? foldersController()}
        desktop
        invoke={options.invoke ?? (async () => null)}
        declines={null}
        openSessionId={options.openSessionId ?? null}
        startRequest={options.startRequest ?? null}
      />,
    ),
  );
  await settle();
  await settle();
  return services;
}

describe('the Your AI pane', () => {
  it('offers "Set up" on a runner that is not ready, and a start then opens its set-up', async () => {
    await mount({ computers: [computer('MISSING')] });
    expect(button('Set up /tarvels-work')).toBeTruthy();
    await act(async () => button('Set up /tarvels-work')!.click());
    expect(host.querySelector('[aria-label="Set up"]')?.textContent).toContain('Not installed');
  });

  it('names where a start runs in its "Run on" picker, with a warning while that runner is not ready', async () => {
    await mount({ computers: [computer('MISSING')] });
    const picker = host.querySelector('.ai-run-on');
    expect(picker?.textContent).toBe('Claude Code on ada’s mac: Not installed');
    expect(picker?.getAttribute('data-warning')).toBe('true');
  });

  it('takes a start asked for elsewhere on the page once the runner is known, as its own start would', async () => {
    await mount({ computers: [computer('MISSING')] }, { startRequest: { id: 1, goal: '/tarvels-build', slug: 'tarvels-build' } });
    expect(host.querySelector('[aria-label="Set up"]')?.textContent).toContain('Not installed');
  });

  it('shows the gate for a repository with no folder here, offering the copy already on this computer', async () => {
    const source = { id: 'cs_1', provider: 'github', providerRepositoryId: null, repositoryFingerprint: 'github.com/acme/site', displayName: 'acme/site', webUrl: null, cloneUrl: 'https://github.com/acme/site.git', creator: null, createdAt: null, updatedAt: null, isPrimary: true };
    const folders = foldersController({ agentContext: [{ rootDir: '/home/ada/Code/site', tarvelId: null, repository: { repositoryFingerprint: 'github.com/acme/site', displayName: 'site', webUrl: null }, skills: [] }] });
    await mount({ computers: [computer('READY')] }, { folders, tarvel: { codeSources: [source] } });
    const gate = host.querySelector('[aria-label="Choose where your AI runs in this Tarvel"]');
    expect(gate?.textContent).toContain('This Tarvel works in acme/site.A copy is at ~/Code/site, not linked yet.Skills run here after you choose.');
    expect(button('Use ~/Code/site')).toBeTruthy();
    expect(host.querySelector('[data-slot="folder-menu"]')?.textContent).toBe('Choose a folder');
  });

  it('opens the session the address asked for, with its question, and sends the chosen answer', async () => {
    const question = { id: 'q1', runId: 'aprun_1', kind: 'QUESTION', text: 'Which branch?', detail: null, options: [{ id: 'main', label: 'main', hint: null, recommended: true }], allowOther: false, permissionTool: null, status: 'OPEN', answerOptionId: null, answerText: null };
    const services = await mount({ runs: [run({ questions: [question] as AgentRun['questions'] })], computers: [computer('READY')] }, { openSessionId: 'aprun_1' });
    const view = host.querySelector('[aria-label="AI session"]');
    expect(view?.textContent).toContain('Which branch?');
    expect(view?.querySelector('[data-slot="session-line"]')?.textContent).toBe('Needs you · Waiting on you');
    await act(async () => [...view!.querySelectorAll('button')].find((b) => b.textContent === 'main')!.click());
    expect(services.answer).toHaveBeenCalledWith('q1', 'main', null);
  });
});
