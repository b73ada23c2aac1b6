// The wizard's run: what the person said, what the service made of it and
// how far they got. It lives in browser storage per viewer and tarvel, and
// is only trusted back when its shape, version and owner all check out.
import { z } from 'zod';

// The page policy forbids eval, which zod's compiled checks would use.
z.config({ jitless: true });

export const RUN_VERSION = 2;
export const RECORD_VERSION = 3;

export const FIELD_TYPES = ['text', 'number', 'boolean', 'date', 'select', 'multiselect', 'url', 'email', 'currency', 'percent', 'user', 'reference'] as const;
export type FieldType = (typeof FIELD_TYPES)[number];

export const TRIGGERS = ['schedule', 'created', 'moved', 'message', 'webhook', 'decision'] as const;
export type Trigger = (typeof TRIGGERS)[number];

const json = z.unknown();
const text = z.string();
const nullableText = z.string().nullable();

const pathSchema = z.object({ key: text, confidence: z.number() });
export const decisionSchema = z.object({
  paths: z.array(pathSchema),
  entities: z.object({ projects: z.array(text), clients: z.array(text), people: z.array(text), other: z.array(text) }).partial(),
  outcomes: z.array(text),
  audiences: z.array(text),
});
export const purposeSchema = z.object({
  statement: text,
  paths: z.array(text),
  useCaseTags: z.array(text).optional(),
  outcomes: z.array(text).optional(),
  audiences: z.array(text).optional(),
});
const outlinePageSchema = z.object({
  name: text,
  // Index of the parent page for a sub-page.
  parent: z.number().int().nullable(),
  module: text,
  thing: nullableText,
  stages: z.array(text).optional(),
  shows: z.array(text).optional(),
  // The person's change to a built page, sent with its rebuild.
  change: text.optional(),
});
const queueSchema = z.object({
  key: text,
  name: text,
  purpose: text,
  list: nullableText.optional(),
  options: z.array(z.object({ label: text, reason: text })),
  final: json.optional(),
  keep: z.boolean(),
});
export const outlineSchema = z.object({
  pages: z.array(outlinePageSchema),
  workGroups: z.array(z.object({ id: text, name: text })),
  rules: text,
  queues: z.array(queueSchema),
});
export const thingSchema = z.object({
  key: text,
  singular: text,
  plural: text,
  fields: z.array(z.object({ key: text, name: text, type: text, required: z.boolean().optional(), config: json.optional() })),
});
export const builtSchema = z.object({ definition: json, samples: z.array(json).optional() }).nullable();
export const taskSchema = z.object({ group: text, title: text, dueInDays: z.number().nullable(), keep: z.boolean() });
export const automationSchema = z
  .object({ title: text, when: text, does: text, trigger: text, usesAi: z.boolean(), needs: nullableText.optional(), keep: z.boolean(), skill: nullableText.optional() })
  .catchall(json);
export const serviceSchema = z.object({ service: text, brings: text, sends: nullableText.optional(), words: text, keep: z.boolean() });
export const skillSchema = z.object({ key: text, title: text, description: text, body: text, runBy: text, keep: z.boolean() });
const proposal = <T extends z.ZodType>(item: T) => z.array(item).nullable();

const runSchema = z.object({
  version: z.literal(RUN_VERSION),
  viewerId: text,
  tarvelId: text,
  requestId: text,
  step: text,
  purposeText: text,
  decision: decisionSchema.nullable(),
  purpose: purposeSchema.nullable(),
  outline: outlineSchema.nullable(),
  things: z.array(thingSchema),
  locked: z.boolean(),
  built: z.array(builtSchema),
  tasks: proposal(taskSchema),
  automations: proposal(automationSchema),
  services: proposal(serviceSchema),
  skills: proposal(skillSchema),
  recordVersion: z.literal(RECORD_VERSION),
  peopleText: text,
  // Chosen in the people and connect steps.
  members: z.array(z.object({ userId: text, name: text })),
  connections: z.array(text),
  // Per step call, the input its kept answer was made from: an unchanged
  // input is never sent again, a changed one refreshes the proposal.
  bases: z.record(text, text),
  record: json.nullable(),
  applied: json.nullable(),
  ideas: z.array(json).nullable(),
});

export type WizardRun = z.infer<typeof runSchema>;
export type Decision = z.infer<typeof decisionSchema>;
export type Purpose = z.infer<typeof purposeSchema>;
export type Outline = z.infer<typeof outlineSchema>;
export type OutlinePage = z.infer<typeof outlinePageSchema>;
export type Queue = z.infer<typeof queueSchema>;
export type Thing = z.infer<typeof thingSchema>;
export type BuiltPage = NonNullable<z.infer<typeof builtSchema>>;
export type TaskProposal = z.infer<typeof taskSchema>;
export type AutomationProposal = z.infer<typeof automationSchema>;
export type ServiceProposal = z.infer<typeof serviceSchema>;
export type SkillProposal = z.infer<typeof skillSchema>;

export const REQUEST_ID = /^setup_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;

export const newRequestId = (uuid: () => string = () => crypto.randomUUID()) => 'setup_' + uuid();

export function newRun(viewerId: string, tarvelId: string, requestId: string): WizardRun {
  return {
    version: RUN_VERSION,
    viewerId,
    tarvelId,
    requestId,
    step: 'purpose',
    purposeText: '',
    decision: null,
    purpose: null,
    outline: null,
    things: [],
    locked: false,
    built: [],
    tasks: null,
    automations: null,
    services: null,
    skills: null,
    recordVersion: RECORD_VERSION,
    peopleText: '',
    members: [],
    connections: [],
    bases: {},
    record: null,
    applied: null,
    ideas: null,
  };
}

