// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { NO_INSTRUCTIONS, backfillLine, instructionRows, lagLabel } from './rules.ts';
import { slackResultView, supportCodeOf, switchFailure } from './result.ts';

describe('the lag of a channel', () => {
  it.each([
    [null, null],
    [0, null],
    [0.4, null],
    [Number.NaN, null],
    [1, '1s lag'],
    [59.9, '59s lag'],
    [60, '1m lag'],
    [3599, '59m lag'],
    [3600, '1h lag'],
    [90_000, '25h lag'],
  ])('%s seconds read %j', (seconds, label) => {
    expect(lagLabel(seconds)).toBe(label);
  });
});

describe('a rule’s instructions', () => {
  it.each([
    [{ readGuidance: null, writeGuidance: '  ' }, NO_INSTRUCTIONS],
    [{ readGuidance: ' Launch only ', writeGuidance: null }, [{ label: 'How Tarvels uses messages', text: 'Launch only' }]],
    [
      { readGuidance: 'Launch only', writeGuidance: 'Be brief' },
      [
        { label: 'How Tarvels uses messages', text: 'Launch only' },
        { label: 'How Tarvel AI posts', text: 'Be brief' },
      ],
    ],
  ])('%j', (rule, rows) => {
    expect(instructionRows(rule)).toEqual(rows);
  });
});

describe('the history import', () => {
  const progress = (status: string, extra = {}) => ({ status, importedMessageCount: 1200, channelCount: 4, completedChannelCount: 1, errorMessage: null, ...extra });
  it.each([
    [null, null],
    [progress('RUNNING'), 'Importing history: 1,200 messages from 1 of 4 channels'],
    [progress('RUNNING', { importedMessageCount: 1, channelCount: 1, completedChannelCount: 0 }), 'Importing history: 1 message from 0 of 1 channel'],
    [progress('COMPLETED'), 'History imported: 1,200 messages'],
    [progress('FAILED', { errorMessage: 'Slack rate limited the import.' }), 'Slack rate limited the import.'],
    [progress('FAILED'), 'The history import stopped. Try again.'],
    [progress('QUEUED'), null],
  ])('%j reads %j', (backfill, line) => {
    expect(backfillLine(backfill)).toBe(line);
  });
});

describe('the Slack result page', () => {
  it.each([
    ['kind=workspace&status=connected', { tone: 'success', title: 'Slack workspace connected', message: 'Tarvels can now use this Slack workspace for the integrations your workspace configures.' }],
    ['kind=account&status=connected', { tone: 'success', title: 'Slack account linked', message: 'Your verified Slack identity is now linked to your Tarvels profile.' }],
    ['kind=channel&status=connected', { tone: 'success', title: 'Slack channel access connected', message: null }],
    ['kind=account&status=cancelled', { tone: 'neutral', title: 'Slack integration setup cancelled', message: 'Nothing changed. You can try connecting your Slack account again whenever you’re ready.' }],
    ['kind=bogus&status=cancelled', { tone: 'neutral', title: 'Slack integration setup cancelled', message: 'Nothing changed. You can try connecting your Slack workspace again whenever you’re ready.' }],
    ['status=wrong_workspace', { tone: 'error', title: 'That’s a different Slack workspace', retry: true }],
    ['status=error&supportCode=SLACK_OAUTH_DENIED', { tone: 'error', title: 'Integration failed', supportCode: 'SLACK_OAUTH_DENIED', retry: true }],
    ['status=error&supportCode=%3Cscript%3E', { tone: 'error', title: 'Integration failed', supportCode: null }],
    ['', { tone: 'error', title: 'Integration failed', supportCode: null }],
  ])('%j', (query, view) => {
    expect(slackResultView(new URLSearchParams(query))).toMatchObject(view);
  });

  it.each([
    ['AB', 'AB'],
    ['A', null],
    ['X'.repeat(64), 'X'.repeat(64)],
    ['X'.repeat(65), null],
    ['lower_case', null],
    ['WITH-DASH', null],
    [' PADDED_1 ', 'PADDED_1'],
    [null, null],
  ])('support code %j reads %j', (code, shown) => {
    expect(supportCodeOf(code)).toBe(shown);
  });

  it.each([
    ['REPLACED', null],
    ['EXPIRED', 'This choice expired. Go back and link your Slack account again.'],
    ['LINKED_ELSEWHERE', 'That Slack account is linked to another person in your Tarvels workspace.'],
    ['WORKSPACE_DISCONNECTED', 'That Slack workspace is no longer connected to this Tarvels workspace.'],
    ['toString', 'Slack couldn’t be switched. Your linked account is unchanged.'],
    [null, 'Slack couldn’t be switched. Your linked account is unchanged.'],
  ])('a switch answered %j says %j', (status, failure) => {
    expect(switchFailure(status)).toBe(failure);
  });
});
