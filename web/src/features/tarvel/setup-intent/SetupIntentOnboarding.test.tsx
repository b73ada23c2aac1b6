import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ONBOARDING_KEY } from './onboarding-choice.ts';
import { SetupIntentServiceContext, type SetupIntentService } from './services.ts';
import { SetupIntentOnboarding } from './SetupIntentOnboarding.tsx';
import type { SetupIntentView } from './setup-state.ts';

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
const button = (label: string) => [...host.querySelectorAll('button')].find((b) => b.textContent?.startsWith(label));

async function mount(intent: Partial<SetupIntentView> | null, onChooseFolder?: () => void) {
  const service = { loadIntent: vi.fn(async () => (intent ? { id: 'intent_1', tarvelId: 'tarvel_1', status: 'open', tool: null, ...intent } : null)) } as unknown as SetupIntentService;
  act(() =>
    root.render(
      <SetupIntentServiceContext.Provider value={service}>
        <SetupIntentOnboarding tarvelId="tarvel_1" onChooseFolder={onChooseFolder} />
      </SetupIntentServiceContext.Provider>,
    ),
  );
  await settle();
}

describe('the pane onboarding while set-up is open', () => {
  it.each([
    ['no intent', null],
    ["another tarvel's", { tarvelId: 'tarvel_2' }],
    ['a finished one', { status: 'completed' }],
  ])('shows nothing for %s', async (_name, intent) => {
    await mount(intent);
    expect(host.textContent).toBe('');
  });

  it.each([
    ['no app chosen', null, 'Claude CodeMost people start here', 'CodexAlso works'],
    ['Codex chosen for setup', 'codex', 'Claude CodeAlso works', 'CodexRecommended for Codex'],
  ])('tags the coding apps with %s', async (_name, tool, claude, codex) => {
    await mount({ tool });
    expect(button('Claude Code')?.textContent).toBe(claude);
    expect(button('Codex')?.textContent).toBe(codex);
  });

  it('remembers the AI and the kept folder per tarvel, and offers a folder only where one can be chosen', async () => {
    const choose = vi.fn();
    await mount({}, choose);
    act(() => button('ChatGPT')!.click());
    act(() => button('Let Tarvels keep one')!.click());
    expect(JSON.parse(localStorage.getItem(ONBOARDING_KEY('tarvel_1'))!)).toEqual({ choice: 'chatgpt', folder: true });
    expect(button('ChatGPT')!.getAttribute('aria-pressed')).toBe('true');
    act(() => button('Choose a folder…')!.click());
    expect(choose).toHaveBeenCalledOnce();
    act(() => root.unmount());
    root = createRoot(host);
    await mount({});
    expect(button('Choose a folder…')).toBeUndefined();
    expect(button('ChatGPT')!.getAttribute('aria-pressed')).toBe('true');
  });
});
