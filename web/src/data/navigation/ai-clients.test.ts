// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  aiProviderOf,
  chosenClient,
  connectAiDeepLink,
  connectionFamilyOf,
  lookupAiClient,
  mcpAddress,
  providerOfTool,
  runsLocalSetup,
  setupTelemetryTool,
} from './ai-clients.ts';

describe('client lookup', () => {
  it.each([
    ['chatgpt', 'chatgpt-desktop', 'codex-desktop'],
    ['claude', 'claude_code', 'claude-code'],
    ['claude', 'unknown', 'claude-ai'],
    ['claude', null, 'claude-ai'],
    ['chatgpt', 'codex', 'codex'],
    // a client of another provider is not taken
    ['chatgpt', 'claude-desktop', 'chatgpt'],
    ['mcp', 'anything', 'other'],
    [null, 'codex', 'other'],
  ] as const)('%s / %s → %s', (provider, client, found) => {
    expect(lookupAiClient(aiProviderOf(provider), client).client).toBe(found);
  });

  it.each([
    ['chatgpt', 'chatgpt'],
    ['codex_cli', 'chatgpt'],
    ['claude_ai', 'claude'],
    ['muse', 'mcp'],
    ['', 'mcp'],
  ])('the tool %j reads as provider %s', (tool, provider) => {
    expect(providerOfTool(tool)).toBe(provider);
  });

  it.each([
    ['chatgpt', 'codex', 'codex'],
    ['chatgpt', null, 'codex-desktop'],
    ['claude', null, 'claude-code'],
    ['mcp', null, 'other'],
  ] as const)('%s with %j asked and the detected apps chooses %s', (provider, requested, found) => {
    const installed = [
      { client: 'codex-desktop', configurationGroup: 'codex' },
      { client: 'claude-code', configurationGroup: 'claude-code' },
    ];
    expect(chosenClient(provider, requested, installed).client).toBe(found);
  });

  it('falls back to the provider’s first client when nothing of its group is installed', () => {
    expect(chosenClient('claude', null, [{ client: 'codex', configurationGroup: 'codex' }]).client).toBe('claude-ai');
  });

  it('knows only the five providers', () => {
    expect(['slack', 'google', 'chatgpt', 'claude', 'mcp', 'github', '', null].map(aiProviderOf)).toEqual(['slack', 'google', 'chatgpt', 'claude', 'mcp', null, null, null]);
  });
});

describe('connection families', () => {
  it.each([
    ['codex', 'chatgpt'],
    ['chatgpt', 'chatgpt'],
    ['claude_code', 'claude'],
    ['claude_ai', 'claude'],
    ['muse', 'muse'],
    ['cursor', 'mcp'],
    [null, 'mcp'],
  ])('%j is listed under %s', (key, family) => {
    expect(connectionFamilyOf(key).id).toBe(family);
  });
});

describe('set-up rules', () => {
  it.each([
    ['codex', true, 'codex'],
    ['codex-desktop', true, 'codex'],
    ['chatgpt-desktop', true, 'codex'],
    ['claude-desktop', true, 'claude_ai'],
    ['claude-code', true, 'claude_code'],
    ['claude_code', true, 'claude_code'],
    ['chatgpt', false, null],
    ['claude-ai', false, null],
    ['other', false, null],
  ])('%s: local %s, reported as %j', (client, local, tool) => {
    expect([runsLocalSetup(client), setupTelemetryTool(client)]).toEqual([local, tool]);
  });

  it('builds the MCP address and the deep link', () => {
    expect(mcpAddress('https://tarvels.app')).toBe('https://tarvels.app/mcp');
    expect(mcpAddress('http://localhost:4517/')).toBe('http://localhost:4517/mcp');
    expect(connectAiDeepLink('claude', 'claude-code')).toBe('tarvels://connect-ai?provider=claude&client=claude-code');
    expect(connectAiDeepLink('mcp', null)).toBe('tarvels://connect-ai?provider=mcp');
  });
});
