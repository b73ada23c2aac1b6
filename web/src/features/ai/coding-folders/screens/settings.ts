// The folder settings dialog as rules: which steps it walks, the answers it
// starts from, the Codex command-access switch and what saving reports.
import type { FolderAnswers, InitApplied, LocalRoot } from '@workspace/local-folders/index.ts';
import { ALL_TOOLS, RESTART } from './text.ts';

export type SettingsStep = 'tarvel' | 'scope' | 'tools' | 'guidance' | 'review';

export const STEP_TITLES: Record<SettingsStep, string> = {
  tarvel: 'Choose a Tarvel',
  scope: 'Choose worktree scope',
  tools: 'AI coding apps',
  guidance: 'Fallback guidance',
  review: 'Review exact changes',
};

export function settingsSteps(opts: { fixedTarvel: boolean; linkedWorktree: boolean }): SettingsStep[] {
  const steps: SettingsStep[] = [];
  if (!opts.fixedTarvel) steps.push('tarvel');
  if (opts.linkedWorktree) steps.push('scope');
  steps.push('tools', 'guidance', 'review');
  return steps;
}

export function stepCounter(steps: SettingsStep[], step: SettingsStep): string {
  return `${steps.indexOf(step) + 1} of ${steps.length}`;
}

// How the folder came to the dialog.
export type SettingsSubject =
  | { kind: 'new'; root: LocalRoot }
  | { kind: 'cloned'; root: LocalRoot; remoteName: string }
  | { kind: 'existing'; root: LocalRoot };

export function initialAnswers(subject: SettingsSubject, tarvelId: string): FolderAnswers {
  const { root } = subject;
  const base = { tarvelId, publishRepository: true as const, bindingScope: root.bindingScope || 'family' };
  if (subject.kind === 'cloned') {
    return { ...base, remoteName: subject.remoteName, enabledTools: [], codexNetworkAccess: 'preserve', installSkills: false, generalGuidance: false };
  }
  if (subject.kind === 'new') {
    return { ...base, enabledTools: [...ALL_TOOLS], codexNetworkAccess: root.codexNetworkAccessOptOut ? 'preserve' : 'default', installSkills: false, generalGuidance: false };
  }
  const tools = root.enabledTools ?? [];
  return {
    ...base,
    enabledTools: [...tools],
    codexNetworkAccess: tools.includes('codex') && !root.codexNetworkAccessOptOut ? 'default' : 'preserve',
    installSkills: !!root.installSkills,
    generalGuidance: !!root.generalGuidance,
  };
}

// What is sent: a folder that opted out of Codex network access keeps
// "preserve", whatever the dialog was left at. "default" opens access in
// every folder, so an opt-out saved for this computer (`globalOptOut`, the
// listing's `codexNetworkOptOut`) keeps it too.
export function answersToSend(answers: FolderAnswers, root: LocalRoot, globalOptOut = false): FolderAnswers {
  const out: FolderAnswers = { ...answers, enabledTools: [...answers.enabledTools] };
  if (root.codexNetworkAccessOptOut || globalOptOut) out.codexNetworkAccess = 'preserve';
  return out;
}

export function networkSentence(access: FolderAnswers['codexNetworkAccess']): string {
  return access === 'default'
    ? 'Codex setup enables network access for shell commands in every folder so Tarvels can sync from inside the sandbox.'
    : 'Codex setup keeps existing sandbox network permissions unchanged.';
}

export interface CommandAccessSwitch {
  checked: boolean;
  disabled: boolean;
  note: string | null;
}

// `saved` is the listing's `codexCommandAccess`.
export function commandAccessSwitch(answer: FolderAnswers['codexCommandAccess'], saved: string): CommandAccessSwitch {
  if (saved === 'conflict') return { checked: false, disabled: true, note: 'The saved choice needs review before setup can change it.' };
  const checked = answer === 'enable' || (answer !== 'disable' && saved !== 'disabled');
  return { checked, disabled: false, note: null };
}

export function settingsTitle(subject: SettingsSubject): string {
  if (subject.kind !== 'existing') return 'Add coding folder';
  const r = subject.root;
  return r.tarvelId && r.bindingId && r.statusIssue !== 'config_missing' ? 'Coding folder settings' : 'Initialize folder';
}

export interface SaveOutcome {
  failures: string[];
  message: string | null;
}

export function saveOutcome(applied: InitApplied, answers: FolderAnswers): SaveOutcome {
  const failures = applied.integrationResults.filter((r) => r.error).map((r) => `${r.rootDir}: ${r.error}`);
  if (failures.length) return { failures, message: null };
  const warnings = applied.warnings.filter((w) => w.trim());
  if (warnings.length) return { failures, message: warnings.join(' ') };
  if (answers.enabledTools.includes('codex')) return { failures, message: `Tarvels setup saved. ${RESTART}` };
  return { failures, message: 'Tarvels setup saved.' };
}
