// How the wizard moves: what each service step is sent, when a proposal is
// out of date, which answers still count, when the outline may lock, when
// the wizard is due and what the pane offers once set-up is applied.
import type { ApplyAnswer, SetupRecord } from './record.ts';
import type { Outline, WizardRun } from './run.ts';

export type ServiceStep = 'purpose' | 'organize' | 'build-page' | 'tasks' | 'people' | 'automations' | 'skills' | 'services' | 'samples' | 'ideas';

export interface StepCall {
  // The run's own name for the call: the service step, and the page index
  // for "build-page".
  key: string;
  step: ServiceStep;
  input: Record<string, unknown>;
}

export const basisOf = (call: StepCall) => JSON.stringify(call.input);

const kept = <T extends { keep: boolean }>(items: T[] | null) => (items ?? []).filter((i) => i.keep);
const pageNames = (run: WizardRun) => (run.outline?.pages ?? []).map((p) => p.name);

export function purposeCall(run: WizardRun): StepCall {
  return { key: 'purpose', step: 'purpose', input: { text: run.purposeText.trim() } };
}

export function organizeCall(run: WizardRun): StepCall {
  return { key: 'organize', step: 'organize', input: { purpose: run.purpose?.statement ?? '', paths: run.purpose?.paths ?? [], entities: run.decision?.entities ?? {} } };
}

export function buildPageCall(run: WizardRun, index: number): StepCall {
  const page = run.outline?.pages[index];
  return {
    key: 'build-page:' + String(index),
    step: 'build-page',
    input: { purpose: run.purpose?.statement ?? '', page: page ?? null, things: run.things.filter((t) => t.key === page?.thing || t.singular === page?.thing) },
  };
}

export function tasksCall(run: WizardRun): StepCall {
  return { key: 'tasks', step: 'tasks', input: { purpose: run.purpose?.statement ?? '', pages: pageNames(run), workGroups: (run.outline?.workGroups ?? []).map((g) => g.name) } };
}

export function peopleCall(run: WizardRun): StepCall {
  return { key: 'people', step: 'people', input: { text: run.peopleText.trim(), members: run.members.map((m) => m.userId) } };
}

export function servicesCall(run: WizardRun, names: string): StepCall {
  return { key: 'services', step: 'services', input: { text: names.trim(), connections: run.connections } };
}

// Proposals follow what they were made from: automations the purpose,
// lists, pages, queues, groups, connections and services; skills the kept
// automations, queues and rules.
export function automationsCall(run: WizardRun): StepCall {
  return {
    key: 'automations',
    step: 'automations',
    input: {
      purpose: run.purpose?.statement ?? '',
      lists: run.things.map((t) => t.plural),
      pages: pageNames(run),
      queues: (run.outline?.queues ?? []).map((q) => q.name),
      workGroups: (run.outline?.workGroups ?? []).map((g) => g.name),
      connections: run.connections,
      services: kept(run.services).map((s) => s.service),
    },
  };
}

export function skillsCall(run: WizardRun): StepCall {
  return {
    key: 'skills',
    step: 'skills',
    input: {
      automations: kept(run.automations).map((a) => ({ title: a.title, does: a.does, skill: a.skill ?? null })),
      queues: (run.outline?.queues ?? []).map((q) => q.name),
      rules: run.outline?.rules ?? '',
    },
  };
}

export function ideasCall(run: WizardRun, record: SetupRecord): StepCall {
  return {
    key: 'ideas',
    step: 'ideas',
    input: {
      purpose: record.purpose.statement,
      paths: run.purpose?.paths ?? [],
      lists: record.dataTypes.map((t) => t.plural),
      pages: record.pages.map((p) => p.name),
      services: record.adapters.map((a) => `${a.service} data adapter`),
      automations: record.automations.filter((a) => a.keep === true).map((a) => a.title),
    },
  };
}

// Whether the call would send something new: its input changed since the
// answer the run keeps (or there is none).
export const needsSending = (run: WizardRun, call: StepCall) => run.bases[call.key] !== basisOf(call);

// An answer still counts only for the run it was asked for and while the
// call's input is what it was when asked.
export function stillWanted(run: WizardRun, requestId: string, call: StepCall, current: StepCall): boolean {
  return run.requestId === requestId && basisOf(call) === basisOf(current);
}

export const withBasis = (run: WizardRun, call: StepCall): WizardRun => ({ ...run, bases: { ...run.bases, [call.key]: basisOf(call) } });

export const FAILED_STEP = 'That didn\'t work. Check your connection and try again.';

// Outline ------------------------------------------------------------------

