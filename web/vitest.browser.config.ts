import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';
import { FLOOR_ALIASES } from './build/aliases.ts';

// The built interface in Debian's chromium, with a fake shell in this
// process. Each file has its own browser, asset server and stand-in (on a
// port of its own), so files run side by side; they mostly wait on chromium,
// so at least two run at once even on a small machine. The test pages and
// the application are built once for all files (e2e/build-pages.ts).
export default defineConfig({
  // The test files import the interface's own modules.
  resolve: { alias: FLOOR_ALIASES },
  test: {
    environment: 'node',
    include: ['e2e/**/*.test.ts'],
    // Every test page and the application are built once, before the files start.
    globalSetup: ['e2e/build-pages.ts'],
    testTimeout: 120_000,
    hookTimeout: 120_000,
    // A poll waits for what the page does next (an answer through the
    // stand-in, a route change); a loaded two-core machine needs more than
    // the default second for it. A poll that holds returns at once.
    expect: { poll: { timeout: 10_000 } },
    fileParallelism: true,
    maxWorkers: Math.min(4, Math.max(2, availableParallelism())),
  },
});
