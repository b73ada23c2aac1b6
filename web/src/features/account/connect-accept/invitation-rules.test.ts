// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { acceptedPath, acceptFailureText, aliasField, expiryText, initialAlias, signInFirstPath } from './invitation-rules.ts';

describe('the alias of a shared tarvel', () => {
  it.each([
    ['general', true, 'general-2'],
    ['General', true, ''],
    ['general', false, ''],
    ['a'.repeat(46), true, 'a'.repeat(46) + '-2'],
    ['a'.repeat(47), true, 'a'.repeat(47) + '-'],
    ['a'.repeat(48), true, 'a'.repeat(46) + '-2'],
  ])('offers %s (collides %s) as %j', (name, collides, alias) => {
    expect(initialAlias(name, collides)).toBe(alias);
  });

  it.each([
    { alias: '', collides: false, valid: true, error: null },
    { alias: '', collides: true, valid: false, error: null },
    { alias: '  launch-2 ', collides: true, valid: true, error: null },
    { alias: '-launch', collides: false, valid: false, error: 'Use lowercase letters, numbers, and hyphens (max 48 chars).' },
    { alias: 'Launch', collides: true, valid: false, error: null },
    { alias: 'a'.repeat(49), collides: false, valid: false, error: 'Use lowercase letters, numbers, and hyphens (max 48 chars).' },
  ])('$alias with collision $collides: valid $valid', ({ alias, collides, valid, error }) => {
    const field = aliasField(alias, 'general', collides);
    expect([field.valid, field.error]).toEqual([valid, error]);
  });

  it('labels and explains the field by whether the name collides', () => {
    expect(aliasField('', 'general', true)).toMatchObject({
      label: 'Alias (required)',
      hint: 'You already have #general in your workspace. Pick a different name to use for this shared tarvel.',
    });
    expect(aliasField('', 'general', false)).toMatchObject({ label: 'Alias', hint: 'Optional — only visible in your workspace. The host calls this #general.' });
  });
});

describe('the expiry of an invitation', () => {
  const NOW = Date.parse('2026-03-10T12:00:00Z');
  const MIN = 60_000;
  it.each([
    [-5 * MIN, 'Expired', 'danger'],
    [30_000, 'Expired', 'danger'],
    [MIN, 'Expires in 1 minute', 'danger'],
    [59 * MIN + 59_000, 'Expires in 59 minutes', 'danger'],
    [90 * MIN, 'Expires in 1 hour', 'warning'],
    [23 * 60 * MIN, 'Expires in 23 hours', 'warning'],
    [24 * 60 * MIN, 'Expires in 1 day', 'neutral'],
    [13 * 24 * 60 * MIN, 'Expires in 13 days', 'neutral'],
  ])('%d ms left: %s', (left, text, tone) => {
    expect(expiryText(new Date(NOW + left).toISOString(), NOW)).toEqual({ text, tone });
  });

  it('shows the date two weeks out and nothing for an unreadable one', () => {
    expect(expiryText(new Date(NOW + 20 * 86_400_000).toISOString(), NOW)?.text).toMatch(/^Expires (?!in )/);
    expect(expiryText('soon', NOW)).toBeNull();
  });
});

describe('where an invitation leads', () => {
  it('sends a signed-out person to sign in first, with the accept address encoded', () => {
    expect(signInFirstPath('tok en/1')).toBe('/login?redirect=' + encodeURIComponent('/connect/accept?token=tok%20en%2F1'));
  });

  it.each([
    ['acme', { name: 'launch', displayName: 'launch-2' }, '/acme/tarvels/launch-2'],
    ['acme', { name: 'launch', displayName: null }, '/acme/tarvels/launch'],
    ['acme', { name: 'a/b', displayName: null }, '/acme/tarvels/a%2Fb'],
    ['acme', null, '/acme/tarvels'],
    [null, { name: 'launch' }, '/'],
  ])('accepted in %s: %j → %s', (workspace, tarvel, path) => {
    expect(acceptedPath(workspace, tarvel)).toBe(path);
  });

  it.each([
    ['GraphQL error: TARVELS_CONNECT_ALIAS_REQUIRED', 'An alias is required because you already have a tarvel with that name.'],
    ['TARVELS_CONNECT_ALIAS_TAKEN: launch-2', 'That alias is already in use in your workspace. Try another.'],
    ['TARVELS_CONNECT_ALIAS_INVALID', 'Alias must be lowercase letters, numbers, and hyphens.'],
    ['Failed to fetch', "Couldn't accept invitation — please try again."],
  ])('maps the refusal %s', (message, text) => {
    expect(acceptFailureText(message)).toBe(text);
  });
});
