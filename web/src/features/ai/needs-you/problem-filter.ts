// The service's problems are taken only in the shapes this interface knows:
// an unknown kind, scope, severity, audience or integration drops the
// problem; unknown surfaces and actions are dropped on their own. An "open"
// path is followed inside the app only, so one that is not an in-app path
// ("/…", never "//…") is dropped with its action.
import { z } from 'zod';
import { AUDIENCES, IN_PLACE_ACTIONS, INTEGRATION_TYPES, PROBLEM_KINDS, type FixAction, type HealthProblem, type InPlaceAction, type Surface } from './types.ts';

// The page's policy has no 'unsafe-eval': zod must not compile validators.
z.config({ jitless: true });

const optionalText = z.string().nullish().transform((v) => v ?? null);

export function isInAppPath(path: unknown): path is string {
  return typeof path === 'string' && path.startsWith('/') && !path.startsWith('//') && !path.startsWith('/\\');
}

const actionSchema = z.object({
  kind: z.string(),
  label: z.string(),
  action: optionalText,
  destructive: z.boolean().nullish(),
  connectionId: optionalText,
  command: optionalText,
  computer: optionalText,
  section: optionalText,
  path: optionalText,
  prompt: optionalText,
});

const problemSchema = z.object({
  id: z.string().min(1),
  kind: z.enum(PROBLEM_KINDS),
  scope: z.enum(['tarvel', 'viewer']),
  severity: z.enum(['error', 'warning']),
  title: z.string(),
  problem: optionalText,
  detail: optionalText,
  surfaces: z.array(z.string()),
  integrationType: z.enum(INTEGRATION_TYPES).nullish().transform((v) => v ?? null),
  subject: z.object({ kind: z.string(), id: z.string() }).nullish().transform((v) => v ?? null),
  nextStep: z.string(),
  fix: z.object({
    audience: z.enum(AUDIENCES),
    viewerCanApply: z.boolean(),
    askAdmins: optionalText,
    actions: z.array(actionSchema),
  }),
});

type RawAction = z.infer<typeof actionSchema>;

const IN_PLACE = new Set<string>(IN_PLACE_ACTIONS);

function actionOf(raw: RawAction): FixAction | null {
  const { kind, label } = raw;
  switch (kind) {
    case 'in_place':
      if (raw.action === null || !IN_PLACE.has(raw.action)) return null;
      return { kind, label, action: raw.action as InPlaceAction, destructive: raw.destructive ?? undefined, connectionId: raw.connectionId };
    case 'command':
      return raw.command ? { kind, label, command: raw.command, computer: raw.computer } : null;
    case 'settings':
    case 'agent_guidance':
      return { kind, label, section: raw.section };
    case 'open':
      return isInAppPath(raw.path) ? { kind, label, path: raw.path } : null;
    case 'copy_prompt':
      return raw.prompt ? { kind, label, prompt: raw.prompt } : null;
    case 'agent_pane':
      if (!raw.prompt || (raw.path !== null && !isInAppPath(raw.path))) return null;
      return { kind, label, prompt: raw.prompt, path: raw.path };
    default:
      return null;
  }
}

const SURFACES = new Set<string>(['needs_you', 'apps_rail']);

// The problems of one answer that this interface can show, in their order.
export function acceptProblems(raw: readonly unknown[]): HealthProblem[] {
  const out: HealthProblem[] = [];
  for (const item of raw) {
    const parsed = problemSchema.safeParse(item);
    if (!parsed.success) continue;
    const p = parsed.data;
    out.push({
      ...p,
      surfaces: p.surfaces.filter((s): s is Surface => SURFACES.has(s)),
      fix: { ...p.fix, actions: p.fix.actions.map(actionOf).filter((a): a is FixAction => a !== null) },
    });
  }
  return out;
}
