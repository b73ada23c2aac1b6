// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { artifactRedirect, planWorkstreamOf, type RedirectFacts } from './redirects.ts';

const base: RedirectFacts = {
  workspace: 'harbor-lab',
  id: 'doc_1',
  kind: 'document',
  currentTarvelId: 'tarvel_launch',
  pathname: '/harbor-lab/tarvels/launch-plan/artifacts/doc_1',
  search: '',
  hash: '',
  owner: { id: 'tarvel_launch', slug: 'launch-plan' },
};

describe('where an artifact page sends the window', () => {
  it.each<[string, Partial<RedirectFacts>, ReturnType<typeof artifactRedirect>]>([
    ['a document in its own tarvel stays', {}, null],
    ['a theme opens its editor, before anything is known', { id: 'theme_1', kind: 'theme', owner: null }, { to: '/harbor-lab/themes/theme_1', replace: true, keepState: false }],
    [
      'a transcript goes to its event with the occurrence',
      { id: 'cal_tx_1', kind: 'meeting_transcript', transcript: { calendarEventId: 'cal_event_7', occurrenceStartAt: '2026-12-01T09:00:00Z' } },
      { to: '/harbor-lab/calendar/cal_event_7?occurrenceStartAt=2026-12-01T09%3A00%3A00Z', replace: true, keepState: false },
    ],
    ['a transcript without a known occurrence', { kind: 'meeting_transcript', transcript: { calendarEventId: 'cal_event_7', occurrenceStartAt: null } }, { to: '/harbor-lab/calendar/cal_event_7', replace: true, keepState: false }],
    [
      'an adapter goes to its type home, even under another tarvel',
      { id: 'adp_1', kind: 'adapter', owner: { id: 'tarvel_research', slug: 'customer-research' } },
      { to: '/harbor-lab/tarvels/customer-research/types/integration/adp_1', replace: true, keepState: false },
    ],
    ['an adapter already at its type home stays', { id: 'adp_1', kind: 'adapter', pathname: '/harbor-lab/tarvels/launch-plan/types/integration/adp_1' }, null],
    [
      "another tarvel's document moves with its query and hash",
      { currentTarvelId: 'tarvel_research', search: '?tab=history', hash: '#intro', owner: { id: 'tarvel_launch', slug: 'launch-plan' } },
      { to: '/harbor-lab/tarvels/launch-plan/artifacts/doc_1?tab=history#intro', replace: true, keepState: true },
    ],
    ["the workspace's own route moves to the owner", { currentTarvelId: null, search: '?artifactAction=delete' }, { to: '/harbor-lab/tarvels/launch-plan/artifacts/doc_1?artifactAction=delete', replace: true, keepState: true }],
    [
      'a plan under its tarvel goes to its workstream',
      { id: 'plan_1', kind: 'plan', plan: { createdByWorkstreamId: 'ws_b', relatedWorkstreamIds: ['ws_a', 'ws_b'] } },
      { to: '/harbor-lab/tarvels/launch-plan/ws_b', replace: true, keepState: false },
    ],
    [
      'a plan under another tarvel first moves to its own tarvel',
      { id: 'plan_1', kind: 'plan', currentTarvelId: 'tarvel_research', plan: { createdByWorkstreamId: 'ws_b', relatedWorkstreamIds: ['ws_b'] } },
      { to: '/harbor-lab/tarvels/launch-plan/artifacts/plan_1', replace: true, keepState: true },
    ],
    ['a plan with no workstream stays', { id: 'plan_1', kind: 'plan', plan: { createdByWorkstreamId: null, relatedWorkstreamIds: [] } }, null],
    ['an artifact that was not found stays', { owner: null }, null],
  ])('%s', (_name, facts, expected) => {
    expect(artifactRedirect({ ...base, ...facts })).toEqual(expected);
  });

  it.each<[string | null, string[], string | null]>([
    ['ws_b', ['ws_a', 'ws_b'], 'ws_b'],
    ['ws_x', ['ws_a', 'ws_b'], 'ws_a'],
    ['ws_x', [], 'ws_x'],
    [null, ['ws_a'], 'ws_a'],
    [null, [], null],
  ])('the plan made by %s among %j opens %s', (creator, related, expected) => {
    expect(planWorkstreamOf({ createdByWorkstreamId: creator, relatedWorkstreamIds: related })).toBe(expected);
  });
});
