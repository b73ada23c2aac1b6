// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { aiStateLine, toolName } from './ai.ts';
import { task } from './fixtures.testkit.ts';
import { sendBlocked, sendEntries, sendTargetOf, sendToTool, taskPrompt, workingFolder, type SendPorts, type SendTarget } from './send.ts';

describe('tool names', () => {
  it.each([
    ['codex', 'Codex'],
    ['claude_code', 'Claude Code'],
    ['claude', 'Claude Code'],
    ['Claude-AI', 'Claude'],
    ['claude-chat', 'Claude'],
    ['vscode', 'VS Code'],
    ['gemini', 'Antigravity'],
    ['my_new-tool', 'My New Tool'],
  ])('%s reads %s', (tool, name) => expect(toolName(tool)).toBe(name));
});

describe('AI state line', () => {
  const viewer = 'user_me';
  const target = (ownerUserId: string | null, tool: string | null = null) => ({ kind: 'tool', tool, ownerUserId });
  it.each([
    ['waiting for the viewer', { aiStatus: 'waiting_for_session', aiTarget: target(viewer) }, 'Waiting for your AI'],
    ['waiting for someone', { aiStatus: 'waiting_for_session', aiTarget: target('user_2'), assigneeActor: { kind: 'user', userId: 'user_2', agentType: null, displayName: 'Ana' } }, 'Waiting for Ana'],
    ['waiting for an unnamed AI', { aiStatus: 'waiting_for_session', aiTarget: target('user_2') }, 'Waiting for their AI'],
    ['launched in its tool', { aiStatus: 'launched', aiLaunchTool: 'claude-code', aiTarget: target(viewer, 'codex') }, 'Draft opened in Claude Code'],
    ['launched, the target tool', { aiStatus: 'launched', aiTarget: target(viewer, 'gemini') }, 'Draft opened in Antigravity'],
    ['launched, no tool', { aiStatus: 'launched' }, 'Draft opened in your AI'],
    ['running in the agent', { aiStatus: 'running', assigneeActor: { kind: 'agent', userId: null, agentType: 'cursor', displayName: null }, aiTarget: target(viewer, 'codex') }, 'Running in Cursor'],
    ['running, agent "any"', { aiStatus: 'running', assigneeActor: { kind: 'agent', userId: null, agentType: 'any', displayName: null } }, 'Running in AI'],
    ['blocked on the viewer', { aiStatus: 'blocked', aiTarget: target(viewer) }, 'Waiting on you'],
    ['blocked on another', { aiStatus: 'blocked', aiTarget: target('user_2') }, 'Waiting for an answer'],
    ['done', { aiStatus: 'done' }, null],
    ['unknown', { aiStatus: 'paused' }, null],
  ] as const)('%s', (_name, fields, text) => {
    expect(aiStateLine(task('tdi_1', fields as never), viewer)?.text ?? null).toBe(text);
  });
  it('links a running task to its session and marks a question waiting on the viewer', () => {
    expect(aiStateLine(task('t', { aiStatus: 'running', aiSessionWorkstreamId: 'ws_1' }), null)).toMatchObject({ workstreamId: 'ws_1' });
    expect(aiStateLine(task('t', { aiStatus: 'blocked', aiTarget: { kind: 'tool', tool: null, ownerUserId: 'u' } }), 'u')).toMatchObject({ tone: 'attention', opensQuestion: true });
  });
});

