// One runner with its state and the fix that makes it ready: on this
// computer the desktop runs the fix, elsewhere its command is copied for
// the member to run there.
import { useEffect, useState } from 'react';
import { Button, toast } from '@ground/kit/index.ts';
import { COPY_FAILED } from './copy.ts';
import { ActionError } from './background-client.ts';
import { CHECK_AGAIN_FAILED } from './check-again.ts';
import { FIX_FAILURES, fixCommand, fixFor, planStepOf, remoteFixFallbackLabel, remoteFixNotice, type FixAction, type SetupStep } from './fixes.ts';
import { CHECKING_MS, runnerProgress } from './progress.ts';
import { runnerText, type Runner } from './runners.ts';
import type { SetupClient, SetupClientState } from './setup-client.ts';
import { isHttpsUrl } from './snapshot.ts';
import { TOOL_LABELS } from './tools.ts';

export interface RunnerSetupProps {
  runner: Runner;
  setup: SetupClient;
  state: SetupClientState;
  // This computer in the desktop application, where fixes run here.
  desktop: boolean;
  account?: string | null;
  appInstalled?: boolean;
  onCheckAgain?(): Promise<void>;
  openPage?(url: string): void;
  copy?(text: string): Promise<void>;
  now?: () => number;
}

function failure(title: string, error: unknown): void {
  const text = error instanceof ActionError ? error.description : error instanceof Error ? error.message : String(error);
  toast.error(title, text && text !== title ? text : undefined);
}

export function RunnerSetup({ runner, setup, state, desktop, account, appInstalled, onCheckAgain, openPage, copy, now = Date.now }: RunnerSetupProps) {
  const [busy, setBusy] = useState(false);
  const local = runner.thisDevice && !runner.external && desktop;
  const overlay = local ? runnerProgress(state.tools[runner.tool], runner.state, now()) : null;
  // "Checking…" lasts a minute after a success; then the reported state shows.
  const [, setTick] = useState(0);
  const setupOfTool = state.tools[runner.tool];
  const checkingUntil = overlay?.state === 'CHECKING' ? (setupOfTool.finishedAt ?? setupOfTool.progress?.endedAtMs ?? now()) + CHECKING_MS : null;
  useEffect(() => {
    if (checkingUntil === null) return;
    const timer = setTimeout(() => setTick((n) => n + 1), Math.max(0, checkingUntil - now()) + 1);
    return () => clearTimeout(timer);
  }, [checkingUntil, now]);
  const shown: Runner = overlay ? { ...runner, ...overlay, state: overlay.state ?? runner.state } : runner;
  const text = runnerText(shown, { account, appInstalled });
  const plans = state.plans[runner.tool];
  const fix = overlay?.state ? null : fixFor(runner, plans);
  const tool = TOOL_LABELS[runner.tool];

  const run = async (action: FixAction, step?: SetupStep) => {
    const planStep = planStepOf(action);
    if (action === 'check') {
      if (onCheckAgain) await onCheckAgain().catch((e) => failure(e instanceof ActionError ? e.title : CHECK_AGAIN_FAILED, e));
      return;
    }
    if (!planStep) return;
    const plan = plans[planStep];
    if (local) {
      if (plan && !plan.available) {
        if (isHttpsUrl(plan.docsUrl)) openPage?.(plan.docsUrl);
        return;
      }
      setBusy(true);
      try {
        await setup.start(runner.tool, step ?? planStep);
      } catch (error) {
        failure(FIX_FAILURES[planStep](tool), error);
      } finally {
        setBusy(false);
      }
      return;
    }
    const command = fixCommand(runner.tool, planStep, plan);
    if (command.kind === 'command' && copy) {
      await copy(command.command).then(
        () => toast.success(remoteFixNotice(runner.computer).title, remoteFixNotice(runner.computer).description),
        () => toast.error(COPY_FAILED),
      );
    }
  };

  return (
    <div data-slot="runner" data-runner={runner.id} data-state={shown.state}>
      <div data-slot="runner-name">
        {tool} · {runner.computer}
      </div>
      <div data-slot="runner-state" data-tone={text.tone}>
        {text.label}
      </div>
      {shown.problem ? <p data-slot="runner-problem">{shown.problem}</p> : null}
      {shown.lines?.length ? (
        <pre data-slot="runner-lines" aria-label="Output">
          {shown.lines.join('\n')}
        </pre>
      ) : null}
      {overlay?.state === 'SIGNING_IN' && overlay.signIn === 'waiting' ? (
        <Button variant="link" onClick={() => void setup.reopen(runner.tool)}>
          Open the sign-in page again
        </Button>
      ) : null}
      {overlay?.state && overlay.state !== 'CHECKING' ? (
        <Button variant="ghost" onClick={() => void setup.cancel(runner.tool)}>
          Cancel
        </Button>
      ) : null}
      {fix ? (
        <div data-slot="runner-fix">
          {fix.title ? <strong>{fix.title}</strong> : null}
          {fix.description ? <p>{fix.description}</p> : null}
          {fix.action === 'none' || fix.action === 'open_desktop' ? null : !local && fix.action !== 'check' && !copy ? (
            <span>{remoteFixFallbackLabel(runner.tool, runner.computer)}</span>
          ) : (
            <Button disabled={busy} onClick={() => void run(fix.action)}>
              {fix.label}
            </Button>
          )}
        </div>
      ) : null}
    </div>
  );
}
