// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { dispatchCommand, type DispatcherInput } from './dispatcher.ts';
import type { TarvelCommandHandlers } from './tarvel-commands.tsx';

const rail = [
  { id: 'tarvel_a', href: '/ws/tarvels/a', title: 'A' },
  { id: 'tarvel_b', href: '/ws/tarvels/b', title: 'B' },
];

function setup(over: { tarvel?: Partial<TarvelCommandHandlers> | null; active?: string | null; frame?: Partial<DispatcherInput['frame']> } = {}) {
  const log: string[] = [];
  const active = over.active === undefined ? 'tarvel_a' : over.active;
  const tarvel: TarvelCommandHandlers | null =
    over.tarvel === null
      ? null
      : {
          tarvelId: 'tarvel_a',
          createItem: (kind) => void log.push('create ' + kind),
          openUpload: () => void log.push('upload dialog'),
          toggleBuildPane: () => void log.push('build pane'),
          ...over.tarvel,
        };
  const input: DispatcherInput = {
    context: { rail, activeTarvelId: active, activeTarvelHref: active ? '/ws/tarvels/a' : null, path: active ? '/ws/tarvels/a' : '/ws', pageBar: [], workspaceRoot: '/ws' },
    tarvel,
    frame: {
      newTarvel: () => void log.push('new tarvel'),
      joinTarvel: () => void log.push('join tarvel'),
      newWindow: () => void log.push('new window'),
      markTarvelRead: (id) => void log.push('frame read ' + id),
      ...over.frame,
    },
    navigate: (path) => void log.push('go ' + path),
    mentionToAi: () => void log.push('mention'),
    openNewItemPicker: () => void log.push('picker'),
  };
  return { input, log };
}

describe('the command dispatcher', () => {
  it.each<[string, string, Parameters<typeof setup>[0], string[]]>([
    ['a frame handler', 'new-tarvel', {}, ['new tarvel']],
    ['the new-item picker', 'new-item', {}, ['picker']],
    ['creating an item in the open tarvel', 'new-table', {}, ['create datatable']],
    ['the build pane', 'toggle-build-pane', {}, ['build pane']],
    ['uploading opens the dialog, then the board', 'upload-file', {}, ['upload dialog', 'go /ws/tarvels/a/types/work']],
    ['uploading with the board on screen', 'upload-file', { tarvel: { boardShown: true } }, ['upload dialog']],
    ['a new thread goes to the composer', 'new-thread', {}, ['go /ws/tarvels/a/types/work?compose=new']],
    ['mark read through the frame', 'mark-tarvel-read', { tarvel: null }, ['frame read tarvel_a']],
    ['mark read through the tarvel', 'mark-tarvel-read', { tarvel: { markAllRead: { enabled: true, run: () => {} } } }, []],
    ['a route', 'go-activity', {}, ['go /ws/tarvels/a/activity']],
    ['a numbered tarvel', 'tarvel-2', {}, ['go /ws/tarvels/b']],
    ['mention to AI', 'mention-to-ai', {}, ['mention']],
  ])('runs %s', (_what, id, over, log) => {
    const s = setup(over);
    expect(dispatchCommand(id, s.input, {}, () => false)).toBe(true);
    expect(s.log).toEqual(log);
  });

  it.each<[string, string, Parameters<typeof setup>[0]]>([
    ['a handler the frame lacks', 'join-tarvel', { frame: { joinTarvel: undefined } }],
    ['creating without create handlers', 'new-document', { tarvel: { createItem: undefined } }],
    ['creating for another tarvel’s handlers', 'new-document', { tarvel: { tarvelId: 'tarvel_b' } }],
    ['a go command outside a tarvel', 'go-home', { active: null, tarvel: null }],
    ['a disabled mark-all-read', 'mark-tarvel-read', { tarvel: { markAllRead: { enabled: false, run: () => {} } } }],
    ['a numbered tarvel past the rail', 'tarvel-5', {}],
    ['pages with a one-page bar', 'next-page', { tarvel: { pageBar: ['/ws/tarvels/a'] } }],
    ['an unknown id', 'nonsense', {}],
  ])('refuses %s', (_what, id, over) => {
    const s = setup(over);
    expect(dispatchCommand(id, s.input, {}, () => false)).toBe(false);
    expect(s.log).toEqual([]);
  });

  it('refuses every command while focus is in a dialog, unless chosen from its list', () => {
    const s = setup();
    expect(dispatchCommand('new-tarvel', s.input, {}, () => true)).toBe(false);
    expect(dispatchCommand('mention-to-ai', s.input, {}, () => true)).toBe(false);
    expect(dispatchCommand('new-document', s.input, { fromList: true }, () => true)).toBe(true);
    expect(s.log).toEqual(['create document']);
  });
});
