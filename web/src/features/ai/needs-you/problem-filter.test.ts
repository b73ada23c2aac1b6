// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { acceptProblems, isInAppPath } from './problem-filter.ts';

const base = {
  id: 'p1', kind: 'connection', scope: 'tarvel', severity: 'error', title: 'Slack', problem: 'Disconnected', detail: null,
  surfaces: ['needs_you'], integrationType: 'slack', subject: null, nextStep: 'Reconnect',
  fix: { audience: 'tarvel_admin', viewerCanApply: true, askAdmins: null, actions: [] as unknown[] },
};

describe('service problems', () => {
  it.each([
    ['an unknown kind', { kind: 'weather' }],
    ['an unknown scope', { scope: 'account' }],
    ['an unknown severity', { severity: 'info' }],
    ['an unknown audience', { fix: { ...base.fix, audience: 'owner' } }],
    ['an unknown integration', { integrationType: 'teams' }],
    ['no id', { id: '' }],
  ])('drops a problem with %s', (_what, change) => {
    expect(acceptProblems([{ ...base, ...change }])).toEqual([]);
  });

  it('keeps a null integration, drops unknown surfaces and actions one by one', () => {
    const [p] = acceptProblems([
      {
        ...base,
        integrationType: null,
        surfaces: ['needs_you', 'dock', 'apps_rail'],
        fix: {
          ...base.fix,
          actions: [
            { kind: 'in_place', label: 'Reverify', action: 'reverify' },
            { kind: 'in_place', label: 'Wipe', action: 'wipe_disk' },
            { kind: 'teleport', label: 'Go' },
            { kind: 'open', label: 'Elsewhere', path: '//evil.example/x' },
            { kind: 'open', label: 'Outside', path: 'https://evil.example/x' },
            { kind: 'open', label: 'Fix in Connections', path: '/connections/slack' },
            { kind: 'command', label: 'Run one command', command: 'tarvels doctor --all', computer: 'mac' },
          ],
        },
      },
    ]);
    expect(p.integrationType).toBeNull();
    expect(p.surfaces).toEqual(['needs_you', 'apps_rail']);
    expect(p.fix.actions.map((a) => a.label)).toEqual(['Reverify', 'Fix in Connections', 'Run one command']);
  });

  it.each([
    ['/connections/github', true],
    ['//host/path', false],
    ['/\\host', false],
    ['javascript:alert(1)', false],
    ['', false],
  ])('%j is an in-app path: %s', (path, ok) => {
    expect(isInAppPath(path)).toBe(ok);
  });
});
