// The connections page over a fake service: who may do what, the overview's
// lines and its failure, a webhook's secret gone with its dialog, and the
// checks before an email address is made.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Toaster } from '@ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { ConnectionsServiceContext, type ConnectionsService, type Webhook } from './service.ts';
import { TarvelConnections } from './TarvelConnections.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const route = (isAdmin: boolean): TarvelRouteValue => ({
  workspace: 'acme',
  accountId: 'acct_1',
  userId: 'user_me',
  tarvel: {
    id: 'tarvel_launch',
    name: 'launch',
    routeName: 'launch',
    hostTarvelName: 'launch',
    visibility: 'ACCOUNT',
    color: null,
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
  },
  isMember: true,
  adminSource: isAdmin ? 'tarvel_owner' : null,
  isAdmin,
  memberCount: 3,
  refresh: vi.fn(),
});

const webhook = (over: Partial<Webhook> = {}): Webhook => ({
  id: 'wh_1',
  tarvelId: 'tarvel_launch',
  name: 'Zapier: new lead',
  deliveryUrl: 'https://api.tarvels.app/api/webhooks/in/wh_1',
  secretHint: 'c0de',
  status: 'active',
  createdAt: '2026-12-01T00:00:00.000Z',
  rotatedAt: null,
  lastDeliveryAt: null,
  lastRejectedAt: null,
  viewerCanManage: true,
  listeners: [],
  ...over,
});

function fakeService(over: Partial<ConnectionsService> = {}): ConnectionsService {
  return {
    sharedObjects: vi.fn(async () => []),
    adapters: vi.fn(async () => []),
    webhooks: vi.fn(async () => []),
    createWebhook: vi.fn(async () => ({ webhook: webhook(), secret: 'whsec_0123456789abcdef0123456789abc0de' })),
    rotateWebhook: vi.fn(async () => ({ webhook: webhook(), secret: 'whsec_new' })),
    setWebhookPaused: vi.fn(async () => webhook()),
    deleteWebhook: vi.fn(async () => undefined),
    emailIntegrations: vi.fn(async () => ({ mailDomain: 'mail.tarvels.test', viewerCanCreate: true, addresses: [] })),
    addressAvailable: vi.fn(async () => ({ available: true, reason: null })),
    createAddress: vi.fn(async (tarvelId: string, localPart: string) => ({
      id: 'tea_1',
      tarvelId,
      localPart,
      address: localPart + '@mail.tarvels.test',
      displayName: null,
      status: 'active',
      createdAt: '2026-12-01T00:00:00.000Z',
    })),
    renameAddress: vi.fn(),
    setAddressPaused: vi.fn(),
    retireAddress: vi.fn(),
    secrets: vi.fn(async () => []),
    openVaultSession: vi.fn(),
    revokeSecret: vi.fn(),
    adminNames: vi.fn(async () => ['Ana', 'Bo']),
    watch: vi.fn(() => () => undefined),
    ...over,
  } as ConnectionsService;
}

let root: Root | null = null;
let container: HTMLElement | null = null;
afterEach(() => {
  act(() => root?.unmount());
  container?.remove();
  root = null;
  document.body.innerHTML = '';
});

const flush = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

async function mount(service: ConnectionsService, { isAdmin = true, detail = 'functions', search = '' } = {}) {
  container = document.createElement('div');
  document.body.append(container);
  root = createRoot(container);
  const opened: string[] = [];
  await act(async () =>
    root!.render(
      <MemoryRouter initialEntries={['/acme/tarvels/launch' + search]}>
        <ConnectionsServiceContext.Provider value={service}>
          <TarvelRouteContext.Provider value={route(isAdmin)}>
            <TarvelConnections detail={detail} onOpenDetail={(d) => opened.push(d)} />
          </TarvelRouteContext.Provider>
          <Toaster />
        </ConnectionsServiceContext.Provider>
      </MemoryRouter>,
    ),
  );
  await flush();
  await flush();
  return { opened };
}

const text = () => document.body.textContent ?? '';
const button = (name: string) => [...document.querySelectorAll('button')].find((b) => b.textContent?.trim() === name) as HTMLButtonElement | undefined;
const click = (name: string) => act(async () => button(name)!.click());
const lines = () => [...document.querySelectorAll('[data-slot="status-line"]')].map((l) => l.textContent);

