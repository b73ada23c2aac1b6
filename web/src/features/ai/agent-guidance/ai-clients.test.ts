// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { aiClientFamily, aiClientLabel, aiToolKey, aiToolLabel } from './ai-clients.ts';

describe('AI tool labels', () => {
  it.each([
    ['codex', 'Codex'],
    ['chatgpt', 'ChatGPT'],
    ['claude_ai', 'Claude'],
    ['claude_code', 'Claude Code'],
    ['cursor', 'Cursor'],
    ['copilot', 'GitHub Copilot'],
    ['gemini', 'Antigravity'],
    // aliases
    ['codex_cli', 'Codex'],
    ['chatgpt_desktop', 'ChatGPT'],
    ['claude', 'Claude Code'],
    ['github_copilot', 'GitHub Copilot'],
    ['antigravity', 'Antigravity'],
    // spelled as the service sometimes does
    ['Claude-Code', 'Claude Code'],
    [' GEMINI ', 'Antigravity'],
    // unknown names, title-cased
    ['windsurf', 'Windsurf'],
    ['open_hands-agent', 'Open Hands Agent'],
    ['', 'AI'],
    [null, 'AI'],
    ['__', 'AI'],
    // a prototype key is no tool
    ['constructor', 'Constructor'],
  ])('%j reads %j', (tool, label) => {
    expect(aiToolLabel(tool)).toBe(label);
  });

  it('folds aliases into the tool they mean', () => {
    expect(['claude', 'codex_cli', 'antigravity', 'cursor'].map(aiToolKey)).toEqual(['claude_code', 'codex', 'gemini', 'cursor']);
  });
});

describe('AI clients', () => {
  it.each([
    ['chatgpt', 'ChatGPT web', 'chatgpt'],
    ['codex-desktop', 'ChatGPT / Codex Desktop', 'chatgpt'],
    ['codex', 'Codex CLI', 'chatgpt'],
    ['claude-ai', 'Claude web', 'claude'],
    ['claude_ai', 'Claude web', 'claude'],
    ['claude-desktop', 'Claude Desktop', 'claude'],
    ['claude-code', 'Claude Code', 'claude'],
    ['chatgpt-enterprise', 'Chatgpt Enterprise', 'chatgpt'],
    ['zed', 'Zed', 'mcp'],
    ['', 'AI', 'mcp'],
  ])('%j is %j of the %s family', (client, label, family) => {
    expect([aiClientLabel(client), aiClientFamily(client)]).toEqual([label, family]);
  });
});
