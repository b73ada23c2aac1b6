// Google's Drive file picker: the session the service hands out for it,
// the loading of Google's script, and the files it answers, each checked
// with the texts a person sees. The picker itself comes from Google and
// needs the internet, so everything that touches it goes through
// `PickerHost`; a test gives a fake one.
export interface GooglePickerSession {
  accessToken: string;
  expiresAt: string;
  developerKey: string;
  appId: string;
}

export interface PickedDriveFile {
  id: string;
  name: string;
  mimeType: string;
}

export const PICKER = {
  noToken: 'Google Drive Picker did not return an access token.',
  notConfigured: 'Google Drive Picker is not configured.',
  sessionAlreadyExpired: 'The Google Drive Picker session already expired.',
  onlyInApp: 'Google Drive Picker is available only in the app.',
  loadTimeout: 'Google Drive Picker took too long to load.',
  blocked: 'Google Drive Picker was blocked by the browser. Allow apis.google.com and try again.',
  couldNotStart: 'Google Drive Picker could not start.',
  startTimeout: 'Google Drive Picker took too long to start.',
  unavailable: 'Google Drive Picker is unavailable.',
  incompatible: 'Google Drive Picker is incompatible with this app.',
  sessionExpired: 'The Google Drive Picker session expired. Try again.',
  invalidSelection: 'Google Drive Picker returned an invalid selection.',
  someInvalid: 'One or more Drive selections were invalid.',
  noFolders: 'Choose individual Drive files, not folders.',
  couldNotOpen: 'Google Drive Picker could not be opened.',
} as const;

const LIMITS = { accessToken: 16_384, developerKey: 2_048, appId: 255 };
const FOLDER_TYPE = 'application/vnd.google-apps.folder';
const DRIVE_ID = /^[A-Za-z0-9_-]{1,256}$/;

export type Checked<T> = { ok: true; value: T } | { ok: false; error: string };

const filled = (value: unknown, max: number): value is string => typeof value === 'string' && value.trim() !== '' && value.length <= max;

export function checkPickerSession(raw: unknown, now: number): Checked<GooglePickerSession> {
  const s = (typeof raw === 'object' && raw !== null ? raw : {}) as Record<string, unknown>;
  if (!filled(s.accessToken, LIMITS.accessToken)) return { ok: false, error: PICKER.noToken };
  if (!filled(s.developerKey, LIMITS.developerKey) || !filled(s.appId, LIMITS.appId)) return { ok: false, error: PICKER.notConfigured };
  const expires = typeof s.expiresAt === 'string' ? Date.parse(s.expiresAt) : Number.NaN;
  if (!(expires > now)) return { ok: false, error: PICKER.sessionAlreadyExpired };
  return { ok: true, value: { accessToken: s.accessToken, expiresAt: s.expiresAt as string, developerKey: s.developerKey, appId: s.appId } };
}

// What the picker's callback answered. Folders are refused as a whole:
// a tarvel holds files chosen one by one.
export function pickedFiles(docs: unknown): Checked<PickedDriveFile[]> {
  if (!Array.isArray(docs) || docs.length === 0) return { ok: false, error: PICKER.invalidSelection };
  const files: PickedDriveFile[] = [];
  let invalid = false;
  for (const doc of docs) {
    const d = (typeof doc === 'object' && doc !== null ? doc : {}) as Record<string, unknown>;
    if (d.mimeType === FOLDER_TYPE) return { ok: false, error: PICKER.noFolders };
    if (typeof d.id !== 'string' || !DRIVE_ID.test(d.id)) {
      invalid = true;
      continue;
    }
    files.push({ id: d.id, name: typeof d.name === 'string' && d.name.trim() !== '' ? d.name : d.id, mimeType: typeof d.mimeType === 'string' ? d.mimeType : '' });
  }
  if (invalid) return { ok: false, error: PICKER.someInvalid };
  return { ok: true, value: files };
}

// What a host answers at each step; failures are named, not thrown, so
// each maps to its own text.
export type ScriptLoad = 'loaded' | 'timeout' | 'blocked';
export type PickerStart = 'started' | 'failed' | 'timeout' | 'missing' | 'incompatible';
export type PickerOutcome = { kind: 'picked'; docs: unknown } | { kind: 'cancelled' } | { kind: 'error' };

export interface PickerHost {
  // The picker runs only in the desktop window, where Google's script may load.
  readonly inApp: boolean;
  loadScript(): Promise<ScriptLoad>;
  start(): Promise<PickerStart>;
  open(session: GooglePickerSession): Promise<PickerOutcome>;
}

export type PickerResult = { kind: 'picked'; files: PickedDriveFile[] } | { kind: 'cancelled' } | { kind: 'failed'; error: string };

const START_ERRORS: Record<Exclude<PickerStart, 'started'>, string> = {
  failed: PICKER.couldNotStart,
  timeout: PICKER.startTimeout,
  missing: PICKER.unavailable,
  incompatible: PICKER.incompatible,
};

// One run of the picker, from the service's session to the chosen files.
// The session may run out while the script loads or the person looks.
export async function runPicker(host: PickerHost, rawSession: unknown, now: () => number): Promise<PickerResult> {
  if (!host.inApp) return { kind: 'failed', error: PICKER.onlyInApp };
  const checked = checkPickerSession(rawSession, now());
  if (!checked.ok) return { kind: 'failed', error: checked.error };
  try {
    const load = await host.loadScript();
    if (load === 'timeout') return { kind: 'failed', error: PICKER.loadTimeout };
    if (load === 'blocked') return { kind: 'failed', error: PICKER.blocked };
    const start = await host.start();
    if (start !== 'started') return { kind: 'failed', error: START_ERRORS[start] };
    if (!(Date.parse(checked.value.expiresAt) > now())) return { kind: 'failed', error: PICKER.sessionExpired };
    const outcome = await host.open(checked.value);
    if (outcome.kind === 'cancelled') return outcome;
    if (outcome.kind === 'error') return { kind: 'failed', error: PICKER.couldNotOpen };
    if (!(Date.parse(checked.value.expiresAt) > now())) return { kind: 'failed', error: PICKER.sessionExpired };
    const files = pickedFiles(outcome.docs);
    return files.ok ? { kind: 'picked', files: files.value } : { kind: 'failed', error: files.error };
  } catch {
    return { kind: 'failed', error: PICKER.couldNotOpen };
  }
}
