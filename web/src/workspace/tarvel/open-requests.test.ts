import { describe, expect, it } from 'vitest';
import { openRequestsOf } from './open-requests.ts';

const at = (search: string) => ({ pathname: '/acme/tarvels/launch', search, hash: '#x' });

describe('the open-once query parameters', () => {
  it.each([
    ['nothing asked', '?threadMessage=m1', true, null],
    ['a session opens in Your AI', '?agentPane=aprun_1&threadMessage=m1', true, { agentPane: 'aprun_1', addFolder: null, triggers: false, address: '/acme/tarvels/launch?threadMessage=m1#x' }],
    ['adding a folder opens the folder list', '?addFolder=req7', true, { agentPane: null, addFolder: 'req7', triggers: false, address: '/acme/tarvels/launch?build=automation.functions#x' }],
    ['a named build location is kept', '?build=settings.general&addFolder=req7', true, { agentPane: null, addFolder: 'req7', triggers: false, address: '/acme/tarvels/launch?build=settings.general#x' }],
    ['the bots open for a member', '?triggers=1', true, { agentPane: null, addFolder: null, triggers: true, address: '/acme/tarvels/launch?build=automation#x' }],
    ['the bots stay shut for a non-member, the parameter still goes', '?triggers=1', false, { agentPane: null, addFolder: null, triggers: false, address: '/acme/tarvels/launch#x' }],
    ['an empty session id opens nothing', '?agentPane=', true, { agentPane: null, addFolder: null, triggers: false, address: '/acme/tarvels/launch#x' }],
  ])('%s', (_name, search, isMember, expected) => expect(openRequestsOf(at(search), { isMember, botsSheet: false })).toEqual(expected));

  it('leaves the address alone for the bots when the page has its own sheet', () => {
    expect(openRequestsOf(at('?triggers=1'), { isMember: true, botsSheet: true })?.address).toBe('/acme/tarvels/launch#x');
  });
});
