// Debian's chromium, started the one way every browser test starts it.
//
// The old headless shell is the same engine without the browser's windows
// and tab strip: a page costs it less than half the processor time the full
// browser spends in headless mode, which is most of what a browser test
// costs on a small machine. The full browser serves where the shell is not
// installed. The shell keeps a cross-site frame in the page's own process
// unless told otherwise; the full browser gives it one of its own, and the
// App frames' tests reach an App through its own DevTools session.
import { existsSync } from 'node:fs';
import { chromium, type Browser } from 'playwright-core';

const HEADLESS_SHELL = '/usr/lib/chromium/chromium-headless-shell';

export const CHROMIUM = process.env.TARVELS_CHROMIUM ?? (existsSync(HEADLESS_SHELL) ? HEADLESS_SHELL : '/usr/bin/chromium');

export function launchChromium(): Promise<Browser> {
  return chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox', '--site-per-process'] });
}
