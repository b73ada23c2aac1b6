// The service's step answers, read item by item: an entry that does not
// have the expected shape is left out rather than failing the whole step.
import { z } from 'zod';
import { automationSchema, builtSchema, decisionSchema, outlineSchema, purposeSchema, serviceSchema, skillSchema, taskSchema, thingSchema, type BuiltPage, type Decision, type Outline, type Purpose, type ServiceProposal, type Thing } from './run.ts';

const record = (value: unknown): Record<string, unknown> => (value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {});

function items<T extends z.ZodType>(value: unknown, schema: T): z.infer<T>[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item) => {
    const parsed = schema.safeParse(item);
    return parsed.success ? [parsed.data] : [];
  });
}

// Below this the reading is only a guess and the person picks the kind.
const SETTLED = 0.6;

export type PurposeReading =
  | { kind: 'unreadable' }
  | { kind: 'settled'; decision: Decision; purpose: Purpose }
  | { kind: 'unsettled'; decision: Decision; candidates: string[] };

export function readPurpose(result: unknown, said: string): PurposeReading {
  const r = record(result);
  const decision = decisionSchema.safeParse(r.decision);
  if (!decision.success || decision.data.paths.length === 0) return { kind: 'unreadable' };
  const paths = [...decision.data.paths].sort((a, b) => b.confidence - a.confidence);
  const purpose = purposeSchema.safeParse(r.purpose);
  if (paths[0]!.confidence >= SETTLED && purpose.success) return { kind: 'settled', decision: decision.data, purpose: { ...purpose.data, statement: purpose.data.statement || said } };
  const candidates = paths.every((p) => p.confidence === 0) ? paths.map((p) => p.key) : paths.slice(0, 3).map((p) => p.key);
  return { kind: 'unsettled', decision: decision.data, candidates };
}

export function readOutline(result: unknown): { outline: Outline; things: Thing[] } | null {
  const r = record(result);
  const outline = outlineSchema.safeParse(r.outline);
  return outline.success ? { outline: outline.data, things: items(r.things, thingSchema) } : null;
}

export function readBuiltPage(result: unknown): BuiltPage | null {
  const parsed = builtSchema.safeParse(result);
  return parsed.success && parsed.data && parsed.data.definition !== undefined && parsed.data.definition !== null ? parsed.data : null;
}

export const readTasks = (result: unknown) => items(record(result).tasks, taskSchema);
export const readAutomations = (result: unknown) => items(record(result).automations, automationSchema).slice(0, 8);
export const readSkills = (result: unknown) => items(record(result).skills, skillSchema).slice(0, 12);
export const readIdeas = (result: unknown): unknown[] => (Array.isArray(record(result).ideas) ? (record(result).ideas as unknown[]) : []);

const BUILT_IN = ['slack', 'email', 'google', 'github', 'discord'];
const serviceAnswer = z.object({ service: z.string(), builtIn: z.string().optional(), unknown: z.boolean().optional() }).catchall(z.unknown());

// Other services: an outside one becomes a proposal; a built-in one is
// turned on in Connect instead; one the service could not place says so.
export function readServices(result: unknown, connections: readonly string[]): { services: ServiceProposal[]; notes: string[]; connections: string[] } {
  const on = [...connections];
  const notes: string[] = [];
  const services: ServiceProposal[] = [];
  for (const entry of items(record(result).services, serviceAnswer)) {
    if (entry.unknown === true) {
      notes.push('I couldn\'t tell which service that is. Name it, like “HubSpot: new deals and their stage”.');
    } else if (entry.builtIn && BUILT_IN.includes(entry.builtIn)) {
      if (on.includes(entry.builtIn)) notes.push(`${entry.service} is built in and already on in Connect. Nothing to build.`);
      else {
        on.push(entry.builtIn);
        notes.push(`${entry.service} is built in, so I turned it on in Connect. Nothing to build.`);
      }
    } else {
      const parsed = serviceSchema.safeParse({ keep: true, sends: null, ...entry });
      if (parsed.success && services.length < 3) services.push(parsed.data);
    }
  }
  return { services, notes, connections: on };
}
