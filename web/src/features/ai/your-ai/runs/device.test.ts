// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { paneDeviceOf } from './device.ts';

describe('this computer’s device record', () => {
  it.each([
    { name: 'a full record', record: { installationKey: 'inst_1', displayName: 'Laptop', toolAccounts: { codex: 'ada@example.test' } }, device: { installationKey: 'inst_1', displayName: 'Laptop', codexAccount: 'ada@example.test' } },
    { name: 'a Codex account without an at sign is not shown', record: { installationKey: 'inst_1', displayName: 'Laptop', toolAccounts: { codex: 'apikey' } }, device: { installationKey: 'inst_1', displayName: 'Laptop', codexAccount: null } },
    { name: 'no key', record: { installationKey: ' ', displayName: 'Laptop' }, device: null },
    { name: 'no name', record: { installationKey: 'inst_1' }, device: null },
    { name: 'no record', record: null, device: null },
  ])('$name', ({ record, device }) => {
    expect(paneDeviceOf(record)).toEqual(device);
  });
});