describe('Send to… availability and entries', () => {
  it.each([
    ['open', {}, null],
    ['completed', { completed: true, status: 'completed' }, 'This task is done'],
    ['run by a session', { aiStatus: 'running' }, 'An AI session is working on it'],
  ] as const)('%s', (_name, fields, reason) => expect(sendBlocked(task('t', fields))).toBe(reason));

  it('lists the recent tool as "My AI", the others, workers disabled, leave and copy', () => {
    const entries = sendEntries(['codex', 'claude_code', 'claude', 'vscode'], 'claude_code', [{ installationKey: 'inst_1', name: 'Studio Mac' }]);
    expect(entries.map((e) => [e.title, e.detail])).toEqual([
      ['My AI · Claude Code', 'Fresh conversation on this computer'],
      ['Codex', 'Fresh conversation'],
      ['Claude', 'Fresh conversation'],
      ['VS Code', 'Fresh conversation'],
      ['Worker on Studio Mac', 'Takes read-only work only'],
      ['Leave for a related session', 'Offered when your AI works on something related'],
      ['Copy prompt', 'Paste it into any AI'],
    ]);
    expect(sendEntries(['codex', 'claude_code'], null, [])[0].title).toBe('My AI · Codex');
  });

  it.each([
    ['codex', { kind: 'tool', tool: 'codex' }],
    ['claude_code', { kind: 'tool', tool: 'claude-code' }],
    ['cursor', { kind: 'tool', tool: 'cursor' }],
    ['claude', { kind: 'any_session' }],
    ['vscode', { kind: 'any_session' }],
  ] as const)('%s is sent as %j', (target, sent) => expect(sendTargetOf(target)).toEqual(sent));

  it('takes the first own linked folder, only as a full path', () => {
    const f = (rootDir: string, stale = false, linkedWorktree = false) => ({ rootDir, stale, linkedWorktree });
    expect(workingFolder([f('/old', true), f('/wt', false, true), f('/code/site')])).toBe('/code/site');
    expect(workingFolder([f('code/site')])).toBeNull();
    expect(workingFolder([], '/projects/p')).toBe('/projects/p');
  });

  it('builds a prompt only for a task in a tarvel it can name', () => {
    expect(taskPrompt({ id: 'tdi_1', title: 'Ship' }, { id: 'tarvel_launch', name: 'Launch plan' })).toContain('tdi_1');
    expect(taskPrompt({ id: 'bogus', title: 'Ship' }, { id: 'tarvel_launch', name: 'Launch plan' })).toBeNull();
  });
});

describe('sending to a tool', () => {
  function ports(overrides: Partial<SendPorts> = {}) {
    const log: string[] = [];
    const sent: SendTarget[] = [];
    const p: SendPorts = {
      surface: 'desktop',
      copy: async (text) => void log.push('copy ' + text.length),
      openNative: async (url) => void log.push('open ' + url.slice(0, url.indexOf('?') + 1)),
      send: async (target) => void sent.push(target),
      markLaunched: async (tool) => void log.push('launched ' + tool),
      ...overrides,
    };
    return { p, log, sent };
  }
  const folder = '/home/me/Code/site';

  it('copies, sends as the tool, opens the link and marks it launched', async () => {
    const { p, log, sent } = ports();
    expect(await sendToTool('claude_code', { prompt: 'Do it', folder }, p)).toEqual({
      ok: true,
      title: 'Draft opened in Claude Code',
      description: "Review it there and send it. It's copied too, if it opened without it.",
    });
    expect(log).toEqual(['copy 5', 'open claude://code/new?', 'launched claude-code']);
    expect(sent).toEqual([{ kind: 'tool', tool: 'claude-code' }]);
  });

  it.each([
    ['a bearer token', 'claude_code', 'Use Bearer abcdefghijklmnopqrstuvwxyz0123', 'The prompt looks like it holds a secret, so it was not put in a link. Paste it yourself.'],
    ['15,000 characters for Claude Code', 'claude_code', 'x'.repeat(15_000), 'The prompt is too long to open in Claude Code. Paste it there.'],
    ['15,000 characters for Codex', 'codex', 'x'.repeat(15_000), 'The prompt is too long to open in Codex. Paste it there.'],
    ['Cursor on the desktop', 'cursor', 'Do it', 'Cursor may reuse an open conversation. Paste it into a new one.'],
  ] as const)('copies instead for %s, opening nothing', async (_name, target, prompt, description) => {
    const { p, log } = ports();
    expect(await sendToTool(target, { prompt, folder }, p)).toEqual({ ok: true, title: 'Copied instead', description });
    expect(log.filter((l) => !l.startsWith('copy'))).toEqual([]);
  });

  it('a link the opener refuses is copied instead; a failed send stops everything', async () => {
    const refused = ports({ openNative: async () => Promise.reject(new Error('no')) });
    expect(await sendToTool('codex', { prompt: 'Do it', folder }, refused.p)).toMatchObject({ title: 'Copied instead', description: "Couldn't open Codex. Paste the prompt there." });
    const failed = ports({ send: async () => Promise.reject(new Error('down')) });
    expect(await sendToTool('codex', { prompt: 'Do it', folder }, failed.p)).toEqual({ ok: false, title: "Couldn't send this task to your AI.", description: null });
    expect(failed.log).toEqual(['copy 5']);
  });
});
