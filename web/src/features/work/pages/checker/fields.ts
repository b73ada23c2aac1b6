import { suggest } from './suggest.ts';
import { ROLES, type CheckerField, type CheckerRecordType, type Finding, type Role } from './types.ts';

export type Problem = Omit<Finding, 'path' | 'severity'>;

export type FieldResolution =
  | { ok: true; field: CheckerField; role: Role | null }
  | { ok: false; problem: Problem };

export const ROLE_PREFIX = 'role:';

export function kindOf(field: CheckerField): string {
  return field.kind.toLowerCase();
}

export function describeField(field: CheckerField): string {
  return `${field.key} (${field.sourceType || field.kind})`;
}

export function typeName(type: CheckerRecordType): string {
  return type.singular || type.key;
}

export function isRole(name: string): name is Role {
  return (ROLES as readonly string[]).includes(name);
}

export function fieldWithRole(type: CheckerRecordType, role: Role): CheckerField | null {
  return type.fields.find((field) => field.roles?.includes(role)) ?? null;
}

// The roles the type's fields hold, in the roles' own order.
export function rolesHeld(type: CheckerRecordType): Role[] {
  return ROLES.filter((role) => fieldWithRole(type, role) !== null);
}

export function findField(type: CheckerRecordType, name: string): CheckerField | null {
  const lower = name.toLowerCase();
  return (
    type.fields.find((field) => field.key === name) ??
    type.fields.find((field) => field.id === name) ??
    type.fields.find((field) => field.label.toLowerCase() === lower) ??
    type.fields.find((field) => field.key.toLowerCase() === lower) ??
    null
  );
}

export function fieldSuggestions(type: CheckerRecordType, given: string, preferKinds?: readonly string[]): string[] {
  return suggest(
    given,
    type.fields.map((field) => ({ value: field.key, names: [field.key, field.label] })),
    preferKinds
      ? (key) => {
          const field = type.fields.find((f) => f.key === key);
          return field !== undefined && preferKinds.includes(kindOf(field));
        }
      : undefined,
  );
}

export function resolveField(type: CheckerRecordType, name: string, preferKinds?: readonly string[]): FieldResolution {
  if (name.startsWith(ROLE_PREFIX)) {
    const role = name.slice(ROLE_PREFIX.length);
    if (!isRole(role)) {
      return {
        ok: false,
        problem: {
          code: 'UNKNOWN_ROLE',
          message: `\`${role}\` is not a role.`,
          got: name,
          accepts: ROLES.map((r) => ROLE_PREFIX + r),
          candidates: suggest(role, ROLES).map((r) => ROLE_PREFIX + r),
        },
      };
    }
    const field = fieldWithRole(type, role);
    if (field === null) {
      return {
        ok: false,
        problem: {
          code: 'UNKNOWN_ROLE',
          message: `No field of ${typeName(type)} holds the ${role} role.`,
          got: name,
          candidates: rolesHeld(type).map((r) => ROLE_PREFIX + r).slice(0, 5),
        },
      };
    }
    return { ok: true, field, role };
  }
  const field = findField(type, name);
  if (field !== null) return { ok: true, field, role: null };
  return {
    ok: false,
    problem: {
      code: 'UNKNOWN_FIELD',
      message: `${typeName(type)} has no field \`${name}\`.`,
      got: name,
      candidates: fieldSuggestions(type, name, preferKinds),
    },
  };
}
