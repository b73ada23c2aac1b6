// What the member reads and hears about their analytics choice.
import type { NoticeState } from './consent.ts';

export const LOAD_ERROR = 'Your analytics choice could not be loaded. Analytics is off here. Try again when connected.';
export const CONFLICT = 'Your choice changed in another session. Review it and try again.';
export const CONFLICT_ANNOUNCEMENT = 'Analytics remains off here until the choice is resolved.';
export const SAVE_FAILED = 'Your choice could not be saved. Analytics is off here. Try again when connected.';
export const SAVE_FAILED_DECLINE_ANNOUNCEMENT = 'Analytics is off here. Your choice could not be saved.';
export const SAVE_FAILED_ANNOUNCEMENT = 'Your choice could not be saved. Analytics remains off here.';
export const SAVING_DECLINE_ANNOUNCEMENT = 'Analytics is off here while your choice is saved.';
export const SAVING_ANNOUNCEMENT = 'Saving your choice. Analytics remains off until it is saved.';
export const RESTRICTION_FAILED = 'Your change hasn’t saved yet. Try again when connected.';
export const ACTION_FAILED = 'Your change couldn’t be confirmed. Review the saved setting and try again.';
export const DELETION_FAILED = 'Your deletion request could not be confirmed. Retry to check the same request.';

export const savedAnnouncement = (choice: 'allowed' | 'declined') =>
  'Your analytics choice has been saved as ' + (choice === 'allowed' ? 'Allowed' : 'Declined') + '.';

export const leadSentence = (workspace: string | null) =>
  'Your analytics choice for ' + (workspace && workspace.trim() !== '' ? workspace : 'this workspace') +
  '. Applies to your web and desktop sessions in this workspace. Other workspace accounts have separate choices.';

export const NAMED_OFF = 'Anonymous product counts and named workspace adoption reports are off for you.';
export const NAMED_ON =
  'Eligible shared actions may also count in named workspace adoption reports under separate workspace approval. Turn off Basic or choose Decline all analytics to stop both.';

const INITIAL_BODY =
  'Allow optional product analytics to help us understand which features are useful. Events exclude messages, prompts, document contents, names, and email addresses. Google Analytics on the public website and blog has a separate browser choice. Essential service and security diagnostics continue.';

export function noticeTitle(state: Exclude<NoticeState, null>, detailed: boolean): string {
  switch (state) {
    case 'initial':
      return detailed ? 'Product analytics' : 'Help improve Tarvels';
    case 'load_error':
      return 'Analytics is off while your choice is unavailable';
    case 'pending_decline':
      return detailed ? 'Analytics sending is paused on this device' : 'Analytics is off here';
    case 'saving':
      return 'Saving your analytics choice';
    case 'save_error':
      return 'Your analytics choice could not be saved';
  }
}

export function noticeBody(state: Exclude<NoticeState, null>, detailed: boolean, saving: boolean, basicSentence: string): string {
  switch (state) {
    case 'initial':
      return detailed
        ? basicSentence + ' Detailed analytics starts after your permission is saved and adds feature views, clicks, and actions. Change either choice in Privacy & analytics.'
        : INITIAL_BODY;
    case 'load_error':
      return 'You can keep using Tarvels. Try again to load your saved choice.';
    case 'pending_decline':
      if (detailed) return 'This device has paused sending analytics. Your choice hasn’t saved yet. ' + (saving ? '' : 'Try again when connected. ') + 'Other sessions update after it is saved.';
      return saving ? 'Saving your decline. Other sessions update after it is saved.' : 'Your decline still needs to sync. It stays off here while you retry.';
    case 'saving':
      return detailed ? 'Detailed analytics stays off until your permission is saved.' : 'Optional analytics stays off until your choice is saved.';
    case 'save_error':
      return detailed ? 'Detailed analytics stays off on this device. Try again or decline all analytics.' : 'Optional analytics stays off here. Try again or choose Decline.';
  }
}

export const DETAILS_PARAGRAPHS = [
  'Basic counts carry no user, workspace, or session identifiers.',
  'Optional events exclude messages, prompts, document contents, names, and email addresses.',
  'Google Analytics runs only on the public website and blog, under its own browser choice.',
  'Essential service and security diagnostics continue whatever you choose.',
  'Detailed analytics is kept for 90 days; workspace totals and anonymous counts for 24 months.',
  'Activity in private tarvels is excluded from named-customer reporting.',
];

// The Basic analytics status line, from the member's choice, the anonymous
// counts' decision and whether the service collects them at all.
export function basicStatusLine(
  basicChoice: 'allowed' | 'objected' | 'unset',
  decision: { purpose: string; basis: string; status: string; reason: string | null } | null,
  serviceCapture: boolean | null,
): string {
  if (basicChoice === 'objected') return 'Basic analytics off';
  if (decision && decision.purpose === 'workspace_basic_anonymous') {
    if (decision.status === 'active') return decision.basis === 'approved_profile' ? 'Anonymous product counts on · approved workspace profile' : 'Anonymous product counts on · permission saved';
    if (decision.status === 'paused') return 'Anonymous product counts paused';
    if (decision.status === 'unavailable' && decision.reason === 'authority_unavailable') return 'Anonymous product counts off · eligibility unavailable';
    return 'Anonymous product counts off';
  }
  if (basicChoice === 'allowed') {
    if (serviceCapture === false) return 'Anonymous product counts paused · permission saved';
    if (serviceCapture === true) return 'Anonymous product counts · permission saved, availability unconfirmed';
    return 'Anonymous product counts · permission saved, collection status unavailable';
  }
  return 'Anonymous product counts off';
}

export function basicNoticeSentence(
  basicChoice: 'allowed' | 'objected' | 'unset' | null,
  decision: { purpose: string; basis: string; status: string; reason: string | null } | null,
  serviceCapture: boolean | null,
): string {
  if (basicChoice === null) return 'Your Basic analytics choice is unavailable.';
  if (basicChoice === 'objected') return 'Basic analytics is off for you.';
  if (decision && decision.purpose === 'workspace_basic_anonymous') return basicStatusLine(basicChoice, decision, serviceCapture) + '. You can turn Basic off independently of Detailed analytics.';
  if (basicChoice === 'allowed') {
    if (serviceCapture === false) return 'Your Basic analytics permission is saved. Anonymous product counts are paused.';
    if (serviceCapture === true) return 'Your Basic analytics permission is saved. Anonymous product counts apply where available.';
    return 'Your Basic analytics permission is saved. Anonymous product count status is unavailable.';
  }
  return 'Anonymous product counts stay off until permission or an applicable workspace profile is confirmed.';
}
