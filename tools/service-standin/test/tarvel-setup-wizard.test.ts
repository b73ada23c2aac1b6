// The set-up wizard's service side: steps answer by name (a seeded answer
// first), unknown steps and malformed request ids are refused, and an apply
// repeated with its request id makes the content once.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { controlModels, useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const STEP = 'mutation tarvelSetupWizardRunStepMutation($input: TarvelSetupWizardRunStepInput!) { runTarvelSetupWizardStep(input: $input) { result } }';
const APPLY =
  'mutation tarvelSetupWizardApplyMutation($input: TarvelSetupWizardApplyInput!) { applyTarvelSetupWizard(input: $input) { pages { pageId title } workGroups { name } tasks filedTasks { index title group todoItemId } skipped kept } }';
const REQUEST = 'setup_0f8fad5b-d9cb-469f-a165-70867728950e';

const plain = (value: unknown): any => JSON.parse(JSON.stringify(value));
const step = (name: string, input: Record<string, unknown> = {}) =>
  plain(standin.answer('tarvelSetupWizardRunStepMutation', STEP, { input: { tarvelId: 'tarvel_new', step: name, input } }).body).data.runTarvelSetupWizardStep;
const apply = (requestId: string, record: Record<string, unknown>) =>
  plain(standin.answer('tarvelSetupWizardApplyMutation', APPLY, { input: { tarvelId: 'tarvel_new', requestId, record } }).body).data.applyTarvelSetupWizard;

const RECORD = {
  pages: [{ name: 'Projects' }],
  workGroups: [{ id: 'wg_1', name: 'Delivery' }],
  tasks: [
    { group: 'Delivery', title: 'Brief', dueInDays: 3, keep: true },
    { group: 'Delivery', title: 'Unticked', dueInDays: null, keep: false },
  ],
  adapters: [{ service: 'HubSpot' }],
};

describe('steps', () => {
  test('each step the wizard uses answers, and an unknown one answers nothing', () => {
    assert.equal(step('purpose', { text: 'Client projects' }).result.purpose.statement, 'Client projects');
    assert.equal(step('purpose', { text: ' ' }).result.readable, false);
    assert.ok(step('organize').result.outline.pages.length > 0);
    assert.equal(step('build-page', { page: { name: 'Projects', module: 'board' } }).result.definition.title, 'Projects');
    for (const name of ['tasks', 'people', 'services', 'automations', 'skills', 'samples', 'ideas']) assert.notEqual(step(name).result, null, name);
    assert.equal(step('elsewhere'), null);
  });

  test('a seeded answer wins, and the steps asked are kept in order', () => {
    standin.tarvelSetupWizard.seed({ answers: { tasks: { tasks: [] } } });
    assert.deepEqual(step('tasks', { purpose: 'p' }).result, { tasks: [] });
    const value = controlModels(standin, 'GET tarvel-setup-wizard').value as { steps: { step: string; input: unknown }[] };
    assert.deepEqual(value.steps, [{ tarvelId: 'tarvel_new', step: 'tasks', input: { purpose: 'p' } }]);
  });
});

describe('apply', () => {
  test('files the kept tasks, skips what it cannot build and answers the same for a repeat', () => {
    const first = apply(REQUEST, RECORD);
    assert.deepEqual(first.pages.map((p: { title: string }) => p.title), ['Projects']);
    assert.deepEqual(first.filedTasks, [{ index: 0, title: 'Brief', group: 'Delivery', todoItemId: 'todo_setup_1_1' }]);
    assert.deepEqual(first.skipped, ['Build the HubSpot data adapter']);
    assert.deepEqual(apply(REQUEST, { ...RECORD, pages: [] }), first);
    const value = controlModels(standin, 'GET tarvel-setup-wizard').value as { applies: unknown[]; made: string[] };
    assert.equal(value.applies.length, 2);
    assert.deepEqual(value.made, ['tarvel_new ' + REQUEST]);
  });

  test('a malformed request id is refused', () => {
    assert.equal(apply('setup_1', RECORD), null);
    assert.equal(apply('0f8fad5b-d9cb-469f-a165-70867728950e', RECORD), null);
  });
});
