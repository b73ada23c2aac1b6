// The one walk of a fixture against the schema, under two rules.
//
// A seed is held strictly (FixtureChecker): answers are run through each
// request's document too, but that run forgives what the service never
// sends (graphql-js turns a number into an ID, and a document that does not
// select a field never looks at it), so every key of a seeded value is held
// to the type the schema gives its place, and a value that drifts from the
// schema is refused where it is written, with every problem and its path.
//
// A fixture seeded for a catalogued operation is held to its compiled
// document (documentMisfit): every field the document selects, through its
// fragments, with graphql-js's own coercion, and the first problem answered
// as the run of that document would give it.
import {
  GraphQLError,
  isAbstractType,
  isEnumType,
  isListType,
  isNonNullType,
  isObjectType,
  isScalarType,
  Kind,
  type FragmentDefinitionNode,
  type GraphQLAbstractType,
  type GraphQLEnumType,
  type GraphQLNamedType,
  type GraphQLObjectType,
  type GraphQLOutputType,
  type GraphQLScalarType,
  type GraphQLSchema,
  type SelectionSetNode,
} from 'graphql';
import type { FixtureProblem, RecordChecker } from './contract.ts';
import { isRecord } from './records.ts';

type Segment = string | number;

// One way a value does not fit, where it sits and what the walk knew there.
type Misfit = { path: Segment[]; value: unknown } & (
  | { kind: 'null'; type: GraphQLOutputType; field: string }
  | { kind: 'list'; type: GraphQLOutputType; field: string }
  | { kind: 'leaf'; type: GraphQLOutputType; wanted: string }
  | { kind: 'object'; type: GraphQLOutputType; named: GraphQLNamedType }
  | { kind: 'abstract'; type: GraphQLOutputType; abstract: GraphQLAbstractType; possible: string[] }
  | { kind: 'typename'; object: GraphQLObjectType }
  | { kind: 'field'; object: GraphQLObjectType; key: string }
  | { kind: 'fragment'; name: string }
);

// What tells the two holds apart.
interface Rules {
  // Why a leaf value does not fit its type, or nothing.
  leaf(type: GraphQLScalarType | GraphQLEnumType, value: unknown): string | undefined;
  // The object type a value of an abstract type is taken as, or nothing.
  resolve(schema: GraphQLSchema, type: GraphQLAbstractType, value: Record<string, unknown>): GraphQLObjectType | undefined;
  // The fields are the document's selections; without them, the value's keys.
  fragments?: Map<string, FragmentDefinitionNode>;
}

class Walk {
  constructor(
    private readonly schema: GraphQLSchema,
    private readonly rules: Rules,
  ) {}

  // `value` at `path` against an output type; `field` names its place
  // ("Type.field"), `selections` what a document asks of it.
  *value(type: GraphQLOutputType, value: unknown, path: Segment[], field: string, selections?: SelectionSetNode): Generator<Misfit> {
    if (value === null || value === undefined) {
      if (isNonNullType(type)) yield { kind: 'null', type, field, path, value };
      return;
    }
    const inner = isNonNullType(type) ? type.ofType : type;
    if (isListType(inner)) {
      if (!Array.isArray(value)) {
        yield { kind: 'list', type, field, path, value };
        return;
      }
      for (let i = 0; i < value.length; i += 1) yield* this.value(inner.ofType, value[i], [...path, i], field, selections);
      return;
    }
    if (isScalarType(inner) || isEnumType(inner)) {
      const wanted = this.rules.leaf(inner, value);
      if (wanted !== undefined) yield { kind: 'leaf', type, wanted, path, value };
      return;
    }
    if (!isRecord(value)) {
      yield { kind: 'object', type, named: inner, path, value };
      return;
    }
    let object: GraphQLObjectType | undefined = isObjectType(inner) ? inner : undefined;
    if (isAbstractType(inner)) {
      object = this.rules.resolve(this.schema, inner, value);
      if (!object) {
        yield { kind: 'abstract', type, abstract: inner, possible: this.schema.getPossibleTypes(inner).map((t) => t.name), path, value };
        return;
      }
    }
    if (object) yield* this.fields(object, value, path, selections);
  }

  // An object's record: its keys, or the fields a document selects.
  *object(object: GraphQLObjectType, value: unknown, path: Segment[], selections?: SelectionSetNode): Generator<Misfit> {
    if (!isRecord(value)) {
      yield { kind: 'object', type: object, named: object, path, value };
      return;
    }
    yield* this.fields(object, value, path, selections);
  }

