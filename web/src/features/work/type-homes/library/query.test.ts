// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { libraryRows, libraryTags, readLibraryQuery, withLibraryKey, type LibraryRow } from './query.ts';

const row = (id: string, type: string, fields: Partial<LibraryRow> = {}): LibraryRow => ({ id, type, title: 'Title ' + id, updatedAt: '2026-12-01T10:00:00Z', ownerName: null, activityCount: 0, details: null, tags: [], ...fields });

const ROWS = [
  row('plan', 'document', { title: 'Launch plan', updatedAt: '2026-12-15T09:00:00Z', ownerName: 'Robin', activityCount: 6, tags: ['Launch', 'copy'] }),
  row('press', 'document', { title: 'press kit', updatedAt: '2026-12-14T09:00:00Z', ownerName: 'Mara', activityCount: 2, details: '380 words', tags: ['launch'] }),
  row('rows', 'datatable', { title: 'Checklist rows', updatedAt: '2026-12-16T09:00:00Z', activityCount: 3, tags: null }),
  row('steps', 'skill', { title: 'Release steps', updatedAt: '2026-12-12T09:00:00Z', ownerName: 'Ines', activityCount: 6 }),
  row('brand', 'file', { title: 'Brand guidelines.pdf', updatedAt: '2026-12-17T09:00:00Z' }),
];

const ids = (search: string) => libraryRows(ROWS, readLibraryQuery(new URLSearchParams(search))).map((r) => r.id);

describe('the rows the address shows', () => {
  it.each([
    ['', ['rows', 'plan', 'press', 'steps']],
    ['type=document', ['plan', 'press']],
    ['tag=LAUNCH', ['plan', 'press']],
    ['tag=copy&type=skill', []],
    ['q=  LAUNCH ', ['plan']],
    // Every word has to match some field: the title, the details or the owner.
    ['q=press 380', ['press']],
    ['q=mara kit', ['press']],
    ['q=plan rows', []],
    ['sort=title', ['rows', 'plan', 'press', 'steps']],
    // Ties keep the service's order.
    ['sort=activity', ['plan', 'steps', 'rows', 'press']],
    ['sort=owner', ['steps', 'press', 'plan', 'rows']],
    ['sort=type', ['rows', 'plan', 'press', 'steps']],
    ['sort=sideways', ['rows', 'plan', 'press', 'steps']],
    ['view=files', ['brand']],
    ['type=file', ['brand']],
    ['view=files&q=plan', []],
  ])('?%s', (search, expected) => {
    expect(ids(search)).toEqual(expected);
  });
});

describe('changing one key of the address', () => {
  it.each([
    ['type=document&tag=launch&q=kit', 'type', 'skill', 'type=skill&tag=launch&q=kit'],
    ['type=document&tag=launch', 'type', 'datatable', 'type=datatable'],
    ['tag=launch', 'type', 'web_search', 'type=web_search'],
    ['tag=launch&type=file', 'type', null, 'tag=launch'],
    ['sort=title', 'sort', 'updated', ''],
    ['view=files&sort=title', 'view', 'artifacts', 'sort=title'],
    ['q=kit&compose=new', 'q', '', 'compose=new'],
    ['', 'tag', 'copy', 'tag=copy'],
  ] as const)('?%s with %s=%s gives ?%s', (search, key, value, expected) => {
    expect(withLibraryKey(new URLSearchParams(search), key, value).toString()).toBe(expected);
  });

  it.each([
    ['', { type: null, tag: null, q: '', sort: 'updated', view: 'artifacts' }],
    ['type=%20&tag=&view=cards&sort=title', { type: null, tag: null, q: '', sort: 'title', view: 'artifacts' }],
  ])('?%s reads as %j', (search, expected) => {
    expect(readLibraryQuery(new URLSearchParams(search))).toEqual(expected);
  });
});

it('offers each tag once, by name, in the spelling first seen', () => {
  expect(libraryTags(ROWS)).toEqual(['copy', 'Launch']);
});
