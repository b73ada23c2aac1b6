// The set-up of an AI app on this computer over the native commands: one
// inspection after another (only the newest answer counts), at most one
// operation at a time, and a running operation cancelled when the page goes.
import { useCallback, useEffect, useRef, useState } from 'react';
import { invoke as platformInvoke } from '@ground/platform/index.ts';
import { raiseAiConnectionsUpdated, useAiConnectionsUpdated } from '@workspace/settings-kit/index.ts';
import { setupTelemetryTool, type AiClient } from '@data/navigation/index.ts';
import { localResult, readSetupResult, REPORTED_STATES, SETUP_TEXTS, type SetupResult } from './setup-rules.ts';
import { reportSetupOutcome } from './telemetry.ts';

export type NativeInvoke = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

export interface SetupIdentity {
  workspace: string;
  accountId: string;
  userId: string;
}

export interface InstalledMcpApp {
  client: string;
  displayName: string;
  configurationGroup: string;
  toolKey: string;
  connectionId: string | null;
}

function useWindowFocus(listener: () => void): void {
  const latest = useRef(listener);
  latest.current = listener;
  useEffect(() => {
    const handle = () => latest.current();
    window.addEventListener('focus', handle);
    return () => window.removeEventListener('focus', handle);
  }, []);
}

// The AI apps on this computer; a failed detection keeps what was known.
export function useInstalledApps(invoke: NativeInvoke = platformInvoke): InstalledMcpApp[] {
  const [apps, setApps] = useState<InstalledMcpApp[]>([]);
  const alive = useRef(true);
  const detect = useCallback(() => {
    invoke('detect_ai_mcp_apps').then(
      (value) => {
        if (alive.current && Array.isArray(value)) setApps(value as InstalledMcpApp[]);
      },
      () => {},
    );
  }, [invoke]);
  useEffect(() => {
    alive.current = true;
    detect();
    return () => {
      alive.current = false;
    };
  }, [detect]);
  useWindowFocus(detect);
  useAiConnectionsUpdated(detect);
  return apps;
}

export interface LocalSetup {
  // Null: this client has no local set-up here.
  result: SetupResult | null;
  running: boolean;
  connect(): void;
  authorise(): void;
  cancel(): void;
  retry(): void;
  restart(): void;
}

export interface LocalSetupOptions {
  client: AiClient;
  mcpUrl: string;
  identity: SetupIdentity | null;
  enabled: boolean;
  invoke?: NativeInvoke;
  report?: typeof reportSetupOutcome;
}

export function useLocalSetup({ client, mcpUrl, identity, enabled, invoke = platformInvoke, report: given }: LocalSetupOptions): LocalSetup {
  const report = given ?? reportSetupOutcome;
  const active = enabled && identity !== null;
  const [result, setResult] = useState<SetupResult | null>(active ? localResult('ready', SETUP_TEXTS.initial) : null);
  const [running, setRunning] = useState(false);
  const inspection = useRef(0);
  const operation = useRef<string | null>(null);
  const alive = useRef(true);
  const latest = useRef(result);
  latest.current = result;

  const request = identity && { tool: client.client, mcpUrl, accountId: identity.accountId, userId: identity.userId };
  const requestKey = active ? JSON.stringify(request) : null;

  const reported = useCallback(
    (answer: SetupResult) => {
      const tool = setupTelemetryTool(client.client);
      if (tool && REPORTED_STATES.has(answer.state)) void report(answer.state, tool);
      return answer;
    },
    [client.client, report],
  );

  const inspect = useCallback(
    (announce: boolean) => {
      if (!requestKey || operation.current) return;
      const seq = ++inspection.current;
      if (announce) setResult(localResult('ready', SETUP_TEXTS.checking));
      invoke('inspect_ai_tool_setup', JSON.parse(requestKey) as Record<string, unknown>).then(
        (value) => {
          if (alive.current && seq === inspection.current) setResult(reported(readSetupResult(value)));
        },
        () => {
          if (alive.current && seq === inspection.current) setResult(localResult('unavailable', SETUP_TEXTS.unavailable));
        },
      );
    },
    [requestKey, invoke, reported],
  );

  useEffect(() => {
    alive.current = true;
    if (!requestKey) setResult(null);
    else inspect(true);
  }, [requestKey, inspect]);

  // Leaving the page stops what it started.
  useEffect(
    () => () => {
      alive.current = false;
      const running = operation.current;
      operation.current = null;
      if (running) invoke('cancel_ai_tool_setup', { operationId: running }).catch(() => {});
    },
    [invoke],
  );

  useWindowFocus(() => inspect(false));
  useAiConnectionsUpdated(() => inspect(false));

  const run = useCallback(
    (action: 'configure' | 'authorize') => {
      if (!requestKey || operation.current) return;
      const operationId = crypto.randomUUID();
      operation.current = operationId;
      // An inspection still out would report a state from before this run.
      inspection.current += 1;
      const state = latest.current?.state;
      const replace = action === 'configure' && (state === 'conflict' || state === 'hosted');
      setRunning(true);
      setResult(localResult('working', action === 'authorize' ? SETUP_TEXTS.authorizing : SETUP_TEXTS.configuring));
      const finish = (answer: SetupResult) => {
        if (operation.current !== operationId) return;
        if (!alive.current) {
          operation.current = null;
          return;
        }
        setRunning(false);
        setResult(answer);
        // Raised while the operation still counts as running, so that this
        // page's own listener does not inspect over the answer it just got.
        if (answer.state === 'authorized') raiseAiConnectionsUpdated();
        operation.current = null;
      };
      invoke('run_ai_tool_setup', { ...(JSON.parse(requestKey) as Record<string, unknown>), operationId, action, replace }).then(
        (value) => finish(reported(readSetupResult(value))),
        () => finish(localResult('failed', SETUP_TEXTS.failed)),
      );
    },
    [requestKey, invoke, reported],
  );

  const cancel = useCallback(() => {
    const operationId = operation.current;
    if (operationId) invoke('cancel_ai_tool_setup', { operationId }).catch(() => {});
  }, [invoke]);

  const restart = useCallback(() => {
    const show = (message: string) => {
      if (alive.current) setResult((current) => (current ? { ...current, message } : current));
    };
    invoke('restart_ai_mcp_app', { tool: client.client }).then(
      (message) => show(typeof message === 'string' ? message : SETUP_TEXTS.restartFailed),
      () => show(SETUP_TEXTS.restartFailed),
    );
  }, [client.client, invoke]);

  return {
    result,
    running,
    connect: () => run('configure'),
    authorise: () => run('authorize'),
    cancel,
    retry: () => inspect(true),
    restart,
  };
}
