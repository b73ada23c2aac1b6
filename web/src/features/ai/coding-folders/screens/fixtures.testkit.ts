// Small builders for the folder screens' tests.
import type { HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';

export function issue(over: Partial<HealthIssue> = {}): HealthIssue {
  const scopeRoot = over.scopeRoot ?? '/home/u/site';
  return {
    scope: 'folder',
    scopeRoot,
    tool: 'codex',
    code: 'config_conflict',
    fingerprint: 'fp1',
    autoRepair: false,
    actions: ['repair'],
    detail: 'The Codex config has a conflicting entry.',
    affectedFolders: [scopeRoot],
    observedAt: '2026-12-16T10:00:00Z',
    ...over,
  };
}

export function root(over: Partial<LocalRoot> = {}): LocalRoot {
  return {
    rootDir: '/home/u/site',
    displayName: 'site',
    tarvelId: 't1',
    bindingId: 'b1',
    enabledTools: ['claude', 'codex'],
    integrationsExplicit: true,
    healthIssues: [],
    ...over,
  };
}