// Steps ------------------------------------------------------------------

const AFTER_PAGES = ['tasks', 'people', 'connect', 'services', 'automation', 'skills', 'done'] as const;
const TITLES: Record<string, string> = {
  purpose: 'What it\'s for',
  pages: 'Pages',
  tasks: 'First tasks',
  people: 'People',
  connect: 'Connect',
  services: 'Other services',
  automation: 'Automation',
  skills: 'Skills',
  done: 'Done',
};

export const pageStep = (index: number) => 'page:' + String(index);

// The page index of a "page:{n}" step, or null for any other text.
export function pageIndexOf(step: string): number | null {
  const match = /^page:(0|[1-9][0-9]{0,5})$/.exec(step);
  return match ? Number(match[1]) : null;
}

export function stepsOf(run: Pick<WizardRun, 'outline'>): string[] {
  const pages = (run.outline?.pages ?? []).map((_, i) => pageStep(i));
  return ['purpose', 'pages', ...pages, ...AFTER_PAGES];
}

export function isReachable(run: Pick<WizardRun, 'outline' | 'purpose' | 'locked'>, step: string): boolean {
  if (step === 'purpose') return true;
  if (step === 'pages') return run.purpose !== null;
  if (!run.locked || run.purpose === null) return false;
  const page = pageIndexOf(step);
  if (page !== null) return page < (run.outline?.pages.length ?? 0);
  return (AFTER_PAGES as readonly string[]).includes(step);
}

// Where a stored run resumes: its step while that can still be reached.
export function resumeStep(run: Pick<WizardRun, 'outline' | 'purpose' | 'locked' | 'step'>): string {
  if (isReachable(run, run.step)) return run.step;
  return run.purpose !== null ? 'pages' : 'purpose';
}

export function titleOf(run: Pick<WizardRun, 'outline'>, step: string): string {
  const page = pageIndexOf(step);
  if (page !== null) return run.outline?.pages[page]?.name.trim() || 'A page';
  return TITLES[step] ?? step;
}

export function nextStep(run: Pick<WizardRun, 'outline'>, step: string): string | null {
  const steps = stepsOf(run);
  const at = steps.indexOf(step);
  return at >= 0 && at + 1 < steps.length ? steps[at + 1]! : null;
}

export function previousStep(run: Pick<WizardRun, 'outline'>, step: string): string | null {
  const steps = stepsOf(run);
  const at = steps.indexOf(step);
  return at > 0 ? steps[at - 1]! : null;
}

export const PROGRESS_LABEL = 'Setup progress';

export function progressOf(run: Pick<WizardRun, 'outline'>, step: string): { label: string; text: string; n: number; total: number } {
  const steps = stepsOf(run);
  const n = Math.max(steps.indexOf(step), 0) + 1;
  return { label: PROGRESS_LABEL, text: `${titleOf(run, step)}, step ${n} of ${steps.length}`, n, total: steps.length };
}

// Storage ------------------------------------------------------------------

export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export const runKey = (viewerId: string, tarvelId: string) => `tarvels:setup-wizard:run:${viewerId}:${tarvelId}`;
export const notNowKey = (tarvelId: string) => 'tarvels:setup-wizard:not-now:' + tarvelId;
export const projectToolKey = (tarvelId: string) => 'tarvels:setup-wizard:project-tool:' + tarvelId;

// Storage that throws (disabled, full, private mode) only loses the saved
// run; the wizard goes on in memory.
function attempt<T>(work: () => T, fallback: T): T {
  try {
    return work();
  } catch {
    return fallback;
  }
}

export function readRun(storage: KeyValueStorage | null, viewerId: string, tarvelId: string): WizardRun | null {
  const raw = storage ? attempt(() => storage.getItem(runKey(viewerId, tarvelId)), null) : null;
  if (raw === null) return null;
  const parsed = attempt(() => runSchema.safeParse(JSON.parse(raw)), null);
  if (!parsed?.success) return null;
  const run = parsed.data;
  if (run.viewerId !== viewerId || run.tarvelId !== tarvelId || !REQUEST_ID.test(run.requestId)) return null;
  return { ...run, step: resumeStep(run) };
}

export function saveRun(storage: KeyValueStorage | null, run: WizardRun): void {
  if (storage) attempt(() => storage.setItem(runKey(run.viewerId, run.tarvelId), JSON.stringify(run)), undefined);
}

export function removeRun(storage: KeyValueStorage | null, viewerId: string, tarvelId: string): void {
  if (storage) attempt(() => storage.removeItem(runKey(viewerId, tarvelId)), undefined);
}

export function isSetAside(storage: KeyValueStorage | null, tarvelId: string): boolean {
  return storage ? attempt(() => storage.getItem(notNowKey(tarvelId)) === '1', false) : false;
}

export function setAside(storage: KeyValueStorage | null, tarvelId: string, aside: boolean): void {
  if (!storage) return;
  attempt(() => (aside ? storage.setItem(notNowKey(tarvelId), '1') : storage.removeItem(notNowKey(tarvelId))), undefined);
}

export function rememberProjectTool(storage: KeyValueStorage | null, tarvelId: string, tool: string | null): void {
  if (storage && (tool === 'claude_code' || tool === 'codex')) attempt(() => storage.setItem(projectToolKey(tarvelId), tool), undefined);
}
