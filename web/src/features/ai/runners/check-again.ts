// "Check again" and "Add a computer": asking runners to look again, and
// refreshing the runs while their answer travels back through the service.
import { errorText, systemClock, type Clock, type Invoke } from './clock.ts';
import { ActionError } from './background-client.ts';
import type { Computer } from './runners.ts';

export const CHECK_AGAIN_REFRESHES_MS = [3_000, 8_000, 15_000];
export const CHECK_AGAIN_FAILED = "Couldn't reach this computer's runner";

// Refreshes at once and again 3, 8 and 15 seconds later; answers a stop.
export async function checkAgain(ports: { invoke: Invoke; refresh(): void; clock?: Clock }): Promise<() => void> {
  const clock = ports.clock ?? systemClock;
  try {
    await ports.invoke('agent_tool_check_again', {});
  } catch (error) {
    throw new ActionError(CHECK_AGAIN_FAILED, errorText(error));
  }
  ports.refresh();
  const timers = CHECK_AGAIN_REFRESHES_MS.map((ms) => clock.setTimeout(() => ports.refresh(), ms));
  return () => timers.forEach((t) => clock.clearTimeout(t));
}

export const ADD_COMPUTER_POLL_MS = 5_000;

// Polls the runs every 5 seconds until a computer with a new installation
// key appears; stopped when its dialog closes.
export function watchForNewComputer(ports: {
  known: readonly Computer[];
  load(): Promise<readonly Computer[]>;
  onConnected(computer: Computer): void;
  clock?: Clock;
}): () => void {
  const clock = ports.clock ?? systemClock;
  const keyOf = (c: Computer) => c.delegationService?.installationKey ?? c.id;
  const known = new Set(ports.known.map(keyOf));
  let stopped = false;
  let timer: unknown;
  const tick = () => {
    timer = clock.setTimeout(async () => {
      let computers: readonly Computer[] = [];
      try {
        computers = await ports.load();
      } catch {
        // The next poll tries again.
      }
      if (stopped) return;
      const added = computers.find((c) => !c.container && !known.has(keyOf(c)));
      if (added) ports.onConnected(added);
      else tick();
    }, ADD_COMPUTER_POLL_MS);
  };
  tick();
  return () => {
    stopped = true;
    clock.clearTimeout(timer);
  };
}

export const connectedText = (name: string) => `${name} is connected`;
