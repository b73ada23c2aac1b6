// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { actorOf, healthKeys, healthNamespace, issueIdentity, issueTitle, toolLabel } from './issues.ts';
import { issue } from './fixtures.testkit.ts';

describe('issue titles', () => {
  it.each([
    ['claude', 'hooks_missing', 'Claude Code hook files are missing'],
    ['codex', 'config_conflict', 'Review Codex configuration'],
    ['gemini', 'network_access_missing', 'Allow Tarvels to connect from Antigravity'],
    ['copilot', 'diagnostics_unavailable', 'Couldn’t check GitHub Copilot'],
    ['cursor', 'recording_rejected', 'Tarvels refused part of a Cursor session'],
    ['codex', 'choose_tools', 'Choose your coding tools'],
    ['zed', 'hooks_outdated', 'zed hook files need an update'],
    ['codex', 'something_new', 'Codex needs attention'],
    // A code that happens to name an object property is still unknown.
    ['codex', 'constructor', 'Codex needs attention'],
  ])('%s %s → %s', (tool, code, title) => {
    expect(issueTitle({ tool, code })).toBe(title);
  });

  it('an unknown tool is labelled by its id, also one named like an object property', () => {
    expect(toolLabel('toString')).toBe('toString');
  });
});

describe('who acts on an issue', () => {
  it.each([
    ['recording_disabled', true, null, 'information'],
    ['recording_not_started', false, 'boom', 'information'],
    ['diagnostics_unavailable', true, null, 'agent'],
    ['recording_rejected', true, 'boom', 'service'],
    ['network_access_missing', true, 'still off', 'person'],
    ['hooks_missing', true, 'boom', 'service'],
    ['hooks_missing', true, null, 'automatic'],
    ['recording_stalled', true, null, 'automatic'],
    ['recording_stalled', false, null, 'agent'],
    ['recording_incomplete', false, null, 'agent'],
    ['config_conflict', false, null, 'person'],
    ['network_access_missing', false, null, 'person'],
  ] as const)('%s (automatic %s, repair error %s) → %s', (code, autoRepair, repairError, actor) => {
    expect(actorOf({ code, autoRepair, repairError })).toBe(actor);
  });
});

describe('health memory keys', () => {
  const i = issue({ scope: 'folder', scopeRoot: '/r', tool: 'codex', code: 'hook_review', fingerprint: 'abc' });

  it('an identity ignores the fingerprint and the detail', () => {
    expect(issueIdentity(i)).toBe('["folder","/r","codex","hook_review"]');
    expect(issueIdentity(issue({ ...i, fingerprint: 'other', detail: 'x' }))).toBe(issueIdentity(i));
  });

  it('keys and the namespace are the texts the native store is asked with', () => {
    expect(healthKeys.ignored(i)).toBe('ignored:["folder","/r","codex","hook_review"]');
    expect(healthKeys.error('abc', '/r/a')).toBe('error:abc:/r/a');
    expect(healthKeys.repairClaim('/r', 'abc')).toBe('repair:1:/r:abc');
    expect(healthKeys.observation('/r/a')).toBe('observation:/r/a');
    expect(healthNamespace('https://api.example', 'acme', 'acct_1')).toBe('["https://api.example","acme","acct_1"]');
  });
});
