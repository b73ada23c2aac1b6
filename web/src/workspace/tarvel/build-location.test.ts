// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  decodeBuildLocation,
  encodeBuildLocation,
  locationOfOldSection,
  oldBuildPathTarget,
  oldSectionOfLocation,
  withBuildLocation,
  type AnyBuildLocation,
} from './build-location.ts';
import type { BuildLocation } from './context.ts';

const b = (sub: string, detail: string | null = null): BuildLocation => ({ tab: 'build', sub, detail });
const sharing: BuildLocation = { tab: 'sharing', sub: null, detail: null };
const settings = (sub: string | null): BuildLocation => ({ tab: 'settings', sub, detail: null });

describe('encoding a build location', () => {
  it.each<[AnyBuildLocation, string]>([
    [b('pages'), 'pages'],
    [b('setup'), 'setup'],
    [b('automation', 'functions.data-adapters'), 'automation.functions.data-adapters'],
    [b('nonsense'), 'setup'],
    [{ tab: 'build', sub: null, detail: null }, 'setup'],
    [b('data', '  '), 'data'],
    [{ tab: 'connections', sub: null, detail: null }, 'automation.functions'],
    [{ tab: 'connections', sub: 'github', detail: null }, 'automation.functions.github'],
    [sharing, 'sharing'],
    [settings('recovery'), 'settings.recovery'],
    [settings(null), 'settings'],
  ])('%o → %s', (location, value) => {
    expect(encodeBuildLocation(location)).toBe(value);
  });
});

describe('decoding the build value', () => {
  it.each<[string | null, BuildLocation | null]>([
    ['jobs', b('setup')],
    ['build', b('setup')],
    ['setup', b('setup')],
    ['build.pages', b('setup')],
    ['pages', b('pages')],
    ['data. rows ', b('data', 'rows')],
    ['data.', b('data')],
    ['automation.functions.data-adapters', b('automation', 'functions.data-adapters')],
    ['connections', b('automation', 'functions')],
    ['connections.github', b('automation', 'functions.github')],
    ['secrets', b('automation', 'functions.data-adapters')],
    ['sharing', sharing],
    ['access', sharing],
    ['people', sharing],
    ['settings', settings(null)],
    ['settings.general', settings('general')],
    ['settings.recovery', settings('recovery')],
    ['settings.people', sharing],
    ['settings.access', sharing],
    ['settings.secrets', b('automation', 'functions.data-adapters')],
    ['settings.colours', settings(null)],
    ['other', null],
    ['', null],
    ['Pages', null],
    [null, null],
  ])('%s', (value, location) => {
    expect(decodeBuildLocation(value)).toEqual(location);
  });

  it.each(['pages', 'setup', 'automation.functions.data-adapters', 'sharing', 'settings.recovery', 'settings', 'data.rows.x'])(
    'reads back what it wrote: %s',
    (value) => {
      expect(encodeBuildLocation(decodeBuildLocation(value)!)).toBe(value);
    },
  );
});

describe('old sections', () => {
  it.each<[string, BuildLocation | null]>([
    ['pages', b('pages')],
    ['data', b('data')],
    ['automation', b('automation')],
    ['connections', b('automation', 'functions')],
    ['secrets', b('automation', 'functions.data-adapters')],
    ['sharing', sharing],
    ['access', sharing],
    ['guidance', null],
    ['general', settings('general')],
    ['recovery', settings('recovery')],
  ])('section %s', (section, location) => {
    expect(locationOfOldSection(section)).toEqual(location);
  });

  it.each<[AnyBuildLocation, string | null]>([
    [b('setup'), null],
    [b('bogus'), null],
    [b('pages'), 'pages'],
    [b('automation', 'functions'), 'automation'],
    [sharing, 'sharing'],
    [settings('recovery'), 'recovery'],
    [settings(null), 'general'],
  ])('location %o reads as %s', (location, section) => {
    expect(oldSectionOfLocation(location)).toBe(section);
  });
});

describe('rewriting an address', () => {
  const address = { pathname: '/acme/tarvels/x', search: '?a=1&build=pages&z=2', hash: '#top' };
  it.each<[AnyBuildLocation | null, string]>([
    [b('data'), '/acme/tarvels/x?a=1&build=data&z=2#top'],
    [null, '/acme/tarvels/x?a=1&z=2#top'],
  ])('%o', (location, target) => {
    expect(withBuildLocation(address, location)).toBe(target);
  });

  it('adds the value after the other parameters and drops an empty query', () => {
    expect(withBuildLocation({ pathname: '/p', search: '?q=1', hash: '' }, sharing)).toBe('/p?q=1&build=sharing');
    expect(withBuildLocation({ pathname: '/p', search: '?build=data', hash: '' }, null)).toBe('/p');
  });
});

describe('old build paths', () => {
  it.each<[string, string, string | null]>([
    ['build/data', '', '/acme/tarvels/x?build=data'],
    ['build', '', '/acme/tarvels/x?build=pages'],
    ['build/unknown', '?keep=1', '/acme/tarvels/x?keep=1&build=pages'],
    ['build/secrets', '', '/acme/tarvels/x?build=automation.functions.data-adapters'],
    ['build/access', '', '/acme/tarvels/x?build=sharing'],
    ['build/recovery', '', '/acme/tarvels/x?build=settings.recovery'],
    ['build/guidance', '', '/acme/tarvels/x/types/skill'],
    ['automation', '', '/acme/tarvels/x?build=automation'],
    ['automation', '?section=functions&keep=1', '/acme/tarvels/x?keep=1&build=automation.functions'],
    ['connections', '', '/acme/tarvels/x?build=automation.functions'],
    ['connections/github', '', '/acme/tarvels/x?build=automation.functions.github'],
    ['connections/sharing', '', '/acme/tarvels/x?build=automation.functions'],
    ['connections/agents', '?keep=1', '/acme/settings/agents'],
    ['build/data/more', '', null],
    ['threads/m1', '', null],
  ])('%s%s', (rest, search, target) => {
    expect(oldBuildPathTarget('acme', 'x', rest, { search, hash: '' })).toBe(target);
  });

  it('keeps the hash and encodes the slug', () => {
    expect(oldBuildPathTarget('acme', 'a b', 'build/data', { search: '', hash: '#h' })).toBe('/acme/tarvels/a%20b?build=data#h');
  });
});
