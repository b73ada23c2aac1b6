// Where a start goes, decided by the chosen runner, and the notices a start
// that can't go ahead shows. Only this computer's runner, from the desktop
// application, starts a run here; the member's own AI tool gets the prompt
// handed over instead.
import type { ToolId } from './types.ts';

export interface StartRunner {
  tool: ToolId;
  computer: string;
  thisDevice: boolean;
  // The member's own AI tool outside the pane.
  external: boolean;
  installationKey: string | null;
}

export type StartRoute =
  | { kind: 'handoff'; tool: ToolId }
  | { kind: 'elsewhere'; title: string; detail: string }
  | { kind: 'here'; installationKey: string; tool: 'CLAUDE' | 'CODEX' };

export const serviceTool = (tool: ToolId): 'CLAUDE' | 'CODEX' => (tool === 'codex' ? 'CODEX' : 'CLAUDE');

export function startRoute(runner: StartRunner, context: { desktop: boolean }): StartRoute {
  if (runner.external) return { kind: 'handoff', tool: runner.tool };
  if (!context.desktop || !runner.thisDevice || !runner.installationKey) {
    return { kind: 'elsewhere', title: `Start it from Tarvels Desktop on ${runner.computer}`, detail: "Starting runs on another computer from here isn't available yet." };
  }
  return { kind: 'here', installationKey: runner.installationKey, tool: serviceTool(runner.tool) };
}

// Why a start was held back by the folder decision.
export type StartHold = { kind: 'not_reported' } | { kind: 'missing' } | { kind: 'repair'; folder: string };

export function holdNotice(hold: StartHold): { title: string; detail: string | null } {
  switch (hold.kind) {
    case 'not_reported':
      return { title: "Linked. This computer hasn't reported the folder yet. Try Run again in a moment.", detail: null };
    case 'missing':
      return { title: "This computer isn't reporting the folder chosen for this Tarvel. Choose a folder, or try Run again in a moment.", detail: null };
    case 'repair':
      return { title: `The folder ${hold.folder} needs repairing`, detail: 'Repair it, or run without a folder.' };
  }
}

export const SESSION_PAGE_PENDING = 'Its session page opens once it starts';

// A start waiting on set-up: it runs once the runner is ready, else says so.
export function afterSetup(ready: boolean): { run: true } | { run: false; title: string; detail: string } {
  return ready ? { run: true } : { run: false, title: 'Nothing ran yet', detail: "That AI app isn't ready. Run it again once setup finishes." };
}
