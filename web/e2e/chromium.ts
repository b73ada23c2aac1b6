// Debian's chromium, started the one way every browser test starts it.
//
// `TARVELS_CHROMIUM=/usr/lib/chromium/chromium-headless-shell` runs the
// files in the old headless shell instead (installed by scripts/setup): the
// same engine without the browser's windows and tab strip, where a page
// costs less than half the processor time. It paints on its own schedule,
// which some files' cases still race. The shell keeps a cross-site frame in
// the page's own process unless told otherwise; the full browser gives it
// one of its own, and the App frames' tests reach an App through its own
// DevTools session.
import { chromium, type Browser } from 'playwright-core';

export const CHROMIUM = process.env.TARVELS_CHROMIUM ?? '/usr/bin/chromium';

export function launchChromium(): Promise<Browser> {
  return chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox', '--site-per-process'] });
}
