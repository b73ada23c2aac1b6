import { describe, expect, it, vi } from 'vitest';
import { installedApps, cdCommand, connectorSteps, loadInstalledApps } from './apps.ts';
import { connectCodexApp } from './codex-app.ts';
import { handOff, launchHandoffLink } from './launch.ts';

const JWT = ['eyJhbGciOiJIUzI1NiJ9', 'eyJzdWIiOiJ1c2VyXzEifQ', 'c2lnbmF0dXJlX3BhcnQ'].join('.');

function ports(options: { surface?: 'desktop' | 'web'; open?: () => Promise<unknown>; copy?: () => Promise<void> } = {}) {
  const order: string[] = [];
  const openNative = vi.fn(async (url: string) => {
    order.push('open ' + url);
    return options.open ? options.open() : null;
  });
  const copy = vi.fn(async (text: string) => {
    order.push('copy ' + text);
    if (options.copy) await options.copy();
  });
  return { surface: options.surface ?? 'desktop', openNative, copy, order };
}

describe('handing a prompt to an app', () => {
  it('copies first, then opens the draft through the desktop', async () => {
    const p = ports();
    const outcome = await handOff('codex', { prompt: "Fix (it)!*'" }, p);
    expect(outcome).toEqual({ kind: 'opened', copied: true, title: 'Draft opened in Codex' });
    expect(p.order).toEqual(["copy Fix (it)!*'", 'open codex://new?prompt=Fix%20%28it%29%21%2A%27']);
  });

  it.each([
    ['a secret', { prompt: 'token ' + JWT }, 'secret_in_prompt', /holds a secret/],
    ['a relative folder', { prompt: 'go', folder: 'src' }, 'folder_not_absolute', /full path/],
    ['a long prompt', { prompt: 'x'.repeat(9_000) }, 'too_long', /too long/],
  ])('copies instead for %s, and never calls the opener', async (_what, input, reason, text) => {
    const p = ports();
    const outcome = await handOff('codex', input, p);
    expect(outcome).toMatchObject({ kind: 'copied_instead', title: 'Copied instead', reason, copied: true });
    expect(outcome.kind === 'copied_instead' && outcome.description).toMatch(text);
    expect(p.openNative).not.toHaveBeenCalled();
    expect(p.copy).toHaveBeenCalledOnce();
  });

  it('copies instead when the desktop refuses or fails to open the link', async () => {
    const p = ports({ open: () => Promise.reject('Failed to open AI tool URL: no handler') });
    expect(await handOff('claude_code', { prompt: 'go' }, p)).toMatchObject({ kind: 'copied_instead', reason: 'failed' });
  });

  it('says so when the copy failed too', async () => {
    const p = ports({ copy: () => Promise.reject(new Error('denied')) });
    const outcome = await handOff('codex', { prompt: 'token ' + JWT }, p);
    expect(outcome).toMatchObject({ kind: 'copied_instead', copied: false });
    expect(outcome.kind === 'copied_instead' && outcome.description).toContain("Couldn't copy. Select the text instead.");
  });

  it('in a browser clicks a hidden link, and leaves nothing behind', async () => {
    const clicked: string[] = [];
    const listener = (e: Event) => {
      clicked.push((e.target as HTMLAnchorElement).href);
      e.preventDefault();
    };
    document.addEventListener('click', listener);
    const p = ports({ surface: 'web' });
    expect(await launchHandoffLink('codex://new?prompt=a', p)).toEqual({ kind: 'opened' });
    document.removeEventListener('click', listener);
    expect(clicked).toEqual(['codex://new?prompt=a']);
    expect(document.querySelectorAll('a')).toHaveLength(0);
    expect(p.openNative).not.toHaveBeenCalled();
  });

  it('answers "unsupported" for a link outside the bases', async () => {
    expect(await launchHandoffLink('javascript:alert(1)', ports({ surface: 'web' }))).toEqual({ kind: 'unsupported' });
  });
});

describe('installed apps', () => {
  const tool = (toolId: string, installStatus = 'installed', detectedPath: string | null = null) => ({ toolId, installStatus, detectedPath });
  it.each([
    [[tool('codex_desktop', 'installed', '/Applications/ChatGPT.app/Contents/MacOS/Codex')], ['chatgpt']],
    [[tool('codex_desktop', 'installed', '/Applications/Codex.app')], ['codex_app']],
    [[tool('claude_desktop'), tool('codex_cli'), tool('claude_cli')], ['claude_app', 'codex_cli', 'claude_code']],
    [[tool('claude_desktop', 'missing'), tool('vs_code'), tool('cursor')], []],
  ])('%j gives %j', (tools, apps) => expect([...installedApps({ tools })]).toEqual(apps));
  it('reads nothing from an answer without tools', () => expect(installedApps(null).size).toBe(0));
});

describe('connector and terminal texts', () => {
  it('names the public origin followed by /mcp', () => {
    expect(connectorSteps('ChatGPT', 'https://app.tarvels.example/some/page').url).toBe('https://app.tarvels.example/mcp');
    expect(connectorSteps('Claude', 'https://app.tarvels.example').finish).toBe("Connect and approve. You're already signed in here, so it's one click.");
  });
  it.each([
    ['/Users/ada/code', 'cd "/Users/ada/code"'],
    ['/tmp/a "b" $HOME `x` \\y', 'cd "/tmp/a \\"b\\" \\$HOME \\`x\\` \\\\y"'],
  ])('the cd command for %j is %s', (folder, command) => expect(cdCommand(folder)).toBe(command));
});

describe('connecting the Codex app', () => {
  it.each([
    [() => Promise.resolve({ ok: true, path: '/Users/ada/Tarvels/codex' }), { ok: true, path: '/Users/ada/Tarvels/codex' }],
    [() => Promise.resolve({ ok: true }), { ok: false, message: "Tarvels couldn't find the folder it set up." }],
    [() => Promise.reject('Bundled CLI binary not found in app resources.'), { ok: false, message: "Tarvels couldn't set up the Codex app." }],
  ])('answers %#', async (answer, outcome) => {
    const invoke = vi.fn(answer);
    expect(await connectCodexApp({ tarvelId: 'tarvel_1', workspace: 'acme', apiUrl: 'http://localhost:9' }, invoke)).toEqual(outcome);
    expect(invoke).toHaveBeenCalledWith('link_codex_app_tarvel_folder', { tarvelId: 'tarvel_1', workspace: 'acme', apiUrl: 'http://localhost:9' });
  });
});

describe('reading the installed apps once per page', () => {
  it('asks once while it succeeds, and again after a failure', async () => {
    const failing = vi.fn(() => Promise.reject('Command get_ai_tools_status not found'));
    await expect(loadInstalledApps(failing)).rejects.toBe('Command get_ai_tools_status not found');
    const invoke = vi.fn(async () => ({ tools: [{ toolId: 'claude_cli', installStatus: 'installed' }] }));
    expect([...(await loadInstalledApps(invoke))]).toEqual(['claude_code']);
    await loadInstalledApps(invoke);
    expect(invoke).toHaveBeenCalledOnce();
    expect(invoke).toHaveBeenCalledWith('get_ai_tools_status', { scope: null });
  });
});
