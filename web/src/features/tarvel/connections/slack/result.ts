// The page Slack's sign-in comes back to: what kind of connection it was,
// how it went, and, for a member's account, whether it replaces the one
// their profile links. Everything here arrives in the address.
export type SlackResultKind = 'workspace' | 'account' | 'channel';

export interface SlackResultView {
  tone: 'success' | 'neutral' | 'error';
  title: string;
  message: string | null;
  supportCode: string | null;
  retry: boolean;
}

const KIND_NAMES: Record<SlackResultKind, string> = { workspace: 'Slack workspace', account: 'Slack account', channel: 'Slack channel access' };

const SUCCESS: Record<SlackResultKind, { title: string; message: string | null }> = {
  workspace: { title: 'Slack workspace connected', message: 'Tarvels can now use this Slack workspace for the integrations your workspace configures.' },
  account: { title: 'Slack account linked', message: 'Your verified Slack identity is now linked to your Tarvels profile.' },
  channel: { title: 'Slack channel access connected', message: null },
};

// A code from the service reads as one only when it looks like one.
export function supportCodeOf(value: string | null | undefined): string | null {
  const code = (value ?? '').trim();
  return /^[A-Z0-9_]{2,64}$/.test(code) ? code : null;
}

function kindOf(value: string | null): SlackResultKind {
  return value === 'account' || value === 'channel' ? value : 'workspace';
}

export function slackResultView(params: URLSearchParams): SlackResultView {
  const kind = kindOf(params.get('kind'));
  switch (params.get('status')) {
    case 'connected':
      return { tone: 'success', ...SUCCESS[kind], supportCode: null, retry: false };
    case 'cancelled':
      return {
        tone: 'neutral',
        title: 'Slack integration setup cancelled',
        message: `Nothing changed. You can try connecting your ${KIND_NAMES[kind]} again whenever you’re ready.`,
        supportCode: null,
        retry: false,
      };
    case 'wrong_workspace':
      return {
        tone: 'error',
        title: 'That’s a different Slack workspace',
        message: 'Nothing was connected. Try again, and in Slack pick the workspace you’re reconnecting from the workspace menu at the top right.',
        supportCode: null,
        retry: true,
      };
    default:
      return { tone: 'error', title: 'Integration failed', message: null, supportCode: supportCodeOf(params.get('supportCode')), retry: true };
  }
}

export const SWITCH_QUESTION = 'Switch your linked Slack account?';
export const SWITCH_EXPLAINED = 'Your Tarvels profile links one Slack account. Tarvels uses it to recognize you in Slack, for link previews and bot replies.';

const SWITCH_FAILURES: Record<string, string> = {
  EXPIRED: 'This choice expired. Go back and link your Slack account again.',
  LINKED_ELSEWHERE: 'That Slack account is linked to another person in your Tarvels workspace.',
  WORKSPACE_DISCONNECTED: 'That Slack workspace is no longer connected to this Tarvels workspace.',
};
const SWITCH_FAILED = 'Slack couldn’t be switched. Your linked account is unchanged.';

// null: the switch went through.
export function switchFailure(status: string | null | undefined): string | null {
  if (status === 'REPLACED') return null;
  return (status && Object.hasOwn(SWITCH_FAILURES, status) ? SWITCH_FAILURES[status] : undefined) ?? SWITCH_FAILED;
}
