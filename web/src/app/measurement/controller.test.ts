// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { MeasurementController, type ControllerDeps, type MeasurementApi, type RestrictionLocks } from './controller.ts';
import { pendingDeclineKey, pendingRestrictionKey, POLICY_VERSION } from './consent.ts';

const consent = (choice: string, revision: number, policyVersion = POLICY_VERSION) => ({ scopeKind: 'WORKSPACE_USER', choice, policyVersion, revision, generation: 1 });
const privacy = (overrides: Record<string, unknown> = {}) => ({
  captureEnabled: true,
  consent: consent('ALLOWED', 1),
  deletion: null,
  basicChoice: 'UNSET',
  sessionPermission: { allowed: false, generation: 1 },
  expandedControls: false,
  expandedCaptureEnabled: false,
  connections: { activeCount: 0, updating: false, currentBrowser: 'UNAVAILABLE' },
  ...overrides,
});

function memoryStorage() {
  const kept = new Map<string, string>();
  return { getItem: (k: string) => kept.get(k) ?? null, setItem: (k: string, v: string) => void kept.set(k, v), removeItem: (k: string) => void kept.delete(k), kept };
}

const settle = async () => {
  for (let n = 0; n < 5; n++) await new Promise((resolve) => setTimeout(resolve, 0));
};

function harness(api: Partial<MeasurementApi>, storage = memoryStorage(), extra: Partial<ControllerDeps> = {}) {
  const calls: unknown[][] = [];
  const posted: unknown[] = [];
  let stops = 0;
  let n = 0;
  const full: MeasurementApi = {
    readPrivacy: async () => privacy(),
    saveConsent: async () => {
      throw new TypeError('Failed to fetch');
    },
    savePrivacy: async () => ({ status: 'SAVED', consent: consent('ALLOWED', 2) }),
    disconnectAll: async () => ({ status: 'SAVED', connections: { activeCount: 0 } }),
    requestDeletion: async () => {
      throw new TypeError('Failed to fetch');
    },
    ...api,
  };
  const spied = Object.fromEntries(
    Object.entries(full).map(([name, fn]) => [name, (...args: unknown[]) => (calls.push([name, ...args]), (fn as (...a: unknown[]) => unknown)(...args))]),
  ) as unknown as MeasurementApi;
  const controller = new MeasurementController({
    accountId: 'acct_acme',
    userId: 'user_ada',
    authRevision: 'rev-a',
    api: spied,
    storage,
    broadcast: () => ({ postMessage: (m) => void posted.push(m), close: () => {}, onmessage: null }),
    now: () => 1_000,
    uuid: () => 'op-' + ++n,
    online: () => true,
    visible: () => true,
    onStop: () => void stops++,
    ...extra,
  });
  return { controller, storage, calls, posted, stops: () => stops };
}

const DECLINE_KEY = pendingDeclineKey('acct_acme', 'user_ada');

