// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { isValidLocalPart, normalLocalPart } from './email-local-part.ts';
import { acceptedErrorCode } from './error-code.ts';
import { openServiceAddress } from './opener.ts';
import { askAdminsText } from './view-only.ts';
import { destinationsOf, slotStateLine } from './secret-states.ts';
import { curlCommand, listenersLine, rejectionLine } from './webhook-text.ts';

describe('who to ask', () => {
  it.each<[string[], string]>([
    [[], 'Ask a Tarvel admin'],
    [['  '], 'Ask a Tarvel admin'],
    [['Ana'], 'Ask Ana'],
    [['Ana', 'Bo'], 'Ask Ana or Bo'],
    [['Ana', 'Bo', 'Cy'], 'Ask Ana, Bo, or another admin'],
    [['Ana', '', 'Bo'], 'Ask Ana or Bo'],
  ])('%j: %s', (names, text) => {
    expect(askAdminsText(names)).toBe(text);
  });
});

describe('an address local part', () => {
  it.each<[string, boolean]>([
    ['ops', true],
    ['launch-plan-2', true],
    ['a'.repeat(40), true],
    ['a'.repeat(41), false],
    ['ab', false],
    ['-ops', false],
    ['ops-', false],
    ['Ops', false],
    ['op_s', false],
    ['op s', false],
    ['öps', false],
    ['a--b', true],
  ])('%s is valid: %s', (value, valid) => {
    expect(isValidLocalPart(value)).toBe(valid);
  });

  it('reads what was typed as lower case without the blanks around it', () => {
    expect(normalLocalPart('  Launch-Plan ')).toBe('launch-plan');
  });
});

describe('error codes from the service', () => {
  it.each<[unknown, string | null]>([
    ['RATE_LIMITED', 'RATE_LIMITED'],
    ['E2', 'E2'],
    ['X'.repeat(64), 'X'.repeat(64)],
    ['X'.repeat(65), null],
    ['E', null],
    ['rate_limited', null],
    ['BAD CODE', null],
    ['<b>X</b>', null],
    ['', null],
    [42, null],
    [null, null],
  ])('%j is shown as %j', (value, shown) => {
    expect(acceptedErrorCode(value)).toBe(shown);
  });
});

describe('a webhook row', () => {
  it.each<[string[], string]>([
    [[], 'Nothing listens yet'],
    [['bot'], '1 Bot'],
    [['bot', 'bot', 'tool_trigger'], '2 Bots · 1 Tool trigger'],
    [['tool_trigger', 'tool_trigger'], '2 Tool triggers'],
  ])('listeners %j: %s', (kinds, line) => {
    expect(listenersLine(kinds.map((kind) => ({ kind })))).toBe(line);
  });

  const at = (h: number) => new Date(Date.UTC(2026, 0, 1, h)).toISOString();
  it.each<[string, string | null, string | null, string | null, string | null]>([
    ['no rejection', null, at(2), null, null],
    ['a rejection before a good delivery', at(1), at(2), null, null],
    ['a rejection since', at(3), at(2), null, 'A delivery used a wrong secret. Update the secret in the sending system.'],
    ['a rejection after a rotation', at(3), null, at(2), 'A delivery used a wrong secret, after the secret was rotated. Update the secret in the sending system.'],
    ['a rotation after the rejection', at(1), null, at(2), 'A delivery used a wrong secret. Update the secret in the sending system.'],
  ])('%s', (_case, lastRejectedAt, lastDeliveryAt, rotatedAt, line) => {
    expect(rejectionLine({ lastRejectedAt, lastDeliveryAt, rotatedAt })).toBe(line);
  });

  it('has a test command that posts JSON with the secret as bearer, quoted as one word each', () => {
    expect(curlCommand("https://hooks.example/w/1?a=1&b='2'", 'whsec_abc')).toBe(
      "curl -X POST 'https://hooks.example/w/1?a=1&b='\\''2'\\''' \\\n" +
        "  -H 'Authorization: Bearer whsec_abc' \\\n" +
        "  -H 'Content-Type: application/json' \\\n" +
        "  -d '{\"hello\":\"from curl\"}'",
    );
  });
});

describe('an adapter secret row', () => {
  it.each<[string, string, string | null, string | null]>([
    ['value', 'set', null, null],
    ['value', 'unbound', null, 'Needs a value before the adapter can run.'],
    ['oauth', 'unbound', null, 'Needs a sign-in before the adapter can run.'],
    ['oauth', 'expired', null, 'The sign-in expired or was revoked. Reconnect to resume.'],
    ['value', 'unhealthy', ' 401 from api ', 'The last check failed (401 from api).'],
    ['value', 'unhealthy', '  ', 'The last check failed.'],
    ['value', 'paused', null, 'Paused when a publish changed where it is sent. Check where it goes now, then allow it on the new version or set a new value.'],
    ['query_param', 'revoked', null, "Revoked. The adapter can't use it until it has a new value."],
    ['value', 'something_new', null, null],
  ])('a %s slot that is %s (%j) says %j', (kind, state, lastError, line) => {
    expect(slotStateLine({ kind, state, lastError, destinations: [] })).toBe(line);
  });

  it.each<[string, string[], string[], string | null]>([
    ['value', [], [], 'No call sends it anywhere yet.'],
    ['value', ['api.crm.example'], ['api.crm.example'], null],
    ['hmac_key', ['api.crm.example'], [], 'Only signs messages inside Tarvels. It is never sent anywhere.'],
  ])('a %s slot sent to %j lists %j', (kind, destinations, places, note) => {
    expect(destinationsOf({ kind, state: 'set', destinations })).toEqual({ places, note });
  });
});

describe('a service address to open', () => {
  it.each<[unknown, string | null]>([
    ['https://slack.com/oauth/v2/authorize?x=1', 'https://slack.com/oauth/v2/authorize?x=1'],
    ['http://localhost:4100/auth/slack/connect', 'http://localhost:4100/auth/slack/connect'],
    ['javascript:alert(1)', null],
    ['file:///etc/passwd', null],
    ['tarvels://connect-ai', null],
    ['/auth/slack/connect', null],
    ['', null],
    [null, null],
    [7, null],
  ])('%j opens as %j', async (value, opened) => {
    const open = vi.fn(() => Promise.resolve());
    expect(await openServiceAddress(value, open)).toBe(opened !== null);
    expect(open.mock.calls).toEqual(opened === null ? [] : [[opened]]);
  });
});
