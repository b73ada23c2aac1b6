// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cliRetryError, suggestionsOf } from './suggestions.ts';
import { root } from './fixtures.testkit.ts';
import type { CliStatus } from '@workspace/local-folders/index.ts';

const status = (over: Partial<CliStatus> = {}): CliStatus => ({
  cliAvailable: true,
  cliInstalled: true,
  cliBroken: false,
  installState: 'current',
  repairAction: 'none',
  warning: null,
  automaticInstallError: null,
  ...over,
});

describe('operational suggestions', () => {
  it('a failed load, tools that are not current and unassigned folders, in that order', () => {
    const list = suggestionsOf({
      error: 'The bundled CLI could not list coding folders.',
      cliStatus: status({ installState: 'missing', warning: 'No tarvels on PATH.' }),
      roots: [root(), root({ rootDir: '/old', displayName: 'old', bindingId: null }), root({ rootDir: '/broken', displayName: null, tarvelId: null, stale: true })],
    });
    expect(list.map((s) => [s.id, s.priority, s.title, s.actionLabel])).toEqual([
      ['coding-folders:load', 120, 'Reload coding folders', 'Try again'],
      ['coding-folders:cli', 120, 'Repair the Tarvels command-line tools', 'Try again'],
      ['coding-folders:assign:/old', 110, 'Assign old to a Tarvel', 'Choose Tarvel'],
      ['coding-folders:assign:/broken', 110, 'Assign /broken to a Tarvel', 'Choose Tarvel'],
    ]);
    expect(list[0].description).toBe('The bundled CLI could not list coding folders.');
    expect(list[1].description).toBe('No tarvels on PATH.');
    expect(list[2].description).toBe('This folder uses an older setup and needs a Tarvel before its activity and errors can be scoped correctly.');
    expect(list[3].description).toBe('This unassigned folder has a setup problem. Review or remove it before reconnecting it to a Tarvel.');
  });

  it.each([
    [status({ installState: 'unmanagedBinary' }), 'replace-cli', 'Repair', 'The local Tarvels tools need attention before coding folders can stay in sync.'],
    [status({ installState: 'permissionRepairRequired', automaticInstallError: 'Permission denied.', warning: 'w' }), 'replace-cli', 'Repair', 'Permission denied.'],
    [status({ installState: 'broken', warning: 'The link is broken.' }), 'retry-cli', 'Try again', 'The link is broken.'],
  ])('the command-line entry for %j', (s, action, label, description) => {
    expect(suggestionsOf({ error: null, cliStatus: s, roots: [] })).toEqual([expect.objectContaining({ action, actionLabel: label, description })]);
  });

  it('nothing while all is well or the status is not known', () => {
    expect(suggestionsOf({ error: null, cliStatus: status(), roots: [root()] })).toEqual([]);
    expect(suggestionsOf({ error: null, cliStatus: null, roots: [] })).toEqual([]);
  });
});

describe('the error a command-line retry leaves', () => {
  it.each([
    [status(), null],
    [status({ installState: 'broken', automaticInstallError: 'Needs admin.', warning: 'w' }), 'Needs admin.'],
    [status({ installState: 'broken', warning: 'w' }), 'w'],
    [status({ installState: 'broken' }), 'The Tarvels command-line tools were not changed.'],
    [null, 'The Tarvels command-line tools were not changed.'],
  ])('%j → %s', (s, error) => {
    expect(cliRetryError(s)).toBe(error);
  });
});
