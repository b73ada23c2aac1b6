// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { PICKER, checkPickerSession, pickedFiles, runPicker, type PickerHost, type PickerOutcome, type PickerStart, type ScriptLoad } from './picker.ts';

const NOW = Date.parse('2026-12-17T12:00:00Z');
const SESSION = { accessToken: 'ya29.token', expiresAt: '2026-12-17T12:30:00Z', developerKey: 'AIza-key', appId: '123456' };

describe('the picker session', () => {
  it.each<[string, Record<string, unknown> | null, string]>([
    ['no token', { ...SESSION, accessToken: undefined }, PICKER.noToken],
    ['a blank token', { ...SESSION, accessToken: '  ' }, PICKER.noToken],
    ['a token past its length', { ...SESSION, accessToken: 'a'.repeat(16_385) }, PICKER.noToken],
    ['no developer key', { ...SESSION, developerKey: '' }, PICKER.notConfigured],
    ['a developer key past its length', { ...SESSION, developerKey: 'k'.repeat(2_049) }, PICKER.notConfigured],
    ['no app id', { ...SESSION, appId: null }, PICKER.notConfigured],
    ['an app id past its length', { ...SESSION, appId: '1'.repeat(256) }, PICKER.notConfigured],
    ['an expiry now', { ...SESSION, expiresAt: '2026-12-17T12:00:00Z' }, PICKER.sessionAlreadyExpired],
    ['an expiry past', { ...SESSION, expiresAt: '2026-12-17T11:00:00Z' }, PICKER.sessionAlreadyExpired],
    ['an unreadable expiry', { ...SESSION, expiresAt: 'soon' }, PICKER.sessionAlreadyExpired],
    ['nothing at all', null, PICKER.noToken],
  ])('with %s: %s', (_, session, error) => {
    expect(checkPickerSession(session, NOW)).toEqual({ ok: false, error });
  });

  it('takes a session at the longest lengths', () => {
    const longest = { ...SESSION, accessToken: 'a'.repeat(16_384), developerKey: 'k'.repeat(2_048), appId: '1'.repeat(255) };
    expect(checkPickerSession(longest, NOW)).toEqual({ ok: true, value: longest });
  });
});

describe('the picked files', () => {
  const file = (id: unknown, mimeType = 'application/pdf', name: unknown = 'Plan.pdf') => ({ id, mimeType, name });
  it.each<[string, unknown, ReturnType<typeof pickedFiles>]>([
    ['two files', [file('1AbC_d-9'), file('2xyz', 'text/plain', '')], { ok: true, value: [{ id: '1AbC_d-9', name: 'Plan.pdf', mimeType: 'application/pdf' }, { id: '2xyz', name: '2xyz', mimeType: 'text/plain' }] }],
    ['a folder among files', [file('1abc'), file('2def', 'application/vnd.google-apps.folder')], { ok: false, error: PICKER.noFolders }],
    ['an id with a path in it', [file('1abc'), file('../etc')], { ok: false, error: PICKER.someInvalid }],
    ['an id that is no text', [file(7)], { ok: false, error: PICKER.someInvalid }],
    ['an empty list', [], { ok: false, error: PICKER.invalidSelection }],
    ['no list', { id: '1abc' }, { ok: false, error: PICKER.invalidSelection }],
  ])('%s', (_, docs, result) => {
    expect(pickedFiles(docs)).toEqual(result);
  });
});

// A host that answers each step as told and counts what it was asked.
function fakeHost(answers: { inApp?: boolean; load?: ScriptLoad; start?: PickerStart; open?: PickerOutcome | 'throws' }, clock: { now: number }, lookMs = 0) {
  const calls: string[] = [];
  const host: PickerHost = {
    inApp: answers.inApp ?? true,
    loadScript: async () => (calls.push('load'), answers.load ?? 'loaded'),
    start: async () => (calls.push('start'), answers.start ?? 'started'),
    open: async () => {
      calls.push('open');
      clock.now += lookMs;
      if (answers.open === 'throws') throw new Error('boom');
      return answers.open ?? { kind: 'picked', docs: [{ id: '1abc', name: 'Plan', mimeType: 'application/pdf' }] };
    },
  };
  return { host, calls };
}

describe('a run of the picker', () => {
  it.each<[string, Parameters<typeof fakeHost>[0], unknown, string[]]>([
    ['outside the app', { inApp: false }, { kind: 'failed', error: PICKER.onlyInApp }, []],
    ['a script that never loads', { load: 'timeout' }, { kind: 'failed', error: PICKER.loadTimeout }, ['load']],
    ['a script the browser blocks', { load: 'blocked' }, { kind: 'failed', error: PICKER.blocked }, ['load']],
    ['a picker that fails to start', { start: 'failed' }, { kind: 'failed', error: PICKER.couldNotStart }, ['load', 'start']],
    ['a picker slow to start', { start: 'timeout' }, { kind: 'failed', error: PICKER.startTimeout }, ['load', 'start']],
    ['a script without the picker', { start: 'missing' }, { kind: 'failed', error: PICKER.unavailable }, ['load', 'start']],
    ['a picker of another shape', { start: 'incompatible' }, { kind: 'failed', error: PICKER.incompatible }, ['load', 'start']],
    ['a picker that errs', { open: { kind: 'error' } }, { kind: 'failed', error: PICKER.couldNotOpen }, ['load', 'start', 'open']],
    ['a picker that throws', { open: 'throws' }, { kind: 'failed', error: PICKER.couldNotOpen }, ['load', 'start', 'open']],
    ['a cancelled picker', { open: { kind: 'cancelled' } }, { kind: 'cancelled' }, ['load', 'start', 'open']],
    ['a folder picked', { open: { kind: 'picked', docs: [{ id: 'f1', mimeType: 'application/vnd.google-apps.folder' }] } }, { kind: 'failed', error: PICKER.noFolders }, ['load', 'start', 'open']],
    ['a file picked', {}, { kind: 'picked', files: [{ id: '1abc', name: 'Plan', mimeType: 'application/pdf' }] }, ['load', 'start', 'open']],
  ])('%s', async (_, answers, result, calls) => {
    const clock = { now: NOW };
    const fake = fakeHost(answers, clock);
    expect(await runPicker(fake.host, SESSION, () => clock.now)).toEqual(result);
    expect(fake.calls).toEqual(calls);
  });

  it('loads nothing for a session the service gave without a token', async () => {
    const clock = { now: NOW };
    const fake = fakeHost({}, clock);
    expect(await runPicker(fake.host, { ...SESSION, accessToken: '' }, () => clock.now)).toEqual({ kind: 'failed', error: PICKER.noToken });
    expect(fake.calls).toEqual([]);
  });

  it('drops what was picked after the session ran out while the person looked', async () => {
    const clock = { now: NOW };
    const fake = fakeHost({}, clock, 31 * 60_000);
    expect(await runPicker(fake.host, SESSION, () => clock.now)).toEqual({ kind: 'failed', error: PICKER.sessionExpired });
  });
});
