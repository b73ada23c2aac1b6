// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { contextOf, errorCountText, frameHeight, isAccessWithdrawn, isLocalPath, moduleHeight } from './rules.ts';

describe('App view rules', () => {
  it.each([
    ['/harbor-lab/tarvels/launch', true],
    ['/', true],
    ['//evil.example/x', false],
    ['/\\evil.example', false],
    ['https://evil.example/', false],
    ['tarvels/launch', false],
  ])('%s is a local path: %s', (path, local) => expect(isLocalPath(path)).toBe(local));

  it.each<[number, number | undefined, number | undefined, number]>([
    [300.2, 160, 1200, 301],
    [40, 160, 1200, 160],
    [5000, 160, 1200, 1200],
    [Number.NaN, 160, 1200, 160],
    [-3, undefined, undefined, 0],
    [900, 200, 100, 200],
  ])('a reported height of %s within %s..%s is %s', (reported, min, max, px) => expect(frameHeight(reported, min, max)).toBe(px));

  it.each<[unknown, ReturnType<typeof moduleHeight>]>([
    ['fill', { kind: 'fill' }],
    [480, { kind: 'fixed', px: 480 }],
    ['480px', { kind: 'fixed', px: 480 }],
    [40, { kind: 'fixed', px: 160 }],
    [5000, { kind: 'fixed', px: 1200 }],
    [undefined, { kind: 'content' }],
    ['tall', { kind: 'content' }],
  ])('a module height of %s', (value, sizing) => expect(moduleHeight(value)).toEqual(sizing));

  it.each([
    [1, '1 error'],
    [2, '2 errors'],
    [1200, '1,200 errors'],
  ])('%s reads "%s"', (n, label) => expect(errorCountText(n)).toBe(label));

  it.each([
    ['PUBLICATION_DENIED', true],
    ['CAPABILITY_REVOKED', true],
    ['APP_NOT_FOUND', false],
    ['NETWORK_ERROR', false],
  ])('%s withdraws access: %s', (code, withdrawn) => expect(isAccessWithdrawn(code)).toBe(withdrawn));
});

describe('the runtime context', () => {
  const base = { appId: 'app_1', publicationId: 'pub_1', capabilities: [] as unknown[] };
  it('keeps well-formed capabilities with their defaults and leaves out the rest', () => {
    const context = contextOf({
      ...base,
      capabilities: [
        { name: 'datatable.rows.read', kind: 'query', risk: 'passive', live: 'invalidation', invalidationLane: 'tarvel' },
        { name: 'tarvel.calendarEvents.update', kind: 'command', risk: 'confirm', key: 'update', confirmationPolicy: 'once_per_mount' },
        { name: 'odd', kind: 'teleport', risk: 'passive' },
        'not a capability',
      ],
    });
    expect(context?.capabilities).toEqual([
      { key: 'datatable.rows.read', name: 'datatable.rows.read', kind: 'query', scope: null, constraints: null, risk: 'passive', confirmationPolicy: null, live: 'invalidation', invalidationLane: 'tarvel', invalidationTarvelId: null },
      { key: 'update', name: 'tarvel.calendarEvents.update', kind: 'command', scope: null, constraints: null, risk: 'confirm', confirmationPolicy: 'once_per_mount', live: null, invalidationLane: null, invalidationTarvelId: null },
    ]);
    expect(context).toMatchObject({ protocolVersion: 2, versionKey: 'pub_1', audience: 'member' });
  });

  it('an unknown risk is taken as the strictest', () => {
    expect(contextOf({ ...base, capabilities: [{ name: 'x.y', kind: 'command', risk: 'weird' }] })?.capabilities[0].risk).toBe('confirm');
  });

  it.each([null, 'text', { appId: 'app_1' }, { ...base, capabilities: 'all' }])('%j is no context', (value) => expect(contextOf(value)).toBeNull());
});
