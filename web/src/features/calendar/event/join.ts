// The meeting block: what it says about the occurrence's meeting, and what
// its buttons open.
import { TZDate } from '@date-fns/tz';
import { format } from 'date-fns';
import { joinStatus } from './record-status.ts';

export interface JoinTarget {
  kind: string;
  url?: string | null;
}

export interface Occurrence {
  id: string;
  joinPath?: string | null;
  videoConferenceUrl?: string | null;
  primaryJoinTarget?: JoinTarget | null;
}

export interface JoinInfo {
  meetingId?: string | null;
  status?: string | null;
  meetingAvailable?: boolean | null;
  primaryJoinTarget?: JoinTarget | null;
  canJoinAt?: string | null;
  currentUser?: { id: string } | null;
}

export function meetingSubtitle(info: JoinInfo | null, event: { findATime: boolean; occurrence: Occurrence | null }, zone: string | null): string {
  if (!info) {
    if (event.findATime) return 'No automatic video link will be created when a time is confirmed.';
    return event.occurrence ? 'Tarvels meeting is ready' : 'No meeting';
  }
  const status = joinStatus(info.status);
  if (status === 'ready') return info.primaryJoinTarget?.kind === 'video_conference' ? 'Video conference is ready' : 'Tarvels meeting is ready';
  if (status === 'waiting' && info.canJoinAt) {
    const at = Date.parse(info.canJoinAt);
    if (!Number.isNaN(at)) return 'Opens ' + format(zone ? new TZDate(at, zone) : new Date(at), 'MMM d, h:mm a');
  }
  if (status === 'preparing') return 'Preparing meeting';
  return info.meetingAvailable ? 'Meeting is ready' : 'Meeting unavailable';
}

export function joinable(info: JoinInfo | null): boolean {
  if (!info) return false;
  const status = joinStatus(info.status);
  return (status === 'ready' || status === 'preparing') && Boolean(info.meetingId) && info.meetingAvailable !== false && Boolean(info.currentUser);
}

export type JoinAction = { kind: 'browser'; url: string } | { kind: 'meeting'; path: string; meetingId: string | null } | { kind: 'none' };

export interface JoinButtons {
  main: { label: 'Join video' | 'Join'; action: JoinAction };
  // "Open Tarvels meeting" beside a video conference.
  meeting: JoinAction | null;
}

// Only web addresses leave for the browser; anything else is no address.
export function webAddress(url: string | null | undefined): string | null {
  if (!url) return null;
  try {
    const parsed = new URL(url.trim());
    return parsed.protocol === 'http:' || parsed.protocol === 'https:' ? parsed.href : null;
  } catch {
    return null;
  }
}

export function joinButtons(workspace: string, occurrence: Occurrence | null, info: JoinInfo | null): JoinButtons | null {
  if (!occurrence && !joinable(info)) return null;
  const meetingId = occurrence?.id || info?.meetingId || null;
  const meetingPath = occurrence?.joinPath || (meetingId ? '/' + workspace + '/meeting/' + meetingId : null);
  const meeting: JoinAction = meetingPath ? { kind: 'meeting', path: meetingPath, meetingId } : { kind: 'none' };
  const video = occurrence?.videoConferenceUrl ?? null;
  const primary = occurrence?.primaryJoinTarget;
  let main: JoinAction = meeting;
  if (primary?.kind === 'video_conference') {
    const url = webAddress(primary.url || video);
    main = url ? { kind: 'browser', url } : { kind: 'none' };
  }
  return { main: { label: video ? 'Join video' : 'Join', action: main }, meeting: video ? meeting : null };
}

export const ACCESS_TEXTS: Readonly<Record<'open' | 'waiting_room', string>> = {
  open: 'Anyone with the link can join — no invite needed.',
  waiting_room: 'Guests with the link wait for the host to admit them.',
};

export const accessMode = (value: string | null | undefined): 'open' | 'waiting_room' => (value === 'waiting_room' ? 'waiting_room' : 'open');
