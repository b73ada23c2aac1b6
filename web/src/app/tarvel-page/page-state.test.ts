// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { MutationFailure } from '@data/transport/index.ts';
import { afterJoin, afterLeave, archivedBannerTitle, failureText } from './page-state.ts';
import type { TarvelMetaRecord } from '@workspace/tarvel/index.ts';

const meta = { id: 't', name: 'n', isMember: false, viewerRole: null, memberCount: 2 } as unknown as TarvelMetaRecord;

describe('the page after an action', () => {
  it.each<[Parameters<typeof afterJoin>[1], [boolean | null, string | null, number | null]]>([
    [null, [true, null, 2]],
    [{ isMember: null, viewerRole: null, memberCount: null }, [true, null, 2]],
    [{ isMember: true, viewerRole: 'ADMIN', memberCount: 3 }, [true, 'ADMIN', 3]],
    [{ isMember: false, viewerRole: null, memberCount: 2 }, [false, null, 2]],
  ])('a join answered %o', (answer, [isMember, role, count]) => {
    const joined = afterJoin(meta, answer);
    expect([joined.isMember, joined.viewerRole, joined.memberCount]).toEqual([isMember, role, count]);
  });

  it.each<[number | null, number | null]>([
    [3, 2],
    [0, 0],
    [null, null],
  ])('leaving with %s members leaves %s, without membership or role', (before, after) => {
    const left = afterLeave({ ...meta, isMember: true, viewerRole: 'ADMIN', memberCount: before });
    expect([left.isMember, left.viewerRole, left.memberCount]).toEqual([false, null, after]);
  });
});

describe('texts', () => {
  it.each<[string | null, string]>([
    ['Launch', 'Launch is archived.'],
    ['  ', 'This Tarvel is archived.'],
    [null, 'This Tarvel is archived.'],
  ])('the banner for %s', (name, title) => {
    expect(archivedBannerTitle(name)).toBe(title);
  });

  it.each<[unknown, string]>([
    [new MutationFailure('Request failed', undefined, null), 'fallback'],
    [new Error('  '), 'fallback'],
    [undefined, 'fallback'],
    ['Not allowed', 'Not allowed'],
    [new Error('Tarvel is protected'), 'Tarvel is protected'],
  ])('a failure %s reads', (error, text) => {
    expect(failureText(error, 'fallback')).toBe(text);
  });
});
