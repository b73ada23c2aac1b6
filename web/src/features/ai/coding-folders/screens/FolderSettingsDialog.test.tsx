import { describe, expect, it, vi } from 'vitest';
import { FolderSettingsDialog } from './FolderSettingsDialog.tsx';
import { fakeController } from './fake-controller.testkit.ts';
import { root } from './fixtures.testkit.ts';
import { click, control, maybeButton, render, text } from './render.testkit.tsx';
import type { SettingsSubject } from './settings.ts';
import { RESTART } from './text.ts';

const step = () => document.body.querySelector('[data-slot="settings-step"]')?.textContent;
const picked = root({ rootDir: '/home/u/site', tarvelId: null, bindingId: null, enabledTools: [] });

async function open(subject: SettingsSubject, options: { fixed?: string | null; state?: Parameters<typeof fakeController>[0]; answers?: Parameters<typeof fakeController>[1] } = {}) {
  const fake = fakeController(options.state, options.answers);
  const onSaved = vi.fn();
  const onClose = vi.fn();
  await render(<FolderSettingsDialog controller={fake.controller} subject={subject} fixedTarvelId={options.fixed === undefined ? 't1' : options.fixed} home="/home/u" onClose={onClose} onSaved={onSaved} />);
  return { fake, onSaved, onClose };
}

describe('folder settings', () => {
  it('walks a picked folder from "1 of 3" to "3 of 3" and saves it', async () => {
    const { fake, onSaved } = await open({ kind: 'new', root: picked }, {
      answers: { previewInit: () => ({ changes: [{ action: 'create', path: '/home/u/site/.tarvels/config.json', scope: 'folder' }], warnings: [] }) },
    });
    expect(text()).toContain('Add coding folder');
    expect(step()).toBe('1 of 3 AI coding apps');
    for (const tool of ['Claude Code', 'Codex', 'Cursor', 'GitHub Copilot', 'Antigravity']) expect(control(tool).getAttribute('data-state')).toBe('checked');
    expect(text()).toContain('Codex setup enables network access for shell commands in every folder so Tarvels can sync from inside the sandbox.');
    await click('Next');
    expect(step()).toBe('2 of 3 Fallback guidance');
    await click('Next');
    expect(step()).toBe('3 of 3 Review exact changes');
    expect(text()).toContain('~/site/.tarvels/config.json');
    const answers = { tarvelId: 't1', publishRepository: true, bindingScope: 'family', enabledTools: ['claude', 'codex', 'cursor', 'copilot', 'gemini'], codexNetworkAccess: 'default', installSkills: false, generalGuidance: false };
    expect(fake.named('previewInit')).toEqual([['/home/u/site', answers]]);
    await click('Back');
    expect(step()).toBe('2 of 3 Fallback guidance');
    await click('Next');
    await click('Save changes');
    expect(fake.named('applyInit')).toEqual([['/home/u/site', answers]]);
    expect(onSaved).toHaveBeenCalledWith(`Tarvels setup saved. ${RESTART}`);
  });

  it('keeps the dialog open with one line per failed integration', async () => {
    const { onSaved } = await open({ kind: 'new', root: picked }, {
      answers: { applyInit: () => ({ integrationResults: [{ rootDir: '/home/u/site', error: 'Codex config is read-only' }], warnings: [] }) },
    });
    await click('Next');
    await click('Next');
    await click('Save changes');
    expect(text()).toContain('/home/u/site: Codex config is read-only');
    expect(onSaved).not.toHaveBeenCalled();
    expect(maybeButton('Save changes')).toBeDefined();
  });

  it('sends the choices the person made, and never "enable" network access for a folder that opted out', async () => {
    const existing = root({ enabledTools: ['claude', 'codex'], codexNetworkAccessOptOut: true });
    const { fake } = await open({ kind: 'existing', root: existing });
    expect(text()).toContain('Codex setup keeps existing sandbox network permissions unchanged.');
    await click(control('Cursor'));
    await click(control('Allow Tarvels commands outside the sandbox'));
    await click('Next');
    await click(control('Add a Tarvels pointer to CLAUDE.md and AGENTS.md'));
    await click('Next');
    expect(fake.named('previewInit')[0]![1]).toMatchObject({
      enabledTools: ['claude', 'codex', 'cursor'],
      codexNetworkAccess: 'preserve',
      codexCommandAccess: 'disable',
      generalGuidance: true,
    });
  });

  it('locks the command-access switch while the saved choice is in conflict', async () => {
    await open({ kind: 'existing', root: root() }, { state: { codexCommandAccess: 'conflict' } });
    expect(control('Allow Tarvels commands outside the sandbox').disabled).toBe(true);
    expect(text()).toContain('The saved choice needs review before setup can change it.');
  });

  it.each([
    ['without a fixed tarvel it asks for one first', { fixed: null }, root({ tarvelId: null, bindingId: null }), '1 of 4 Choose a Tarvel', true],
    ['with no writable tarvel it cannot go on', { fixed: null, state: { tarvels: [] } }, root({ tarvelId: null }), '1 of 4 Choose a Tarvel', false],
    ['a linked worktree asks for its scope', {}, root({ linkedWorktree: true }), '1 of 4 Choose worktree scope', true],
  ])('%s', async (_name, options, subject, first, canGoOn) => {
    await open({ kind: 'existing', root: subject }, options);
    expect(step()).toBe(first);
    if (!canGoOn) expect(text()).toContain('You need access to a writable Tarvel before connecting this folder.');
    if (first.endsWith('Choose a Tarvel') && canGoOn) {
      expect(maybeButton('Next')!.disabled).toBe(true);
      await click(document.body.querySelector<HTMLButtonElement>('[data-slot="radio-group-item"]')!);
    }
    expect(maybeButton('Next')!.disabled).toBe(!canGoOn);
  });

  it('removes the setup after the confirmation', async () => {
    const { fake, onSaved } = await open({ kind: 'existing', root: root() }, {
      answers: { previewUninit: () => ({ changes: [{ action: 'remove', path: '/home/u/site/.codex/hooks.json', scope: 'folder' }], warnings: [] }) },
    });
    await click('Remove setup');
    expect(text()).toContain('Remove Tarvels from this folder?');
    expect(text()).toContain('Tarvels-owned setup will be removed. Unrelated settings, modified Skill files, shared Codex network access, and recoverable history are preserved.');
    expect(fake.named('applyUninit')).toEqual([]);
    await click(document.body.querySelector<HTMLButtonElement>('[data-variant="destructive"]')!);
    expect(fake.named('applyUninit')).toEqual([['/home/u/site']]);
    expect(onSaved).toHaveBeenCalledWith(null);
  });
});
