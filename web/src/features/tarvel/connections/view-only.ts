// Who a member who cannot configure should ask.

export const VIEW_ONLY = 'View only.';
export const ADMINS_CONNECT = 'Tarvel admins connect this Tarvel';
export const ADMINS_CONNECT_TAIL = ' to connect email, Slack, Discord, Google, or GitHub.';

export function askAdminsText(names: readonly string[]): string {
  const named = names.map((n) => n.trim()).filter((n) => n !== '');
  if (named.length === 0) return 'Ask a Tarvel admin';
  if (named.length === 1) return 'Ask ' + named[0];
  if (named.length === 2) return 'Ask ' + named[0] + ' or ' + named[1];
  return 'Ask ' + named[0] + ', ' + named[1] + ', or another admin';
}
