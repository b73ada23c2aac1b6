// This computer's agent device record, read once per page: the first good
// answer is kept for the page's life, and a failure (or an answer without a
// key and a name) is asked again the next time someone needs it.
import { readDevice } from './answers.ts';
import type { DeviceRecord } from '@workspace/local-folders/index.ts';

export type DeviceInvoke = (cmd: 'agent_pane_device') => Promise<unknown>;

export interface DeviceReader {
  read(): Promise<DeviceRecord | null>;
}

export function createDeviceReader(invoke: DeviceInvoke): DeviceReader {
  let kept: DeviceRecord | null = null;
  let pending: Promise<DeviceRecord | null> | null = null;
  return {
    read() {
      if (kept) return Promise.resolve(kept);
      if (pending) return pending;
      pending = invoke('agent_pane_device')
        .then(
          (answer) => (kept = readDevice(answer)),
          () => null,
        )
        .finally(() => {
          pending = null;
        });
      return pending;
    },
  };
}
