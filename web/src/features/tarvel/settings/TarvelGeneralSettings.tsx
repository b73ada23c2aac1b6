// Settings › General: the tarvel's name (a guest's alias), colour, icon,
// protection, archiving and leaving. The host writes the tarvel itself; a
// guest workspace writes only its own view of it.
import { useEffect, useId, useState, type KeyboardEvent, type ReactNode } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { AlertDialog, Button, Dialog, Input, Switch, toast } from '@ground/kit/index.ts';
import { useTarvelRoute, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import {
  archiveEffectText,
  archiveEmailText,
  errorText,
  fieldLabel,
  hostUpdateInput,
  nameChange,
  nameConfirmation,
  NO_OVERLAY_TEXT,
  overlayInput,
  protectionText,
  renamedAddress,
  saveFailedText,
  savedHostFields,
  savedText,
  type Confirmation,
  type HostFields,
  type Overlay,
} from './rules.ts';
import { useTarvelSettingsService, type TarvelSettingsData } from './service.ts';
import { useTarvelSettingsData } from './useSettingsData.ts';
import { LeaveTarvel } from './TarvelMembers.tsx';
import './settings.css';

export const TARVEL_COLORS = ['red', 'orange', 'yellow', 'green', 'teal', 'blue', 'purple', 'pink', 'gray'] as const;

type Save = (field: string, host: Partial<HostFields>, guest: Partial<Overlay>, after?: () => void) => Promise<boolean>;

// One save path for every field: the host's changed fields, or the guest's
// whole view; "{field} saved" on success, the failure under the section.
// `after` runs before the page loads the tarvel again (a rename moves the
// address first, so the page never asks for the old slug).
function useFieldSave(route: TarvelRouteValue, overlay: Overlay | null, onOverlay: (o: Overlay) => void, setFailure: (text: string | null) => void): Save {
  const service = useTarvelSettingsService();
  return async (field, host, guest, after) => {
    setFailure(null);
    try {
      if (route.tarvel.side === 'host') {
        const input = hostUpdateInput(route.tarvel.id, savedHostFields(route), host);
        if (!input) return true;
        await service.updateTarvel(input);
      } else {
        if (!overlay) {
          setFailure(NO_OVERLAY_TEXT);
          return false;
        }
        onOverlay(await service.updateOverlay(overlayInput(route.tarvel.id, overlay, guest)));
      }
    } catch (error) {
      setFailure(saveFailedText(field, error));
      return false;
    }
    toast.success(savedText(field));
    after?.();
    route.refresh();
    return true;
  };
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="tarvel-settings-section" aria-label={title}>
      <h3>{title}</h3>
      {children}
    </section>
  );
}

function NameField({ route, overlay, editable, save }: { route: TarvelRouteValue; overlay: Overlay | null; editable: boolean; save: Save }) {
  const navigate = useNavigate();
  const location = useLocation();
  const id = useId();
  const { side, routeName, hostTarvelName } = route.tarvel;
  const alias = overlay?.sidebarName ?? null;
  const saved = side === 'host' ? routeName : (alias ?? '');
  const [draft, setDraft] = useState(saved);
  const [asking, setAsking] = useState<Confirmation | null>(null);
  useEffect(() => setDraft(saved), [saved]);

  const change = nameChange({ side, draft, currentSlug: routeName, hostName: hostTarvelName, alias });
  const noView = side === 'guest' && overlay === null;
  const label = fieldLabel(side);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      setAsking(nameConfirmation(side, change, routeName, hostTarvelName));
    } else if (event.key === 'Escape' && draft !== saved) {
      // Only the field's own edit is undone; the pane stays.
      event.preventDefault();
      event.stopPropagation();
      setDraft(saved);
    }
  };

  const confirm = async () => {
    setAsking(null);
    const next = change.kind === 'rename' ? change.slug : change.kind === 'remove-alias' ? null : undefined;
    if (next === undefined) return;
    await save(label, { name: next ?? undefined }, { sidebarName: next }, () => {
      const address = renamedAddress(location, route.workspace, routeName, next ?? hostTarvelName);
      if (address) void navigate(address, { replace: true });
    });
  };

  return (
    <div className="tarvel-settings-field">
      <label htmlFor={id}>{label}</label>
      <Input
        id={id}
        value={draft}
        placeholder={side === 'guest' ? hostTarvelName : undefined}
        disabled={!editable || noView}
        aria-describedby={id + '-hint'}
        onChange={(e) => setDraft(e.target.value)}
        onKeyDown={onKeyDown}
      />
      <p id={id + '-hint'} className="tarvel-settings-hint">
        {noView ? NO_OVERLAY_TEXT : change.hint}
      </p>
      <AlertDialog
        open={asking !== null}
        onOpenChange={(open) => !open && setAsking(null)}
        title={asking?.title ?? ''}
        description={asking?.description}
        confirmLabel={asking?.confirmLabel ?? 'Rename'}
        onConfirm={() => void confirm()}
      />
    </div>
  );
}

function ColorField({ value, editable, save }: { value: string | null; editable: boolean; save: Save }) {
  return (
    <div className="tarvel-settings-field" role="radiogroup" aria-label="Color">
      <span className="tarvel-settings-label">Color</span>
      <div className="tarvel-settings-swatches">
        {TARVEL_COLORS.map((color) => (
          <button
            key={color}
            type="button"
            role="radio"
            aria-checked={value === color}
            aria-label={color}
            data-color={color}
            disabled={!editable}
            className="tarvel-settings-swatch"
            onClick={() => value !== color && void save('Color', { color }, { color })}
          />
        ))}
      </div>
    </div>
  );
}