  private *fields(object: GraphQLObjectType, record: Record<string, unknown>, path: Segment[], selections?: SelectionSetNode): Generator<Misfit> {
    const fields = object.getFields();
    if (!selections || !this.rules.fragments) {
      for (const [key, item] of Object.entries(record)) {
        if (key === '__typename') {
          if (item !== object.name) yield { kind: 'typename', object, path: [...path, key], value: item };
          continue;
        }
        const field = fields[key];
        if (!field) yield { kind: 'field', object, key, path: [...path, key], value: item };
        else yield* this.value(field.type, item, [...path, key], object.name + '.' + key);
      }
      return;
    }
    for (const selection of selections.selections) {
      if (selection.kind === Kind.FRAGMENT_SPREAD && !this.rules.fragments.has(selection.name.value)) {
        yield { kind: 'fragment', name: selection.name.value, path, value: record };
        continue;
      }
      if (selection.kind === Kind.FRAGMENT_SPREAD || selection.kind === Kind.INLINE_FRAGMENT) {
        const fragment = selection.kind === Kind.FRAGMENT_SPREAD ? this.rules.fragments.get(selection.name.value)! : selection;
        const condition = fragment.typeCondition?.name.value;
        if (condition !== undefined && condition !== object.name && !isAbstractType(this.schema.getType(condition))) continue;
        yield* this.fields(object, record, path, fragment.selectionSet);
        continue;
      }
      const name = selection.name.value;
      if (name === '__typename') continue;
      const field = fields[name];
      if (!field) {
        yield { kind: 'field', object, key: name, path, value: record };
        continue;
      }
      const key = selection.alias?.value ?? name;
      yield* this.value(field.type, record[key], [...path, key], object.name + '.' + name, selection.selectionSet);
    }
  }
}

const INT_MIN = -(2 ** 31);
const INT_MAX = 2 ** 31 - 1;
// The service writes its times as ISO 8601 with a zone.
const DATE_TIME = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:\d{2})$/;

function describe(value: unknown): string {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'a list';
  if (typeof value === 'object') return 'an object';
  if (typeof value === 'string') return 'the text ' + JSON.stringify(value.length > 40 ? value.slice(0, 40) + '…' : value);
  return 'the ' + typeof value + ' ' + JSON.stringify(value);
}

// The strict hold's leaves: what the service sends, not what graphql-js would coerce.
function strictLeaf(type: GraphQLNamedType, value: unknown): string | undefined {
  if (isEnumType(type)) {
    const names = type.getValues().map((v) => v.name);
    return typeof value === 'string' && names.includes(value) ? undefined : 'one of ' + names.join(', ');
  }
  switch (type.name) {
    case 'ID':
    case 'String':
      return typeof value === 'string' ? undefined : 'a text';
    case 'Int':
      return Number.isInteger(value) && (value as number) >= INT_MIN && (value as number) <= INT_MAX ? undefined : 'a 32-bit integer';
    case 'Float':
      return typeof value === 'number' && Number.isFinite(value) ? undefined : 'a finite number';
    case 'Boolean':
      return typeof value === 'boolean' ? undefined : 'true or false';
    case 'DateTime':
      return typeof value === 'string' && DATE_TIME.test(value) && !Number.isNaN(Date.parse(value)) ? undefined : 'an ISO 8601 time with a zone';
    default:
      // Other custom scalars (JSON) take any value.
      return undefined;
  }
}

const STRICT: Rules = {
  leaf: strictLeaf,
  // A type with one possible object needs no __typename; a wrong one is
  // then refused as a key of that object.
  resolve: (schema, type, value) => {
    const possible = schema.getPossibleTypes(type);
    return possible.find((t) => t.name === value.__typename) ?? (possible.length === 1 ? possible[0] : undefined);
  },
};

function strictAt(base: string, path: Segment[]): string {
  return path.reduce<string>((at, segment) => (typeof segment === 'number' ? `${at}[${segment}]` : at === '' ? segment : `${at}.${segment}`), base);
}

function strictProblem(base: string, misfit: Misfit): FixtureProblem {
  const path = strictAt(base, misfit.path);
  const refuse = (expected: string, found: string) => ({ path, expected, message: `${path}: expected ${expected}, found ${found}` });
  switch (misfit.kind) {
    case 'null':
      return refuse(String(misfit.type), misfit.value === null ? 'null' : 'nothing');
    case 'list':
    case 'object':
      return refuse(String(misfit.type), describe(misfit.value));
    case 'leaf':
      return { path, expected: String(misfit.type), message: `${path}: expected ${String(misfit.type)} (${misfit.wanted}), found ${describe(misfit.value)}` };
    case 'abstract':
      return refuse(String(misfit.type), `__typename ${describe((misfit.value as Record<string, unknown>).__typename)} (one of ${misfit.possible.join(', ')} is needed)`);
    case 'typename':
      return { path, expected: misfit.object.name, message: `${path}: expected "${misfit.object.name}", found ${describe(misfit.value)}` };
    case 'field':
      return { path, expected: misfit.object.name, message: `${path}: ${misfit.object.name} has no field ${misfit.key}` };
    case 'fragment':
      return { path, expected: misfit.name, message: `${path}: unknown fragment ${misfit.name}` };
  }
}

