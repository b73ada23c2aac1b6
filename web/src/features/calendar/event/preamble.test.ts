import { describe, expect, it } from 'vitest';
import { cleanSummaryPreamble } from './preamble.ts';

describe('cleanSummaryPreamble', () => {
  it.each([
    ['keeps a summary without preamble', 'The team agreed to ship.', 'Standup', 'The team agreed to ship.'],
    ['drops header lines in any dress', '## **Date:** Jan 5\n- Attendees: Ann, Bo\n**Meeting Title**: Standup\n\nShip it.', 'Weekly', 'Ship it.'],
    ['drops summary headings with colon and prefixes', '# AI Meeting Summary:\n\nSummary\nShip it.', null, 'Ship it.'],
    ['drops a line equal to the title, punctuation aside', '# Q3 — Planning!\nShip it.', 'q3 planning', 'Ship it.'],
    ['drops a title-like first line followed by headers and a heading', 'Budget sync\nDate: today\n## Summary\nShip it.', 'Other', 'Ship it.'],
    ['keeps a sentence followed by headers', 'We met today.\nDate: today\n## Summary\nShip it.', 'Other', 'We met today.\nDate: today\n## Summary\nShip it.'],
    ['keeps a title-like line without a summary heading after it', 'Budget sync\nDate: today\nShip it.', 'Other', 'Budget sync\nDate: today\nShip it.'],
    ['does not take "Timeline:" for a header', 'Timeline: two weeks', null, 'Timeline: two weeks'],
    ['keeps the whole text when only preamble is left', 'Date: today\n## Summary', null, 'Date: today\n## Summary'],
    ['keeps inner blank lines of the rest', '\n\nSummary\n\n\nFirst.\n\nSecond.', null, 'First.\n\nSecond.'],
  ])('%s', (_name, text, title, expected) => {
    expect(cleanSummaryPreamble(text, title)).toBe(expected);
  });
});
