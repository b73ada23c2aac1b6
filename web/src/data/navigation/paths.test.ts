// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { buildWorkspaceRoute, isGlobalRoute, routeInternalPath, routeSection } from './paths.ts';

describe('routeInternalPath in the workspace alpha', () => {
  it.each([
    ['/calendar', false, '/alpha/calendar'],
    ['/alpha', false, '/alpha'],
    ['/alpha/tarvels/x?tab=chat#m', false, '/alpha/tarvels/x?tab=chat#m'],
    ['/connect/accept?token=t', false, '/connect/accept?token=t'],
    ['/app/app_1', false, '/app/app_1'],
    ['/', false, '/alpha'],
    ['/?q=1#h', false, '/alpha?q=1#h'],
    ['/alphabet', false, '/alpha/alphabet'],
    ['relative/path', false, 'relative/path'],
    // forced: the path's own first segment is not taken for the workspace
    ['/alpha/calendar', true, '/alpha/alpha/calendar'],
    ['/connect/accept', true, '/connect/accept'],
  ])('%s (forced %s) → %s', (path, force, expected) => {
    expect(routeInternalPath(path, { workspace: 'alpha', forceWorkspacePrefix: force })).toBe(expected);
  });

  it('leaves every path alone without a workspace', () => {
    expect(routeInternalPath('/calendar', { workspace: null })).toBe('/calendar');
  });
});

describe('global routes', () => {
  it.each([
    ['/connect/accept', true],
    ['/connect/accept/', true],
    ['/connect/accept?token=t', true],
    ['/app/app_a-1', true],
    ['/app/doc_1', false],
    ['/app/', false],
    ['/app//app_1', false],
    ['/connect//accept', false],
    ['/connect/accept/more', false],
    ['/join/inv_1', true],
    ['/join/inv_1?from=mail', true],
    ['/join', false],
    ['/join/inv_1/more', false],
  ])('%s → %s', (path, expected) => {
    expect(isGlobalRoute(path)).toBe(expected);
  });
});

describe('buildWorkspaceRoute', () => {
  it.each([
    ['/alpha', 'calendar', '/alpha/calendar'],
    [' /alpha/ ', ' /calendar ', '/alpha/calendar'],
    ['/', '/calendar', '/calendar'],
    ['', '', '/'],
    ['/alpha', '/', '/alpha'],
    ['/alpha', '', '/alpha'],
  ])('%j + %j → %s', (root, path, expected) => {
    expect(buildWorkspaceRoute(root, path)).toBe(expected);
  });
});

describe('route sections', () => {
  it.each([
    ['/alpha', 'home'],
    ['/alpha/', 'home'],
    ['/alpha/knowledge', 'artifacts'],
    ['/alpha/artifacts/doc_1', 'artifacts'],
    ['/alpha/tarvels', 'tarvels'],
    ['/alpha/tarvels/dev%20team/threads/m1', 'tarvels:dev team'],
    ['/alpha/superadmin', 'superadmin'],
    ['/alpha/plans/p', ''],
    ['/beta/calendar', ''],
  ])('%s → %j', (path, expected) => {
    expect(routeSection(path, 'alpha')).toBe(expected);
  });
});
