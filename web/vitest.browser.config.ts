import { defineConfig } from 'vitest/config';

// The built interface in Debian's chromium, with a fake shell in this
// process. `npm run test:browser` builds into .browser-dist first.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['e2e/**/*.test.ts'],
    testTimeout: 120_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});
