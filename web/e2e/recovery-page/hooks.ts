// Packed only into the recovery tests' build, beside the application's own
// boot: the workspace frame's account menu throws while the page's session
// storage holds the key, so a render error reaches the outermost boundary.
import { DESKTOP_FRAME_SLOTS } from '../../src/app/frame/services.tsx';

export const BREAK_FRAME_KEY = 'tarvels-test-break-frame';

const accountMenu = DESKTOP_FRAME_SLOTS.accountMenu;
DESKTOP_FRAME_SLOTS.accountMenu = (input) => {
  if (sessionStorage.getItem(BREAK_FRAME_KEY)) throw new Error('The account menu broke');
  return accountMenu ? accountMenu(input) : null;
};
