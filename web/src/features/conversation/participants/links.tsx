// Links out of the drawer open in the system browser, never in the window.
import type { ReactNode } from 'react';
import { openExternal } from '@data/navigation/index.ts';

export function ExternalLink({ href, children }: { href: string; children: ReactNode }) {
  return (
    <a
      href={href}
      rel="external noopener noreferrer"
      onClick={(event) => {
        event.preventDefault();
        void openExternal(href).catch(() => undefined);
      }}
    >
      {children}
    </a>
  );
}

// Only a plausible address becomes a mail link; anything else stays text.
export function MailLink({ email }: { email: string }) {
  const address = email.trim();
  return /^[^\s@]+@[^\s@]+$/.test(address) ? <a href={'mailto:' + address}>{address}</a> : <span>{address}</span>;
}

export function PhoneLink({ phone }: { phone: string }) {
  const dialled = phone.replace(/[^0-9+*#,;]/g, '');
  return dialled ? <a href={'tel:' + dialled}>{phone.trim()}</a> : <span>{phone.trim()}</span>;
}

export const githubProfileUrl = (login: string) => 'https://github.com/' + encodeURIComponent(login);

export const slackUserUrl = (teamId: string, userId: string) =>
  'https://slack.com/app_redirect?team=' + encodeURIComponent(teamId) + '&channel=' + encodeURIComponent(userId);
