// "Launch plan" as the tarvel page hands it to its child routes: the test
// pages that mount a child route without the page itself start from it.
import type { TarvelRouteValue } from '../src/workspace/tarvel/index.ts';

export const LAUNCH_PLAN_TARVEL: TarvelRouteValue['tarvel'] = {
  id: 'tarvel_launch',
  name: 'Launch plan',
  routeName: 'launch-plan',
  hostTarvelName: 'launch-plan',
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
};