export function outlineProblems(outline: Outline): string[] {
  const problems: string[] = [];
  if (outline.pages.length === 0) problems.push('A Tarvel needs at least one page');
  for (const page of outline.pages) {
    const name = page.name.trim() || 'A page';
    if (page.module === 'board' && (page.stages ?? []).filter((s) => s.trim() !== '').length === 0) problems.push(`${name} is a board, so it needs stages`);
    else if (page.module !== 'custom' && page.module !== 'notes' && !page.thing && (page.shows ?? []).length === 0) problems.push(`${name} needs something to show`);
  }
  if (outline.workGroups.filter((g) => g.name.trim() !== '').length === 0) problems.push('Add at least one work area');
  return problems;
}

// One apply per request id: a second one while the first runs is not sent.
export class ApplyGate {
  private running = new Set<string>();

  async run<T>(requestId: string, work: () => Promise<T>): Promise<T | null> {
    if (this.running.has(requestId)) return null;
    this.running.add(requestId);
    try {
      return await work();
    } finally {
      this.running.delete(requestId);
    }
  }
}

// When the wizard is due --------------------------------------------------

export interface DueInput {
  canConfigure: boolean;
  followsOwner: boolean;
  hasOpenSession: boolean;
  openedOnPurpose: boolean;
  setAside: boolean;
  runInProgress: boolean;
  hasPurpose: boolean;
}

export function isDue(input: DueInput): boolean {
  if (!input.canConfigure || input.followsOwner || input.hasOpenSession) return false;
  return input.openedOnPurpose || (!input.setAside && (input.runInProgress || !input.hasPurpose));
}

// A stored run is in progress until it is applied, once it holds anything.
export const inProgress = (run: WizardRun | null) => run !== null && run.applied === null && (run.purposeText.trim() !== '' || run.step !== 'purpose');

// Hand-off ------------------------------------------------------------------

export interface HandOff {
  slug: 'tarvels-build' | 'tarvels-work' | 'tarvels';
  title: string;
  text: string;
  prompt: string;
  action: string;
}

export interface HandOffInput {
  answer: ApplyAnswer;
  record: SetupRecord;
  folder: string | null;
  today: Date;
}

function dayAfter(today: Date, days: number): string {
  const day = new Date(Date.UTC(today.getUTCFullYear(), today.getUTCMonth(), today.getUTCDate() + days));
  return day.toISOString().slice(0, 10);
}

function firstTask(input: HandOffInput): { title: string; group: string; id: string | null; due: string | null } | null {
  const filed = input.answer.filedTasks[0];
  const planned = input.record.tasks.filter((t) => t.keep);
  if (filed) {
    const source = planned[filed.index] ?? planned.find((t) => t.title === filed.title);
    return { title: filed.title, group: filed.group, id: filed.todoItemId, due: source && source.dueInDays !== null ? dayAfter(input.today, source.dueInDays) : null };
  }
  const task = planned[0];
  return task ? { title: task.title, group: task.group, id: null, due: task.dueInDays !== null ? dayAfter(input.today, task.dueInDays) : null } : null;
}

export function handOffOf(input: HandOffInput): HandOff {
  const task = firstTask(input);
  const taskLines = task
    ? [
        `First task: ${task.title}` + (task.id ? ` (${task.id})` : ''),
        `Work area: ${task.group}`,
        ...(task.due ? [`Due: ${task.due}`] : []),
      ]
    : [];
  const folderLine = input.folder ? [`Work in ${input.folder}, this Tarvel's project folder.`] : [];
  const skipped = input.answer.skipped;
  if (skipped.length > 0) {
    const count = skipped.length === 1 ? 'one thing' : `${skipped.length} things`;
    return {
      slug: 'tarvels-build',
      title: 'Finish what setup started',
      text: `Setup made the pages, work areas, and tasks. Your AI does the ${count} it couldn't, then starts your first task.`,
      prompt: ['/tarvels-build', ...skipped.map((s, i) => `${i + 1}. ${s}`), ...taskLines, ...folderLine].join('\n'),
      action: 'Hand it to my AI',
    };
  }
  if (task) {
    return {
      slug: 'tarvels-work',
      title: `Start ${task.title}`,
      text: `Setup made everything it planned. This is the first task in Work › ${task.group}.`,
      prompt: ['/tarvels-work', ...taskLines, ...folderLine].join('\n'),
      action: 'Start the task',
    };
  }
  return {
    slug: 'tarvels',
    title: 'Look around your new Tarvel',
    text: 'Setup made everything it planned. Your AI says what to do first.',
    prompt: ['/tarvels', ...folderLine].join('\n'),
    action: 'Hand it to my AI',
  };
}
