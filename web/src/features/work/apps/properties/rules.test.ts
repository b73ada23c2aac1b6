// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { atAGlance, presetChange, runOffers, sharingLabel, technicalLine, verbsSentence, whoCanOpen, type AccessConnection, type ExternalAccess } from './rules.ts';

const connection = (details: string | null, verbs: string[], extra: Partial<AccessConnection> = {}): AccessConnection => ({
  itemType: 'datatable',
  itemId: 'dt_1',
  kind: null,
  details,
  verbs,
  outside: false,
  live: false,
  ownOnly: false,
  asksFirst: false,
  ...extra,
});

describe('the verbs of a connection', () => {
  it.each([
    [['reads'], 'Reads'],
    [['edits', 'reads'], 'Reads and edits'],
    [['deletes', 'adds', 'reads', 'adds'], 'Reads, adds and deletes'],
    [['peeks', 'sends'], 'Sends'],
    [[], ''],
  ])('%j reads "%s"', (verbs, sentence) => {
    expect(verbsSentence(verbs)).toBe(sentence);
  });
});

describe('at a glance', () => {
  it('has nothing to say of an App connected to nothing', () => {
    expect(atAGlance({ connections: [], creates: [], sendsOutside: false, workspaceOnlyReason: null })).toEqual([]);
  });

  it('names each thing once per verb, then what it makes and what leaves Tarvels', () => {
    const lines = atAGlance({
      connections: [connection('Launch tasks', ['reads', 'edits']), connection(null, ['reads']), connection('Launch tasks', ['reads']), connection('Mail', ['sends'], { outside: true, itemType: 'adapter' })],
      creates: [{ what: 'Documents', where: 'Launch plan' }, { what: 'Rows', where: null }],
      sendsOutside: false,
      workspaceOnlyReason: null,
    });
    expect(lines.map((l) => [l.label, l.items])).toEqual([
      ['Reads', ['Launch tasks', 'datatable']],
      ['Edits', ['Launch tasks']],
      ['Sends', ['Mail']],
      ['Makes new things', ['Documents in Launch plan', 'Rows']],
      ['Sends outside Tarvels', ['Mail']],
    ]);
  });

  it('says it sends outside Tarvels when the service says so without naming a connection', () => {
    expect(atAGlance({ connections: [], creates: [], sendsOutside: true, workspaceOnlyReason: null })).toEqual([{ key: 'outside', label: 'Sends outside Tarvels', items: [] }]);
  });
});

describe('who can open it', () => {
  const access = (enabled: boolean, generalAccess: string): ExternalAccess => ({ enabled, generalAccess, shareUrl: null, recipients: [] });
  it.each([
    ['TARVEL', null, null, 'People in this Tarvel', true],
    [null, null, null, 'People in this Tarvel', true],
    ['WORKSPACE', access(false, 'PUBLIC'), null, 'People in this workspace', true],
    ['TARVEL', access(true, 'PUBLIC'), null, 'Anyone with the link', true],
    ['TARVEL', access(true, 'RESTRICTED'), null, 'People in this Tarvel', true],
    ['PUBLIC', null, null, 'Anyone with the link', true],
    ['SPECIFIC_PEOPLE', null, 'It reads payroll', 'Specific people', false],
    ['TARVEL', null, '  ', 'People in this Tarvel', true],
  ])('audience %s with outside access %j and reason %j: "%s"', (audience, external, reason, label, canShare) => {
    const answer = whoCanOpen(audience, external, reason);
    expect([answer.label, answer.canShare, answer.note]).toEqual([label, canShare, canShare ? null : "Can't be shared outside the workspace."]);
  });
});

it.each([
  [3, 'ab12cd34ef56aa77', 'Manifest v3 · Authority ab12cd34ef56…'],
  [2, 'ab12', 'Manifest v2 · Authority ab12'],
  [1, null, 'Manifest v1'],
  [null, null, ''],
])('technical details of manifest %s, digest %s: "%s"', (version, digest, line) => {
  expect(technicalLine(version, digest)).toBe(line);
});

it.each([
  [null, 'TARVEL', 'Restricted'],
  [{ enabled: true, generalAccess: 'RESTRICTED', recipients: [] }, 'TARVEL', 'Restricted'],
  [{ enabled: false, generalAccess: 'PUBLIC', recipients: [] }, 'TARVEL', 'Restricted'],
  [{ enabled: true, generalAccess: 'PUBLIC', recipients: [] }, 'TARVEL', 'Public'],
  [null, 'PUBLIC', 'Public'],
])('sharing with outside access %j and audience %s is "%s"', (access, audience, label) => {
  expect(sharingLabel(access, audience)).toBe(label);
});

describe('changing the style preset', () => {
  it.each([
    ['NONE', 'TARVELS_V6', 'Use Tarvels styles?', 'with Tarvels styles v6.'],
    [null, 'TARVELS_V2', 'Use Tarvels styles?', 'with Tarvels styles v2.'],
    ['SOMETHING_NEW', 'TARVELS_V1', 'Use Tarvels styles?', 'with Tarvels styles v1.'],
    ['TARVELS_V3', 'NONE', 'Stop using Tarvels styles?', 'without Tarvels styles.'],
    ['TARVELS_V3', 'TARVELS_V6', 'Upgrade Tarvels styles?', 'with Tarvels styles v6 instead of v3.'],
    ['TARVELS_V6', 'TARVELS_V4', 'Change Tarvels styles?', 'with Tarvels styles v4 instead of v6.'],
  ] as const)('%s to %s asks "%s" before publishing', (from, to, title, ending) => {
    const change = presetChange(from, to, 'Launch board')!;
    expect([change.title, change.confirmLabel, change.preset]).toEqual([title, 'Publish new version', to]);
    expect(change.description).toBe('This publishes a new version of Launch board ' + ending);
  });

  it.each([
    ['NONE', 'NONE'],
    [null, 'NONE'],
    ['TARVELS_V5', 'TARVELS_V5'],
  ] as const)('%s to %s changes nothing and asks nothing', (from, to) => {
    expect(presetChange(from, to, 'Launch board')).toBeNull();
  });
});

describe('what a workflow run offers', () => {
  const effects = [
    { id: 'e1', provider: 'Mail', summary: 'Sent', outcome: 'UNKNOWN' },
    { id: 'e2', provider: 'Mail', summary: 'Sent again', outcome: 'APPLIED' },
    { id: 'e3', provider: 'CRM', summary: 'Updated', outcome: 'NOT_APPLIED' },
  ];
  it.each([
    ['NEEDS_REPAIR', true, ['e1']],
    ['AWAITING_OUTCOME', false, ['e1']],
    ['FAILED', false, ['e1']],
    ['RUNNING', false, []],
    ['SUCCEEDED', false, ['e1']],
  ])('a run %s: resume %s, confirm %j', (status, resume, unconfirmed) => {
    const offers = runOffers({ id: 'r1', status, startedAt: null, error: null, effects });
    expect([offers.resume, offers.unconfirmed.map((e) => e.id)]).toEqual([resume, unconfirmed]);
  });
});
