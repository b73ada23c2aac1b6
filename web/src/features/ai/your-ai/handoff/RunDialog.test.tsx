import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { RunDialog } from './RunDialog.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
  localStorage.clear();
});

const JWT = ['eyJhbGciOiJIUzI1NiJ9', 'eyJzdWIiOiJ1c2VyXzEifQ', 'c2lnbmF0dXJlX3BhcnQ'].join('.');
const button = (label: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === label);
const outcome = () => document.querySelector('[data-slot="run-dialog-outcome"]');

async function show(prompt: string, options: { surface?: 'desktop' | 'web'; allowUnverified?: boolean } = {}) {
  const openNative = vi.fn(async () => null);
  const copy = vi.fn(async () => {});
  await act(async () => root.render(<RunDialog open onOpenChange={() => {}} prompt={prompt} folder={null} surface={options.surface ?? 'desktop'} openNative={openNative} copy={copy} allowUnverified={options.allowUnverified} rememberKey="setup" />));
  return { openNative, copy };
}

describe('Pick your AI', () => {
  it("copies the prompt, opens a Codex draft and says so", async () => {
    const { openNative, copy } = await show("Don't (ever) skip tests*!");
    await act(async () => button('Codex')!.click());
    expect(copy).toHaveBeenCalledWith("Don't (ever) skip tests*!");
    expect(openNative).toHaveBeenCalledWith('codex://new?prompt=Don%27t%20%28ever%29%20skip%20tests%2A%21');
    expect(outcome()?.textContent).toBe('Draft opened in Codex');
  });

  it('copies a prompt holding a JSON Web Token instead of opening it', async () => {
    const { openNative, copy } = await show('Use ' + JWT + ' to call the API');
    await act(async () => button('Codex')!.click());
    expect(openNative).not.toHaveBeenCalled();
    expect(copy).toHaveBeenCalledOnce();
    expect(outcome()?.querySelector('strong')?.textContent).toBe('Copied instead');
  });

  it('never offers Cursor on the desktop', async () => {
    await show('go', { allowUnverified: true });
    expect(button('Cursor')).toBeUndefined();
    expect(button('VS Code')).toBeDefined();
  });

  it('remembers the chosen app when asked', async () => {
    await show('go');
    await act(async () => (document.querySelector('input[type="checkbox"]') as HTMLInputElement).click());
    await act(async () => button('Copy prompt')!.click());
    expect(localStorage.getItem('tarvels.ai-run-choice')).toBe('copy');
    expect(outcome()?.textContent).toBe('Prompt copied');
  });
});

describe('Where it runs', () => {
  async function render(props: Partial<Parameters<typeof RunDialog>[0]>) {
    const openNative = vi.fn(async () => null);
    const copy = vi.fn(async () => {});
    await act(async () => root.render(<RunDialog key={String(props.folder)} open onOpenChange={() => {}} prompt="go" surface="desktop" openNative={openNative} copy={copy} rememberKey="setup" {...props} />));
    return { openNative, copy };
  }
  const text = () => document.querySelector('[data-slot="run-dialog-where"]')?.textContent ?? '';

  it('without a folder picker, tells the member to open a terminal, with an escaped cd command for a known folder', async () => {
    await render({ folder: null });
    expect(text()).toContain('Open your terminal in the folder you want it to work in, then paste the prompt.');
    const { copy } = await render({ folder: '/tmp/a "$b"' });
    expect(document.querySelector('[data-slot="run-dialog-cd"]')?.textContent).toBe('cd "/tmp/a \\"\\$b\\""');
    await act(async () => button('Copy cd command')!.click());
    expect(copy).toHaveBeenCalledWith('cd "/tmp/a \\"\\$b\\""');
  });

  it('opens the draft in the chosen folder, marks the last used one and remembers the new one', async () => {
    localStorage.setItem('tarvels.ai-run-folders', JSON.stringify({ setup: '/code/old' }));
    const { openNative } = await render({ folders: ['/code/app'], pickFolder: async () => '/code/new' });
    expect(text()).toContain('/code/old Last used');
    await act(async () => button('Choose another folder…')!.click());
    expect(text()).toContain('/code/new Chosen');
    await act(async () => (document.querySelector('input[type="checkbox"]') as HTMLInputElement).click());
    await act(async () => button('Claude Code')!.click());
    expect(openNative).toHaveBeenCalledWith('claude://code/new?q=go&folder=%2Fcode%2Fnew');
    expect(JSON.parse(localStorage.getItem('tarvels.ai-run-folders')!)).toEqual({ setup: '/code/new' });
    expect(localStorage.getItem('tarvels.ai-run-choice')).toBe('claude_code');
  });

  it("says so when the folder picker can't open", async () => {
    await render({ pickFolder: () => Promise.reject(new Error('no portal')) });
    await act(async () => button('Choose a folder…')!.click());
    expect(document.querySelector('[role="alert"]')?.textContent).toBe("Couldn't open the folder picker");
  });
});
