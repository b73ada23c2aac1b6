import relay from 'vite-plugin-relay';
import { defineConfig } from 'vitest/config';

// Unit tests of the web interface, in a simulated document.
export default defineConfig({
  esbuild: { jsx: 'automatic' },
  // The tests see the compiled artifacts, as the build does.
  plugins: [relay],
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'build/**/*.test.ts'],
  },
});