describe('the analytics choice', () => {
  it('keeps a failed decline under its key, restores it after a reload and saves it on the next load', async () => {
    const first = harness({});
    first.controller.start();
    await settle();
    expect(first.controller.allows('events', true)).toBe(true);
    await first.controller.saveChoice('declined');
    expect(first.storage.kept.get(DECLINE_KEY)).toBe('op-1');
    expect(first.controller.notice()).toBe('pending_decline');
    expect(first.controller.allows('events', true)).toBe(false);

    let saved = 0;
    const reloaded = harness(
      {
        readPrivacy: async () => privacy(saved ? { consent: consent('DECLINED', 2), basicChoice: 'OBJECTED' } : {}),
        saveConsent: async (choice, expectedRevision, policyVersion) => {
          saved++;
          return { status: 'SAVED', consent: { ...consent(choice, expectedRevision + 1), policyVersion } };
        },
      },
      first.storage,
    );
    reloaded.controller.start();
    expect(reloaded.controller.notice()).toBe('pending_decline');
    await settle();
    expect(reloaded.calls.filter((c) => c[0] === 'saveConsent')).toEqual([['saveConsent', 'DECLINED', 1, POLICY_VERSION]]);
    expect(reloaded.storage.kept.has(DECLINE_KEY)).toBe(false);
    expect(reloaded.controller.notice()).toBe(null);
    expect(reloaded.posted).toEqual([{ accountId: 'acct_acme', userId: 'user_ada', source: 'rev-a' }]);
    expect(reloaded.controller.getState().announcement).toBe('Your analytics choice has been saved as Declined.');
  });

  it.each([
    ['CONFLICT', { status: 'CONFLICT', consent: consent('ALLOWED', 3) }, 'Your choice changed in another session. Review it and try again.'],
    ['SAVED with another choice', { status: 'SAVED', consent: consent('DECLINED', 2) }, 'Your choice changed in another session. Review it and try again.'],
    ['another status', { status: 'QUEUED' }, 'Your choice could not be saved. Analytics is off here. Try again when connected.'],
  ])('an allow answered %s leaves analytics off with its text', async (_name, answer, text) => {
    const h = harness({ readPrivacy: async () => privacy({ consent: null }), saveConsent: async () => answer });
    h.controller.start();
    await settle();
    expect(h.controller.notice()).toBe('initial');
    await h.controller.saveChoice('allowed');
    expect(h.controller.notice()).toBe('save_error');
    expect(h.controller.getState().error).toBe(text);
    expect(h.controller.allows('events', true)).toBe(false);
  });

  it('shows the first notice again for a choice saved under an older policy', async () => {
    const h = harness({ readPrivacy: async () => privacy({ consent: consent('ALLOWED', 4, '2025-01-01.v0') }) });
    h.controller.start();
    await settle();
    expect(h.controller.notice()).toBe('initial');
  });

  it.each([
    ['an unknown choice', privacy({ consent: { ...consent('ALLOWED', 1), choice: 'MAYBE' } })],
    ['another scope kind', privacy({ consent: { ...consent('ALLOWED', 1), scopeKind: 'BROWSER' } })],
    ['an unknown deletion state', privacy({ deletion: { id: 'd', scopeKind: 'WORKSPACE_USER', status: 'LOST', providerStatus: 'PENDING' } })],
  ])('refuses %s and leaves analytics off', async (_name, answer) => {
    const h = harness({ readPrivacy: async () => answer });
    h.controller.start();
    await settle();
    expect(h.controller.getState().phase).toBe('load_error');
    expect(h.controller.notice()).toBe('load_error');
    expect(h.controller.allows('events', true)).toBe(false);
  });

  it('treats an answer older than the known revision as a failed load', async () => {
    let revision = 5;
    const h = harness({ readPrivacy: async () => privacy({ consent: consent('ALLOWED', revision) }) });
    h.controller.start();
    await settle();
    revision = 4;
    await h.controller.load();
    expect(h.controller.getState().error).toBe('Your analytics choice could not be loaded. Analytics is off here. Try again when connected.');
  });

  it('stops at once when another window writes a pending decline', async () => {
    const h = harness({});
    h.controller.start();
    await settle();
    const before = h.stops();
    h.storage.setItem(DECLINE_KEY, 'op-other');
    h.controller.storageChanged(DECLINE_KEY);
    expect(h.stops()).toBeGreaterThan(before);
    expect(h.controller.notice()).toBe('pending_decline');
  });

  it('writes a restriction before sending it and removes it once saved', async () => {
    let seen: string | null | undefined;
    const storage = memoryStorage();
    const h = harness(
      {
        savePrivacy: async (action, revision, policy) => {
          seen = storage.getItem(pendingRestrictionKey('acct_acme', 'user_ada'));
          expect([action, revision, policy]).toEqual(['DECLINE_SESSIONS', 1, undefined]);
          return { status: 'SAVED', consent: consent('ALLOWED', 2), sessionPermission: { allowed: false, generation: 2 } };
        },
      },
      storage,
    );
    h.controller.start();
    await settle();
    await h.controller.runAction('decline_sessions');
    expect(seen).toBe('decline_sessions');
    expect(storage.kept.has(pendingRestrictionKey('acct_acme', 'user_ada'))).toBe(false);
  });

  it('sends the policy version of each allowing action', async () => {
    const h = harness({});
    h.controller.start();
    await settle();
    for (const action of ['allow_basic', 'allow_sessions', 'allow_detailed'] as const) await h.controller.runAction(action);
    expect(h.calls.filter((c) => c[0] === 'savePrivacy').map((c) => [c[1], c[3]])).toEqual([
      ['ALLOW_BASIC', 'analytics-basic.v1'],
      ['ALLOW_SESSIONS', 'analytics-sessions.v1'],
      ['ALLOW_DETAILED', POLICY_VERSION],
    ]);
  });

  it('repeats the same deletion request until one succeeds', async () => {
    let attempts = 0;
    const h = harness({
      requestDeletion: async (requestId) => {
        if (++attempts === 1) throw new TypeError('Failed to fetch');
        return { id: 'pmd_1', scopeKind: 'WORKSPACE_USER', status: 'PENDING', providerStatus: 'NOT_APPLICABLE', requestedAt: requestId };
      },
    });
    h.controller.start();
    await settle();
    await h.controller.requestDeletion();
    expect(h.controller.getState().deletionError).toBe('Your deletion request could not be confirmed. Retry to check the same request.');
    await h.controller.requestDeletion();
    await h.controller.requestDeletion();
    const ids = h.calls.filter((c) => c[0] === 'requestDeletion').map((c) => c[1]);
    expect(ids[0]).toBe(ids[1]);
    expect(ids[2]).not.toBe(ids[1]);
  });
});

