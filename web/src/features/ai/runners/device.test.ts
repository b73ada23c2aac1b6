// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { thisDeviceOf } from './device.ts';

describe("this computer's device record", () => {
  it.each([
    [{ installationKey: 'inst_1', displayName: 'Ada’s Mac', toolAccounts: { codex: 'ada@example.com' } }, { installationKey: 'inst_1', displayName: 'Ada’s Mac', codexAccount: 'ada@example.com' }],
    [{ installationKey: 'inst_1', displayName: '' }, { installationKey: 'inst_1', displayName: '', codexAccount: null }],
    [{ installationKey: '', displayName: 'Mac' }, null],
    [{ installationKey: 'inst_1' }, null],
    [{ installationKey: 7, displayName: 'Mac' }, null],
    [null, null],
  ])('%j is %j', (record, device) => expect(thisDeviceOf(record)).toEqual(device));
});
