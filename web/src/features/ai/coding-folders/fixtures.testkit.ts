// Small roots and issues for the coding-folders tests, and a health memory
// that behaves as the native store does (claims answer true once).
import type { HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';

export function issue(over: Partial<HealthIssue> = {}): HealthIssue {
  const tool = over.tool ?? 'claude';
  const code = over.code ?? 'hooks_missing';
  return {
    scope: 'folder',
    scopeRoot: '/home/me/site',
    tool,
    code,
    fingerprint: `fp-${tool}-${code}`,
    autoRepair: false,
    actions: ['repair'],
    detail: 'Something to look at.',
    affectedFolders: [],
    observedAt: '2026-12-16T10:00:00Z',
    ...over,
  };
}

export function root(over: Partial<LocalRoot> = {}): LocalRoot {
  return {
    rootDir: '/home/me/site',
    displayName: 'site',
    workspace: 'acme',
    tarvelId: 'tarvel_site',
    bindingId: 'bind_site',
    enabledTools: ['claude', 'codex'],
    integrationsExplicit: true,
    healthIssues: [],
    ...over,
  };
}

export class FakeHealthStore {
  readonly values = new Map<string, unknown>();
  readonly claimed = new Set<string>();
  readonly calls: { key: string; operation: string; value: unknown }[] = [];

  constructor(seed: Record<string, unknown> = {}) {
    for (const [k, v] of Object.entries(seed)) this.values.set(k, v);
  }

  readonly port = async (key: string, operation: 'read' | 'write' | 'claim', value: unknown): Promise<unknown> => {
    this.calls.push({ key, operation, value });
    if (operation === 'read') return this.values.has(key) ? this.values.get(key) : null;
    if (operation === 'write') {
      this.values.set(key, value);
      return null;
    }
    if (this.claimed.has(key)) return false;
    this.claimed.add(key);
    return true;
  };

  writes(prefix = ''): [string, unknown][] {
    return this.calls.filter((c) => c.operation === 'write' && c.key.startsWith(prefix)).map((c) => [c.key, c.value]);
  }
}
