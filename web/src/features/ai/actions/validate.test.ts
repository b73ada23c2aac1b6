// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { agentRecord, actionRecord, entryRecord, reviewRecord } from './fixtures.testkit.ts';
import {
  ACTION_REVISION_MALFORMED,
  ACTION_STATUS_UNRECOGNIZED,
  ACTION_TARGET_UNRECOGNIZED,
  ACTION_TYPE_UNRECOGNIZED,
  CAPABILITY_REVIEW_MALFORMED,
  MANIFEST_VERSION_UNRECOGNIZED,
  RESPONSE_MALFORMED,
  REVIEW_REASON_UNRECOGNIZED,
  parseAiAction,
  parseReview,
  reviewSource,
} from './validate.ts';

const groups = (reads: unknown) => ({ reads, canAct: [], liveUpdates: [], guestExposure: [], externalEffects: [], confirmations: [] });

describe('parseAiAction', () => {
  it('reads a pending action with its optional fields absent', () => {
    const action = parseAiAction(actionRecord({ body: undefined, expiresAt: undefined, resultResource: { id: 'app_1', kind: 'app', title: 'Trip planner', webPath: '/acme/artifacts/app_1' } }));
    expect(action).toMatchObject({ id: 'aia_1', status: 'PENDING', revision: 1, body: null, expiresAt: null, resultResource: { webPath: '/acme/artifacts/app_1' } });
  });

  it.each([
    ['not an object', [], RESPONSE_MALFORMED],
    ['null', null, RESPONSE_MALFORMED],
    ['another action type', actionRecord({ actionType: 'SEND_EMAIL' }), ACTION_TYPE_UNRECOGNIZED],
    ['another status', actionRecord({ status: 'APPROVED' }), ACTION_STATUS_UNRECOGNIZED],
    ['a revision as text', actionRecord({ revision: '3' }), ACTION_REVISION_MALFORMED],
    ['a fractional revision', actionRecord({ revision: 1.5 }), ACTION_REVISION_MALFORMED],
    ['another target kind', actionRecord({ targetKind: 'PAGE' }), ACTION_TARGET_UNRECOGNIZED],
    ['a title that is not text', actionRecord({ title: 7 }), RESPONSE_MALFORMED],
    ['a body that is not text', actionRecord({ body: { html: '<b>' } }), RESPONSE_MALFORMED],
    ['a result that is not an object', actionRecord({ resultResource: 'app_1' }), RESPONSE_MALFORMED],
  ])('refuses %s', (_, value, message) => {
    expect(() => parseAiAction(value)).toThrow(message);
  });
});

describe('parseReview', () => {
  it('reads the review with its groups and agents', () => {
    const review = parseReview(reviewRecord({ reviewReason: 'EXTERNAL_ENABLE', capabilityReview: { ...groups([entryRecord({ unavailableAudiences: ['app_guest'] })]), agents: [agentRecord()] } }));
    expect(review.reviewReason).toBe('EXTERNAL_ENABLE');
    expect(review.capabilityReview.reads[0]).toMatchObject({ label: 'Read trip rows', audiences: ['member'], unavailableAudiences: ['app_guest'] });
    expect(review.capabilityReview.agents[0]).toMatchObject({ key: 'concierge', limits: { maxPromptChars: 4000 } });
  });

  it('counts a missing reason as a publication', () => {
    expect(parseReview(reviewRecord({ reviewReason: undefined })).reviewReason).toBeNull();
  });

  it.each([
    ['manifest version 1', reviewRecord({ manifestVersion: 1 }), MANIFEST_VERSION_UNRECOGNIZED],
    ['no manifest version', reviewRecord({ manifestVersion: null }), MANIFEST_VERSION_UNRECOGNIZED],
    ['another reason', reviewRecord({ reviewReason: 'BECAUSE' }), REVIEW_REASON_UNRECOGNIZED],
    ['a group that is not a list', reviewRecord({ capabilityReview: groups({}) }), CAPABILITY_REVIEW_MALFORMED],
    ['a missing group', reviewRecord({ capabilityReview: { reads: [] } }), CAPABILITY_REVIEW_MALFORMED],
    ['agents that are not a list', reviewRecord({ capabilityReview: { ...groups([]), agents: 'concierge' } }), CAPABILITY_REVIEW_MALFORMED],
    ['audiences that are not texts', reviewRecord({ capabilityReview: groups([entryRecord({ audiences: [1] })]) }), CAPABILITY_REVIEW_MALFORMED],
    ['unavailable audiences that are not texts', reviewRecord({ capabilityReview: groups([entryRecord({ unavailableAudiences: 'app_guest' })]) }), CAPABILITY_REVIEW_MALFORMED],
    ['an entry that is not an object', reviewRecord({ capabilityReview: groups(['read']) }), RESPONSE_MALFORMED],
    ['an entry label that is not text', reviewRecord({ capabilityReview: groups([entryRecord({ label: null })]) }), RESPONSE_MALFORMED],
    ['a review that is not an object', reviewRecord({ capabilityReview: [] }), RESPONSE_MALFORMED],
    ['an agent without limits', reviewRecord({ capabilityReview: { ...groups([]), agents: [agentRecord({ limits: null })] } }), RESPONSE_MALFORMED],
    ['no app title', reviewRecord({ appTitle: undefined }), RESPONSE_MALFORMED],
    ['a bad action beneath the review', reviewRecord({ status: 'DONE' }), ACTION_STATUS_UNRECOGNIZED],
  ])('refuses %s', (_, value, message) => {
    expect(() => parseReview(value)).toThrow(message);
  });
});

describe('reviewSource', () => {
  it.each([
    ['AI_ACTIVITY', 'AI_ACTIVITY'],
    ['TARGET', 'TARGET'],
    ['sidebar', 'DIRECT_LINK'],
    [null, 'DIRECT_LINK'],
  ])('%s reads as %s', (value, source) => {
    expect(reviewSource(value)).toBe(source);
  });
});
