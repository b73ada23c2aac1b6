// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { reportingScopeOf, type ScopeLookup } from './scope.ts';

const lookup: ScopeLookup = {
  tarvelByName: (name) => (name === 'launch' ? 'tarvel_launch' : null),
  artifact: (id) => ({ doc_1: { tarvelId: 'tarvel_launch', type: 'document' }, tbl_1: { tarvelId: 'tarvel_launch', type: 'datatable' }, x_1: { tarvelId: 'tarvel_other', type: 'plan' } })[id] ?? null,
};

describe('the reporting scope of a page', () => {
  it.each([
    ['the privacy page', 'settings/privacy-analytics', { resolved: false, surface: 'settings' }],
    ['another settings page', 'settings/profile', { resolved: true, surface: 'settings', tarvelId: null }],
    ['the workspace root', '', { resolved: true, surface: 'other', feature: 'other', tarvelId: null }],
    ['a tarvel of the lane', 'tarvels/launch', { resolved: true, surface: 'tarvel_home', feature: 'tarvel_home', tarvelId: 'tarvel_launch' }],
    ['a tarvel the lane does not know', 'tarvels/elsewhere/tasks', { resolved: false }],
    ['a document', 'tarvels/launch/artifacts/doc_1', { resolved: true, surface: 'artifact', feature: 'documents', itemOpened: { id: 'doc_1', type: 'document' } }],
    ['a data table', 'tarvels/launch/artifacts/tbl_1', { surface: 'artifact', feature: 'tables' }],
    ["another tarvel's artifact", 'tarvels/launch/artifacts/x_1', { resolved: false }],
    ['a new artifact', 'tarvels/launch/artifacts/new', { surface: 'other', itemOpened: null }],
    ['agent connections', 'tarvels/launch/connections/agents', { surface: 'agent_guidance', feature: 'agents' }],
    ['the skills home', 'tarvels/launch/types/skill', { surface: 'agent_guidance', feature: 'agents' }],
    ['connections', 'tarvels/launch/connections', { surface: 'connections', feature: 'connections' }],
    ['activity', 'tarvels/launch/activity', { surface: 'activity', feature: 'activity' }],
    ['work', 'tarvels/launch/types/work', { surface: 'work' }],
    ['a task', 'tarvels/launch/tasks/t_1', { surface: 'task', feature: 'tasks' }],
    ['a thread', 'tarvels/launch/threads/m_1', { surface: 'thread', feature: 'threads' }],
    ['anything else', 'calendar', { resolved: true, surface: 'other', feature: 'other' }],
  ])('%s', (_name, path, expected) => expect(reportingScopeOf(path, lookup)).toMatchObject(expected));
});
