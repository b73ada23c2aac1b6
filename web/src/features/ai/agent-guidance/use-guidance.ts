// The service the guidance pages read, and one read's state.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { relayGuidanceService, useGuidanceServiceOverride, type GuidanceService } from './service.ts';

export function useGuidanceService(): GuidanceService {
  const override = useGuidanceServiceOverride();
  const environment = useRelayEnvironment();
  return useMemo(() => override ?? relayGuidanceService(environment), [override, environment]);
}

export type Read<T> = { status: 'loading' } | { status: 'failed'; message: string } | { status: 'ready'; value: T };

// Only the newest read lands: an older answer that comes late is dropped.
export function useRead<T>(read: () => Promise<T>, deps: readonly unknown[]): [Read<T>, () => void, (value: T) => void] {
  const [state, setState] = useState<Read<T>>({ status: 'loading' });
  const generation = useRef(0);
  const run = useCallback(read, deps);
  const reload = useCallback(() => {
    const mine = ++generation.current;
    run().then(
      (value) => mine === generation.current && setState({ status: 'ready', value }),
      (error: unknown) => mine === generation.current && setState({ status: 'failed', message: error instanceof Error ? error.message : String(error) }),
    );
  }, [run]);
  useEffect(() => {
    reload();
    return () => {
      generation.current += 1;
    };
  }, [reload]);
  const set = useCallback((value: T) => setState({ status: 'ready', value }), []);
  return [state, reload, set];
}

export async function copyText(text: string): Promise<void> {
  if (!navigator.clipboard) throw new Error('Copying is not available');
  await navigator.clipboard.writeText(text);
}
