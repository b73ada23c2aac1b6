// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { answersToSend, commandAccessSwitch, initialAnswers, saveOutcome, settingsSteps, settingsTitle, stepCounter } from './settings.ts';
import { RESTART } from './text.ts';
import { root } from './fixtures.testkit.ts';

describe('settings steps', () => {
  it.each([
    [{ fixedTarvel: true, linkedWorktree: false }, ['tools', 'guidance', 'review']],
    [{ fixedTarvel: false, linkedWorktree: false }, ['tarvel', 'tools', 'guidance', 'review']],
    [{ fixedTarvel: false, linkedWorktree: true }, ['tarvel', 'scope', 'tools', 'guidance', 'review']],
    [{ fixedTarvel: true, linkedWorktree: true }, ['scope', 'tools', 'guidance', 'review']],
  ])('%o walks %o', (opts, steps) => {
    expect(settingsSteps(opts)).toEqual(steps);
  });

  it('counts from one', () => {
    const steps = settingsSteps({ fixedTarvel: true, linkedWorktree: false });
    expect(steps.map((s) => stepCounter(steps, s))).toEqual(['1 of 3', '2 of 3', '3 of 3']);
  });
});

describe('the answers a dialog starts from', () => {
  it.each([
    ['a new folder', { kind: 'new', root: root({ enabledTools: [] }) }, { enabledTools: ['claude', 'codex', 'cursor', 'copilot', 'gemini'], codexNetworkAccess: 'default', installSkills: false, generalGuidance: false, bindingScope: 'family' }],
    ['a clone', { kind: 'cloned', root: root(), remoteName: 'origin' }, { enabledTools: [], codexNetworkAccess: 'preserve', remoteName: 'origin' }],
    ['a root with Codex', { kind: 'existing', root: root({ installSkills: true, generalGuidance: true, bindingScope: 'worktree' }) }, { enabledTools: ['claude', 'codex'], codexNetworkAccess: 'default', installSkills: true, generalGuidance: true, bindingScope: 'worktree' }],
    ['a root without Codex', { kind: 'existing', root: root({ enabledTools: ['claude'] }) }, { enabledTools: ['claude'], codexNetworkAccess: 'preserve' }],
    ['a root that opted out', { kind: 'existing', root: root({ codexNetworkAccessOptOut: true }) }, { codexNetworkAccess: 'preserve' }],
  ] as const)('%s', (_name, subject, expected) => {
    const answers = initialAnswers(subject, 't1');
    expect(answers).toMatchObject({ tarvelId: 't1', publishRepository: true, ...expected });
    expect('codexCommandAccess' in answers).toBe(false);
  });

  it('a folder (or this computer) that opted out is saved with "preserve" whatever the dialog holds', () => {
    const answers = { ...initialAnswers({ kind: 'new', root: root() }, 't1'), codexNetworkAccess: 'default' as const };
    expect(answersToSend(answers, root({ codexNetworkAccessOptOut: true })).codexNetworkAccess).toBe('preserve');
    expect(answersToSend(answers, root()).codexNetworkAccess).toBe('default');
    expect(answersToSend(answers, root(), true).codexNetworkAccess).toBe('preserve');
  });
});

describe('the Codex command-access switch', () => {
  it.each([
    [undefined, 'unknown', true, false],
    [undefined, 'enabled', true, false],
    [undefined, 'disabled', false, false],
    ['enable', 'disabled', true, false],
    ['disable', 'enabled', false, false],
    [undefined, 'conflict', false, true],
    ['enable', 'conflict', false, true],
  ] as const)('answer %s with saved %s: on %s, locked %s', (answer, saved, checked, disabled) => {
    const sw = commandAccessSwitch(answer, saved);
    expect([sw.checked, sw.disabled]).toEqual([checked, disabled]);
    expect(sw.note).toBe(disabled ? 'The saved choice needs review before setup can change it.' : null);
  });
});

describe('titles and what saving reports', () => {
  it.each([
    [{ kind: 'new', root: root() }, 'Add coding folder'],
    [{ kind: 'existing', root: root() }, 'Coding folder settings'],
    [{ kind: 'existing', root: root({ bindingId: null }) }, 'Initialize folder'],
    [{ kind: 'existing', root: root({ statusIssue: 'config_missing' }) }, 'Initialize folder'],
  ] as const)('%o is titled %s', (subject, title) => expect(settingsTitle(subject)).toBe(title));

  const codex = initialAnswers({ kind: 'new', root: root() }, 't1');
  const noCodex = { ...codex, enabledTools: ['claude'] };
  it.each([
    ['failed integrations', { integrationResults: [{ rootDir: '/a', error: null }, { rootDir: '/b', error: 'hooks locked' }], warnings: ['w'] }, codex, { failures: ['/b: hooks locked'], message: null }],
    ['warnings', { integrationResults: [], warnings: ['One.', 'Two.'] }, codex, { failures: [], message: 'One. Two.' }],
    ['Codex chosen', { integrationResults: [{ rootDir: '/a', error: null }], warnings: [] }, codex, { failures: [], message: `Tarvels setup saved. ${RESTART}` }],
    ['no Codex', { integrationResults: [], warnings: [] }, noCodex, { failures: [], message: 'Tarvels setup saved.' }],
  ])('%s', (_name, applied, answers, outcome) => {
    expect(saveOutcome(applied, answers)).toEqual(outcome);
  });
});
