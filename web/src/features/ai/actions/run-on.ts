// The "Run on" picker's words: the remembered runner's label, and the menu
// of the user's computers' runners, their own tools and the way to manage
// them.
import { runnerText, toolLabel, type Runner } from '@features/ai/runners/index.ts';

export interface RunOnLabel {
  text: string;
  // the remembered runner cannot run now
  warning: boolean;
}

export function runOnLabel(remembered: Runner | null): RunOnLabel {
  if (!remembered) return { text: 'Ask each time', warning: false };
  if (remembered.external) return { text: 'In your own ' + toolLabel(remembered.tool), warning: false };
  const where = toolLabel(remembered.tool) + ' on ' + remembered.computer.toLowerCase();
  const state = runnerText(remembered);
  return state.ready ? { text: where, warning: false } : { text: where + ': ' + state.label, warning: true };
}

export type RunOnEntry =
  | { kind: 'runner'; runner: Runner; label: string; detail: string; isDefault: boolean; picked: boolean; disabled: boolean }
  | { kind: 'own'; runner: Runner; label: string }
  | { kind: 'manage'; label: string };

export const START_THERE = ' · Start it from Tarvels Desktop there';

// A runner of another computer starts from Tarvels Desktop on that computer.
export const startsFromHere = (runner: Runner): boolean => runner.thisDevice;

export function runOnEntries(input: { runners: readonly Runner[]; defaultId: string | null; pickedId: string | null; canStart?: (runner: Runner) => boolean }): RunOnEntry[] {
  const canStart = input.canStart ?? startsFromHere;
  const computers = input.runners.filter((r) => !r.external);
  const own = input.runners.filter((r) => r.external);
  return [
    ...computers.map((runner): RunOnEntry => {
      const startable = canStart(runner);
      return {
        kind: 'runner',
        runner,
        label: toolLabel(runner.tool),
        detail: runner.computer + ' · ' + runnerText(runner).label + (startable ? '' : START_THERE),
        isDefault: runner.id === input.defaultId,
        picked: runner.id === input.pickedId,
        disabled: !startable,
      };
    }),
    ...own.map((runner): RunOnEntry => ({ kind: 'own', runner, label: 'In my own ' + toolLabel(runner.tool) + '…' })),
    { kind: 'manage', label: 'Manage where it runs…' },
  ];
}
