// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isObjectLinkUrl, isObjectId, pageLabelOf, readPageReference } from './page-reference.ts';

describe('reading a page', () => {
  it.each<[string, string, string | null]>([
    ['/ws/tarvels/plan', 'Home', null],
    ['/tarvels/plan', 'Home', null],
    ['/ws/tarvels/plan/activity', 'Activity', null],
    ['/ws/tarvels/plan/ai-activity?day=2026-03-04', 'Activity, 2026-03-04', 'tarvels workstream day-summary get --date 2026-03-04 --json'],
    ['/ws/tarvels/plan/activity?day=March', 'Activity', null],
    ['/ws/tarvels/plan/automation', 'Automation, Bots', 'tarvels bot list --json'],
    ['/ws/tarvels/plan/automation?section=functions', 'Automation, Tools', null],
    ['/ws/tarvels/plan/pages/launch-notes', 'Page launch-notes', 'tarvels page get --page launch-notes --json'],
    ['/ws/tarvels/plan/pages/launch-notes?draft=d_1', 'Page launch-notes (draft d_1)', 'tarvels page get --page launch-notes --json'],
    ['/ws/tarvels/plan/pages/new', 'New page', 'tarvels page list --json'],
    ['/ws/tarvels/plan/pages/Launch', 'A page', 'tarvels page list --json'],
    ['/ws/tarvels/plan/pages/' + 'a'.repeat(41), 'A page', 'tarvels page list --json'],
    ['/ws/tarvels/plan/pages/new?draft=' + encodeURIComponent('bad draft'), 'New page', 'tarvels page list --json'],
    ['/ws/tarvels/plan/build', 'Build', null],
    ['/ws/tarvels/plan/build/pages', 'Build, Pages', 'tarvels page list --json'],
    ['/ws/tarvels/plan/build/data', 'Build, Data', 'tarvels type list --json'],
    ['/ws/tarvels/plan/build/automation', 'Build, Automation, Bots', 'tarvels bot list --json'],
    ['/ws/tarvels/plan/build/connections/slack', 'Build, Connections, Slack', 'tarvels integration list --json'],
    ['/ws/tarvels/plan/build/secrets', 'Build, Secrets', null],
    ['/ws/tarvels/plan/connections', 'Connections, Data adapters', null],
    ['/ws/tarvels/plan/connections/agents', 'Connections, Your agents', null],
    ['/ws/tarvels/plan/connections/github', 'Connections, Repos & Folders', null],
    ['/ws/tarvels/plan/connections/google', 'Connections, Google', 'tarvels integration list --json'],
    ['/ws/tarvels/plan/connections/webhooks', 'Connections', null],
    ['/ws/tarvels/plan/settings', 'Settings', null],
    ['/ws/tarvels/plan/settings/data-retention', 'Settings, Data retention', null],
    ['/ws/tarvels/plan/types/work', 'Memory', 'tarvels group list --json'],
    ['/ws/tarvels/plan/types/work?group=wg_1', 'Memory', 'tarvels group get --group wg_1 --all --json'],
    ['/ws/tarvels/plan/types/work?group=' + encodeURIComponent('a;rm'), 'Memory', 'tarvels group list --json'],
    ['/ws/tarvels/plan/types/skill', 'Agent Guidance', null],
    ['/ws/tarvels/plan/types/app', 'A page', null],
    ['/ws/tarvels/plan/calendar', 'A page', null],
  ])('%s reads %j', (path, label, readCommand) => {
    expect(readPageReference(path)).toEqual({ kind: 'page', tarvel: 'plan', objectId: null, label, readCommand });
  });

  it.each<[string, string | null, string | null]>([
    ['/ws/tarvels/plan/artifacts/doc_abc12', null, 'doc_abc12'],
    ['/ws/tarvels/plan/threads/tmsg_x/doc_a-b', null, 'doc_a-b'],
    ['/ws/tarvels/plan/types/work?task=tdi_42', null, 'tdi_42'],
    ['/ws/tarvels/plan/types/work?task=tdi_42', 'doc_given', 'doc_given'],
    ['/ws/tarvels/plan/types/work?task=nope', null, null],
    // A word with an underscore whose prefix names no known type is no object.
    ['/ws/tarvels/plan/settings/data_retention', null, null],
  ])('%s with link entity %j names object %j', (path, entityId, objectId) => {
    const reference = readPageReference(path, { entityId });
    expect(reference?.objectId ?? null).toBe(objectId);
    if (objectId) expect(reference).toMatchObject({ kind: 'item', label: '', readCommand: `tarvels get --id ${objectId} --json` });
  });

  it.each<[string, string | null, boolean]>([
    ['/ws/settings/profile', null, false],
    ['/ws/x/tarvels/plan', null, false],
    ['/ws/tarvels', null, false],
    ['/ws/tarvels/Plan/activity', 'plan', true],
    ['/ws/tarvels/plan/activity', 'other', false],
    ['/ws/tarvels/launch%20plan', 'Launch Plan', true],
  ])('%s inside tarvel %j gives a reference: %s', (path, tarvel, found) => {
    expect(readPageReference(path, { tarvel }) !== null).toBe(found);
  });

  it('shows an object’s empty label as "this item"', () => {
    expect([pageLabelOf({ label: '' }), pageLabelOf({ label: 'Memory' })]).toEqual(['this item', 'Memory']);
  });

  it.each([
    ['doc_abc', true],
    ['cal_event_x1', true],
    ['Doc_abc', false],
    ['doc_', false],
    ['plain', false],
    ['zzz_abc', false],
  ])('%s is an object id: %s', (text, yes) => {
    expect(isObjectId(text)).toBe(yes);
  });
});

describe('pasted object links', () => {
  it.each<[string, string, boolean]>([
    ['https://tarvels.app/ws/artifacts/doc_1', 'https://tarvels.app', true],
    ['https://acme.tarvels.app/artifacts/doc_1', 'https://tarvels.app', true],
    ['http://tarvels.app/x', 'https://tarvels.app', true],
    ['https://eviltarvels.app/x', 'https://tarvels.app', false],
    ['https://tarvels.app.example.com/x', 'https://tarvels.app', false],
    ['ftp://tarvels.app/x', 'https://tarvels.app', false],
    ['http://localhost:3000/ws/artifacts/doc_1', 'https://tarvels.app', false],
    ['http://localhost:3000/ws/artifacts/doc_1', 'http://localhost:3000', true],
    ['http://127.0.0.1:5173/x', 'http://localhost:3000', true],
    ['http://[::1]:3000/x', 'http://127.0.0.1:3000', true],
    ['not a link', 'http://localhost:3000', false],
  ])('%s with web origin %s: %s', (link, origin, yes) => {
    expect(isObjectLinkUrl(link, origin)).toBe(yes);
  });
});