function type(input: HTMLInputElement, value: string) {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  act(() => {
    setter.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

describe('a member who is not an admin', () => {
  it('sees "View only." with whom to ask, and New refuses', async () => {
    await mount(fakeService(), { isAdmin: false });
    expect(text()).toContain('View only.');
    expect(text()).toContain('Ask Ana or Bo');
    expect(text()).toContain('Tarvel admins connect this Tarvel to connect email, Slack, Discord, Google, or GitHub.');
    await click('New');
    expect(text()).toContain('Only a Tarvel admin can add this integration.');
  });

  it('cannot open the webhook dialog', async () => {
    const service = fakeService();
    await mount(service, { isAdmin: false, detail: 'functions.webhooks' });
    await click('New webhook');
    expect(text()).toContain('Only a Tarvel admin can create a webhook.');
    expect(document.querySelector('[role="dialog"]')).toBeNull();
  });
});

describe('the overview', () => {
  it('says nothing is connected, with a line per kind', async () => {
    await mount(fakeService());
    expect(text()).toContain('Nothing is connected yet. New shows every way to bring information in or send it out.');
    expect(lines()).toEqual(['No Tarvel addresses yet', 'Not connected', 'Not connected', 'Drive or Calendar connection', 'Not connected', 'No adapters yet', 'No secrets']);
  });

  it('reads the kinds from what is shared and set', async () => {
    const service = fakeService({
      sharedObjects: vi.fn(async () => [
        { id: 'tsh_1', displayName: '#general', resourceKind: 'slack_channel', state: 'active', readsEnabled: true, capabilities: [], slackHealth: { needsInvite: true } },
        { id: 'tsh_2', displayName: 'Plan.doc', resourceKind: 'google_drive_file', state: 'active', readsEnabled: true, capabilities: [] },
      ]) as unknown as ConnectionsService['sharedObjects'],
      webhooks: vi.fn(async () => [webhook()]),
      adapters: vi.fn(async () => [{ id: 'adapter_1', title: 'CRM', disabled: true, ownerName: null, publishedVersion: 2, draftRevision: 1 }]),
    });
    await mount(service);
    expect(text()).not.toContain('Nothing is connected yet.');
    expect(lines()).toEqual(['No Tarvel addresses yet', '1 needed', 'Not connected', '1 connected', '1 connected', '1 · 1 disabled', 'No secrets']);
    expect(text()).toContain('No owner · Published #2');
  });

  it('that fails to load says so, changes nothing, logs, and tries again', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const adapters = vi.fn().mockRejectedValueOnce(new Error('offline')).mockResolvedValue([]);
    await mount(fakeService({ adapters }));
    expect(text()).toContain('Couldn’t load connections');
    expect(text()).toContain('Nothing has been changed.');
    expect(logged).toHaveBeenCalledWith('Tarvel settings connections failed to load on desktop (offline)');
    await click('Try again');
    await flush();
    expect(text()).toContain('Nothing is connected yet.');
    logged.mockRestore();
  });

  it('reads again when the service says something changed, until it is left', async () => {
    let changed = () => {};
    const stop = vi.fn();
    const emailIntegrations = vi
      .fn()
      .mockResolvedValueOnce({ mailDomain: 'm', viewerCanCreate: true, addresses: [] })
      .mockResolvedValue({ mailDomain: 'm', viewerCanCreate: true, addresses: [{ id: 'tea_1', status: 'active' }] });
    const watch = vi.fn((_tarvelId: string, onChange: () => void) => {
      changed = onChange;
      return stop;
    });
    await mount(fakeService({ emailIntegrations, watch }));
    expect(watch).toHaveBeenCalledWith('tarvel_launch', expect.any(Function));
    expect(lines()[0]).toBe('No Tarvel addresses yet');
    await act(async () => changed());
    await flush();
    expect(lines()[0]).toBe('1 receiving');
    act(() => root?.unmount());
    root = null;
    expect(stop).toHaveBeenCalled();
  });

  it('says when ?newIntegration= names nothing to add', async () => {
    await mount(fakeService(), { search: '?newIntegration=fax' });
    expect(text()).toContain('No integration option for fax');
  });
});

describe('a new webhook', () => {
  it('shows its secret until the dialog closes, then only the hint', async () => {
    const service = fakeService({ webhooks: vi.fn().mockResolvedValueOnce([]).mockResolvedValue([webhook()]) });
    await mount(service, { detail: 'functions.webhooks', search: '?newIntegration=webhooks' });
    type(document.querySelector('input[placeholder="Zapier: new lead"]') as HTMLInputElement, '  Zapier: new lead ');
    await click('Create');
    await flush();
    expect(service.createWebhook).toHaveBeenCalledWith('tarvel_launch', 'Zapier: new lead');
    const secret = 'whsec_0123456789abcdef0123456789abc0de';
    expect(document.querySelector('[data-slot="webhook-secret"]')?.textContent).toBe(secret);
    expect(document.querySelector('[data-slot="webhook-curl"]')?.textContent).toContain("-H 'Authorization: Bearer " + secret + "'");
    await click('Done');
    await flush();
    expect(document.body.innerHTML).not.toContain(secret);
    expect(document.querySelector('[data-slot="webhook-hint"]')?.textContent).toBe('secret …c0de');
  });

  it('that fails says so and keeps the dialog', async () => {
    await mount(fakeService({ createWebhook: vi.fn().mockRejectedValue(new Error('nope')) }), { detail: 'functions.webhooks', search: '?newIntegration=webhooks' });
    type(document.querySelector('input[placeholder="Zapier: new lead"]') as HTMLInputElement, 'CI');
    await click('Create');
    await flush();
    expect(text()).toContain("Couldn't create the webhook");
    expect(document.querySelector('[role="dialog"]')).not.toBeNull();
  });
});

describe('rotating a secret', () => {
  it('shows the new secret once; a failure says so and shows none', async () => {
    const rotateWebhook = vi
      .fn()
      .mockResolvedValueOnce({ webhook: webhook({ secretHint: 'w9w9', rotatedAt: '2026-12-02T00:00:00.000Z' }), secret: 'whsec_rotated_w9w9' })
      .mockRejectedValueOnce(new Error('x'));
    const service = fakeService({ webhooks: vi.fn(async () => [webhook()]), rotateWebhook });
    await mount(service, { detail: 'functions.webhooks' });
    await click('Rotate secret');
    await flush();
    expect(text()).toContain('The new secret, shown once');
    expect(document.querySelector('[data-slot="webhook-secret"]')?.textContent).toBe('whsec_rotated_w9w9');
    await click('Done');
    await flush();
    expect(document.body.innerHTML).not.toContain('whsec_rotated_w9w9');
    await click('Rotate secret');
    await flush();
    expect(document.querySelector('[role="dialog"]')).toBeNull();
    await vi.waitFor(() => expect(text()).toContain("Couldn't rotate the secret"));
  });
});

describe('adapter secrets', () => {
  const slot = (over: Record<string, unknown>) => ({
    id: 'adapter_crm:' + over.slotName,
    adapterId: 'adapter_crm',
    adapterTitle: 'CRM',
    kind: 'value',
    state: 'set',
    lastError: null,
    setByName: 'Ada',
    setAt: null,
    destinations: [],
    approvedVersion: null,
    pendingVersion: null,
    signInCommand: null,
    ...over,
  });
  const rowOf = (name: string) => document.querySelector(`[data-slot-name="${name}"]`) as HTMLElement;

  it('say where each is sent, how to sign in, and revoke', async () => {
    const revokeSecret = vi.fn(async () => slot({ slotName: 'api_key', state: 'revoked', destinations: ['api.crm.example'] }));
    const service = fakeService({
      secrets: vi.fn(async () => [
        slot({ slotName: 'api_key', destinations: ['api.crm.example'] }),
        slot({ slotName: 'signing', kind: 'hmac_key', destinations: ['api.crm.example'] }),
        slot({ slotName: 'login', kind: 'oauth', state: 'unbound', signInCommand: 'tarvels artifact adapter connect --id adapter_crm --slot login' }),
      ]) as unknown as ConnectionsService['secrets'],
      revokeSecret: revokeSecret as unknown as ConnectionsService['revokeSecret'],
    });
    await mount(service);
    expect(rowOf('api_key').textContent).toContain('Set by Ada');
    expect(rowOf('api_key').textContent).toContain('api.crm.example');
    expect(rowOf('signing').textContent).toContain('Only signs messages inside Tarvels. It is never sent anywhere.');
    expect(rowOf('signing').textContent).not.toContain('api.crm.example');
    expect(rowOf('login').textContent).toContain('Needs a sign-in before the adapter can run.');
    expect(rowOf('login').textContent).toContain('tarvels artifact adapter connect --id adapter_crm --slot login');
    // A sign-in is made on the computer, never typed here.
    expect(rowOf('login').querySelector('button')).toBeNull();
    await act(async () => [...rowOf('api_key').querySelectorAll('button')].find((b) => b.textContent === 'Revoke')!.click());
    await flush();
    expect(revokeSecret).toHaveBeenCalledWith('adapter_crm', 'api_key');
    expect(rowOf('api_key').textContent).toContain('api_key revoked');
    expect(rowOf('api_key').textContent).toContain("Revoked. The adapter can't use it until it has a new value.");
  });

  it('write a value through a session the service opens, against the adapter\'s draft revision', async () => {
    const openVaultSession = vi.fn(async () => ({ url: 'https://elsewhere.example/w', credential: 'c', expiresAt: '2099-01-01T00:00:00.000Z' }));
    const service = fakeService({
      adapters: vi.fn(async () => [{ id: 'adapter_crm', title: 'CRM', disabled: false, ownerName: 'Ada', publishedVersion: 1, draftRevision: 7 }]),
      secrets: vi.fn(async () => [slot({ slotName: 'api_key', state: 'unbound', setByName: null })]) as unknown as ConnectionsService['secrets'],
      openVaultSession,
    });
    await mount(service);
    await act(async () => [...rowOf('api_key').querySelectorAll('button')].find((b) => b.textContent === 'Set value')!.click());
    const field = rowOf('api_key').querySelector('input[type="password"]') as HTMLInputElement;
    type(field, 's3cr3t');
    await act(async () => [...rowOf('api_key').querySelectorAll('button')].find((b) => b.textContent === 'Save value')!.click());
    await flush();
    expect(openVaultSession).toHaveBeenCalledWith('adapter_crm', 'api_key', 7);
    expect(rowOf('api_key').textContent).toContain('The vault session is invalid or expired');
    expect(field.value).toBe('');
  });
});

describe('a new email address', () => {
  it.each<[string, string, Partial<ConnectionsService>, string | null, boolean]>([
    ['an invalid name', 'a_', {}, '3–40 lowercase letters, numbers, and internal hyphens. Reserved operational names are unavailable.', false],
    ['a check that fails', 'ops', { addressAvailable: vi.fn().mockRejectedValue(new Error('x')) }, 'Could not check the address.', true],
    ['a name that is taken', 'ops', { addressAvailable: vi.fn(async () => ({ available: false, reason: 'taken' })) }, 'ops@mail.tarvels.test is not available.', true],
    ['a create that fails', 'ops', { createAddress: vi.fn().mockRejectedValue(new Error('x')) }, 'Could not create this email address.', true],
    ['a good name, typed loosely', ' Ops ', {}, null, true],
  ])('%s', async (_case, typed, over, error, checked) => {
    const service = fakeService(over);
    await mount(service, { detail: 'functions.email', search: '?newIntegration=email' });
    const dialog = document.querySelector('[role="dialog"]')!;
    type(dialog.querySelector('input') as HTMLInputElement, typed);
    await click('Create address');
    await flush();
    expect(vi.mocked(service.addressAvailable).mock.calls.length > 0).toBe(checked);
    if (error) {
      expect(dialog.textContent).toContain(error);
    } else {
      expect(service.createAddress).toHaveBeenCalledWith('tarvel_launch', 'ops');
      expect(document.querySelector('[role="dialog"]')).toBeNull();
      expect(text()).toContain('ops@mail.tarvels.test');
    }
  });
});
