// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { googleResultView } from './result.ts';
import { localReturnPath } from './return-path.ts';

describe('the Google result page', () => {
  it.each([
    ['product=calendar&result=connected', { tone: 'success', title: 'Google Calendar connected', message: null }],
    ['product=gmail&result=reconnected', { tone: 'success', title: 'Gmail reconnected' }],
    ['product=gmail&result=permissions_updated', { tone: 'success', title: 'Gmail permissions updated' }],
    ['product=drive&result=connected&tarvelId=tarvel_1', { title: 'Google Drive connected', message: 'Drive is connected personally to this Tarvel. Continue to choose individual files with Google Picker.' }],
    ['product=drive&result=connected', { message: 'Your Google identity is connected. You can now choose individual Drive files with Google Picker for each Tarvel.' }],
    ['product=drive&result=cancelled', { tone: 'neutral', title: 'Google Drive integration setup cancelled', message: 'Nothing changed. You can restart this Google integration setup whenever you’re ready.' }],
    ['product=photos&result=connected', { title: 'Google connected', message: null }],
    ['product=drive&result=error&supportCode=GOOGLE_SCOPE_DENIED', { tone: 'error', title: 'Integration failed', supportCode: 'GOOGLE_SCOPE_DENIED', retry: true }],
    ['product=drive&result=weird&supportCode=drop%20table', { tone: 'error', title: 'Integration failed', supportCode: null }],
  ])('%j', (query, view) => {
    expect(googleResultView(new URLSearchParams(query))).toMatchObject(view);
  });
});

describe('where Try again goes', () => {
  it.each([
    ['/acme/tarvels/launch-plan/connections/google', '/acme/tarvels/launch-plan/connections/google'],
    ['/acme/tarvels/x?tab=1#h', '/acme/tarvels/x?tab=1#h'],
    ['//evil.example/x', null],
    ['/\\evil.example', null],
    ['https://evil.example/', null],
    ['javascript:alert(1)', null],
    ['/a\nb', null],
    ['', null],
    [null, null],
  ])('%j goes to %j', (value, path) => {
    expect(localReturnPath(value)).toBe(path);
  });
});