export class FixtureChecker implements RecordChecker {
  constructor(private readonly schema: GraphQLSchema) {}

  private problems(misfits: Iterable<Misfit>, base: string, problems: FixtureProblem[]): FixtureProblem[] {
    for (const misfit of misfits) problems.push(strictProblem(base, misfit));
    return problems;
  }

  // `value` at `path` against an output type of the schema.
  check(type: GraphQLOutputType, value: unknown, path: string, problems: FixtureProblem[] = []): FixtureProblem[] {
    return this.problems(new Walk(this.schema, STRICT).value(type, value, [], ''), path, problems);
  }

  // A record of `object`'s fields: every key a field of the type.
  checkFields(object: GraphQLObjectType, value: Record<string, unknown>, path: string, problems: FixtureProblem[] = []): FixtureProblem[] {
    return this.problems(new Walk(this.schema, STRICT).object(object, value, []), path, problems);
  }

  // An operation's answer: its root fields belong to the query, mutation or
  // subscription type (the first one that has them all).
  checkOperationData(data: unknown, path: string): FixtureProblem[] {
    if (!isRecord(data)) return [{ path, expected: 'an object of root fields', message: `${path}: expected an object of root fields, found ${describe(data)}` }];
    const roots = [this.schema.getQueryType(), this.schema.getMutationType(), this.schema.getSubscriptionType()].filter(
      (t): t is GraphQLObjectType => t !== null && t !== undefined,
    );
    const keys = Object.keys(data).filter((k) => k !== '__typename');
    const root = roots.find((t) => keys.every((k) => k in t.getFields()));
    if (!root) {
      const unknown = keys.filter((k) => !roots.some((t) => k in t.getFields()));
      const named = unknown.length > 0 ? unknown : keys;
      return [{ path, expected: roots.map((t) => t.name).join(' or '), message: `${path}: no root type has the field(s) ${named.join(', ')}` }];
    }
    return this.checkFields(root, data, path);
  }

  // A record of the named object type.
  checkRecord(typeName: string, value: unknown, path: string): FixtureProblem[] {
    const type = this.schema.getType(typeName);
    if (!isObjectType(type)) throw new GraphQLError(`The schema has no object type ${typeName}`);
    return this.check(type, value, path);
  }
}

function documentAt(path: Segment[]): string {
  return path.length === 0 ? '' : ' (at ' + path.join('.') + ')';
}

function documentMessage(misfit: Misfit): string {
  const at = documentAt(misfit.path);
  switch (misfit.kind) {
    case 'null':
      return 'Cannot return null for non-nullable field ' + misfit.field + '.' + at;
    case 'list':
      return 'Expected a list for field ' + misfit.field + '.' + at;
    case 'leaf':
      return misfit.wanted + at;
    case 'object':
      return 'Expected an object for ' + misfit.named.name + at;
    case 'abstract':
      return 'Expected a __typename of ' + misfit.abstract.name + at;
    case 'typename':
      return 'Expected a __typename of ' + misfit.object.name + at;
    case 'field':
      return 'The schema has no field ' + misfit.object.name + '.' + misfit.key;
    case 'fragment':
      return 'Unknown fragment ' + misfit.name;
  }
}

// The first way `data` does not fit the fields a document selects from the
// root, as graphql-js would coerce its leaves; or nothing.
export function documentMisfit(
  schema: GraphQLSchema,
  root: GraphQLObjectType,
  selections: SelectionSetNode,
  fragments: Map<string, FragmentDefinitionNode>,
  data: unknown,
): string | undefined {
  const rules: Rules = {
    fragments,
    leaf: (type, value) => {
      try {
        type.serialize(value);
        return undefined;
      } catch (error) {
        return (error as Error).message;
      }
    },
    // Only a __typename of the type's own names the object a value is.
    resolve: (schema, type, value) => {
      const resolved = typeof value.__typename === 'string' ? schema.getType(value.__typename) : undefined;
      return isObjectType(resolved) && schema.isSubType(type, resolved) ? resolved : undefined;
    },
  };
  const first = new Walk(schema, rules).object(root, data, [], selections).next();
  return first.done ? undefined : documentMessage(first.value);
}
