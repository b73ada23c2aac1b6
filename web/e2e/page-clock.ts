// The page's clock, as the cases move it (Playwright's clock, installed on
// the shell's context before its windows open).
import type { Page } from 'playwright-core';

// Pauses the page's clock a moment from now (it only goes forward, and the
// page's time runs on while the request travels).
export async function pauseNow(page: Page): Promise<void> {
  for (let margin = 100; ; margin *= 2) {
    try {
      await page.clock.pauseAt((await page.evaluate(() => Date.now())) + margin);
      return;
    } catch (error) {
      if (margin > 1_000 || !String(error).includes('to the past')) throw error;
    }
  }
}

// Moves the paused clock on in steps until `done`, and fails when it has
// not come within `budgetMs` of the page's time: how long the page took by
// its own clock, however slow the machine that runs it.
export async function runUntil(page: Page, what: string, done: () => Promise<boolean>, budgetMs: number, stepMs = 50): Promise<number> {
  for (let spent = 0; ; spent += stepMs) {
    if (await done()) return spent;
    if (spent >= budgetMs) throw new Error(`${what}: not within ${budgetMs} ms of the page's clock`);
    await page.clock.runFor(stepMs);
  }
}
