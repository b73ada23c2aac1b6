// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { canMentionToAi, drawerTitleOf, participantCacheKey, participantKindOf } from './kinds.ts';
import { localTimeLine, NO_TIMEZONE, presenceLine } from './member-text.ts';
import { websiteOf } from './website.ts';

describe('participant kinds', () => {
  it.each([
    ['user_1', 'User', 'User Profile'],
    ['euser_1', 'EmailUser', 'Email Contact'],
    ['econ_1', 'EmailUser', 'Email Contact'],
    ['suser_1', 'SlackUser', 'Slack Contact'],
    ['scon_1', 'SlackUser', 'Slack Contact'],
    ['ca_1', 'CanonicalActor', 'External User'],
    ['cag_1', null, 'Profile'],
    ['agent_1', null, 'Profile'],
    ['doc_1', null, 'Profile'],
    ['guest:tmsg_1', null, 'Profile'],
    ['', null, 'Profile'],
  ])('%s opens %s', (id, kind, title) => {
    expect(participantKindOf(id)).toBe(kind);
    expect(drawerTitleOf(participantKindOf(id))).toBe(title);
  });

  it.each([
    ['User', 'user_1', true],
    ['EmailUser', 'euser_1', true],
    ['EmailUser', 'econ_1', false],
    ['SlackUser', 'suser_1', false],
    ['CanonicalActor', 'ca_1', false],
  ] as const)('"Mention to AI" for a %s %s: %s', (kind, id, offered) => {
    expect(canMentionToAi(kind, id)).toBe(offered);
  });

  it('keys the cache by viewer, kind and id, "anon" without a viewer', () => {
    expect(participantCacheKey('user_me', 'User', 'user_1')).toBe('user_me:User:user_1');
    expect(participantCacheKey(null, 'SlackUser', 'suser_1')).toBe('anon:SlackUser:suser_1');
  });
});

const NOW = Date.parse('2026-12-17T20:05:00Z');

describe('presence line', () => {
  it.each([
    ['online', null, 'Active now'],
    ['online', '2026-12-17T17:05:00Z', 'Active now'],
    ['away', null, 'Away'],
    ['offline', '2026-12-17T17:05:00Z', 'Last online 3 hours ago'],
    [null, '2026-12-15T20:05:00Z', 'Last online 2 days ago'],
    ['offline', null, 'Offline'],
    ['offline', 'not a date', 'Offline'],
  ])('%s, last sign-in %s: %s', (status, lastLoginAt, line) => {
    expect(presenceLine(status, lastLoginAt, NOW)).toBe(line);
  });
});

describe('local time', () => {
  it.each([
    ['another zone', 'America/Los_Angeles', 'Europe/London', false, '12:05 PM · PST (your 8:05 PM)'],
    ['the same zone', 'America/New_York', 'America/New_York', false, '3:05 PM · EST'],
    ['another name for the same clock', 'Europe/Paris', 'Europe/Berlin', false, '9:05 PM · GMT+1'],
    ['the viewer’s own profile', 'America/Los_Angeles', 'Europe/London', true, '12:05 PM · PST'],
    ['an unknown viewer zone', 'Asia/Kolkata', null, false, '1:35 AM · GMT+5:30'],
    ['no zone', null, 'Europe/London', false, NO_TIMEZONE],
    ['a zone the platform does not know', 'Mars/Olympus', 'Europe/London', false, NO_TIMEZONE],
  ])('%s', (_, personZone, viewerZone, ownProfile, line) => {
    expect(localTimeLine({ personZone, viewerZone, ownProfile, now: NOW })).toBe(line);
  });
});

describe('website', () => {
  it.each([
    ['example.com', 'https://example.com/'],
    ['  example.com/about  ', 'https://example.com/about'],
    ['http://example.com', 'http://example.com/'],
    ['HTTPS://Example.com/x', 'https://example.com/x'],
    ['example.com:8080/x', 'https://example.com:8080/x'],
    ['//evil.example', null],
    ['javascript:alert(1)', null],
    ['mailto:sam@example.com', null],
    ['ftp://files.example.com', null],
    ['file:///etc/passwd', null],
    ['not a site at all', null],
  ])('%s links to %s', (raw, href) => {
    expect(websiteOf(raw)).toEqual({ text: raw.trim(), href });
  });

  it.each([[null], [''], ['   ']])('shows nothing for %j', (raw) => {
    expect(websiteOf(raw)).toBeNull();
  });
});
