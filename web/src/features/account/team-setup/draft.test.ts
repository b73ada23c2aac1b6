// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  draftFooter,
  draftProblems,
  initialAllowedMethods,
  inviteeEmails,
  READY_TEXT,
  teamUrlFault,
  teamUrlFromName,
  teamUrlFromTyping,
  type DraftFacts,
} from './draft.ts';

describe('the team URL', () => {
  it.each([
    ['My Team!!', 'my-team'],
    ['  Acme  Research & Development ', 'acme-research-development'],
    ['--Ops--', 'ops'],
    ['Ünïcode Labs', 'n-code-labs'],
    // cut to 30, and the hyphen the cut leaves at the end goes too
    ['abcdefghijklmnopqrstuvwxyz abc def', 'abcdefghijklmnopqrstuvwxyz-abc'],
    ['abcdefghijklmnopqrstuvwxyz abcd', 'abcdefghijklmnopqrstuvwxyz-abc'],
    ['abcdefghijklmnopqrstuvwxyzabc def', 'abcdefghijklmnopqrstuvwxyzabc'],
  ])('the name %j proposes %j', (name, url) => {
    expect(teamUrlFromName(name)).toBe(url);
  });

  it.each([
    ['My Team!!', 'my-team-'],
    ['-lead', 'lead'],
    ['a  b__c', 'a-b-c'],
    ['x'.repeat(31), 'x'.repeat(30)],
  ])('typing %j keeps %j', (typed, url) => {
    expect(teamUrlFromTyping(typed)).toBe(url);
  });

  it.each([
    ['', 'empty'],
    ['abcd', 'too_short'],
    ['my-team-', 'bad_form'],
    ['-team', 'bad_form'],
    ['admin', 'reserved'],
    ['p-acme', 'reserved'],
    ['acme-tarvels', 'reserved'],
    ['my-team', null],
    ['a1b2c', null],
    ['x'.repeat(30), null],
    ['x'.repeat(31), 'bad_form'],
  ])('%j breaks %j', (url, fault) => {
    expect(teamUrlFault(url)).toBe(fault);
  });
});

describe('invitees', () => {
  it('splits at blanks, commas and semicolons, lower-cases and drops repeats', () => {
    expect(inviteeEmails(' Ana@Example.com, bo@example.com;ana@example.com\n\n cy@example.com ,, ')).toEqual(['ana@example.com', 'bo@example.com', 'cy@example.com']);
    expect(inviteeEmails('  ')).toEqual([]);
  });
});

describe('the first allowed methods', () => {
  it.each([
    [['slack', 'google'], false, ['google']],
    [['slack', 'google'], true, ['google', 'slack']],
    [['basic', 'enterprise_oidc'], false, ['basic']],
  ])('%j with Slack configured %s allow %j', (linked, slack, allowed) => {
    expect(initialAllowedMethods(linked, slack)).toEqual(allowed);
  });
});

const READY: DraftFacts = {
  name: 'My Team',
  url: 'my-team',
  submitted: false,
  availability: { state: 'available' },
  linkedMethods: ['google'],
  allowedMethods: ['google'],
  slackConfigured: false,
};

describe('the problems', () => {
  it.each<[string, Partial<DraftFacts>, [string, string, string, string][]]>([
    ['none', {}, []],
    ['no name', { name: '  ' }, [['name', 'pending', 'Enter a team name.', 'Name your team to continue']]],
    ['no URL', { url: '', availability: { state: 'idle' } }, [['url', 'pending', '5–30 lowercase letters, numbers, or hyphens.', 'Choose a team URL to continue']]],
    ['no URL after a submit', { url: '', submitted: true, availability: { state: 'idle' } }, [['url', 'error', 'Choose a team URL.', 'Choose a team URL to continue']]],
    ['too short', { url: 'abcd', availability: { state: 'idle' } }, [['url', 'pending', 'Choose a team URL of at least 5 characters.', 'Fix the team URL to continue']]],
    [
      'a hyphen at the end',
      { url: 'my-team-', availability: { state: 'idle' } },
      [['url', 'error', "Team URLs use lowercase letters, numbers, or hyphens and can't end with a hyphen.", 'Fix the team URL to continue']],
    ],
    ['reserved here', { url: 'support', availability: { state: 'idle' } }, [['url', 'error', 'That team URL is reserved. Choose another.', 'Fix the team URL to continue']]],
    ['reserved by the service', { availability: { state: 'unavailable', reason: 'reserved' } }, [['url', 'error', 'That team URL is reserved. Choose another.', 'Fix the team URL to continue']]],
    ['taken', { availability: { state: 'unavailable', reason: 'taken' } }, [['url', 'error', 'That URL is already taken. Choose another.', 'Fix the team URL to continue']]],
    ['a failed check', { availability: { state: 'error' } }, [['url', 'error', "We couldn't check this URL.", 'Recheck the team URL to continue']]],
    ['not checked yet', { availability: { state: 'idle' } }, [['url', 'pending', 'Checking that the URL is free…', 'Checking the team URL…']]],
    // the check under way stays waiting after a submit; the missing name does not
    [
      'checking after a submit',
      { name: '', submitted: true, availability: { state: 'checking' } },
      [
        ['name', 'error', 'Enter a team name.', 'Name your team to continue'],
        ['url', 'pending', 'Checking that the URL is free…', 'Checking the team URL…'],
      ],
    ],
    [
      'Slack only without a Slack sign-in',
      { linkedMethods: ['slack'], allowedMethods: ['basic'] },
      [['signIn', 'error', 'You sign in with Slack. Connect it above so you can keep signing in.', 'Fix sign-in methods to continue']],
    ],
    [
      'nothing allowed',
      { linkedMethods: ['google', 'slack'], allowedMethods: [] },
      [['signIn', 'error', 'Allow at least one sign-in method, or no one can sign in. You sign in with Google, so keep it on.', 'Fix sign-in methods to continue']],
    ],
    [
      'nothing allowed by a member of no known method',
      { linkedMethods: [], allowedMethods: [] },
      [['signIn', 'error', 'Allow at least one sign-in method, or no one can sign in.', 'Fix sign-in methods to continue']],
    ],
    [
      'the member’s own methods switched off',
      { linkedMethods: ['google', 'slack'], slackConfigured: true, allowedMethods: ['basic'] },
      [['signIn', 'error', 'You sign in with Google or Slack. Keep it allowed so you can still sign in.', 'Fix sign-in methods to continue']],
    ],
    ['one of the member’s methods kept', { linkedMethods: ['google', 'basic'], allowedMethods: ['basic'] }, []],
  ])('%s', (_case, change, expected) => {
    const problems = draftProblems({ ...READY, ...change });
    expect(problems.map((p) => [p.field, p.tone, p.message, p.footer])).toEqual(expected);
  });
});

describe('the footer', () => {
  it.each<[string, Partial<DraftFacts>, string, string | null]>([
    ['ready', {}, READY_TEXT, null],
    // a waiting problem shows, but leads nowhere
    ['only waiting', { name: '' }, 'Name your team to continue', null],
    // an error ahead of an earlier waiting one
    ['an error after a waiting one', { name: '', url: 'my-team-', availability: { state: 'idle' } }, 'Fix the team URL to continue', 'url'],
    ['after a submit the first one', { name: '', url: 'my-team-', submitted: true, availability: { state: 'idle' } }, 'Name your team to continue', 'name'],
  ])('%s', (_case, change, text, target) => {
    const footer = draftFooter(draftProblems({ ...READY, ...change }));
    expect([footer.text, footer.target?.field ?? null]).toEqual([text, target]);
  });
});
