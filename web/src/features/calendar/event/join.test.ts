import { describe, expect, it } from 'vitest';
import { joinButtons, meetingSubtitle, webAddress, type JoinInfo, type Occurrence } from './join.ts';

const user = { id: 'user_1' };
const occurrence: Occurrence = { id: 'm1', joinPath: '/alpha/meeting/m1?occurrence=1', videoConferenceUrl: null, primaryJoinTarget: { kind: 'tarvels_meeting' } };
const video: Occurrence = { ...occurrence, videoConferenceUrl: 'https://video.example.com/r/1', primaryJoinTarget: { kind: 'video_conference', url: 'https://video.example.com/r/1' } };

describe('meetingSubtitle', () => {
  it.each([
    ['no information, "Find a time"', null, true, null, 'No automatic video link will be created when a time is confirmed.'],
    ['no information, an occurrence', null, false, occurrence, 'Tarvels meeting is ready'],
    ['no information, nothing', null, false, null, 'No meeting'],
    ['ready with video', { status: 'READY', primaryJoinTarget: { kind: 'video_conference' } }, false, null, 'Video conference is ready'],
    ['ready', { status: 'ready' }, false, null, 'Tarvels meeting is ready'],
    ['waiting with a time', { status: 'waiting', canJoinAt: '2026-03-10T13:55:00Z' }, false, null, 'Opens Mar 10, 9:55 AM'],
    ['waiting without a time, available', { status: 'waiting', meetingAvailable: true }, false, null, 'Meeting is ready'],
    ['preparing', { status: 'preparing' }, false, null, 'Preparing meeting'],
    ['odd status, unavailable', { status: 'gone', meetingAvailable: false }, false, null, 'Meeting unavailable'],
  ] as [string, JoinInfo | null, boolean, Occurrence | null, string][])('%s', (_n, info, findATime, occ, text) => {
    expect(meetingSubtitle(info, { findATime, occurrence: occ }, 'America/New_York')).toBe(text);
  });
});

describe('joinButtons', () => {
  it.each([
    ['nothing to join', null, { status: 'ready', meetingId: 'm9', meetingAvailable: true }, null],
    ['the occurrence opens its join path', occurrence, null, { main: { label: 'Join', action: { kind: 'meeting', path: '/alpha/meeting/m1?occurrence=1', meetingId: 'm1' } }, meeting: null }],
    ['joinable information alone opens the meeting address', null, { status: 'preparing', meetingId: 'm9', currentUser: user }, { main: { label: 'Join', action: { kind: 'meeting', path: '/alpha/meeting/m9', meetingId: 'm9' } }, meeting: null }],
    ['a video conference goes to the browser, with the meeting beside', video, null, { main: { label: 'Join video', action: { kind: 'browser', url: 'https://video.example.com/r/1' } }, meeting: { kind: 'meeting', path: '/alpha/meeting/m1?occurrence=1', meetingId: 'm1' } }],
    ['a video address that is no web address opens nothing', { ...video, primaryJoinTarget: { kind: 'video_conference', url: 'javascript:alert(1)' } }, null, { main: { label: 'Join video', action: { kind: 'none' } }, meeting: { kind: 'meeting', path: '/alpha/meeting/m1?occurrence=1', meetingId: 'm1' } }],
  ] as [string, Occurrence | null, JoinInfo | null, unknown][])('%s', (_n, occ, info, expected) => {
    expect(joinButtons('alpha', occ, info)).toEqual(expected);
  });

  it.each([
    ['https://a.example/x', 'https://a.example/x'],
    [' http://a.example ', 'http://a.example/'],
    ['webcal://a.example/feed', null],
    ['file:///etc/passwd', null],
    ['not a url', null],
  ])('webAddress(%s)', (url, expected) => expect(webAddress(url)).toBe(expected));
});
