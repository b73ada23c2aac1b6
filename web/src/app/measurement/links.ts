// The public website's privacy pages open in the system browser; the privacy
// page inside the workspace opens in the settings window's route.
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { openInBrowser } from '@data/session/index.ts';

export const PRIVACY_PAGE_PATH = '/settings/privacy-analytics';
export const WEBSITE_PRIVACY_CHOICES_URL = WEB_ORIGIN.replace(/\/+$/, '') + '/privacy/choices';
export const PRIVACY_POLICY_URL = WEB_ORIGIN.replace(/\/+$/, '') + '/privacy';

export function openOutside(url: string): void {
  void openInBrowser(url).catch(() => undefined);
}
