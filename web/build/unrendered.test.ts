import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { compare, findUnrendered, isTestFile, readBaseline } from './unrendered.ts';

// A small application: which of its components are rendered, and why not.
const FILES: Record<string, string> = {
  'src/main.tsx': `import { Shell } from './shell/index.ts';
const { Lazy } = await import('./lazy.tsx');
export const root = <><Shell /><Lazy /></>;`,
  'src/shell/index.ts': `export { Shell, OnlyDoor } from './Shell.tsx';
export { default as Page } from './Page.tsx';`,
  'src/shell/Shell.tsx': `import { lazy } from 'react';
import { Used, UsedByUnused } from '../parts.tsx';
const Deferred = lazy(() => import('./Page.tsx'));
export function Shell() { return <><Used /><Deferred /></>; }
// Named only by the door and a test.
export function OnlyDoor() { return <UsedByUnused />; }`,
  'src/shell/Page.tsx': `export default function Page() { return <p />; }`,
  'src/parts.tsx': `export const Used = () => <i />;
export const UsedByUnused = () => <b />;
export const OnlyTested = () => <u />;
export const Memoised = memo(() => <s />);
declare function memo<T>(c: T): T;
// Not a component: not named like one, or not a function.
export const helper = () => 1;
export const LIMIT = 3;`,
  'src/lazy.tsx': `export function Lazy() { return <em />; }`,
  'src/parts.test.tsx': `import { OnlyTested, Memoised } from './parts.tsx';
import { OnlyDoor } from './shell/index.ts';
export const all = [<OnlyTested />, <Memoised />, <OnlyDoor />];`,
  'tsconfig.json': JSON.stringify({ compilerOptions: { jsx: 'preserve', module: 'esnext', target: 'es2022', moduleResolution: 'bundler', allowImportingTsExtensions: true, noEmit: true, strict: false, types: [] }, include: ['src'] }),
};

describe('components the application does not render', () => {
  const root = mkdtempSync(join(tmpdir(), 'unrendered-'));
  afterAll(() => rmSync(root, { recursive: true, force: true }));
  for (const [file, text] of Object.entries(FILES)) {
    mkdirSync(dirname(join(root, file)), { recursive: true });
    writeFileSync(join(root, file), text);
  }

  it('counts what the boot module reaches, through doors, lazy modules and dynamic imports, and not tests or unrendered callers', () => {
    const found = findUnrendered({ tsconfig: join(root, 'tsconfig.json'), src: join(root, 'src'), entry: join(root, 'src/main.tsx') });
    expect(found.map((u) => u.name)).toEqual(['Memoised', 'OnlyDoor', 'OnlyTested', 'UsedByUnused']);
    expect(found.find((u) => u.name === 'OnlyDoor')?.file).toBe('src/shell/Shell.tsx');
  });

  it.each([
    ['src/chat/ThreadChip.tsx', false],
    ['src/chat/ThreadChip.test.tsx', true],
    ['src/transport/standin.testkit.ts', true],
    ['src/participants/documents.golden.ts', true],
    ['src/chat/__generated__/x.graphql.ts', true],
    ['src/test/render.tsx', true],
  ])('%s is a test file: %s', (file, expected) => {
    expect(isTestFile('/web/' + file)).toBe(expected);
  });

  it('holds today against a baseline that may only shrink', () => {
    const baseline = readBaseline('# comment\nThreadChip   src/chat/thread/ThreadChip.tsx\nMemoryPane src/memory/MemoryPane.tsx # moved\n\n');
    expect([...baseline]).toEqual(['ThreadChip', 'MemoryPane']);
    const today = [
      { name: 'ThreadChip', file: 'src/features/chat/ThreadChip.tsx' },
      { name: 'NewOne', file: 'src/x.tsx' },
    ];
    expect(compare(today, baseline)).toEqual({ added: [{ name: 'NewOne', file: 'src/x.tsx' }], left: ['MemoryPane'] });
  });
});
