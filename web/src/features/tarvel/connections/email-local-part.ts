// The part of a tarvel address before the "@".

export const LOCAL_PART_RULE = '3–40 lowercase letters, numbers, and internal hyphens. Reserved operational names are unavailable.';

const SHAPE = /^[a-z0-9](?:[a-z0-9-]{1,38})[a-z0-9]$/;

// What a person typed, as the address would read.
export function normalLocalPart(input: string): string {
  return input.trim().toLowerCase();
}

export function isValidLocalPart(value: string): boolean {
  return SHAPE.test(value);
}
