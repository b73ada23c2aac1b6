// Holds a fixture to the schema before the stand-in serves it. Answers are
// run through each request's document too, but that run forgives what the
// service never sends: graphql-js turns a number into an ID, and a document
// that does not select a field never looks at it. Here every value is held
// to the type the schema gives its place, so a fixture that drifts from the
// schema is refused where it is written, with the path of the value.
import {
  GraphQLError,
  isAbstractType,
  isEnumType,
  isListType,
  isNonNullType,
  isObjectType,
  isScalarType,
  type GraphQLNamedType,
  type GraphQLObjectType,
  type GraphQLOutputType,
  type GraphQLSchema,
} from 'graphql';
import { isRecord } from './records.ts';

export interface FixtureProblem {
  path: string;
  expected: string;
  message: string;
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

// Whether a value fits a leaf type; the message when it does not.
function leafProblem(type: GraphQLNamedType, value: unknown): string | undefined {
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

export class FixtureChecker {
  constructor(private readonly schema: GraphQLSchema) {}

  // `value` at `path` against an output type of the schema.
  check(type: GraphQLOutputType, value: unknown, path: string, problems: FixtureProblem[] = []): FixtureProblem[] {
    const expected = String(type);
    const refuse = (message: string) => problems.push({ path, expected, message: `${path}: expected ${expected}, found ${message}` });
    if (value === null || value === undefined) {
      if (isNonNullType(type)) refuse(value === null ? 'null' : 'nothing');
      return problems;
    }
    const inner = isNonNullType(type) ? type.ofType : type;
    if (isListType(inner)) {
      if (!Array.isArray(value)) refuse(describe(value));
      else value.forEach((item, i) => this.check(inner.ofType, item, `${path}[${i}]`, problems));
      return problems;
    }
    if (isScalarType(inner) || isEnumType(inner)) {
      const wanted = leafProblem(inner, value);
      if (wanted) problems.push({ path, expected, message: `${path}: expected ${expected} (${wanted}), found ${describe(value)}` });
      return problems;
    }
    if (!isRecord(value)) {
      refuse(describe(value));
      return problems;
    }
    let object: GraphQLObjectType | undefined = isObjectType(inner) ? inner : undefined;
    if (isAbstractType(inner)) {
      const possible = this.schema.getPossibleTypes(inner);
      const named = possible.find((t) => t.name === value.__typename);
      object = named ?? (possible.length === 1 ? possible[0] : undefined);
      if (!object) {
        refuse(`__typename ${describe(value.__typename)} (one of ${possible.map((t) => t.name).join(', ')} is needed)`);
        return problems;
      }
    }
    if (!object) return problems;
    this.checkFields(object, value, path, problems);
    return problems;
  }

  // A record of `object`'s fields: every key a field of the type.
  checkFields(object: GraphQLObjectType, value: Record<string, unknown>, path: string, problems: FixtureProblem[] = []): FixtureProblem[] {
    const fields = object.getFields();
    for (const [key, item] of Object.entries(value)) {
      const at = path === '' ? key : `${path}.${key}`;
      if (key === '__typename') {
        if (item !== object.name) problems.push({ path: at, expected: object.name, message: `${at}: expected "${object.name}", found ${describe(item)}` });
        continue;
      }
      const field = fields[key];
      if (!field) {
        problems.push({ path: at, expected: object.name, message: `${at}: ${object.name} has no field ${key}` });
        continue;
      }
      this.check(field.type, item, at, problems);
    }
    return problems;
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
