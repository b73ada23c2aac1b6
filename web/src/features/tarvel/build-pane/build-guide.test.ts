// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { connectedNames, folderCheck, guideDetail, guideKindOf, guidePrompt, guideSourceList, type GuideKind } from './build-guide.ts';
import type { GuideSources } from './types.ts';

const sources = (patch: Partial<GuideSources> = {}): GuideSources => ({ connections: [], dataAdapters: [], tools: [], ...patch });

describe('the guide in the pane', () => {
  it.each([
    ['guide.app', 'app'],
    ['guide.adapter', 'adapter'],
    ['guide.tool', 'tool'],
    ['guide.bot', 'bot'],
    ['guide.theme', null],
    ['guide.', null],
    ['functions', null],
    [null, null],
  ] as const)('detail %j is the guide of %j', (detail, kind) => {
    expect(guideKindOf(detail)).toBe(kind);
    if (kind) expect(guideKindOf(guideDetail(kind))).toBe(kind);
  });
});

describe('connected names', () => {
  it.each([
    [['a'], 'a'],
    [['a', 'b'], 'a and b'],
    [['a', 'b', 'c'], 'a, b and c'],
    [['a', 'b', 'c', 'd', 'e'], 'a, b, c and 2 more'],
  ])('%j reads %j', (names, text) => {
    expect(connectedNames(names)).toBe(text);
  });
});

describe('what a kind can use', () => {
  const titles = (kind: GuideKind, given: GuideSources | null) => guideSourceList(kind, given).rows.map((r) => r.title);
  it.each([
    ['app', sources(), ['This Tarvel'], 'Not connected: Email, Slack, Discord, Google Drive and Google Calendar. Connect them in Connections.'],
    ['bot', null, ['This Tarvel'], 'Not connected: Email, Slack, Discord, Google Drive and Google Calendar. Connect them in Connections.'],
    // A data adapter connects to the outside, so the tarvel itself is not its source.
    ['adapter', sources({ connections: [{ kind: 'email', names: ['ops@'] }] }), ['Email'], 'Not connected: Slack, Discord, Google Drive and Google Calendar. Connect them in Connections.'],
    [
      'app',
      sources({
        connections: ['google_calendar', 'email', 'slack', 'discord', 'google_drive'].map((kind) => ({ kind, names: [] })),
        dataAdapters: ['Stripe'],
        tools: ['Refund'],
      }),
      ['This Tarvel', 'Email', 'Slack', 'Discord', 'Google Drive', 'Google Calendar', 'Data adapters', 'Tools'],
      null,
    ],
    ['tool', sources({ dataAdapters: ['Stripe'] }), ['Tables and adapters'], null],
  ] as const)('%s with %j lists %j', (kind, given, rows, notConnected) => {
    expect(titles(kind, given)).toEqual(rows);
    expect(guideSourceList(kind, given).notConnected).toBe(notConnected);
  });

  it('names what is connected before what it allows', () => {
    const rows = guideSourceList('app', sources({ connections: [{ kind: 'slack', names: ['#a', '#b', '#c', '#d'] }] })).rows;
    expect(rows[1]).toEqual({ title: 'Slack', detail: '#a, #b, #c and 1 more. Read and post in its channels.' });
  });
});

describe('the prompt', () => {
  const tarvel = { id: 'tarvel_launch', name: 'Launch\nplan' };
  it.each([
    ['app', 'Use the Tarvels skill `tarvels-build` to build an app in the Tarvel Launch plan (tarvel_launch).'],
    ['bot', 'Use the Tarvels skill `tarvels-build` to build a bot in the Tarvel Launch plan (tarvel_launch).'],
    ['adapter', 'Use the Tarvels skill `tarvels-build` to connect outside data or actions to the Tarvel Launch plan (tarvel_launch).'],
    ['tool', 'Use the Tarvels skill `tarvels-build` to connect outside data or actions to the Tarvel Launch plan (tarvel_launch).'],
  ] as const)('%s begins %j', (kind, first) => {
    const lines = guidePrompt(kind, tarvel).split('\n');
    expect(lines[0]).toBe(first);
    expect(lines[1]).toBe('Context: tarvel=tarvel_launch; mode=new.');
  });

  it('refuses a tarvel id that is not one', () => {
    expect(() => guidePrompt('app', { id: 'x; rm -rf', name: 'X' })).toThrow('Invalid Tarvel id');
  });
});

describe('the connected-folder check', () => {
  const base = { hasController: true, loading: false, boundRoots: 0, tarvelName: 'Launch' };
  it.each([
    [{ hasController: false }, 'desktop-only'],
    [{ loading: true }, 'checking'],
    [{}, 'none'],
    // A folder already known is shown while the list loads again.
    [{ loading: true, boundRoots: 1 }, 'connected'],
    [{ boundRoots: 2 }, 'connected'],
  ] as const)('%j is %s', (patch, kind) => {
    const check = folderCheck({ ...base, ...patch });
    expect(check.kind).toBe(kind);
    if (check.kind === 'connected') expect(check.text).toBe('A project folder on this device is connected to Launch.');
  });
});
