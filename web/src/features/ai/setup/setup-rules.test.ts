// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { lookupAiClient } from '@data/navigation/index.ts';
import {
  answeredState,
  checkPrompt,
  connectedAtText,
  connectedLine,
  hostedCommand,
  localResult,
  matchingSession,
  readSetupResult,
  type McpSessionView,
} from './setup-rules.ts';

const codexDesktop = lookupAiClient('chatgpt', 'codex-desktop');
const other = lookupAiClient('mcp', 'other');
const session = (over: Partial<McpSessionView>): McpSessionView => ({ id: 's1', tool: 'codex', surface: 'codex_desktop', transport: 'stdio', usable: true, ...over });

describe('the matching session', () => {
  it.each([
    ['the client’s tool and surface', [session({})], null, 's1'],
    ['another surface of the client', [session({ surface: 'chatgpt_desktop' })], null, 's1'],
    ['a surface of another client', [session({ surface: 'codex_cli' })], null, null],
    ['another tool', [session({ tool: 'claude_ai' })], null, null],
    ['an unusable session first', [session({ id: 's0', usable: false }), session({})], null, 's1'],
    ['hosted, over stdio', [session({})], 'hosted', null],
    ['hosted, over streamable HTTP', [session({ transport: 'streamable_http' })], 'hosted', 's1'],
  ] as const)('%s', (_, sessions, state, found) => {
    const local = state ? localResult(state, '') : null;
    expect(matchingSession(sessions, codexDesktop, local)?.id ?? null).toBe(found);
  });

  it('takes any tool for the generic client, on its own surface', () => {
    expect(matchingSession([session({ tool: 'zed', surface: 'generic' })], other, null)?.id).toBe('s1');
    expect(matchingSession([session({ tool: 'zed' })], other, null)).toBeNull();
  });
});

describe('set-up answers', () => {
  it('keeps the fields of a native answer and reads an unknown state as unavailable', () => {
    expect(readSetupResult({ state: 'hosted', message: 'm', sessionId: 'mcps_1', transport: 'streamable_http' })).toEqual({
      state: 'hosted',
      message: 'm',
      connectionId: null,
      sessionId: 'mcps_1',
      transport: 'streamable_http',
      clientSurface: null,
    });
    expect(readSetupResult({ state: 'exploded' }).state).toBe('unavailable');
    expect(readSetupResult(null).state).toBe('unavailable');
  });
});

describe('hosted commands', () => {
  it.each([
    ['codex', 'https://tarvels.app/mcp', "codex mcp add tarvels --url 'https://tarvels.app/mcp'"],
    ['claude_code', 'https://tarvels.app/mcp', "claude mcp add --transport http --scope user tarvels 'https://tarvels.app/mcp'"],
    ['codex', "https://x.test/it's/mcp", "codex mcp add tarvels --url 'https://x.test/it'\\''s/mcp'"],
    ['claude_ai', 'https://tarvels.app/mcp', 'https://tarvels.app/mcp'],
  ])('%s at %s', (tool, address, command) => {
    expect(hostedCommand(tool, address)).toBe(command);
  });
});

describe('the checklist', () => {
  it.each([
    [new Date(2026, 11, 17, 0, 5), '12:05 AM on Dec 17'],
    [new Date(2026, 0, 3, 9, 30), '9:30 AM on Jan 3'],
    [new Date(2026, 6, 4, 12, 0), '12:00 PM on Jul 4'],
    [new Date(2026, 6, 4, 23, 59), '11:59 PM on Jul 4'],
  ])('%s reads %j', (at, text) => {
    expect(connectedAtText(at)).toBe(text);
  });

  it('names the host, and the time only once the page has rendered', () => {
    const at = new Date(2026, 11, 17, 15, 7).toISOString();
    const s = session({ hostName: 'Codex', hostVersion: '1.4.2', lastUsedAt: at });
    expect(connectedLine(codexDesktop, s, false)).toBe('Connected from Codex 1.4.2');
    expect(connectedLine(codexDesktop, s, true)).toBe('Connected from Codex 1.4.2 at 3:07 PM on Dec 17');
    expect(connectedLine(codexDesktop, session({}), true)).toBe('Connected from the AI app');
    expect(connectedLine(codexDesktop, null, true)).toBe('Not connected yet. Restart ChatGPT / Codex Desktop so it loads Tarvels. This updates when you come back here.');
  });
});

describe('verification', () => {
  it.each([
    ['the client’s tool', { tool: 'codex', sessionId: null }, codexDesktop, null, 'connected'],
    ['another tool', { tool: 'claude_ai', sessionId: null }, codexDesktop, null, 'mismatch'],
    ['the expected session', { tool: 'codex', sessionId: 'mcps_1' }, codexDesktop, 'mcps_1', 'connected'],
    ['another session', { tool: 'codex', sessionId: 'mcps_2' }, codexDesktop, 'mcps_1', 'mismatch'],
    ['any tool for the generic client', { tool: 'zed', sessionId: null }, other, null, 'connected'],
  ] as const)('an answer from %s', (_, answer, client, expected, state) => {
    expect(answeredState(answer, client, expected)).toBe(state);
  });

  it('quotes the check id in the prompt', () => {
    expect(checkPrompt(null)).toBe('Preparing a connection check…');
    expect(checkPrompt('c-1')).toBe(
      'Use the Tarvels MCP tool check_connection with checkId "c-1". If that MCP tool is unavailable, say Tarvels MCP is not loaded. Confirm the account connection without creating an AI session.',
    );
  });
});
