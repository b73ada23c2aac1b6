// The profile's time zone choice: automatic (the device's zone) or one of
// the platform's zones, each labelled with its short offset.

export const AUTOMATIC = 'automatic';

export interface ZoneSettings {
  timezone: string | null;
  timezoneSource: string | null;
  followDeviceTimezone: boolean | null;
}

export interface ZoneChange {
  timezone: string;
  timezoneSource: 'DETECTED' | 'MANUAL';
  followDeviceTimezone?: true;
}

export interface ZoneChoice {
  value: string;
  label: string;
}

export const readable = (zone: string) => zone.replace(/_/g, ' ');

export function deviceZone(): string | null {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || null;
  } catch {
    return null;
  }
}

export function platformZones(): string[] {
  try {
    return (Intl as unknown as { supportedValuesOf?: (key: string) => string[] }).supportedValuesOf?.('timeZone') ?? [];
  } catch {
    return [];
  }
}

// "GMT-8", or "GMT" where the platform gives nothing better.
export function shortOffset(zone: string, at: Date): string {
  try {
    const part = new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'shortOffset' }).formatToParts(at).find((p) => p.type === 'timeZoneName');
    // Engines differ on zero: "GMT" or "GMT+0".
    return !part || part.value === 'GMT+0' ? 'GMT' : part.value;
  } catch {
    return 'GMT';
  }
}

export const isAutomatic = (settings: ZoneSettings) => settings.followDeviceTimezone === true && settings.timezoneSource !== 'MANUAL';

// Every zone the platform lists, "UTC" and the zones in use (the member's
// and the device's), once each and sorted.
export function zoneChoices(listed: readonly string[], current: readonly (string | null)[], at: Date): ZoneChoice[] {
  const zones = [...new Set([...listed, 'UTC', ...current.filter((z): z is string => typeof z === 'string' && z.trim() !== '')])].sort();
  return zones.map((zone) => ({ value: zone, label: `${readable(zone)} (${shortOffset(zone, at)})` }));
}

// What choosing `value` sends, or null when it would change nothing.
export function zoneChange(value: string, settings: ZoneSettings, device: string | null): ZoneChange | null {
  if (value === AUTOMATIC) {
    const timezone = device ?? settings.timezone ?? 'UTC';
    if (isAutomatic(settings) && settings.timezone === timezone) return null;
    return { timezone, timezoneSource: 'DETECTED', followDeviceTimezone: true };
  }
  if (!isAutomatic(settings) && settings.timezone === value) return null;
  return { timezone: value, timezoneSource: 'MANUAL' };
}

export const zoneHint = (automatic: boolean) =>
  automatic ? 'Dates and times across Tarvels show in this zone. It follows the device you use.' : 'Dates and times across Tarvels show in this zone. Your devices won’t change it.';