// One lock manager shared by the windows of one member, as the platform's is.
function sharedLocks(): RestrictionLocks {
  const held = new Set<string>();
  return {
    ifAvailable: async (name, work) => {
      if (held.has(name)) return false;
      held.add(name);
      try {
        await work();
      } finally {
        held.delete(name);
      }
      return true;
    },
  };
}

const RESTRICTION_KEY = pendingRestrictionKey('acct_acme', 'user_ada');

describe('a restriction saved from two windows', () => {
  it('is sent by one window only; the other stays restricted and follows once the key is removed', async () => {
    const storage = memoryStorage();
    const locks = sharedLocks();
    let answer: (value: unknown) => void = () => {};
    const settingsWindow = harness({ savePrivacy: () => new Promise((resolve) => (answer = resolve)) }, storage, { locks });
    const workspaceWindow = harness({}, storage, { locks });
    settingsWindow.controller.start();
    workspaceWindow.controller.start();
    await settle();

    const saving = settingsWindow.controller.runAction('decline_sessions');
    await settle();
    expect(storage.kept.get(RESTRICTION_KEY)).toBe('decline_sessions');
    // The storage event reaches the workspace window while the first save is still out.
    workspaceWindow.controller.storageChanged(RESTRICTION_KEY);
    await settle();
    expect(workspaceWindow.calls.filter((c) => c[0] === 'savePrivacy')).toEqual([]);
    expect(workspaceWindow.controller.getState().pendingRestriction).toBe('decline_sessions');
    expect(workspaceWindow.controller.allows('session', true)).toBe(false);

    answer({ status: 'SAVED', consent: consent('ALLOWED', 2), sessionPermission: { allowed: false, generation: 2 } });
    await saving;
    expect(settingsWindow.controller.getState().actionError).toBeNull();
    expect(storage.kept.has(RESTRICTION_KEY)).toBe(false);
    workspaceWindow.controller.storageChanged(RESTRICTION_KEY);
    await settle();
    expect(workspaceWindow.controller.getState().pendingRestriction).toBeNull();
  });

  it('is not sent again when the window that saved it finished before this one took the lock', async () => {
    const storage = memoryStorage();
    const late = harness({}, storage, { locks: sharedLocks() });
    late.controller.start();
    await settle();
    // This window read the key, then the other one saved and removed it.
    late.controller.storageChanged(RESTRICTION_KEY);
    await late.controller.runAction('decline_sessions', true);
    await settle();
    expect(late.calls.filter((c) => c[0] === 'savePrivacy')).toEqual([]);
    expect(late.controller.getState().pendingRestriction).toBeNull();
  });

  const held = { consent: consent('DECLINED', 3), basicChoice: 'OBJECTED', sessionPermission: { allowed: false, generation: 2 }, connections: { activeCount: 0 } };
  const open = { consent: consent('ALLOWED', 3), basicChoice: 'ALLOWED', sessionPermission: { allowed: true, generation: 2 }, connections: { activeCount: 2 } };
  it.each([
    ['object_basic', held, true],
    ['decline_sessions', held, true],
    ['decline_detailed', held, true],
    ['disconnect_all', held, true],
    ['object_basic', open, false],
    ['decline_sessions', open, false],
    ['decline_detailed', open, false],
    ['disconnect_all', open, false],
  ] as const)('answered CONFLICT for %s: saved when the answer already carries it (%#)', async (action, fields, savedElsewhere) => {
    const conflict = async () => ({ status: 'CONFLICT', ...fields });
    const h = harness({ savePrivacy: conflict, disconnectAll: conflict });
    h.controller.start();
    await settle();
    const readsBefore = h.calls.filter((c) => c[0] === 'readPrivacy').length;
    await h.controller.runAction(action);
    await settle();
    const state = h.controller.getState();
    expect(state.actionError).toBe(savedElsewhere ? null : 'Your change hasn’t saved yet. Try again when connected.');
    expect(state.pendingRestriction).toBe(savedElsewhere ? null : action);
    expect(h.storage.kept.has(RESTRICTION_KEY)).toBe(!savedElsewhere);
    // Either way what is saved is read again.
    expect(h.calls.filter((c) => c[0] === 'readPrivacy').length).toBeGreaterThan(readsBefore);
  });
});
