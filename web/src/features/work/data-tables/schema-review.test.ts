// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { breakingQuestion, runReviewedChange, type SchemaReview } from './schema-review.ts';

describe('the question before a breaking change', () => {
  it.each([
    [[{ appTitle: 'Status board' }], 'This schema change will require repair in Status board. Apply it anyway?'],
    [[{ appTitle: 'A' }, { appTitle: 'B' }], 'This schema change will require repair in 2 published Apps. Apply it anyway?'],
    [[{ appTitle: null }], 'This schema change will require repair in 1 published Apps. Apply it anyway?'],
  ] as [{ appTitle: string | null }[], string][])('%j', (apps, question) => expect(breakingQuestion(apps)).toBe(question));
});

describe('a reviewed change', () => {
  const change = { kind: 'UPDATE_FIELD' as const, columnId: 'c1', update: { name: 'State' } };
  const run = async (review: SchemaReview, confirmed: boolean, revision: number | null = 4) => {
    const log: string[] = [];
    const sent = await runReviewedChange(change, revision, {
      review: async () => (log.push('review'), review),
      confirm: async (question) => (log.push('ask ' + question), confirmed),
      apply: async (receipt) => void log.push('apply ' + receipt),
    });
    return { sent, log };
  };
  const breaking = { receiptId: 'rcpt', classification: 'BREAKING', affectedApps: [{ appTitle: 'Status board' }] };

  it('goes ahead with its receipt when nothing breaks, without asking', async () => {
    expect(await run({ ...breaking, classification: 'COMPATIBLE', affectedApps: [] }, false)).toEqual({ sent: true, log: ['review', 'apply rcpt'] });
  });
  it('asks before a breaking change and sends it with the receipt when confirmed', async () => {
    expect(await run(breaking, true)).toEqual({ sent: true, log: ['review', 'ask ' + breakingQuestion(breaking.affectedApps), 'apply rcpt'] });
  });
  it('sends nothing when the breaking change is declined', async () => {
    expect(await run(breaking, false)).toEqual({ sent: false, log: ['review', 'ask ' + breakingQuestion(breaking.affectedApps)] });
  });
  it('goes without a review when the table has no schema revision', async () => {
    expect(await run(breaking, false, null)).toEqual({ sent: true, log: ['apply null'] });
  });
});
