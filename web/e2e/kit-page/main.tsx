// A page for the browser tests only: the interface kit, avatars, a hover
// card and the tarvels directory under the application's policy, driven
// from the test through `window.__kit`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import {
  AlertDialog, BottomDrawer, Button, Checkbox, Dialog, DropdownMenu, Input, isFocusInDialog, Popover, RadioGroup, Select, Switch, Tabs, TextArea, Toaster, toast, Tooltip, TooltipProvider,
  type ButtonVariant,
} from '../../src/ground/kit/index.ts';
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

const VARIANTS: ButtonVariant[] = ['default', 'secondary', 'outline', 'ghost', 'destructive', 'link'];
const ROWS = Array.from({ length: 130 }, (_, i) => `Folder ${i + 1}`);

// Every control in each of its states, for the pictures and the checks on
// the engine's native look.
function Controls() {
  const [on, setOn] = useState(true);
  const [off, setOff] = useState(false);
  const [box, setBox] = useState(true);
  const [radio, setRadio] = useState('week');
  const [choice, setChoice] = useState<string | undefined>(undefined);
  const [long, setLong] = useState(false);
  const [picked, setPicked] = useState(0);
  return (
    <section id="controls" style={{ display: 'grid', gap: 12, padding: 16, maxWidth: 760 }}>
      <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap', alignItems: 'center' }}>
        {VARIANTS.map((variant) => <Button key={variant} variant={variant}>{variant}</Button>)}
        <Button disabled>disabled</Button>
        <Button variant="outline" aria-pressed="true">pressed</Button>
        <button type="button" id="bare-button">bare</button>
      </div>
      <div style={{ display: 'flex', gap: 16, flexWrap: 'wrap', alignItems: 'center' }}>
        <Switch id="switch-on" checked={on} onCheckedChange={setOn} label="On" />
        <Switch id="switch-off" checked={off} onCheckedChange={setOff} label="Off" />
        <Switch checked disabled onCheckedChange={() => {}} label="Disabled" />
        <Checkbox id="checkbox-on" checked={box} onCheckedChange={setBox} label="Checked" />
        <Checkbox checked={false} onCheckedChange={() => {}} label="Unchecked" />
        <Checkbox checked="indeterminate" onCheckedChange={() => {}} label="Some" />
        <Checkbox checked disabled onCheckedChange={() => {}} label="Disabled" />
        <input type="checkbox" id="native-checkbox" defaultChecked aria-label="Native" />
        <input type="radio" name="native" defaultChecked aria-label="Native radio" />
        <RadioGroup value={radio} onValueChange={setRadio} label="View" options={[{ value: 'day', label: 'Day' }, { value: 'week', label: 'Week' }, { value: 'month', label: 'Month', disabled: true }]} />
      </div>
      <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap', alignItems: 'center' }}>
        <Select value={choice} onValueChange={setChoice} placeholder="Choose a type" label="Type" options={[{ value: 'doc', label: 'Document' }, { value: 'plan', label: 'Plan' }]} />
        <Select value="plan" onValueChange={() => {}} label="Chosen" options={[{ value: 'doc', label: 'Document' }, { value: 'plan', label: 'Plan' }]} />
        <select id="native-select" aria-label="Columns" defaultValue="b"><option value="a">Name</option><option value="b">Updated</option></select>
        <Input placeholder="A field" aria-label="Field" />
        <Input defaultValue="not an address" aria-invalid aria-label="Invalid" />
        <Input defaultValue="off" disabled aria-label="Disabled field" />
      </div>
      <TextArea placeholder="Some words" aria-label="Words" />
      <Tabs label="Views" tabs={[{ value: 'a', label: 'Overview', content: <p>First tab</p> }, { value: 'b', label: 'Details', content: <p>Second</p> }, { value: 'c', label: 'Off', disabled: true }]} />
      <div style={{ display: 'flex', gap: 8, alignItems: 'center' }}>
        <Popover trigger={<Button variant="outline" id="open-popover">Popover</Button>} label="A popover">
          <p style={{ margin: 0 }}>Opaque, with a shadow.</p>
        </Popover>
        <DropdownMenu trigger={<Button variant="outline" id="open-menu">Menu</Button>} label="Actions" entries={[
          { kind: 'label', id: 'l', label: 'Item' },
          { kind: 'item', id: 'rename', label: 'Rename', shortcut: 'F2', onSelect: () => {} },
          { kind: 'check', id: 'pin', label: 'Pinned', checked: true, onSelect: () => {} },
          { kind: 'item', id: 'off', label: 'Unavailable', disabled: true, onSelect: () => {} },
          { kind: 'separator', id: 's' },
          { kind: 'item', id: 'delete', label: 'Delete', destructive: true, onSelect: () => {} },
        ]} />
        <Tooltip content="A tooltip"><Button variant="ghost" id="tooltip-target">Hover me</Button></Tooltip>
        <Button id="open-long" onClick={() => setLong(true)}>Long dialog</Button>
        <output id="picked">{picked}</output>
      </div>
      <Dialog open={long} onOpenChange={setLong} title="Choose folders" description="Every folder on this computer." footer={<><Button variant="outline" onClick={() => setLong(false)}>Cancel</Button><Button id="long-done" onClick={() => { setPicked((n) => n + 1); setLong(false); }}>Done</Button></>}>
        <ul style={{ margin: 0, paddingLeft: 16 }}>{ROWS.map((row) => <li key={row}>{row}</li>)}</ul>
      </Dialog>
    </section>
  );
}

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
        <Controls />
        <Toaster />
      </HoverCardProvider>
    </TooltipProvider>
  );
}

// The pictures' appearance, as the boot module marks the root.
document.documentElement.setAttribute('data-theme-scheme', new URLSearchParams(location.search).get('scheme') ?? 'light');
createRoot(document.getElementById('root')!).render(<Gallery />);
(window as unknown as { __kit: unknown }).__kit = { violations, reorders, fetches, focusInDialog: () => isFocusInDialog(document) };
document.title = 'ready';
