// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isReachable, newRequestId, progressOf, readRun, removeRun, REQUEST_ID, resumeStep, runKey, saveRun, setAside, isSetAside, stepsOf, titleOf, type KeyValueStorage } from './run.ts';
import { REQUEST, locked, memory, outline, purposed, runWith } from './testkit.ts';

const broken: KeyValueStorage = {
  getItem: () => {
    throw new Error('denied');
  },
  setItem: () => {
    throw new Error('full');
  },
  removeItem: () => {
    throw new Error('denied');
  },
};

describe('steps', () => {
  it('lists nine steps and one per outline page, in order', () => {
    expect(stepsOf(runWith())).toEqual(['purpose', 'pages', 'tasks', 'people', 'connect', 'services', 'automation', 'skills', 'done']);
    expect(stepsOf(locked(['Projects', 'Calendar']))).toEqual(['purpose', 'pages', 'page:0', 'page:1', 'tasks', 'people', 'connect', 'services', 'automation', 'skills', 'done']);
  });

  const fresh = runWith();
  const withPurpose = purposed({ outline: outline(['Projects', 'Calendar']) });
  const lockedTwo = locked(['Projects', 'Calendar']);
  it.each([
    [fresh, 'purpose', true],
    [fresh, 'pages', false],
    [withPurpose, 'pages', true],
    [withPurpose, 'page:0', false],
    [withPurpose, 'tasks', false],
    [lockedTwo, 'page:1', true],
    [lockedTwo, 'page:2', false],
    [lockedTwo, 'page:01', false],
    [lockedTwo, 'done', true],
    [lockedTwo, 'elsewhere', false],
  ])('step %#: %s reachable is %s', (run, step, reachable) => {
    expect(isReachable(run, step)).toBe(reachable);
  });

  it.each([
    [lockedTwo, 'page:5', 'pages'],
    [withPurpose, 'skills', 'pages'],
    [fresh, 'pages', 'purpose'],
    [lockedTwo, 'page:1', 'page:1'],
  ])('a stored step %#: %s resumes at %s', (run, step, at) => {
    expect(resumeStep({ ...run, step })).toBe(at);
  });

  it.each([
    ['purpose', 'What it\'s for, step 1 of 11'],
    ['page:0', 'Projects, step 3 of 11'],
    ['page:1', 'A page, step 4 of 11'],
    ['tasks', 'First tasks, step 5 of 11'],
    ['done', 'Done, step 11 of 11'],
  ])('progress at %s reads %j', (step, text) => {
    const run = locked(['Projects', ' ']);
    expect(progressOf(run, step)).toMatchObject({ label: 'Setup progress', text });
    expect(titleOf(run, step)).toBe(text.split(',')[0]);
  });
});

describe('the stored run', () => {
  const stored = (value: unknown) => {
    const storage = memory();
    storage.setItem(runKey('user_me', 'tarvel_new'), typeof value === 'string' ? value : JSON.stringify(value));
    return storage;
  };

  it('reads back what was saved, at a step that can still be reached', () => {
    const storage = memory();
    saveRun(storage, locked(['Projects', 'Calendar'], { step: 'page:5' }));
    expect(readRun(storage, 'user_me', 'tarvel_new')).toMatchObject({ step: 'pages', requestId: REQUEST });
    removeRun(storage, 'user_me', 'tarvel_new');
    expect(readRun(storage, 'user_me', 'tarvel_new')).toBeNull();
  });

  it.each([
    ['version 1', { ...runWith(), version: 1 }],
    ['another viewer', runWith({ viewerId: 'user_other' })],
    ['another tarvel', runWith({ tarvelId: 'tarvel_other' })],
    ['a malformed request id', runWith({ requestId: 'setup_1' })],
    ['a missing field', { ...runWith(), outline: undefined }],
    ['a wrong record version', { ...runWith(), recordVersion: 2 }],
    ['no JSON', '{"version":2'],
  ])('is ignored with %s', (_, value) => {
    expect(readRun(stored(value), 'user_me', 'tarvel_new')).toBeNull();
  });

  it('loses nothing but the saved copy when storage fails', () => {
    expect(() => saveRun(broken, runWith())).not.toThrow();
    expect(readRun(broken, 'user_me', 'tarvel_new')).toBeNull();
    expect(() => setAside(broken, 'tarvel_new', true)).not.toThrow();
    expect(isSetAside(broken, 'tarvel_new')).toBe(false);
    expect(readRun(null, 'user_me', 'tarvel_new')).toBeNull();
  });

  it('sets set-up aside per tarvel and clears it again', () => {
    const storage = memory();
    setAside(storage, 'tarvel_new', true);
    expect(storage.items.get('tarvels:setup-wizard:not-now:tarvel_new')).toBe('1');
    expect(isSetAside(storage, 'tarvel_other')).toBe(false);
    setAside(storage, 'tarvel_new', false);
    expect(isSetAside(storage, 'tarvel_new')).toBe(false);
  });

  it('makes request ids of "setup_" and a uuid', () => {
    expect(newRequestId()).toMatch(REQUEST_ID);
  });
});
