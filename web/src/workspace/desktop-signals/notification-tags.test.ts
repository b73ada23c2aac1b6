// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { completeSubject, matchesDismissal, nextAutoIdentifier, notificationTagOf, subjectOfTag, SUMMARY_TAG, type DismissableRecord } from './notification-tags.ts';

describe('notification tags', () => {
  it.each([
    [{ activityType: 'thread', activitySourceId: 'msg_1', sessionId: 's1', tarvelId: 't1' }, 'workspace-notification:activity:thread:msg_1'],
    [{ activityType: 'thread', sessionId: 's1', tarvelId: 't1' }, 'workspace-notification:session:s1'],
    [{ activitySourceId: 'msg_1', tarvelId: 't1' }, 'workspace-notification:tarvel:t1'],
    [{ activityType: '', activitySourceId: '', sessionId: '', tarvelId: '' }, null],
    [{}, null],
  ])('%j is tagged %s', (subject, tag) => {
    expect(notificationTagOf(subject)).toBe(tag);
  });

  it.each([
    ['workspace-notification:activity:thread:msg:with:colons', { activityType: 'thread', activitySourceId: 'msg:with:colons' }],
    ['workspace-notification:session:s1', { sessionId: 's1' }],
    ['workspace-notification:tarvel:t1', { tarvelId: 't1' }],
    ['workspace-notification:activity:thread', {}],
    ['workspace-notification:summary', {}],
    ['someone-else:tarvel:t1', {}],
  ])('%s names %j', (tag, subject) => {
    expect(subjectOfTag(tag)).toEqual(subject);
  });

  it('takes the fields the data leaves out from the tag', () => {
    expect(completeSubject({ tarvelId: 't9' }, 'workspace-notification:activity:channel:t9')).toEqual({
      activityType: 'channel',
      activitySourceId: 't9',
      sessionId: null,
      tarvelId: 't9',
    });
  });

  it('numbers untagged notifications upward from 1,800,000,001', () => {
    const first = nextAutoIdentifier();
    expect(first).toBe('workspace-notification:auto:1800000001');
    expect(nextAutoIdentifier()).toBe('workspace-notification:auto:1800000002');
  });
});

describe('dismissal by match', () => {
  const record = (extra: Partial<DismissableRecord>): DismissableRecord => ({
    tag: null,
    notificationIds: [],
    activityType: null,
    activitySourceId: null,
    tarvelId: null,
    sessionId: null,
    ...extra,
  });
  const thread = record({ tag: 'workspace-notification:activity:thread:m1', activityType: 'thread', activitySourceId: 'm1', tarvelId: 't1', notificationIds: ['n1'] });
  it.each([
    ['the computed tag', { activityType: 'thread', activitySourceId: 'm1' }, thread, true],
    ['a named tag', { tag: 'workspace-notification:activity:thread:m1' }, thread, true],
    ['the same activity, tag aside', { activityType: 'thread', activitySourceId: 'm1' }, record({ activityType: 'thread', activitySourceId: 'm1' }), true],
    ['another activity of the same type', { activityType: 'thread', activitySourceId: 'm2' }, thread, false],
    ['the same tarvel', { tarvelId: 't1' }, thread, true],
    ['the same session', { sessionId: 's1' }, record({ sessionId: 's1' }), true],
    ['a notification id of the list', { notificationIds: ['n0', 'n1'] }, thread, true],
    ['the summary when all go', { all: true }, record({ tag: SUMMARY_TAG }), true],
    ['the summary otherwise', { tarvelId: 't2' }, record({ tag: SUMMARY_TAG }), false],
    ['nothing named', {}, thread, false],
  ])('%s', (_what, match, target, removed) => {
    expect(matchesDismissal(target, match)).toBe(removed);
  });
});
