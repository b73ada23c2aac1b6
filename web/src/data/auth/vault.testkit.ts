// A credential vault with revisions behind the fake bridge, answering as the
// native commands do, for the unit tests of the sign-in session.
import { installFakeBridge, type CommandHandler, type FakeBridge } from '@ground/platform/fake-bridge.testkit.ts';

export interface FakeVault {
  bridge: FakeBridge;
  revision: number;
  credentials: { accessToken: string; refreshToken: string | null } | null;
  secrets: Map<string, string>;
  store: Map<string, unknown>;
  // A command name → what it rejects with instead of answering.
  failing: Map<string, unknown>;
  // Changes what the next read answers (a vault that reads back differently).
  readOverride?: () => unknown;
  commands(): string[];
}

export function token(claims: Record<string, unknown>): string {
  const encode = (v: unknown) => Buffer.from(JSON.stringify(v)).toString('base64url');
  return encode({ alg: 'HS256', typ: 'JWT' }) + '.' + encode(claims) + '.signature';
}

export function installFakeVault(label = 'main', extra: Record<string, CommandHandler> = {}): FakeVault {
  const vault = {} as FakeVault;
  const check = (cmd: string) => {
    if (vault.failing.has(cmd)) throw vault.failing.get(cmd);
  };
  const expect = (expected: unknown) => {
    if (expected !== vault.revision) throw { status: 'conflict', revision: vault.revision };
  };
  const changed = (kind: string, reason: string) =>
    queueMicrotask(() => vault.bridge.deliver('desktop-auth-credentials-changed', { kind, revision: vault.revision, reason, origin: label }));
  const handlers: Record<string, CommandHandler> = {
    read_auth_credentials: () => {
      check('read_auth_credentials');
      if (vault.readOverride) return vault.readOverride();
      return vault.credentials
        ? { status: 'present', ...vault.credentials, revision: vault.revision }
        : { status: 'missing', revision: vault.revision };
    },
    write_auth_credentials: ({ input }) => {
      check('write_auth_credentials');
      const i = input as { accessToken: string; refreshToken: string | null; expectedRevision: number; reason: string };
      expect(i.expectedRevision);
      vault.credentials = { accessToken: i.accessToken, refreshToken: i.refreshToken ?? null };
      vault.revision += 1;
      changed('changed', i.reason);
      return { revision: vault.revision };
    },
    clear_auth_credentials: ({ input }) => {
      check('clear_auth_credentials');
      const i = input as { expectedRevision: number; reason: string };
      expect(i.expectedRevision);
      vault.credentials = null;
      vault.revision += 1;
      changed('cleared', i.reason);
      return { revision: vault.revision };
    },
    get_auth_secret: ({ key }) => {
      check('get_auth_secret');
      return vault.secrets.get(key as string) ?? null;
    },
    set_auth_secret: ({ key, value }) => {
      check('set_auth_secret');
      vault.secrets.set(key as string, value as string);
      return null;
    },
    delete_auth_secret: ({ key }) => {
      check('delete_auth_secret');
      vault.secrets.delete(key as string);
      return null;
    },
    get_or_create_device_refresh_secret: ({ input }) => {
      check('get_or_create_device_refresh_secret');
      expect((input as { expectedRevision: number }).expectedRevision);
      if (!vault.secrets.has('device_refresh_secret')) vault.secrets.set('device_refresh_secret', 'S'.repeat(43));
      return vault.secrets.get('device_refresh_secret');
    },
    rotate_device_refresh_secret: ({ input }) => {
      check('rotate_device_refresh_secret');
      const i = input as { expectedRevision: number; rejectedSecret: string };
      expect(i.expectedRevision);
      const current = vault.secrets.get('device_refresh_secret');
      if (current !== undefined && current !== i.rejectedSecret) return current;
      vault.secrets.set('device_refresh_secret', 'R'.repeat(43));
      return 'R'.repeat(43);
    },
    'plugin:store|load': () => 1,
    'plugin:store|get': ({ key }) => (vault.store.has(key as string) ? [vault.store.get(key as string), true] : [null, false]),
    'plugin:store|set': ({ key, value }) => void vault.store.set(key as string, value),
    'plugin:store|delete': ({ key }) => vault.store.delete(key as string),
    'plugin:store|save': () => null,
    'plugin:log|log': () => null,
    'plugin:app|version': () => '2.19.0',
    ...extra,
  };
  Object.assign(vault, {
    bridge: installFakeBridge(label, handlers),
    revision: 0,
    credentials: null,
    secrets: new Map(),
    store: new Map(),
    failing: new Map(),
    commands: () => vault.bridge.calls.map((c) => c.cmd).filter((c) => !c.startsWith('plugin:')),
  });
  return vault;
}
