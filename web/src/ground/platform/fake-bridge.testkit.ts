// A stand-in for the shell's injected interface inside the simulated
// document of the unit tests.
import type { TarvelsBridge } from './bridge.ts';

export type CommandHandler = (args: Record<string, unknown>) => unknown;

export interface FakeBridge {
  calls: { cmd: string; args: Record<string, unknown> }[];
  listeners: Map<string, Set<(e: { event: string; id: number; payload: unknown }) => void>>;
  deliver(event: string, payload: unknown): void;
}

// Commands without a handler reject with the shell's text for an unknown
// name; a handler that throws rejects with what it threw.
export function installFakeBridge(label: string | undefined, handlers: Record<string, CommandHandler> = {}): FakeBridge {
  const fake: FakeBridge = {
    calls: [],
    listeners: new Map(),
    deliver(event, payload) {
      for (const h of fake.listeners.get(event) ?? []) h({ event, id: 1, payload });
    },
  };
  if (label === undefined) {
    delete (window as { __TARVELS__?: unknown }).__TARVELS__;
    return fake;
  }
  const invoke = async (cmd: string, args: Record<string, unknown> = {}) => {
    fake.calls.push({ cmd, args });
    const handler = handlers[cmd];
    if (!handler) throw `Command ${cmd} not found`;
    return handler(args);
  };
  const bridge: TarvelsBridge = {
    invoke: invoke as TarvelsBridge['invoke'],
    async listen(event, handler) {
      fake.calls.push({ cmd: 'plugin:event|listen', args: { event } });
      let set = fake.listeners.get(event);
      if (!set) fake.listeners.set(event, (set = new Set()));
      const h = handler as (e: { event: string; id: number; payload: unknown }) => void;
      set.add(h);
      return () => {
        set.delete(h);
      };
    },
    emit: (event, payload) => invoke('plugin:event|emit', { event, payload }) as Promise<void>,
    emitTo: (target, event, payload) => invoke('plugin:event|emit_to', { target, event, payload }) as Promise<void>,
    label,
  };
  window.__TARVELS__ = bridge;
  return fake;
}