function IconField({ value, editable, save }: { value: string | null; editable: boolean; save: Save }) {
  const id = useId();
  const [draft, setDraft] = useState(value ?? '');
  useEffect(() => setDraft(value ?? ''), [value]);
  const commit = () => {
    const icon = draft.trim() === '' ? null : draft.trim();
    if (icon !== value) void save('Icon', { icon }, { icon });
  };
  return (
    <div className="tarvel-settings-field">
      <label htmlFor={id}>Icon</label>
      <Input
        id={id}
        value={draft}
        maxLength={16}
        disabled={!editable}
        onChange={(e) => setDraft(e.target.value)}
        onBlur={commit}
        onKeyDown={(e) => {
          if (e.key === 'Enter') {
            e.preventDefault();
            commit();
          } else if (e.key === 'Escape' && draft !== (value ?? '')) {
            e.preventDefault();
            e.stopPropagation();
            setDraft(value ?? '');
          }
        }}
      />
    </div>
  );
}

function ProtectionField({ route, editable, save }: { route: TarvelRouteValue; editable: boolean; save: Save }) {
  const [asking, setAsking] = useState<boolean | null>(null);
  const { name, isProtected } = route.tarvel;
  return (
    <div className="tarvel-settings-field tarvel-settings-row">
      <span className="tarvel-settings-label">Protected</span>
      <Switch checked={isProtected} label="Protected" disabled={!editable} onCheckedChange={(on) => setAsking(on)} />
      <AlertDialog
        open={asking !== null}
        onOpenChange={(open) => !open && setAsking(null)}
        title={asking ? `Protect ${name}?` : `Stop protecting ${name}?`}
        description={asking === null ? undefined : protectionText(asking, name)}
        confirmLabel={asking ? 'Turn on' : 'Turn off'}
        onConfirm={() => {
          const on = asking === true;
          setAsking(null);
          void save('Protection', { isProtected: on }, {});
        }}
      />
    </div>
  );
}

function ArchiveField({ route, data, overlay, save }: { route: TarvelRouteValue; data: TarvelSettingsData | null; overlay: Overlay | null; save: Save }) {
  const service = useTarvelSettingsService();
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const { side, name } = route.tarvel;
  const addresses = side === 'host' ? (data ? data.emailAddresses : null) : [];
  const emails = archiveEmailText(addresses);

  const archive = async () => {
    setBusy(true);
    setFailure(null);
    try {
      if (side === 'host') {
        await service.archive(route.tarvel.id);
        route.refresh();
      } else if (!(await save('Archive', {}, { archiveForSide: true }))) {
        return;
      }
      setOpen(false);
    } catch (error) {
      setFailure(errorText(error) ?? 'Failed to archive tarvel');
    } finally {
      setBusy(false);
    }
  };

  if (route.tarvel.archivedAt !== null || (side === 'guest' && (overlay === null || overlay.archiveForSide))) return null;
  return (
    <div className="tarvel-settings-field">
      <Button variant="outline" onClick={() => setOpen(true)}>
        Archive Tarvel
      </Button>
      <Dialog
        open={open}
        onOpenChange={setOpen}
        title={`Archive ${name}?`}
        description={archiveEffectText(side, name)}
        footer={
          <>
            <Button variant="outline" onClick={() => setOpen(false)}>
              Cancel
            </Button>
            <Button variant="destructive" disabled={busy} onClick={() => void archive()}>
              Archive
            </Button>
          </>
        }
      >
        {emails ? <p className="tarvel-settings-hint">{emails}</p> : null}
        {addresses && addresses.length > 0 ? (
          <ul className="tarvel-settings-emails">
            {addresses.map((a) => (
              <li key={a}>{a}</li>
            ))}
          </ul>
        ) : null}
        {failure ? <p role="alert">{failure}</p> : null}
      </Dialog>
    </div>
  );
}

export function TarvelGeneralSettings() {
  const route = useTarvelRoute();
  const { data, reload } = useTarvelSettingsData();
  const [overlay, setOverlay] = useState<Overlay | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => setOverlay(data?.overlay ?? null), [data]);
  const save = useFieldSave(route, overlay, setOverlay, setFailure);
  const guest = route.tarvel.side === 'guest';
  const editable = route.isAdmin && route.tarvel.archivedAt === null && (!guest || overlay !== null);
  const color = guest ? (overlay?.color ?? null) : route.tarvel.color;
  const icon = guest ? (overlay?.icon ?? null) : route.tarvel.icon;

  return (
    <div className="tarvel-settings" data-slot="tarvel-general-settings">
      <Section title="General">
        {data === null && guest ? null : <NameField route={route} overlay={overlay} editable={editable} save={save} />}
        <ColorField value={color} editable={editable} save={save} />
        <IconField value={icon} editable={editable} save={save} />
        {failure ? (
          <p role="alert" className="tarvel-settings-failure">
            {failure}
          </p>
        ) : null}
      </Section>
      {guest ? null : (
        <Section title="Protection">
          <ProtectionField route={route} editable={route.isAdmin} save={save} />
        </Section>
      )}
      {route.isAdmin ? (
        <Section title="Archive">
          <ArchiveField route={route} data={data} overlay={overlay} save={save} />
        </Section>
      ) : null}
      {route.isMember ? (
        <Section title="Leave">
          <LeaveTarvel members={data?.failed ? null : (data?.members ?? null)} onLeft={reload} />
        </Section>
      ) : null}
    </div>
  );
}
