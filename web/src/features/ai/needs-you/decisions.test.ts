// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { answerInput, canSubmitReason, decisionSubtitle, findingDecided, findingHeader, isInlineDecision, overrideNote, reasonPrompt, reviewReasonValid, type Decision } from './decisions.ts';

const approve = { id: 'o1', label: 'Approve', reason: 'none' };
const reject = { id: 'o2', label: 'Reject', reason: 'required' };
const decision: Decision = {
  id: 'dec_1', tarvelId: 't', raiserLabel: 'Bo asked', createdAt: '2026-12-16T10:00:00.000Z', closesAt: '2026-12-17T12:00:00.000Z',
  viewerCanAnswer: true, options: [approve, reject], fields: [{ id: 'f1', kind: 'checkbox', label: 'Notify', required: false }], answer: null,
};

describe('inline decisions', () => {
  it.each([
    ['two short options', decision, true],
    ['four options', { ...decision, options: [approve, reject, approve, reject] }, false],
    ['labels over 26 characters', { ...decision, options: [{ ...approve, label: 'Approve the whole plan' }, reject] }, false],
    ['a required text field', { ...decision, fields: [{ id: 'f2', kind: 'text', label: 'Why', required: true }] }, false],
    ['a viewer who may not answer', { ...decision, viewerCanAnswer: false }, false],
  ])('%s: answered in the row %s', (_what, d, inline) => {
    expect(isInlineDecision(d)).toBe(inline);
  });

  it('asks for a reason of 10 characters after trimming, and sends checkboxes unchecked', () => {
    expect(reasonPrompt(reject)).toBe('Why Reject? (10+ characters)');
    expect(reasonPrompt({ ...reject, reason: 'optional' })).toBe('Why Reject? (optional)');
    expect(reasonPrompt(approve)).toBeNull();
    expect(canSubmitReason(reject, '  123456789  ')).toBe(false);
    expect(canSubmitReason(reject, '1234567890')).toBe(true);
    expect(answerInput(decision, approve, 'ignored')).toEqual({ tarvelId: 't', decisionId: 'dec_1', optionId: 'o1', reason: null, checkboxes: [{ fieldId: 'f1', checked: false }] });
    expect(answerInput(decision, reject, ' too risky now ').reason).toBe('too risky now');
  });

  it('joins who raised it, its age and when it closes', () => {
    const now = new Date('2026-12-16T12:00:00.000Z');
    expect(decisionSubtitle(decision, now)).toBe('Bo asked · 2 hours ago · closes in 1 day');
    expect(decisionSubtitle({ ...decision, raiserLabel: null, closesAt: null }, now)).toBe('2 hours ago');
    expect(decisionSubtitle(null, now)).toBe('Needs decision');
  });
});

describe('review findings', () => {
  const finding = { repository: 'acme/web', prNumber: 12, headSha: 'abc1234def', findingNumber: 2, status: 'open', decidedByName: null };
  it('names the repository, PR, head and finding, and who decided', () => {
    expect(findingHeader(finding)).toBe('acme/web · PR #12 · head abc1234 · finding 2');
    expect(findingDecided(finding)).toBeNull();
    expect(findingDecided({ ...finding, status: 'overridden', decidedByName: 'Ann' })).toBe('Overridden by Ann.');
    expect(findingDecided({ ...finding, status: 'declined' })).toBe('Declined.');
  });

  it.each([
    ['123456789', false],
    ['1234567890', true],
    ['x'.repeat(2000), true],
    ['x'.repeat(2001), false],
  ])('a reason of %j is valid: %s', (reason, valid) => {
    expect(reviewReasonValid(reason)).toBe(valid);
  });

  it('says what an override covers', () => {
    expect(overrideNote(false)).toBe('This head only. Every other check still runs.');
    expect(overrideNote(true)).toBe('This head only, plus later pushes for this rule. Every other check still runs.');
  });
});
