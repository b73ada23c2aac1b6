import { describe, expect, it } from 'vitest';
import { nextWorkspaceWindowLabel } from './windows.ts';

describe('nextWorkspaceWindowLabel', () => {
  const all = Array.from({ length: 32 }, (_, i) => 'workspace-' + (i + 1));
  it.each([
    [[], 'workspace-1'],
    [['main', 'sync-host'], 'workspace-1'],
    [['main', 'workspace-1', 'workspace-3'], 'workspace-2'],
    [all.slice(0, 31), 'workspace-32'],
  ])('open %j gives %s', (open, label) => {
    expect(nextWorkspaceWindowLabel(open)).toBe(label);
  });

  it('makes a unique label once all 32 are open', () => {
    const now = 1_700_000_000_000;
    const label = nextWorkspaceWindowLabel(all, now);
    expect(label).toMatch(new RegExp('^workspace-' + now.toString(36) + '-[0-9a-z]{6}$'));
  });
});
