// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { holdsOffSetup, openSetupOnPurpose, setupLinkOf, setupNotificationTarvel, setupSearch, switchesToSetup } from './links.ts';
import { isSetAside, projectToolKey, setAside } from './run.ts';
import { memory } from './testkit.ts';

describe('links that open set-up', () => {
  it.each([
    [null, 'tarvel_a'],
    ['codex', 'tarvel_a'],
  ])('the query made for a notification (tool %s) is the one the page reads back', (tool, tarvelId) => {
    expect(setupLinkOf(setupSearch(tarvelId, tool) + '', tarvelId)).toEqual({ tool, search: '' });
  });

  it.each([
    [null, '', false],
    [null, '?view=list', false],
    ['run_1', '', true],
    [null, '?agentPane=run_2', true],
    [null, '?agentPane=%20', false],
  ])('a pane session %s with the address %j holds off the switch: %s', (paneSessionId, search, held) => {
    expect(holdsOffSetup({ paneSessionId, search })).toBe(held);
  });

  it.each([
    ['?agentPaneRun=tarvels-setup&agentPaneTarvel=tarvel_a&agentPaneTool=codex&x=1', { tool: 'codex', search: '?x=1' }],
    ['?agentPaneRun=tarvels-setup&agentPaneTarvel=tarvel_a', { tool: null, search: '' }],
    ['?agentPaneRun=tarvels-setup&agentPaneTarvel=tarvel_b', null],
    ['?agentPaneRun=tarvels-build&agentPaneTarvel=tarvel_a', null],
    ['', null],
  ])('%j opens %j', (search, link) => {
    expect(setupLinkOf(search, 'tarvel_a')).toEqual(link);
  });

  it.each([
    ['tarvel-setup:tarvel_a-1_b', 'tarvel_a-1_b'],
    ['tarvel-setup:tarvel_', null],
    ['tarvel-setup:tarvel_a/../b', null],
    ['tarvel-setup:workspace_a', null],
    ['other:tarvel_a', null],
  ])('notification %j opens set-up of %j', (id, tarvel) => {
    expect(setupNotificationTarvel(id)).toBe(tarvel);
  });

  it('opening on purpose remembers a known tool and clears "not now"', () => {
    const storage = memory();
    const items = storage.items;
    setAside(storage, 'tarvel_a', true);
    openSetupOnPurpose(storage, 'tarvel_a', 'codex');
    expect(isSetAside(storage, 'tarvel_a')).toBe(false);
    expect(items.get(projectToolKey('tarvel_a'))).toBe('codex');
    openSetupOnPurpose(storage, 'tarvel_a', 'notepad');
    expect(items.get(projectToolKey('tarvel_a'))).toBe('codex');
  });

  it.each([
    [true, [], false, true],
    [false, [], false, false],
    [true, ['tarvel_a'], false, false],
    [true, [], true, false],
  ])('due %s, switched before %j, build in the address %s: switches %s', (due, switched, addressHasBuild, switches) => {
    expect(switchesToSetup({ due, tarvelId: 'tarvel_a', switched: new Set(switched), addressHasBuild })).toBe(switches);
  });
});
