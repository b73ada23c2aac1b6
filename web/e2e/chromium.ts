// Debian's chromium, started the one way every browser test starts it.
import { chromium, type Browser } from 'playwright-core';

export const CHROMIUM = process.env.TARVELS_CHROMIUM ?? '/usr/bin/chromium';

export function launchChromium(): Promise<Browser> {
  return chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
}
