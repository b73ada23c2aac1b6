// What "New" offers, and which kind's page each option opens.
import type { ConnectionKind } from './kinds.ts';

export interface IntegrationOption {
  key: string;
  kind: ConnectionKind;
  title: string;
  detail: string;
}

export function integrationOptions(mailDomain: string | null): IntegrationOption[] {
  return [
    {
      key: 'email',
      kind: 'email',
      title: 'Create an' + (mailDomain ? ' @' + mailDomain + ' address' : ' email address'),
      detail: 'Mail to it opens a thread in Memory; replies go out from the address.',
    },
    {
      key: 'slack',
      kind: 'slack',
      title: 'Add channels and conversations',
      detail: 'Mirrors channel threads into the Tarvel. Members reply and mention the AI from Slack, within the rules you set.',
    },
    { key: 'discord', kind: 'discord', title: 'Mirror server channels into Threads', detail: 'Discord' },
    { key: 'google_drive', kind: 'google', title: 'Choose individual files', detail: 'Google Drive' },
    { key: 'google_calendar', kind: 'google', title: 'Use calendars in this Tarvel', detail: 'Google Calendar' },
    { key: 'data_adapter', kind: 'data-adapters', title: 'Data adapter', detail: 'Connect external data and actions' },
    { key: 'github', kind: 'github', title: 'GitHub repository', detail: "Track a repository's checkouts and merges" },
  ];
}

const OFFERED: ReadonlySet<string> = new Set(['email', 'slack', 'discord', 'google', 'github', 'data-adapters', 'webhooks']);

// `?newIntegration=` names a kind with nothing to add: say so.
export function missingOptionText(requested: string | null): string | null {
  if (requested === null || requested === '' || OFFERED.has(requested)) return null;
  return 'No integration option for ' + requested;
}
