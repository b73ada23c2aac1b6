// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { deliveryKeyOf, dismissalsOf, mergeDeliveredKeys, targetPathOf, workspaceTarget, type PushNotification } from './push-rules.ts';

describe('the delivery key of a pending notification', () => {
  it.each([
    [{ activityType: 'thread', activitySourceId: 'm1', sourceMessageId: 'm3', lastUpdatedAt: '2026-01-01T00:00:00Z' }, 'thread:m1:m3:2026-01-01T00:00:00Z'],
    [{ type: 'channel', activityId: 't1', lastUpdatedAt: 'x' }, 'channel:t1::x'],
    [{ id: 'ntf_1' }, 'notification:ntf_1::'],
    [{ title: 'nothing to key it by' }, null],
  ])('%j → %s', (n, key) => {
    expect(deliveryKeyOf(n as PushNotification)).toBe(key);
  });

  it('changes with a new update time', () => {
    const n = { activityType: 'thread', activitySourceId: 'm1', lastUpdatedAt: 'a' };
    expect(deliveryKeyOf(n)).not.toBe(deliveryKeyOf({ ...n, lastUpdatedAt: 'b' }));
  });
});

describe('where a click leads', () => {
  it.each<[string, PushNotification, string]>([
    ['the join path', { joinPath: '/alpha/meeting/mt_1', links: { thread: '/alpha/tarvels/t1/threads/m1' } }, '/alpha/meeting/mt_1'],
    ['a join path without the workspace', { joinPath: '/meeting/mt_1' }, '/alpha/meeting/mt_1'],
    ['the thread link', { links: { thread: '/alpha/tarvels/t1/threads/m1', tarvel: '/alpha/tarvels/t1' } }, '/alpha/tarvels/t1/threads/m1'],
    ['the event link when it is the only one', { links: { event: '/alpha/calendar/ev_1' } }, '/alpha/calendar/ev_1'],
    ['the tarvel chat at the parent message', { tarvelId: 't1', parentMessageId: 'm1' }, '/alpha/tarvels/t1/threads/m1'],
    ['the tarvel by its route name', { tarvelId: 't1', tarvelSlug: 'launch' }, '/alpha/tarvels/launch'],
    ['the workspace', {}, '/alpha'],
    ['no outside address', { joinPath: 'https://evil.example/x', links: { thread: '//evil.example/x' } }, '/alpha'],
    ['set-up, over any link', { id: 'tarvel-setup:tarvel_launch-2', tarvelSlug: 'launch-plan', links: { tarvel: '/alpha/tarvels/launch-plan' } }, '/alpha/tarvels/launch-plan?agentPaneRun=tarvels-setup&agentPaneTarvel=tarvel_launch-2'],
    ['set-up of a tarvel without a route name', { id: 'tarvel-setup:tarvel_x' }, '/alpha/tarvels/tarvel_x?agentPaneRun=tarvels-setup&agentPaneTarvel=tarvel_x'],
    ['an id that only looks like set-up', { id: 'tarvel-setup:doc_x', links: { tarvel: '/alpha/tarvels/t1' } }, '/alpha/tarvels/t1'],
  ])('%s', (_what, n, path) => {
    expect(targetPathOf(n, 'alpha')).toBe(path);
  });

  it.each([
    ['/alpha', '/alpha'],
    ['/alpha?x=1', '/alpha?x=1'],
    ['/alphabet', '/alpha/alphabet'],
    ['/\\evil', null],
    ['relative', null],
  ])('%s in the workspace is %s', (path, target) => {
    expect(workspaceTarget(path, 'alpha')).toBe(target);
  });
});

describe('the delivered keys', () => {
  it('keeps each key once, newest last, and the newest 300', () => {
    expect(mergeDeliveredKeys(['a', 'b'], ['c', 'a'])).toEqual(['b', 'c', 'a']);
    const many = Array.from({ length: 310 }, (_, i) => 'k' + i);
    const kept = mergeDeliveredKeys(many);
    expect(kept).toHaveLength(300);
    expect(kept[0]).toBe('k10');
    expect(kept[299]).toBe('k309');
  });

  it('reads dismissals in either naming, an activity’s without its tarvel', () => {
    expect(dismissalsOf({ dismiss: [{ type: 'thread', activityId: 'm1', tarvelId: 't1' }, 'junk', { id: 'n1', tarvelId: 't1' }] })).toEqual([
      { tag: null, activityType: 'thread', activitySourceId: 'm1', tarvelId: null, sessionId: null, notificationIds: [] },
      { tag: null, activityType: null, activitySourceId: null, tarvelId: 't1', sessionId: null, notificationIds: ['n1'] },
    ]);
  });
});
