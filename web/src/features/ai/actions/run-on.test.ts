// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { buildRunners, type Runner } from '@features/ai/runners/index.ts';
import { runOnEntries, runOnLabel } from './run-on.ts';

const runners: Runner[] = buildRunners({
  thisDeviceKey: 'inst_here',
  computers: [
    { id: 'c1', displayName: 'Ada’s MacBook', delegationService: { installationKey: 'inst_here', live: true, toolStates: [{ tool: 'claude_code', state: 'READY', version: '2.1.0' }, { tool: 'codex', state: 'SIGNED_OUT' }] } },
    { id: 'c2', displayName: 'Studio', delegationService: { installationKey: 'inst_studio', live: false, toolStates: [] } },
  ],
});
const byId = (id: string) => runners.find((r) => r.id === id)!;

describe('runOnLabel', () => {
  it.each([
    ['none', null, 'Ask each time', false],
    ['the user’s own tool', 'external:codex', 'In your own Codex', false],
    ['a ready runner', 'inst_here:claude_code', 'Claude Code on ada’s macbook', false],
    ['a runner that is not ready', 'inst_here:codex', 'Codex on ada’s macbook: Not signed in', true],
    ['an offline computer', 'inst_studio:codex', 'Codex on studio: Offline', true],
  ])('%s', (_, id, text, warning) => {
    expect(runOnLabel(id ? byId(id) : null)).toEqual({ text, warning });
  });
});

describe('runOnEntries', () => {
  it('lists the computers’ runners, marks the default and the pick, disables what cannot start here, then own tools and managing', () => {
    const entries = runOnEntries({ runners, defaultId: 'inst_here:claude_code', pickedId: 'inst_here:codex' });
    expect(entries.map((e) => (e.kind === 'runner' ? [e.label, e.detail, e.isDefault, e.picked, e.disabled] : e.label))).toEqual([
      ['Claude Code', 'Ada’s MacBook · Ready · 2.1.0', true, false, false],
      ['Codex', 'Ada’s MacBook · Not signed in', false, true, false],
      ['Claude Code', 'Studio · Offline · Start it from Tarvels Desktop there', false, false, true],
      ['Codex', 'Studio · Offline · Start it from Tarvels Desktop there', false, false, true],
      'In my own Claude Code…',
      'In my own Codex…',
      'Manage where it runs…',
    ]);
  });
});
