// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { RESERVED_WORKSPACE_IDS } from './reserved-workspace-ids.ts';
import {
  availabilityHint,
  checkWorkspaceIdLocally,
  normalizeRole,
  sanitizeWorkspaceIdInput,
  workspaceIdFromName,
  workspaceIdMessage,
} from './workspace-id.ts';

describe('local workspace identifier check', () => {
  it.each([
    ['acme', 'too_short'],
    ['  ab  ', 'too_short'],
    ['acme-co', null],
    ['12345', null],
    ['admin', 'reserved'],
    [' ADMIN ', 'reserved'],
    ['p-acme', 'reserved'],
    ['tarvels-acme', 'reserved'],
    ['acme-tarvels', 'reserved'],
    ['-acme', 'invalid'],
    ['acme-', 'invalid'],
    ['Acme-Co', 'invalid'],
    ['acme_co', 'invalid'],
    ['a--b-c', null],
  ])('%j → %s', (identifier, code) => {
    expect(checkWorkspaceIdLocally(identifier)).toBe(code);
  });

  it('keeps the whole reserved set', () => {
    expect(RESERVED_WORKSPACE_IDS.size).toBe(481);
    expect(checkWorkspaceIdLocally('zoom')).toBe('too_short');
    expect(checkWorkspaceIdLocally('workstreams')).toBe('reserved');
  });
});

describe('workspace identifier messages', () => {
  it.each([
    ['too_short', 'Workspace IDs need at least 5 characters.'],
    ['reserved', 'This workspace ID is reserved. Choose another.'],
    ['RESERVED_WORKSPACE', 'This workspace ID is reserved. Choose another.'],
    ['taken', 'This workspace ID is taken. Choose another.'],
    ['WORKSPACE_IN_USE', 'This workspace ID is taken. Choose another.'],
    ['INVALID_ACCOUNT_NAME', 'Use up to 100 characters for your account name.'],
    ['invalid', 'Use lowercase letters, numbers, and hyphens, not at the start or end.'],
    [null, 'Use lowercase letters, numbers, and hyphens, not at the start or end.'],
  ])('%s', (code, message) => {
    expect(workspaceIdMessage(code)).toBe(message);
  });
});

describe('identifier input and proposal', () => {
  it.each([
    ['Acme Co!', 'acmeco'],
    ['my_team-1', 'myteam-1'],
    ['x'.repeat(40), 'x'.repeat(30)],
  ])('typing %j keeps %j', (typed, kept) => {
    expect(sanitizeWorkspaceIdInput(typed)).toBe(kept);
  });

  it.each([
    ['  Acme, Inc.  ', 'acme-inc'],
    ['Hello -- World', 'hello-world'],
    ['!!!Tarvels & Co???', 'tarvels-co'],
    ['The Quite Long Name Of Some Company Ltd', 'the-quite-long-name-of-some-co'],
    ['Ünïcode Café', 'n-code-caf'],
  ])('the name %j proposes %j', (name, proposal) => {
    expect(workspaceIdFromName(name)).toBe(proposal);
    expect(workspaceIdFromName(name).length).toBeLessThanOrEqual(30);
  });
});

describe('availability hints and roles', () => {
  it('names the identifier with the web domain once available', () => {
    expect(availabilityHint({ state: 'available' }, 'acme-co', 'tarvels.app')).toBe('acme-co.tarvels.app is available');
    expect(availabilityHint({ state: 'checking' }, 'acme-co')).toBe('Checking the workspace ID');
    expect(availabilityHint({ state: 'idle' }, 'acme-co')).toBeNull();
  });

  it.each([
    [' Sales ', 'sales'],
    ['OTHER', 'other'],
    ['ceo', null],
    [null, null],
  ])('role %j → %j', (given, kept) => {
    expect(normalizeRole(given)).toBe(kept);
  });
});
