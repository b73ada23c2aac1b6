// The folder settings dialog: which tarvel, which worktrees, which AI apps,
// fallback guidance, then the exact changes before anything is written.
import { useMemo, useState } from 'react';
import { Button, Checkbox, Dialog, RadioGroup, Switch } from '@ground/kit/index.ts';
import type { CodingFoldersController, FolderAnswers, InitPreview } from '@workspace/local-folders/index.ts';
import {
  answersToSend,
  commandAccessSwitch,
  initialAnswers,
  networkSentence,
  saveOutcome,
  settingsSteps,
  settingsTitle,
  STEP_TITLES,
  stepCounter,
  type SettingsStep,
  type SettingsSubject,
} from './settings.ts';
import { ErrorLine, FailureLines, useFolderState } from './shared.tsx';
import { ALL_TOOLS, displayPath, errorText, toolLabel } from './text.ts';

export interface FolderSettingsDialogProps {
  controller: CodingFoldersController;
  subject: SettingsSubject;
  // Set when the screen belongs to one tarvel; the tarvel step is left out.
  fixedTarvelId: string | null;
  home: string | null;
  onClose(): void;
  onSaved(message: string | null): void;
}

export function FolderSettingsDialog({ controller, subject, fixedTarvelId, home, onClose, onSaved }: FolderSettingsDialogProps) {
  const state = useFolderState(controller);
  const root = subject.root;
  const steps = useMemo(() => settingsSteps({ fixedTarvel: !!fixedTarvelId, linkedWorktree: !!root.linkedWorktree }), [fixedTarvelId, root.linkedWorktree]);
  const [step, setStep] = useState<SettingsStep>(steps[0]!);
  const [answers, setAnswers] = useState<FolderAnswers>(() => initialAnswers(subject, fixedTarvelId ?? root.tarvelId ?? ''));
  const [preview, setPreview] = useState<InitPreview | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [failures, setFailures] = useState<string[]>([]);
  const [removal, setRemoval] = useState<InitPreview | null>(null);

  const index = steps.indexOf(step);
  const codex = answers.enabledTools.includes('codex');
  const access = commandAccessSwitch(answers.codexCommandAccess, state.codexCommandAccess);
  const set = (patch: Partial<FolderAnswers>) => setAnswers((a) => ({ ...a, ...patch }));
  const toggleTool = (tool: string, on: boolean) =>
    set({ enabledTools: ALL_TOOLS.filter((t) => (t === tool ? on : answers.enabledTools.includes(t))) });

  async function run(work: () => Promise<void>) {
    setBusy(true);
    setError(null);
    setFailures([]);
    try {
      await work();
    } catch (e) {
      setError(errorText(e, 'Something went wrong.'));
    } finally {
      setBusy(false);
    }
  }

  const next = () => {
    const following = steps[index + 1];
    if (!following) return;
    if (following === 'review') {
      void run(async () => {
        setPreview(await controller.previewInit(root.rootDir, answersToSend(answers, root, state.codexNetworkOptOut)));
        setStep('review');
      });
      return;
    }
    setStep(following);
  };
  const back = () => index > 0 && setStep(steps[index - 1]!);

  const save = () =>
    run(async () => {
      const sent = answersToSend(answers, root, state.codexNetworkOptOut);
      const outcome = saveOutcome(await controller.applyInit(root.rootDir, sent), sent);
      if (outcome.failures.length) {
        setFailures(outcome.failures);
        return;
      }
      onSaved(outcome.message);
    });

  const askRemove = () => run(async () => setRemoval(await controller.previewUninit(root.rootDir)));
  const remove = () =>
    run(async () => {
      await controller.applyUninit(root.rootDir);
      setRemoval(null);
      onSaved(null);
    });

  const writable = state.tarvels;
  const body = (() => {
    switch (step) {
      case 'tarvel':
        return writable.length ? (
          <>
            <p>New AI activity from this folder will belong to this Tarvel and use its access. You can rebind future work later.</p>
            <RadioGroup label="Tarvel" value={answers.tarvelId} onValueChange={(tarvelId) => set({ tarvelId })} options={writable.map((t) => ({ value: t.id, label: t.name }))} />
            <p>Local paths stay on this device. Tarvel members can see the AI activity started here.</p>
          </>
        ) : (
          <p>You need access to a writable Tarvel before connecting this folder.</p>
        );
      case 'scope':
        return (
          <>
            <p>This is a linked Git worktree. Choose whether its Tarvel relationship should be private to this checkout or shared by the repository's other worktrees.</p>
            <RadioGroup label="Apply binding to" value={answers.bindingScope === 'family' ? 'family' : 'worktree'} onValueChange={(bindingScope) => set({ bindingScope })} options={[
              { value: 'worktree', label: 'Only this worktree' },
              { value: 'family', label: 'All worktrees in this repository' },
            ]} />
            <p>Worktree-only overrides do not affect sibling worktrees. Family bindings are inherited automatically wherever the worktree folder is located.</p>
          </>
        );
      case 'tools':
        return (
          <>
            <p>Choose the AI apps that should receive Tarvels hooks and guidance.</p>
            <ul data-slot="settings-tools">
              {ALL_TOOLS.map((tool) => (
                <li key={tool}>
                  <label>
                    <Checkbox label={toolLabel(tool)} checked={answers.enabledTools.includes(tool)} onCheckedChange={(on) => toggleTool(tool, on)} />
                    {toolLabel(tool)}
                  </label>
                </li>
              ))}
            </ul>
            {codex ? (
              <div data-slot="settings-codex">
                <p>{networkSentence(answers.codexNetworkAccess)}</p>
                <p>Codex may ask you to trust the installed hooks.</p>
                <label>
                  <Switch label="Allow Tarvels commands outside the sandbox" checked={access.checked} disabled={access.disabled} onCheckedChange={(on) => set({ codexCommandAccess: on ? 'enable' : 'disable' })} />
                  Allow Tarvels commands outside the sandbox
                </label>
                <p>{access.note ?? 'Allow direct Tarvels commands, including network and API calls, in every Codex folder after restart. Turn this off to save an opt-out.'}</p>
              </div>
            ) : null}
          </>
        );
      case 'guidance':
        return (
          <>
            <p>Optional fallback for AI apps without hooks. Hooks need nothing committed.</p>
            <label>
              <Switch label="Add a Tarvels pointer to CLAUDE.md and AGENTS.md" checked={answers.generalGuidance} onCheckedChange={(generalGuidance) => set({ generalGuidance })} />
              Add a Tarvels pointer to CLAUDE.md and AGENTS.md
            </label>
            <p>A fixed two-line section in committed files. It does nothing for anyone without Tarvels.</p>
          </>
        );
      case 'review': {
        const sent = answersToSend(answers, root, state.codexNetworkOptOut);
        return (
          <>
            <p>Nothing is written until you confirm.</p>
            {sent.enabledTools.includes('codex') ? <p data-slot="settings-network">{networkSentence(sent.codexNetworkAccess)}</p> : null}
            {preview && preview.changes.length ? (
              <table data-slot="settings-changes">
                <tbody>
                  {preview.changes.map((c) => (
                    <tr key={`${c.action}:${c.path}:${c.scope}`}>
                      <td>{c.action}</td>
                      <td>{displayPath(c.path, home)}</td>
                      <td>{c.scope}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            ) : (
              <p>Setup is already current.</p>
            )}
            {preview?.warnings.map((w) => <p key={w}>{w}</p>)}
          </>
        );
      }
    }
  })();

  const blocked = step === 'tarvel' && (!writable.length || !answers.tarvelId);
  const footer = (
    <>
      {subject.kind === 'existing' ? <Button variant="ghost" disabled={busy} onClick={askRemove}>Remove setup</Button> : null}
      {index > 0 ? <Button variant="outline" disabled={busy} onClick={back}>Back</Button> : null}
      {step === 'review' ? (
        <Button disabled={busy} onClick={save}>Save changes</Button>
      ) : (
        <Button disabled={busy || blocked} onClick={next}>Next</Button>
      )}
    </>
  );

  return (
    <>
      <Dialog open={!removal} onOpenChange={(open) => !open && !busy && onClose()} title={settingsTitle(subject)} footer={footer}>
        <div data-slot="folder-settings">
          <p data-slot="settings-step">
            <span>{stepCounter(steps, step)}</span> <strong>{STEP_TITLES[step]}</strong>
          </p>
          <p data-slot="settings-folder"><code>{displayPath(root.rootDir, home)}</code></p>
          {body}
          <ErrorLine text={error} />
          <FailureLines lines={failures} />
        </div>
      </Dialog>
      {removal ? (
        <Dialog open onOpenChange={(open) => !open && !busy && setRemoval(null)} title="Remove Tarvels from this folder?" description="Tarvels-owned setup will be removed. Unrelated settings, modified Skill files, shared Codex network access, and recoverable history are preserved." footer={
          <>
            <Button variant="outline" disabled={busy} onClick={() => setRemoval(null)}>Cancel</Button>
            <Button variant="destructive" disabled={busy} onClick={remove}>Remove setup</Button>
          </>
        }>
          {removal.changes.length ? (
            <ul data-slot="settings-removals">
              {removal.changes.map((c) => <li key={`${c.action}:${c.path}`}>{c.action} {displayPath(c.path, home)}</li>)}
            </ul>
          ) : null}
          <ErrorLine text={error} />
        </Dialog>
      ) : null}
    </>
  );
}
