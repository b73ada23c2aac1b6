// Opening an address in the system browser. Addresses can carry tokens in
// their paths and queries, so the log keeps only scheme and host.
import { LogLevel, nativeLog } from '@ground/platform/index.ts';
import { openInBrowser } from '@data/session/index.ts';

export function cutUrl(url: string): string {
  try {
    const parsed = new URL(url);
    if (!parsed.protocol || !parsed.host) return '[unparsed url]';
    return parsed.protocol + '//' + parsed.host + '/…';
  } catch {
    return '[unparsed url]';
  }
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export interface ExternalOpener {
  open(url: string): Promise<void>;
  log(level: 'debug' | 'error', message: string): void;
}

const defaultOpener: ExternalOpener = {
  open: openInBrowser,
  log(level, message) {
    nativeLog(level === 'debug' ? LogLevel.Debug : LogLevel.Error, message).catch(() => {});
  },
};

export async function openExternal(url: string, opener: ExternalOpener = defaultOpener): Promise<void> {
  const cut = cutUrl(url);
  try {
    await opener.open(url);
  } catch (error) {
    const message = messageOf(error).split(url).join(cut);
    opener.log('error', '[external-links] Failed to open URL: ' + cut + ' ' + message);
    throw error;
  }
  opener.log('debug', '[external-links] Opened URL in browser: ' + cut);
}
