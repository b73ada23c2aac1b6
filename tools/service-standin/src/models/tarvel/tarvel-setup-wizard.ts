// The set-up wizard's service side: each step answers from a small table
// (or a seeded answer for the step), and the apply is keyed by its request
// id, so a repeated apply makes the tarvel's content once and answers what
// the first one made.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const OPERATIONS = { step: 'tarvelSetupWizardRunStepMutation', apply: 'tarvelSetupWizardApplyMutation' };
const STEPS = ['purpose', 'organize', 'build-page', 'tasks', 'people', 'automations', 'skills', 'services', 'samples', 'ideas'];
const REQUEST_ID = /^setup_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;

export interface TarvelSetupWizardSeed {
  // Answers by step name, ahead of the built-in table.
  answers?: Record<string, unknown>;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const copy = <T>(value: T): T => structuredClone(value);

// What the service might make of a purpose: a kind it is fairly sure of.
function builtInAnswer(step: string, input: Json): unknown {
  switch (step) {
    case 'purpose': {
      const said = text(input.text).trim();
      if (said === '') return { readable: false };
      return {
        readable: true,
        decision: { paths: [{ key: 'client_work', confidence: 0.8 }], entities: { clients: [], projects: [], people: [], other: [] }, outcomes: ['Projects delivered on time'], audiences: ['Clients'] },
        purpose: { statement: said, paths: ['client_work'] },
      };
    }
    case 'organize':
      return {
        outline: {
          pages: [
            { name: 'Projects', parent: null, module: 'board', thing: 'project', stages: ['Brief', 'In progress', 'Delivered'] },
            { name: 'Calendar', parent: null, module: 'calendar', thing: 'project' },
          ],
          workGroups: [{ id: 'wg_1', name: 'Delivery' }],
          rules: 'Keep clients in the loop.',
          queues: [],
        },
        things: [{ key: 'project', singular: 'Project', plural: 'Projects', fields: [{ key: 'title', name: 'Title', type: 'text', required: true }, { key: 'due', name: 'Due', type: 'date' }] }],
      };
    case 'build-page': {
      const page = isRecord(input.page) ? input.page : {};
      return { definition: { module: text(page.module) || 'list', title: text(page.name) }, samples: [{ title: 'Sample entry' }] };
    }
    case 'tasks':
      return { tasks: [{ group: 'Delivery', title: 'Write the first project brief', dueInDays: 3, keep: true }] };
    case 'people':
      return { invites: [] };
    case 'services':
      return { services: [], notes: [] };
    case 'automations':
      return { automations: [{ title: 'Monday overdue list', when: 'Every Monday', does: 'List what is overdue', trigger: 'schedule', usesAi: true, skill: 'overdue-list', keep: true }] };
    case 'skills':
      return { skills: [{ key: 'overdue-list', title: 'Overdue list', description: 'Lists overdue projects.', body: 'Find overdue projects and list them.', runBy: 'bot', keep: true }] };
    case 'samples':
      return { samples: [] };
    case 'ideas':
      return { ideas: [] };
    default:
      return null;
  }
}

export class TarvelSetupWizardModel implements StandinModel {
  private answers = new Map<string, unknown>();
  private steps: { tarvelId: string; step: string; input: unknown }[] = [];
  private applies: { tarvelId: string; requestId: string; record: unknown }[] = [];
  private made = new Map<string, Json>();

  reset(): void {
    this.answers.clear();
    this.steps = [];
    this.applies = [];
    this.made.clear();
  }

  seed(seed: TarvelSetupWizardSeed | undefined): void {
    for (const [step, answer] of Object.entries(seed?.answers ?? {})) this.answers.set(step, copy(answer));
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === OPERATIONS.step) return { runTarvelSetupWizardStep: (args: Json) => this.runStep(isRecord(args.input) ? args.input : {}) };
    if (operationName === OPERATIONS.apply) return { applyTarvelSetupWizard: (args: Json) => this.apply(isRecord(args.input) ? args.input : {}) };
    return undefined;
  }

  // `GET tarvel-setup-wizard`: the steps asked and the applies taken, in order.
  // `POST tarvel-setup-wizard/seed`: answers by step, as the demo's section.
  control(key: string, body: Json): ModelControlAnswer | undefined {
    if (key === 'GET tarvel-setup-wizard') return { ok: true, value: { steps: this.steps, applies: this.applies, made: [...this.made.keys()] } };
    if (key === 'POST tarvel-setup-wizard/seed') {
      this.seed(body as TarvelSetupWizardSeed);
      return { ok: true, value: null };
    }
    return undefined;
  }

  private runStep(input: Json): Json | null {
    const step = text(input.step);
    if (!STEPS.includes(step) || text(input.tarvelId) === '') return null;
    const given = isRecord(input.input) ? input.input : {};
    this.steps.push({ tarvelId: text(input.tarvelId), step, input: copy(given) });
    return { result: copy(this.answers.has(step) ? this.answers.get(step) : builtInAnswer(step, given)) };
  }

  private apply(input: Json): Json | null {
    const tarvelId = text(input.tarvelId);
    const requestId = text(input.requestId);
    if (tarvelId === '' || !REQUEST_ID.test(requestId) || !isRecord(input.record)) return null;
    this.applies.push({ tarvelId, requestId, record: copy(input.record) });
    const key = tarvelId + ' ' + requestId;
    let answer = this.made.get(key);
    if (!answer) {
      answer = this.make(input.record);
      this.made.set(key, answer);
    }
    return copy(answer);
  }

  // What a first apply makes: a page per page, a group per work group, the
  // kept tasks filed in their groups; services it cannot build are skipped.
  private make(record: Json): Json {
    const n = this.made.size + 1;
    const pages = list(record.pages).map((p, i) => ({ pageId: `page_setup_${n}_${i + 1}`, slug: text(p.name).toLowerCase().replace(/[^a-z0-9]+/g, '-'), title: text(p.name) }));
    const workGroups = list(record.workGroups).map((g, i) => ({ workGroupId: `wg_setup_${n}_${i + 1}`, name: text(g.name) }));
    const kept = list(record.tasks).filter((t) => t.keep === true);
    const filedTasks = kept.map((t, index) => ({ index, title: text(t.title), group: text(t.group), todoItemId: `todo_setup_${n}_${index + 1}` }));
    const skipped = list(record.adapters).map((a) => `Build the ${text(a.service)} data adapter`);
    return { pages, workGroups, tasks: kept.map((t) => text(t.title)), filedTasks, skipped, kept: [] };
  }
}
