// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { commandRoute, menuEnabledFlags, type CommandContext, type MenuStateInput } from './routing.ts';

const rail = ['alpha', 'beta', 'gamma'].map((name) => ({ id: 'tarvel_' + name, href: '/ws/tarvels/' + name, title: name }));
const pageBar = ['/ws/tarvels/beta', '/ws/tarvels/beta/types/work', '/ws/tarvels/beta/activity', '/ws/tarvels/beta/pages/plan'];

function ctx(over: Partial<CommandContext> = {}): CommandContext {
  return { rail, activeTarvelId: 'tarvel_beta', activeTarvelHref: '/ws/tarvels/beta', path: '/ws/tarvels/beta', pageBar, workspaceRoot: '/ws', ...over };
}
const outside = { activeTarvelId: null, activeTarvelHref: null, pageBar: [] };

describe('command routes', () => {
  it.each<[string, string, Partial<CommandContext>, string | null]>([
    ['the N-th rail tarvel', 'tarvel-3', {}, '/ws/tarvels/gamma'],
    ['a slot past the rail', 'tarvel-4', {}, null],
    ['the next tarvel by id', 'next-tarvel', {}, '/ws/tarvels/gamma'],
    ['the previous tarvel by id', 'previous-tarvel', {}, '/ws/tarvels/alpha'],
    ['the next tarvel wraps', 'next-tarvel', { activeTarvelId: 'tarvel_gamma' }, '/ws/tarvels/alpha'],
    ['the previous tarvel wraps', 'previous-tarvel', { activeTarvelId: 'tarvel_alpha' }, '/ws/tarvels/gamma'],
    ['the current tarvel found by path', 'next-tarvel', { activeTarvelId: 'tarvel_gone', path: '/ws/tarvels/alpha/types/work?x=1' }, '/ws/tarvels/beta'],
    ['a longer name is not under a shorter one', 'next-tarvel', { ...outside, rail: [...rail, { id: 't4', href: '/ws/tarvels/alphabet', title: 'x' }], path: '/ws/tarvels/alphabet' }, '/ws/tarvels/alpha'],
    ['no current tarvel: next is the first', 'next-tarvel', { ...outside, path: '/ws/settings' }, '/ws/tarvels/alpha'],
    ['no current tarvel: previous is the last', 'previous-tarvel', { ...outside, path: '/ws/settings' }, '/ws/tarvels/gamma'],
    ['an empty rail', 'next-tarvel', { rail: [] }, null],
    ['the next page from the tarvel home', 'next-page', {}, '/ws/tarvels/beta/types/work'],
    ['the next page from below a page, query and hash ignored', 'next-page', { path: '/ws/tarvels/beta/types/work/inner?view=list#top' }, '/ws/tarvels/beta/activity'],
    ['the tarvel’s own link matches only itself', 'next-page', { path: '/ws/tarvels/beta/threads/tmsg_1' }, '/ws/tarvels/beta'],
    ['the next page wraps', 'next-page', { path: '/ws/tarvels/beta/pages/plan' }, '/ws/tarvels/beta'],
    ['the previous page wraps', 'previous-page', {}, '/ws/tarvels/beta/pages/plan'],
    ['agents of the open tarvel', 'show-agents', {}, '/ws/tarvels/beta/connections/agents'],
    ['agents of the workspace', 'show-agents', outside, '/ws/settings/agents'],
    ['home', 'go-home', {}, '/ws/tarvels/beta'],
    ['memory', 'go-work', {}, '/ws/tarvels/beta/types/work'],
    ['activity', 'go-activity', {}, '/ws/tarvels/beta/activity'],
    ['skills', 'go-skill', {}, '/ws/tarvels/beta/types/skill'],
    ['a go command outside a tarvel', 'go-activity', outside, null],
    ['a new thread', 'new-thread', {}, '/ws/tarvels/beta/types/work?compose=new'],
    ['uploading', 'upload-file', {}, '/ws/tarvels/beta/types/work'],
    ['a command without a route', 'new-tarvel', {}, null],
    ['an unknown id', 'go-nowhere', {}, null],
  ])('%s', (_what, id, over, route) => {
    expect(commandRoute(id, ctx(over))).toBe(route);
  });
});

describe('menu state flags', () => {
  const none: MenuStateInput = {
    tarvelActive: false,
    canCreateItems: false,
    handlers: { newWindow: false, newTarvel: false, joinTarvel: false },
    markReadEnabled: false,
    hasBuildPane: false,
    pageCount: 0,
    railCount: 0,
  };
  const on = (flags: Record<string, boolean>) => Object.keys(flags).filter((id) => flags[id]).sort();

  it('offers only the commands that always run when nothing else holds', () => {
    expect(on(menuEnabledFlags(none))).toEqual(['mention-to-ai', 'show-agents']);
  });

  it.each<[string, Partial<MenuStateInput>, string[]]>([
    ['a tarvel that can create', { tarvelActive: true, canCreateItems: true }, ['go-activity', 'go-home', 'go-skill', 'go-work', 'new-app', 'new-document', 'new-item', 'new-table', 'new-theme', 'new-thread', 'upload-file']],
    ['the frame’s handlers', { handlers: { newWindow: true, newTarvel: true, joinTarvel: false } }, ['new-tarvel', 'new-window']],
    ['mark read', { markReadEnabled: true }, ['mark-tarvel-read']],
    ['a build pane needs an open tarvel', { hasBuildPane: true }, []],
    ['a build pane in an open tarvel', { hasBuildPane: true, tarvelActive: true }, ['go-activity', 'go-home', 'go-skill', 'go-work', 'toggle-build-pane']],
    ['one page', { pageCount: 1 }, []],
    ['two pages', { pageCount: 2 }, ['next-page', 'previous-page']],
    ['one rail tarvel', { railCount: 1 }, []],
    ['two rail tarvels', { railCount: 2 }, ['next-tarvel', 'previous-tarvel']],
  ])('%s', (_what, over, added) => {
    const flags = menuEnabledFlags({ ...none, ...over });
    expect(on(flags).filter((id) => id !== 'mention-to-ai' && id !== 'show-agents')).toEqual(added);
    expect(Object.keys(flags).some((id) => id.startsWith('tarvel-'))).toBe(false);
  });
});
