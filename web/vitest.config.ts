import { defineConfig } from 'vitest/config';

// Unit tests of the web interface, in a simulated document.
export default defineConfig({
  esbuild: { jsx: 'automatic' },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx'],
  },
});
