// What the settings sections' tests share: a tarvel route value, a fake
// service whose every call is a mock answering from a small in-memory
// tarvel, a router that shows where the sections navigated, and the DOM
// helpers.
import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, useLocation } from 'react-router';
import { vi } from 'vitest';
import { toast, Toaster } from '@ground/kit/index.ts';
import { TarvelRouteContext, type TarvelOfRoute, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { TarvelSettingsServiceContext, type ShareSurface, type TarvelSettingsData, type TarvelSettingsService } from './service.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export function tarvelOf(over: Partial<TarvelOfRoute> = {}): TarvelOfRoute {
  return {
    id: 'tarvel_launch',
    name: 'launch',
    routeName: 'launch',
    hostTarvelName: 'launch',
    visibility: 'ACCOUNT',
    color: 'blue',
    icon: null,
    iconReaction: null,
    archivedAt: null,
    isProtected: false,
    hiddenDestinations: [],
    intentProfile: null,
    codeSources: [],
    localFolders: [],
    side: 'host',
    guestsMayInvite: false,
    ...over,
  };
}

export function routeOf(over: Partial<Omit<TarvelRouteValue, 'tarvel'>> & { tarvel?: Partial<TarvelOfRoute> } = {}): TarvelRouteValue {
  const { tarvel, ...rest } = over;
  return {
    workspace: 'acme',
    accountId: 'acct_1',
    userId: 'user_me',
    tarvel: tarvelOf(tarvel),
    isMember: true,
    adminSource: 'tarvel_owner',
    isAdmin: true,
    memberCount: 2,
    refresh: vi.fn(),
    ...rest,
  };
}

export function settingsOf(over: Partial<TarvelSettingsData> = {}): TarvelSettingsData {
  return {
    overlay: null,
    members: [
      { userId: 'user_me', displayName: 'Me', avatarUrl: null, role: 'ADMIN' },
      { userId: 'user_ada', displayName: 'Ada', avatarUrl: null, role: 'EDITOR' },
    ],
    emailAddresses: [],
    recoveryEntries: [],
    publications: [],
    failed: false,
    ...over,
  };
}

export function shareOf(over: Partial<ShareSurface> = {}): ShareSurface {
  return {
    side: 'host',
    crossWorkspaceSharingEnabled: true,
    viewerCanShare: true,
    viewerCanLeave: false,
    guestsMayInvite: false,
    needsTeam: false,
    hasSlackSources: false,
    hostWorkspace: null,
    pendingInvitations: [],
    grants: [],
    ...over,
  };
}

export type FakeService = { [K in keyof TarvelSettingsService]: ReturnType<typeof vi.fn> & TarvelSettingsService[K] };

export function fakeService(settings: TarvelSettingsData | Promise<TarvelSettingsData> = settingsOf(), share: ShareSurface | null = null): FakeService {
  const fn = <T,>(impl: (...args: never[]) => T) => vi.fn(impl) as never;
  return {
    loadSettings: fn(() => Promise.resolve(settings)),
    loadUsers: fn(() =>
      Promise.resolve([
        { id: 'user_me', displayName: 'Me', avatarUrl: null },
        { id: 'user_ada', displayName: 'Ada', avatarUrl: null },
        { id: 'user_grace', displayName: 'Grace', avatarUrl: null },
      ]),
    ),
    updateTarvel: fn(() => Promise.resolve()),
    updateOverlay: fn((input: { sidebarName: string | null; color: string | null; icon: string | null; archiveForSide: boolean }) => Promise.resolve({ ...input })),
    archive: fn(() => Promise.resolve()),
    addMember: fn((_t: string, userId: string, role: string) => Promise.resolve({ userId, displayName: userId, avatarUrl: null, role })),
    removeMember: fn((_t: string, userId: string) => Promise.resolve({ userId, displayName: userId, avatarUrl: null, role: 'EDITOR' })),
    clearMembership: fn(() => undefined),
    revokePublication: fn(() => Promise.resolve()),
    restoreRecoveryEntry: fn(() => Promise.resolve()),
    loadShare: fn(() => Promise.resolve(share)),
    watchShare: fn(() => () => {}),
    invite: fn(() => Promise.resolve()),
    copyLink: fn((_t: string, invitationId: string | null) => Promise.resolve({ invitationId: invitationId ?? 'inv_new', url: 'http://localhost/connect/accept?token=secret', expiresAt: '2026-12-23T12:00:00Z' })),
    revokeInvitation: fn(() => Promise.resolve()),
    resendInvitation: fn(() => Promise.resolve()),
    revokeGrant: fn(() => Promise.resolve()),
    leaveAsWorkspace: fn(() => Promise.resolve()),
    updateGuestInvites: fn(() => Promise.resolve()),
    beginTeamSetup: fn(() => Promise.resolve('intent_1')),
  };
}

let root: Root | null = null;
let host: HTMLDivElement | null = null;
export const where = { path: '' };

function Where() {
  const location = useLocation();
  where.path = location.pathname + location.search + location.hash;
  return null;
}

// The toaster's list outlives a test, so the toasts of this test are read
// from the calls that made them.
let successes: { mock: { calls: unknown[][] } } | null = null;

export async function render(ui: ReactNode, route: TarvelRouteValue, service: FakeService, at = '/acme/tarvels/launch?build=settings.general') {
  successes = vi.spyOn(toast, 'success');
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  await act(async () =>
    root!.render(
      <MemoryRouter initialEntries={[at]}>
        <TarvelSettingsServiceContext.Provider value={service}>
          <TarvelRouteContext.Provider value={route}>{ui}</TarvelRouteContext.Provider>
        </TarvelSettingsServiceContext.Provider>
        <Where />
        <Toaster />
      </MemoryRouter>,
    ),
  );
  await settle();
}

export function cleanup() {
  if (root) act(() => root!.unmount());
  root = null;
  host = null;
  document.body.innerHTML = '';
}

export const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
export const byText = (text: string) => [...document.querySelectorAll<HTMLElement>('button, p, strong, span, label, h2, h3, li, div')].find((el) => el.children.length === 0 && el.textContent === text) ?? null;
export const button = (text: string) => {
  const found = [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === text || b.getAttribute('aria-label') === text);
  if (!found) throw new Error('no button ' + text + ' among ' + [...document.querySelectorAll('button')].map((b) => b.textContent).join(' | '));
  return found;
};
export const field = (label: string) => {
  const el = [...document.querySelectorAll('label')].find((l) => l.textContent === label);
  const input = el ? document.getElementById(el.htmlFor) : document.querySelector(`[aria-label="${label}"]`);
  if (!input) throw new Error('no field ' + label);
  return input as HTMLInputElement;
};
export const click = async (el: Element) => {
  await act(async () => void (el as HTMLElement).click());
  await settle();
};
export const type = (input: HTMLInputElement | HTMLTextAreaElement, text: string) =>
  act(() => {
    const proto = input instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value')!.set!.call(input, text);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
export const press = async (el: Element, key: string) => {
  await act(async () => void el.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true })));
  await settle();
};
export const toastTitles = () => (successes?.mock.calls ?? []).map((call: unknown[]) => call[0] as string);
export const alerts = () => [...document.querySelectorAll('[role="alert"]')].map((a) => a.textContent);
export const dialogText = () => document.querySelector('[role="alertdialog"], [role="dialog"]')?.textContent ?? null;
