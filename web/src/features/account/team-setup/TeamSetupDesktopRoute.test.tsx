import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TeamSetupDesktopRoute } from './TeamSetupDesktopRoute.tsx';
import { TeamSetupServiceContext, type TeamSetupOffer, type TeamSetupService } from './services.ts';

const auth = vi.hoisted(() => ({
  workspace: 'ada-space',
  account: { id: 'acct_ada', kind: 'personal' } as { id: string; kind: string },
  installAuthentication: (async () => ({ status: 'success' })) as (token: string, workspace: string) => Promise<{ status: string; error?: string }>,
}));
vi.mock(import('@data/session/index.ts'), async (importOriginal) => ({ ...(await importOriginal()), useDesktopAuth: () => auth as never }));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  vi.useFakeTimers();
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  auth.account = { id: 'acct_ada', kind: 'personal' };
  auth.installAuthentication = vi.fn(async () => ({ status: 'success' }));
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
  vi.useRealTimers();
});

const settle = (ms = 0) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
const button = (label: string) => [...host.querySelectorAll('button')].find((b) => b.textContent?.trim() === label);
const text = () => host.textContent ?? '';
const where = () => host.querySelector('[data-where]')?.getAttribute('data-where');

const OFFER: TeamSetupOffer = {
  tarvels: [{ id: 'tarvel_notes', name: 'notes', isArchived: true, lastActivityAt: null }],
  shareIntent: { id: 'intent_1', inviteeEmail: 'Cy@Example.test' },
  configuredMethods: [],
  canPromote: true,
  invitesOffered: true,
  companyMatches: [{ accountId: 'acct_acme', businessName: 'Acme', domain: 'acme.test' }],
  linkedMethods: ['basic'],
  teamWebDomain: 'teams.example',
};

function fake(over: Partial<TeamSetupService> = {}, offer: Partial<TeamSetupOffer> = {}): TeamSetupService {
  return {
    loadOffer: vi.fn(async () => ({ ...OFFER, ...offer })),
    checkAvailability: vi.fn(async () => ({ available: true, reason: null })),
    promote: vi.fn(async () => ({ token: 'tok', workspace: 'acme-labs' })),
    requestJoin: vi.fn(async () => 'jreq_1'),
    previewInvitation: vi.fn(async () => {}),
    acceptInvitation: vi.fn(async () => ({ status: null, token: null, workspace: null, destinationPath: null })),
    ...over,
  };
}

function Where({ path }: { path: string }) {
  return <p data-where={path} />;
}

async function mount(service: TeamSetupService) {
  act(() =>
    root.render(
      <MemoryRouter initialEntries={['/ada-space/team-setup?intent=intent_1']}>
        <TeamSetupServiceContext.Provider value={service}>
          <Routes>
            <Route path="/ada-space/team-setup" element={<TeamSetupDesktopRoute />} />
            <Route path="/ada-space" element={<Where path="/ada-space" />} />
            <Route path="/acme-labs" element={<Where path="/acme-labs" />} />
          </Routes>
        </TeamSetupServiceContext.Provider>
      </MemoryRouter>,
    ),
  );
  await settle();
}

