import { describe, expect, it } from 'vitest';
import { emailState, type SignInMethod } from './email-state.ts';
import { AUTOMATIC, isAutomatic, zoneChange, zoneChoices, type ZoneSettings } from './time-zones.ts';
import { initialsOf } from './initials.ts';

const method = (provider: string, emailVerified: boolean | null): SignInMethod => ({ provider, email: 'ana@acme.test', emailVerified });

describe('e-mail verification', () => {
  it.each<[string, SignInMethod[], boolean, boolean]>([
    ['a verified password method', [method('basic', true), method('google', false)], true, false],
    ['an unverified password method, whatever Google says', [method('basic', false), method('google', true)], false, true],
    ['no password method, a verified linked one', [method('slack', false), method('google', true)], true, false],
    ['no password method, nothing verified', [method('google', null)], false, false],
    ['no method at all', [], false, false],
  ])('%s: verified %s, offers to verify %s', (_name, methods, verified, mayVerify) => {
    const state = emailState(methods);
    expect([state.verified, state.mayVerify]).toEqual([verified, mayVerify]);
    expect(state.hint).toBe(mayVerify ? 'Can’t be changed here. Verify it to sign in to this account with Google or Slack too.' : 'Can’t be changed here.');
  });
});

describe('the time zone choice', () => {
  const automatic: ZoneSettings = { timezone: 'Europe/Paris', timezoneSource: 'DETECTED', followDeviceTimezone: true };
  const manual: ZoneSettings = { timezone: 'Asia/Tokyo', timezoneSource: 'MANUAL', followDeviceTimezone: false };

  it.each<[string, string, ZoneSettings, string | null, object | null]>([
    ['automatic while manual', AUTOMATIC, manual, 'Europe/Paris', { timezone: 'Europe/Paris', timezoneSource: 'DETECTED', followDeviceTimezone: true }],
    ['automatic on a device that names no zone', AUTOMATIC, manual, null, { timezone: 'Asia/Tokyo', timezoneSource: 'DETECTED', followDeviceTimezone: true }],
    ['automatic again, the device in the same zone', AUTOMATIC, automatic, 'Europe/Paris', null],
    ['automatic again, the device moved', AUTOMATIC, automatic, 'America/New_York', { timezone: 'America/New_York', timezoneSource: 'DETECTED', followDeviceTimezone: true }],
    ['a zone while automatic, even the same one', 'Europe/Paris', automatic, 'Europe/Paris', { timezone: 'Europe/Paris', timezoneSource: 'MANUAL' }],
    ['another zone while manual', 'UTC', manual, 'Europe/Paris', { timezone: 'UTC', timezoneSource: 'MANUAL' }],
    ['the same zone while manual', 'Asia/Tokyo', manual, 'Europe/Paris', null],
  ])('%s', (_name, value, settings, device, change) => expect(zoneChange(value, settings, device)).toEqual(change));

  it('is automatic only while following the device and not set by hand', () => {
    expect([isAutomatic(automatic), isAutomatic(manual), isAutomatic({ ...automatic, timezoneSource: 'MANUAL' })]).toEqual([true, false, false]);
  });

  it('lists the platform zones with UTC and the zones in use, sorted, with their offsets', () => {
    const at = new Date('2026-01-15T12:00:00Z');
    const choices = zoneChoices(['Europe/Paris', 'America/Los_Angeles'], ['Asia/Kolkata', null, 'Europe/Paris'], at);
    expect(choices).toEqual([
      { value: 'America/Los_Angeles', label: 'America/Los Angeles (GMT-8)' },
      { value: 'Asia/Kolkata', label: 'Asia/Kolkata (GMT+5:30)' },
      { value: 'Europe/Paris', label: 'Europe/Paris (GMT+1)' },
      { value: 'UTC', label: 'UTC (GMT)' },
    ]);
  });
});

describe('initials', () => {
  it.each([
    ['Ana María Lopez', 'AL'],
    ['  ana  ', 'A'],
    ['', '?'],
    [null, '?'],
  ])('%j → %s', (name, initials) => expect(initialsOf(name)).toBe(initials));
});
