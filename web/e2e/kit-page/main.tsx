// A page for the browser tests only: the interface kit, avatars, a hover
// card and the tarvels directory under the application's policy, driven
// from the test through `window.__kit`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { AlertDialog, BottomDrawer, Button, Dialog, isFocusInDialog, Toaster, toast, TooltipProvider } from '../../src/ground/kit/index.ts';
import { EntityHoverCard } from '../../src/features/common/avatars/EntityHoverCard.tsx';
import { HoverCardProvider } from '../../src/features/common/avatars/HoverCardProvider.tsx';
import { PersonAvatar } from '../../src/features/common/avatars/PersonAvatar.tsx';
import { TarvelAvatar } from '../../src/features/common/avatars/TarvelAvatar.tsx';
import { TarvelsDirectory } from '../../src/features/tarvel/directory/TarvelsDirectory.tsx';
import type { DirectoryEntry } from '../../src/features/tarvel/directory/rules.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const reorders: unknown[] = [];
const fetches: string[] = [];
const busy = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5];
const entries: DirectoryEntry[] = ['alpha', 'beta', 'gamma'].map((name, i) => ({
  id: `tarvel_${name}`, name, isMember: true, memberOrderIndex: i, createdAt: '2026-01-01T00:00:00Z', recentActivity: busy,
}));

function Gallery() {
  const [dialog, setDialog] = useState(false);
  const [drawer, setDrawer] = useState(false);
  const [confirm, setConfirm] = useState(false);
  return (
    <TooltipProvider>
      <HoverCardProvider fetchers={{ User: async (id) => (fetches.push(id), { id, displayName: 'Ada Lovelace', bio: 'Engine notes' }) }}>
        <Button id="open-dialog" onClick={() => setDialog(true)}>Dialog</Button>
        <Button id="open-drawer" onClick={() => setDrawer(true)}>Drawer</Button>
        <Button id="open-confirm" onClick={() => setConfirm(true)}>Confirm</Button>
        <Button id="toast" onClick={() => toast.success('Marked for Review')}>Toast</Button>
        <Dialog open={dialog} onOpenChange={setDialog} title="A dialog">
          <input id="dialog-field" />
        </Dialog>
        <BottomDrawer open={drawer} onOpenChange={setDrawer} title="A drawer">
          <input id="drawer-field" />
        </BottomDrawer>
        <AlertDialog open={confirm} onOpenChange={setConfirm} title="Sure?" confirmLabel="Delete" destructive onConfirm={() => {}} />
        <EntityHoverCard id="user_ada">
          <span id="hover-target">
            <PersonAvatar entity={{ id: 'user_ada', displayName: 'Ada Lovelace' }} />
          </span>
        </EntityHoverCard>
        <TarvelAvatar tarvel={{ name: 'design', color: 'denim', isProtected: true }} size="xl" active />
        <div style={{ width: 420 }}>
          <TarvelsDirectory entries={entries} onOpen={() => {}} shareUrlOf={(e: DirectoryEntry) => e.id} onReorder={async (...move: unknown[]) => void reorders.push(move)} />
        </div>
        <Toaster />
      </HoverCardProvider>
    </TooltipProvider>
  );
}

createRoot(document.getElementById('root')!).render(<Gallery />);
(window as unknown as { __kit: unknown }).__kit = { violations, reorders, fetches, focusInDialog: () => isFocusInDialog(document) };
document.title = 'ready';