function type(id: string, value: string) {
  const field = host.querySelector<HTMLInputElement | HTMLTextAreaElement>('#' + id)!;
  const setter = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), 'value')!.set!;
  act(() => {
    setter.call(field, value);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

async function fillReady() {
  type('team-setup-name', 'Acme Labs');
  await settle(300);
}

describe('team set-up', () => {
  it.each<[string, Partial<TeamSetupOffer>, string]>([
    ['a workspace that is not personal', {}, 'team'],
    ['without the promotion capability', { canPromote: false }, 'personal'],
  ])('leaves for the workspace: %s', async (_case, offer, kind) => {
    auth.account = { id: 'acct_ada', kind };
    await mount(fake({}, offer));
    expect(where()).toBe('/ada-space');
  });

  it('proposes the URL from the name, sends the draft, installs the answered token and leaves for the new team', async () => {
    const service = fake();
    await mount(service);
    expect(service.loadOffer).toHaveBeenCalledWith('intent_1');
    expect((host.querySelector('#team-setup-invitees') as HTMLTextAreaElement).value).toBe('Cy@Example.test');
    expect(text()).toContain('#notesArchived · Private to you');
    await fillReady();
    expect((host.querySelector('#team-setup-url') as HTMLInputElement).value).toBe('acme-labs');
    expect(service.checkAvailability).toHaveBeenCalledExactlyOnceWith('acme-labs');
    expect(text()).toContain("Ready. You become the team's first admin.");
    act(() => button('Create team')!.click());
    await settle();
    expect(service.promote).toHaveBeenCalledWith({
      businessName: 'Acme Labs',
      workspace: 'acme-labs',
      selectedTarvelIds: [],
      allowedMethods: ['basic'],
      inviteeEmails: ['cy@example.test'],
      createOpenLink: false,
      originatingShareIntentId: 'intent_1',
    });
    expect(auth.installAuthentication).toHaveBeenCalledWith('tok', 'acme-labs');
    expect(where()).toBe('/acme-labs');
  });

  it('with problems marks the attempt, says what is missing and focuses the first error', async () => {
    const service = fake();
    await mount(service);
    act(() => button('Create team')!.click());
    await settle();
    expect(service.promote).not.toHaveBeenCalled();
    expect(text()).toContain('Enter a team name.');
    expect(text()).toContain('Choose a team URL.');
    expect(document.activeElement?.id).toBe('team-setup-name');
    expect(button('Name your team to continue')).toBeDefined();
  });

  it.each<[string, Partial<TeamSetupService>, Partial<typeof auth>, string]>([
    ['the service refuses', { promote: vi.fn(async () => Promise.reject(new Error('That URL is already taken. Choose another.'))) }, {}, 'That URL is already taken. Choose another.'],
    ['the answer has no token', { promote: vi.fn(async () => ({ token: null, workspace: 'acme-labs' })) }, {}, 'The team could not be created.'],
    ['the session is not installed', {}, { installAuthentication: vi.fn(async () => ({ status: 'invalid', error: '' })) }, 'The new session could not be installed.'],
    ['the session is refused', {}, { installAuthentication: vi.fn(async () => ({ status: 'invalid', error: 'The server rejected the new desktop session.' })) }, 'The server rejected the new desktop session.'],
  ])('stays with the form when %s', async (_case, over, session, message) => {
    Object.assign(auth, session);
    await mount(fake(over));
    await fillReady();
    act(() => button('Create team')!.click());
    await settle();
    expect(where()).toBeUndefined();
    expect(host.querySelector('[role="alert"]')?.textContent).toContain(message);
    expect(button('Create team')?.disabled).toBe(false);
  });

  it('drops an older URL’s answer and offers to check again after a failure', async () => {
    let answer!: (value: { available: boolean; reason: string | null }) => void;
    const checkAvailability = vi
      .fn<TeamSetupService['checkAvailability']>()
      .mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)))
      .mockImplementationOnce(async () => Promise.reject(new Error('offline')))
      .mockImplementationOnce(async () => ({ available: false, reason: 'taken' }));
    await mount(fake({ checkAvailability }));
    type('team-setup-url', 'first-try');
    await settle(300);
    type('team-setup-url', 'second-try');
    await settle(300);
    await act(async () => answer({ available: true, reason: null }));
    expect(text()).toContain("We couldn't check this URL.");
    expect(text()).not.toContain('This URL is free.');
    act(() => button('Try again')!.click());
    await settle();
    expect(checkAvailability.mock.calls.map((c) => c[0])).toEqual(['first-try', 'second-try', 'second-try']);
    expect(text()).toContain('That URL is already taken. Choose another.');
  });

  it.each<[string, string | null, string | null]>([
    ['leaves after a join request', 'jreq_1', null],
    ['says when no request was made', null, 'The join request could not be sent.'],
  ])('%s', async (_case, id, failure) => {
    const service = fake({ requestJoin: vi.fn(async () => id) });
    await mount(service);
    expect(text()).toContain('Acme already has a team on Tarvels');
    expect(text()).toContain('Verified for acme.test');
    act(() => button('Request to join instead')!.click());
    await settle();
    expect(service.requestJoin).toHaveBeenCalledWith('acct_acme');
    expect(where()).toBe(failure ? undefined : '/ada-space');
    if (failure) expect(text()).toContain(failure);
  });

  it('keeps Slack off without a Slack sign-in and tells a Slack-only member to connect it', async () => {
    await mount(fake({}, { linkedMethods: ['slack'] }));
    const slack = host.querySelector<HTMLButtonElement>('#team-setup-method-slack')!;
    expect([slack.disabled, slack.getAttribute('aria-checked')]).toEqual([true, 'false']);
    expect(button('Connect Slack')).toBeDefined();
    expect(text()).toContain('You sign in with Slack. Connect it above so you can keep signing in.');
    expect(text()).toContain('Set up your identity provider first. It turns on once it is verified and tested.');
  });
});
