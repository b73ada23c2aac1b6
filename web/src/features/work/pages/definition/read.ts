// Reads a page definition on its own, without the tarvel: every issue is
// reported in definition order, so a writer can fix them all in one pass.
import type { z } from 'zod';
import { minimumSpan, PER_PAGE_MAXIMUM } from './constants.ts';
import { ACTION_KINDS_BY_MODULE } from './rules.ts';
import { ACTION_KINDS, keysTakenAt, MODULE_TYPES, pageDefinitionSchema, type ActionKind, type ModuleType, type PageDefinition } from './schema.ts';

export type DefinitionIssueCode = 'SCHEMA' | 'LIMIT' | 'LAYOUT' | 'SPAN' | 'SLOT_REQUIRED' | 'UNSUPPORTED' | 'DUPLICATE_ID';
export type DefinitionIssue = { path: string; code: DefinitionIssueCode; message: string };
export type PathSegment = string | number;

export type Found = { segments: PathSegment[]; code: DefinitionIssueCode; message: string };

export function formatPath(segments: readonly PathSegment[]): string {
  let out = '';
  for (const s of segments) out += typeof s === 'number' ? `[${s}]` : out === '' ? s : `.${s}`;
  return out;
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function valueAt(root: unknown, segments: readonly PathSegment[]): unknown {
  let at: unknown = root;
  for (const s of segments) {
    if (at === null || typeof at !== 'object') return undefined;
    at = (at as Record<PathSegment, unknown>)[s];
  }
  return at;
}

function describeValue(value: unknown): string {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'a list';
  switch (typeof value) {
    case 'string':
      return 'text';
    case 'number':
      return Number.isFinite(value) ? 'a number' : String(value);
    case 'boolean':
      return value ? 'true' : 'false';
    case 'object':
      return 'an object';
    default:
      return typeof value;
  }
}

const EXPECTED: Record<string, string> = {
  string: 'text',
  number: 'a number',
  int: 'a whole number',
  boolean: 'true or false',
  object: 'an object',
  array: 'a list',
  record: 'an object',
};

function quoteList(values: readonly unknown[]): string {
  const quoted = values.map((v) => JSON.stringify(v));
  return quoted.length <= 1 ? (quoted[0] ?? '') : `${quoted.slice(0, -1).join(', ')} or ${quoted[quoted.length - 1]}`;
}

export function fromZod(issue: z.core.$ZodIssue, input: unknown, root: z.ZodType = pageDefinitionSchema): Found[] {
  const segments = issue.path.filter((s): s is PathSegment => typeof s !== 'symbol');
  const here = valueAt(input, segments);
  const last = segments[segments.length - 1];
  const one = (message: string, code: DefinitionIssueCode = 'SCHEMA'): Found[] => [{ segments, code, message }];
  switch (issue.code) {
    case 'unrecognized_keys': {
      const taken = keysTakenAt(root, input, segments);
      const hint = taken ? ` This takes ${taken.join(', ')}.` : '';
      return issue.keys.map((key) => ({ segments: [...segments, key], code: 'SCHEMA', message: `Unknown key \`${key}\`.${hint}` }));
    }
    case 'invalid_type':
      if (issue.expected === 'never') return one(issue.message);
      if (issue.expected === 'int' && typeof here === 'number') return one('Must be a whole number.');
      if (here === undefined && typeof last === 'string') return one(`\`${last}\` is required.`);
      return one(`Expected ${EXPECTED[issue.expected] ?? issue.expected}, got ${describeValue(here)}.`);
    case 'too_small': {
      const n = Number(issue.minimum);
      if (issue.origin === 'string') return one(n === 1 ? 'Must not be empty.' : `Must be at least ${n} characters.`);
      if (issue.origin === 'array' || issue.origin === 'set') return one(`Needs at least ${n} items.`, 'LIMIT');
      return one(`Must be at least ${n}.`);
    }
    case 'too_big': {
      const n = Number(issue.maximum);
      if (issue.origin === 'string') return one(`Must be at most ${n} characters; this has ${typeof here === 'string' ? here.length : 'more'}.`);
      if (issue.origin === 'array' || issue.origin === 'set') return one(`Takes at most ${n} items.`, 'LIMIT');
      return one(`Must be at most ${n}.`);
    }
    case 'invalid_value':
      return one(issue.values.length === 1 ? `Must be ${quoteList(issue.values)}.` : `Must be one of ${quoteList(issue.values)}.`);
    case 'invalid_union':
      if ('discriminator' in issue && (issue as { note?: string }).note === 'No matching discriminator') {
        const accepts = issue.discriminator === 'kind' ? ACTION_KINDS : MODULE_TYPES;
        const noun = issue.discriminator === 'kind' ? 'action kind' : 'module type';
        const what = issue.discriminator === 'kind' ? 'An action' : 'A module';
        const accepted = accepts.join(', ');
        return here === undefined
          ? one(`${what} needs a \`${String(issue.discriminator)}\`: one of ${accepted}.`)
          : one(`${JSON.stringify(here)} is not a ${noun}. It is one of ${accepted}.`);
      }
      return one(issue.message);
    case 'invalid_key': {
      const inner = issue.issues[0];
      return one(inner && inner.code === 'invalid_format' ? inner.message : `\`${String(last)}\` is not a valid key here.`);
    }
    case 'invalid_format':
      return one(issue.message);
    case 'custom': {
      const code = (issue.params as { code?: DefinitionIssueCode } | undefined)?.code ?? 'SCHEMA';
      return one(issue.message, code);
    }
    default:
      return one(issue.message);
  }
}

// Rules that read across modules or need more than one field of a module.
// They read the raw input defensively: a module with a shape issue still
// counts towards the page's limits.
function pageRules(input: Record<string, unknown>): Found[] {
  const found: Found[] = [];
  const modules = Array.isArray(input.modules) ? input.modules : [];
  const fill = input.layout === 'fill';
  if (fill && modules.length !== 1) {
    found.push({ segments: ['layout'], code: 'LAYOUT', message: `A fill layout holds exactly one module; this page has ${modules.length}.` });
  }
  const perType = new Map<string, number>();
  const moduleIds = new Set<string>();
  const actionIds = new Set<string>();

  modules.forEach((module: unknown, i) => {
    if (!isObject(module)) return;
    const at = ['modules', i];
    const type = typeof module.type === 'string' ? module.type : null;
    const known = type !== null && (MODULE_TYPES as string[]).includes(type);

    if (typeof module.id === 'string') {
      if (moduleIds.has(module.id)) {
        found.push({ segments: [...at, 'id'], code: 'DUPLICATE_ID', message: `Another module already has the id \`${module.id}\`.` });
      }
      moduleIds.add(module.id);
    }

    if (type !== null) {
      const count = (perType.get(type) ?? 0) + 1;
      perType.set(type, count);
      const max = PER_PAGE_MAXIMUM[type];
      if (max !== undefined && count === max + 1) {
        found.push({ segments: at, code: 'LIMIT', message: `A page holds at most ${max} ${type} module(s).` });
      }
    }

    if (type === 'banner') {
      if (i !== 0) found.push({ segments: at, code: 'LAYOUT', message: "The banner must be the page's first module." });
      if (module.image !== undefined && module.alt === undefined) {
        found.push({ segments: [...at, 'alt'], code: 'SLOT_REQUIRED', message: 'A banner with an image needs `alt` text.' });
      }
    }

    if (type !== null && typeof module.span === 'number') {
      const min = minimumSpan(type);
      if (module.span < min) found.push({ segments: [...at, 'span'], code: 'SPAN', message: `${type} needs a span of at least ${min}.` });
    }

    if (module.height === 'fill' && !fill) {
      found.push({ segments: [...at, 'height'], code: 'LAYOUT', message: 'Height "fill" needs the page\'s `layout` to be "fill".' });
    }

    if (type === 'chart' && module.split !== undefined && module.series !== undefined) {
      found.push({
        segments: [...at, 'split'],
        code: 'UNSUPPORTED',
        message: 'A chart splits by a field or plots several measures (`series`), not both.',
      });
    }

    const actions: [PathSegment[], unknown][] = [];
    if (Array.isArray(module.actions)) module.actions.forEach((a, j) => actions.push([[...at, 'actions', j], a]));
    if (type === 'banner' && module.action !== undefined) actions.push([[...at, 'action'], module.action]);
    for (const [where, action] of actions) {
      if (!isObject(action)) continue;
      if (typeof action.id === 'string') {
        if (actionIds.has(action.id)) {
          found.push({ segments: [...where, 'id'], code: 'DUPLICATE_ID', message: `Another action already has the id \`${action.id}\`.` });
        }
        actionIds.add(action.id);
      }
      const kind = action.kind;
      if (known && typeof kind === 'string' && (ACTION_KINDS as readonly string[]).includes(kind)) {
        if (!ACTION_KINDS_BY_MODULE[type as ModuleType].includes(kind as ActionKind)) {
          found.push({ segments: [...where, 'kind'], code: 'UNSUPPORTED', message: `The ${type} module does not take ${kind} actions.` });
        }
      }
      if (kind === 'run') {
        const hasFunction = action.function !== undefined;
        const hasSkill = action.skill !== undefined;
        if (hasFunction && hasSkill) {
          found.push({ segments: where, code: 'UNSUPPORTED', message: 'A run action names a `function` or a `skill`, not both.' });
        } else if (!hasFunction && !hasSkill) {
          found.push({ segments: where, code: 'UNSUPPORTED', message: 'A run action needs a `function` (with its `operation`) or a `skill`.' });
        } else if (hasFunction && action.operation === undefined) {
          found.push({ segments: [...where, 'operation'], code: 'SLOT_REQUIRED', message: 'A run action with a `function` needs its `operation`.' });
        }
      }
    }
  });
  return found;
}

// Where a path sits in the definition as written: keys in the order the
// writer gave them (missing keys after the given ones), list items by index.
function orderKey(root: unknown, segments: readonly PathSegment[]): number[] {
  const key: number[] = [];
  let at: unknown = root;
  for (const s of segments) {
    if (typeof s === 'number') key.push(s);
    else if (isObject(at)) {
      const keys = Object.keys(at);
      const index = keys.indexOf(s);
      key.push(index === -1 ? keys.length : index);
    } else key.push(0);
    at = at !== null && typeof at === 'object' ? (at as Record<PathSegment, unknown>)[s] : undefined;
  }
  return key;
}

function compareKeys(a: number[], b: number[]): number {
  for (let i = 0; i < Math.min(a.length, b.length); i++) if (a[i] !== b[i]) return a[i]! - b[i]!;
  return a.length - b.length;
}

export function readPageDefinition(input: unknown): { definition: PageDefinition | null; issues: DefinitionIssue[] } {
  let value = input;
  if (typeof value === 'string') {
    try {
      value = JSON.parse(value);
    } catch {
      return { definition: null, issues: [{ path: '', code: 'SCHEMA', message: 'The definition is not valid JSON.' }] };
    }
  }
  if (!isObject(value)) {
    return { definition: null, issues: [{ path: '', code: 'SCHEMA', message: 'A page definition is a JSON object.' }] };
  }
  const parsed = pageDefinitionSchema.safeParse(value);
  const found: Found[] = parsed.success ? [] : parsed.error.issues.flatMap((issue) => fromZod(issue, value));
  found.push(...pageRules(value));
  const ordered = found
    .map((f, index) => ({ f, index, key: orderKey(value, f.segments) }))
    .sort((a, b) => compareKeys(a.key, b.key) || a.index - b.index)
    .map(({ f }) => ({ path: formatPath(f.segments), code: f.code, message: f.message }));
  return { definition: parsed.success && ordered.length === 0 ? parsed.data : null, issues: ordered };
}
