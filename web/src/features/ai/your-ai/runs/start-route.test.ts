// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { afterSetup, holdNotice, startRoute, type StartRunner } from './start-route.ts';

const runner = (extra: Partial<StartRunner> = {}): StartRunner => ({ tool: 'claude_code', computer: 'Laptop', thisDevice: true, external: false, installationKey: 'inst_here', ...extra });
const elsewhere = (computer: string) => ({ kind: 'elsewhere', title: `Start it from Tarvels Desktop on ${computer}`, detail: "Starting runs on another computer from here isn't available yet." });

describe('where a start goes', () => {
  it.each([
    { name: 'this computer’s Claude Code in the desktop', r: runner(), desktop: true, route: { kind: 'here', installationKey: 'inst_here', tool: 'CLAUDE' } },
    { name: 'this computer’s Codex', r: runner({ tool: 'codex' }), desktop: true, route: { kind: 'here', installationKey: 'inst_here', tool: 'CODEX' } },
    { name: 'the member’s own AI tool', r: runner({ external: true, computer: 'Your computer', installationKey: null }), desktop: true, route: { kind: 'handoff', tool: 'claude_code' } },
    { name: 'the member’s own AI tool in a browser', r: runner({ external: true, tool: 'codex' }), desktop: false, route: { kind: 'handoff', tool: 'codex' } },
    { name: 'another computer', r: runner({ thisDevice: false, computer: 'Studio Mac', installationKey: 'inst_far' }), desktop: true, route: elsewhere('Studio Mac') },
    { name: 'this computer’s runner seen in a browser', r: runner(), desktop: false, route: elsewhere('Laptop') },
  ])('$name', ({ r, desktop, route }) => {
    expect(startRoute(r, { desktop })).toEqual(route);
  });

  it.each([
    [{ kind: 'not_reported' as const }, "Linked. This computer hasn't reported the folder yet. Try Run again in a moment.", null],
    [{ kind: 'missing' as const }, "This computer isn't reporting the folder chosen for this Tarvel. Choose a folder, or try Run again in a moment.", null],
    [{ kind: 'repair' as const, folder: 'launch-site' }, 'The folder launch-site needs repairing', 'Repair it, or run without a folder.'],
  ])('a start held for %j says "%s"', (hold, title, detail) => {
    expect(holdNotice(hold)).toEqual({ title, detail });
  });

  it('a start waiting on set-up runs once ready, else says nothing ran', () => {
    expect(afterSetup(true)).toEqual({ run: true });
    expect(afterSetup(false)).toEqual({ run: false, title: 'Nothing ran yet', detail: "That AI app isn't ready. Run it again once setup finishes." });
  });
});
