// Pages outside the interface that the set-up links to, chosen per
// deployment: the vendors' own settings, the desktop download and support.
import { WEB_ORIGIN } from '@data/transport/index.ts';

export const VENDOR_PAGES = {
  chatgpt: 'https://chatgpt.com/#settings/Connectors',
  claude: 'https://claude.ai/settings/connectors',
} as const;

export const DESKTOP_DOWNLOAD_PAGE = WEB_ORIGIN + '/download';
export const SUPPORT_PAGE = WEB_ORIGIN + '/support';
