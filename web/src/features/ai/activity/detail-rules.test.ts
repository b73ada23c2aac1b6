import { describe, expect, it } from 'vitest';
import { normaliseRemote, repositoryFileHref, researchSourceHref } from './links.ts';
import { cleanupLine, legacySummaryTitle, MISSING_RETRO_TITLE, normaliseSummary, publishedTitle, retroTitle } from './retro.ts';
import { agentRole, eventGroup, transcriptFileName, transcriptRequest, withOlderEvents, type SessionEvent } from './sessions.ts';

describe('the retro card', () => {
  const current = { revision: 3, publishedAt: '2026-12-16T10:00:00Z' };
  it.each<[object | null, string]>([
    [null, MISSING_RETRO_TITLE],
    [{ freshness: 'UNKNOWN', current }, MISSING_RETRO_TITLE],
    [{ freshness: 'CURRENT' }, MISSING_RETRO_TITLE],
    [{ freshness: 'STALE', isFinal: true, current }, 'Stale · revision 3 · Dec 16, 2026'],
    [{ freshness: 'CURRENT', isFinal: true, current }, 'Final · revision 3 · Dec 16, 2026'],
    [{ freshness: 'CURRENT', isFinal: false, current }, 'Provisional · revision 3 · Dec 16, 2026'],
  ])('%j is titled %j', (state, title) => {
    expect(retroTitle(state)).toBe(title);
  });

  it('titles older retros and summaries and says when clean-up can be retried', () => {
    expect(publishedTitle('2026-12-01T10:00:00Z')).toBe('Published Dec 1, 2026');
    expect(legacySummaryTitle('2026-12-01T10:00:00Z')).toBe('Legacy summary · Updated Dec 1, 2026');
    expect([cleanupLine({ cleanupStatus: 'FAILED', cleanupRetryable: true }), cleanupLine({ cleanupStatus: 'FAILED' })]).toEqual(['Fallback cleanup failed and remains retryable', null]);
  });
});

describe('summary documents', () => {
  it.each([
    ['puts sections on their own lines', 'Outcome: shipped it. Key Changes And Decisions - moved the date.', '## Outcome\n\nshipped it.\n\n## Key Changes And Decisions\n\n- moved the date.'],
    ['drops a repeated title and chatter at the end', 'Launch plan\n\n## Outcome\n\nDone.\n\nIf you want, I can do more.\n\nLet me know.', '## Outcome\n\nDone.'],
    ['collapses a repeated heading and blank runs', '## Outcome\n\n\n\n## Outcome\nDone.', '## Outcome\n\nDone.'],
    ['puts an Outcome first when there is none', 'Summary: the week\nWe shipped.', '## Outcome\n\nWe shipped.'],
    ['splits inline list markers', '## Outcome\n\nDone: - one - two', '## Outcome\n\nDone:\n- one - two'],
  ])('%s', (_name, input, expected) => {
    expect(normaliseSummary(input, 'Launch plan')).toBe(expected);
  });
});

