// An error code from the service, as a page may show it: short, upper-case
// letters, digits and "_"; anything else (markup, a message) is no code.
const CODE = /^[A-Z0-9_]{2,64}$/;

export function acceptedErrorCode(value: unknown): string | null {
  return typeof value === 'string' && CODE.test(value) ? value : null;
}
