// The settings window: its shell, page registry and what it gives its pages.
export * from './page-kit.tsx';