describe('links', () => {
  it.each<[string, string | null]>([
    ['ws_1', '/acme/tarvels'],
    ['cal_tx_1', '/acme/artifacts/cal_tx_1'],
    ['cal_event_1', '/acme/calendar/cal_event_1'],
    ['cal_9', '/acme/calendar/cal_9'],
    ['user_1', '/acme/users/user_1'],
    ['doc_1', '/acme/artifacts/doc_1'],
    ['athr_1', '/acme/artifacts/athr_1'],
    ['ttmd_1', '/acme/tarvels'],
    ['gizmo_1', null],
  ])('research source %s', (id, expected) => {
    expect(researchSourceHref('acme', id)).toBe(expected);
  });

  it.each<[string, string | null]>([
    ['git@github.com:acme/site.git', 'https://github.com/acme/site'],
    ['https://gitlab.com/acme/site', 'https://gitlab.com/acme/site'],
    ['ssh://git@bitbucket.org/acme/site.git', 'https://bitbucket.org/acme/site'],
    ['ftp://example.com/acme/site', null],
    ['https://github.com/acme/../site', null],
    ['not a remote', null],
  ])('remote %s', (remote, expected) => {
    expect(normaliseRemote(remote)?.href.replace(/\/$/, '') ?? null).toBe(expected);
  });

  it.each<[string, string | null, string | null, string, string | null]>([
    ['git@github.com:acme/site.git', 'abc1234', 'main', 'docs/a.md', 'https://github.com/acme/site/blob/abc1234/docs/a.md'],
    ['https://gitlab.com/acme/site', null, 'release', 'a.md', 'https://gitlab.com/acme/site/-/blob/release/a.md'],
    ['https://bitbucket.org/acme/site', 'xyz', 'bad..branch', 'a.md', 'https://bitbucket.org/acme/site/src/HEAD/a.md'],
    ['https://dev.azure.com/acme/p/_git/site', 'abcdef12', null, 'a.md', 'https://dev.azure.com/acme/p/_git/site?path=%2Fa.md&version=GCabcdef12'],
    ['https://git.example/acme/site', 'abc1234', null, 'a.md', null],
    ['https://github.com/acme/site', 'abc1234', null, '../etc/passwd', null],
  ])('file link on %s', (remote, sha, branch, path, expected) => {
    expect(repositoryFileHref(remote, sha, branch, path)).toBe(expected);
  });
});

describe('recorded sessions', () => {
  it.each<[string, string | null, string]>([
    ['USER_MESSAGE', null, 'Messages'],
    ['TOOL_RESULT', null, 'Tools'],
    ['UNKNOWN', 'call_1', 'Tools'],
    ['UNKNOWN', '  ', 'System'],
    ['APPROVAL', null, 'Approvals'],
    ['ERROR', null, 'Errors'],
    ['COMPACTION', null, 'System'],
  ])('%s (%j) is in %s', (kind, toolCallId, group) => {
    expect(eventGroup({ kind, toolCallId })).toBe(group);
  });

  it('names the transcript by its type and reads unknown roles as the system', () => {
    expect([transcriptFileName('r1', 'application/x-tar'), transcriptFileName('r1', 'application/x-ndjson'), transcriptFileName('r1', null)]).toEqual(['session-r1.tar', 'session-r1.jsonl', 'session-r1.jsonl']);
    expect([agentRole('TOOL'), agentRole('DEVELOPER'), agentRole(null)]).toEqual(['TOOL', 'SYSTEM', 'SYSTEM']);
  });

  const API = 'https://api.tarvels.test/graphql';
  it.each<[string, string | null, string | null]>([
    ['the service origin', 'https://api.tarvels.test/transcripts/r1', 'Bearer tok'],
    ['another host', 'https://files.example.com/r1', null],
    ['the service host on another port', 'https://api.tarvels.test:8443/r1', null],
  ])('a transcript on %s carries the token %j', (_name, address, bearer) => {
    const request = transcriptRequest(address, 'tok', API);
    expect(request?.url).toBe(address);
    expect((request?.init.headers as Record<string, string>).Authorization ?? null).toBe(bearer);
    expect(request?.init.credentials).toBe('omit');
  });

  it.each(['javascript:alert(1)', 'file:///etc/passwd', 'not an address', '', null])('fetches no transcript at %j', (address) => {
    expect(transcriptRequest(address, 'tok', API)).toBeNull();
  });

  it('puts an older page of events before the shown ones, each once', () => {
    const e = (seq: number): SessionEvent => ({ id: 'e' + seq, seq, kind: 'USER_MESSAGE', role: 'USER', toolCallId: null, summary: null, occurredAt: '2026-01-01T00:00:00Z' });
    expect(withOlderEvents([e(3), e(4)], [e(1), e(2), e(3)]).map((x) => x.seq)).toEqual([1, 2, 3, 4]);
  });
});
