// An App's properties: what it reaches, who can open it, how it looks,
// its reviewed workflows, its technical details, sharing and permissions.
// Every change names the revision shown and the page reads again after it,
// so a change made elsewhere meanwhile is refused rather than overwritten.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { AlertDialog, Alert, Badge, Button, Dialog, Select, Spinner, Switch, toast } from '@ground/kit/index.ts';
import { mutationFailure } from '@data/transport/index.ts';
import { AppAppearanceSection } from '@features/account/themes/index.ts';
import {
  atAGlance,
  connectionMarks,
  connectionName,
  LATEST_PRESET,
  NOT_CONNECTED,
  outcomeLabel,
  presetChange,
  presetVersion,
  riskLabel,
  runOffers,
  runStatusLabel,
  sharingLabel,
  technicalLine,
  verbsSentence,
  whoCanOpen,
  type PresetChange,
  type StylePreset,
} from './rules.ts';
import { appearanceOf, relayAppPropertiesService, type AppPropertiesData, type AppPropertiesService } from './service.ts';
import './properties.css';

export const AppPropertiesServiceContext = createContext<AppPropertiesService | null>(null);

function useAppPropertiesService(): AppPropertiesService {
  const given = useContext(AppPropertiesServiceContext);
  const relay = useContext(ReactRelayContext);
  return useMemo(() => {
    if (given) return given;
    if (!relay) throw new Error('App properties need a record store or a service.');
    return relayAppPropertiesService(relay.environment as Environment);
  }, [given, relay]);
}

type Load = { state: 'loading' } | { state: 'failed'; message: string } | { state: 'missing' } | { state: 'ready'; data: AppPropertiesData };

const READ_FAILED = 'App properties could not be loaded. Try again.';

function Section({ id, title, children, actions }: { id: string; title: string; children: ReactNode; actions?: ReactNode }) {
  return (
    <section className="app-properties-section" aria-labelledby={'app-properties-' + id} data-section={id}>
      <div className="app-properties-section-head">
        <h3 id={'app-properties-' + id}>{title}</h3>
        {actions}
      </div>
      {children}
    </section>
  );
}

const AUDIENCE_OPTIONS = [
  { value: 'TARVEL', label: 'People in this Tarvel' },
  { value: 'WORKSPACE', label: 'People in this workspace' },
  { value: 'SPECIFIC_PEOPLE', label: 'Specific people' },
];
const GENERAL_ACCESS_OPTIONS = [
  { value: 'RESTRICTED', label: 'Restricted' },
  { value: 'PUBLIC', label: 'Public' },
];

function SharingDialog({ open, onOpenChange, data, run }: { open: boolean; onOpenChange: (open: boolean) => void; data: AppPropertiesData; run: (change: (s: AppPropertiesService) => Promise<void>) => void }) {
  const p = data.properties;
  const access = p.externalAccess;
  const who = whoCanOpen(p.publication?.audience, access, p.accessSummary.workspaceOnlyReason);
  const audience = p.publication?.audience && p.publication.audience !== 'PUBLIC' ? p.publication.audience : 'TARVEL';
  return (
    <Dialog open={open} onOpenChange={onOpenChange} title="Manage sharing" description={'Who can open ' + data.title + '.'}>
      <div className="app-properties-sharing-form">
        <label className="app-properties-field">
          <span>Who can open it</span>
          <Select label="Who can open it" value={audience} options={AUDIENCE_OPTIONS} onValueChange={(value) => run((s) => s.updateSharing(data.id, p.revision, value))} />
        </label>
        {who.canShare ? (
          <>
            <label className="app-properties-field">
              <span>Share outside the workspace</span>
              <Switch label="Share outside the workspace" checked={access?.enabled ?? false} onCheckedChange={(on) => run((s) => s.setExternalAccess(data.id, p.revision, on, access?.generalAccess ?? null))} />
            </label>
            {access?.enabled ? (
              <label className="app-properties-field">
                <span>Link access</span>
                <Select label="Link access" value={access.generalAccess} options={GENERAL_ACCESS_OPTIONS} onValueChange={(value) => run((s) => s.setExternalAccess(data.id, p.revision, true, value))} />
              </label>
            ) : null}
          </>
        ) : (
          <p className="app-properties-note">{who.note}</p>
        )}
      </div>
    </Dialog>
  );
}

function StylePresetControl({ data, ask }: { data: AppPropertiesData; ask: (change: PresetChange) => void }) {
  const appearance = data.properties.appearance;
  const preset = appearance?.preset ?? 'NONE';
  const version = presetVersion(preset);
  const latest = presetVersion(LATEST_PRESET)!;
  const canManage = appearance?.canManageTheme ?? true;
  const propose = (next: StylePreset) => {
    const change = presetChange(preset, next, data.title ?? 'this App');
    if (change) ask(change);
  };
  return (
    <div className="app-properties-preset">
      <label className="app-properties-field">
        <span>Use Tarvels styles</span>
        <Switch label="Use Tarvels styles" checked={version !== null} disabled={!canManage} onCheckedChange={(on) => propose(on ? LATEST_PRESET : 'NONE')} />
      </label>
      {version !== null ? <span className="app-properties-muted">Tarvels styles v{version}</span> : null}
      {canManage && version !== null && version < latest ? (
        <Button variant="outline" size="sm" onClick={() => propose(LATEST_PRESET)}>
          Upgrade to v{latest}
        </Button>
      ) : null}
      {!canManage && appearance?.blockedReason ? <p className="app-properties-note">{appearance.blockedReason}</p> : null}
    </div>
  );
}

function Workflows({ data, run }: { data: AppPropertiesData; run: (change: (s: AppPropertiesService) => Promise<void>) => void }) {
  return (
    <ul className="app-properties-workflows">
      {data.properties.workflows.map((workflow) => (
        <li key={workflow.id} data-workflow={workflow.id}>
          <p className="app-properties-workflow-name">{workflow.name}</p>
          <ul className="app-properties-runs">
            {workflow.runs.map((r) => {
              const offers = runOffers(r);
              return (
                <li key={r.id} data-run={r.id} aria-label={workflow.name + ' run'}>
                  <Badge variant={r.status === 'FAILED' || r.status === 'NEEDS_REPAIR' ? 'destructive' : 'secondary'}>{runStatusLabel(r.status)}</Badge>
                  {r.startedAt ? <time dateTime={r.startedAt}> {new Date(r.startedAt).toLocaleString()}</time> : null}
                  {r.error ? <p className="app-properties-run-error">{r.error}</p> : null}
                  {offers.resume ? (
                    <Button size="sm" variant="outline" onClick={() => run((s) => s.resumeWorkflowRun(data.id, r.id))}>
                      Resume after repair
                    </Button>
                  ) : null}
                  <ul className="app-properties-effects">
                    {r.effects.map((effect) => {
                      const done = outcomeLabel(effect.outcome);
                      const waiting = offers.unconfirmed.some((e) => e.id === effect.id);
                      return (
                        <li key={effect.id} data-effect={effect.id}>
                          <span>
                            {effect.provider} · {effect.summary}
                          </span>
                          {done ? <span className="app-properties-muted"> {done}</span> : null}
                          {waiting ? (
                            <span className="app-properties-effect-actions">
                              <Button size="xs" variant="outline" onClick={() => run((s) => s.reconcileWorkflowEffect(data.id, effect.id, 'APPLIED'))}>
                                Mark applied
                              </Button>
                              <Button size="xs" variant="ghost" onClick={() => run((s) => s.reconcileWorkflowEffect(data.id, effect.id, 'NOT_APPLIED'))}>
                                Mark not applied
                              </Button>
                            </span>
                          ) : null}
                        </li>
                      );
                    })}
                  </ul>
                </li>
              );
            })}
          </ul>
        </li>
      ))}
    </ul>
  );
}

function Loaded({ data, reload, run }: { data: AppPropertiesData; reload: () => void; run: (change: (s: AppPropertiesService) => Promise<void>, done?: string) => void }) {
  const p = data.properties;
  const [sharing, setSharing] = useState(false);
  const [asking, setAsking] = useState<PresetChange | null>(null);
  const glance = atAGlance(p.accessSummary);
  const who = whoCanOpen(p.publication?.audience, p.externalAccess, p.accessSummary.workspaceOnlyReason);
  const technical = technicalLine(p.manifestVersion, p.authorityDigest);
  const capabilities = p.publication?.capabilities ?? [];
  const recipients = p.externalAccess?.recipients ?? [];
  const title = data.title ?? 'this App';
  return (
    <>
      {glance.length > 0 ? (
        <Section id="glance" title="At a glance">
          <ul className="app-properties-glance">
            {glance.map((line) => (
              <li key={line.key} data-glance={line.key}>
                <strong>{line.label}</strong>
                {line.items.length > 0 ? ' ' + line.items.join(', ') : null}
              </li>
            ))}
          </ul>
        </Section>
      ) : null}
      <Section
        id="who"
        title="Who can open it"
        actions={
          who.canShare ? (
            <Button size="sm" variant="outline" onClick={() => setSharing(true)}>
              Share…
            </Button>
          ) : null
        }
      >
        <p>{who.label}</p>
        {who.note ? <p className="app-properties-note">{who.note}</p> : null}
        {p.accessSummary.workspaceOnlyReason ? <p className="app-properties-muted">{p.accessSummary.workspaceOnlyReason}</p> : null}
      </Section>
      <Section id="connected" title="Connected to">
        {p.accessSummary.connections.length === 0 ? (
          <p>{NOT_CONNECTED}</p>
        ) : (
          <ul className="app-properties-connections">
            {p.accessSummary.connections.map((c, i) => (
              <li key={(c.itemId ?? c.itemType) + ':' + i}>
                <span className="app-properties-connection-name">{connectionName(c)}</span> <span className="app-properties-muted">{verbsSentence(c.verbs)}</span>
                {connectionMarks(c).map((mark) => (
                  <Badge key={mark} variant="outline">
                    {mark}
                  </Badge>
                ))}
              </li>
            ))}
          </ul>
        )}
        {p.accessSummary.assistants.length > 0 ? <p className="app-properties-muted">{p.accessSummary.assistants.join(', ')}</p> : null}
      </Section>
      <Section id="appearance" title="Appearance">
        <StylePresetControl data={data} ask={setAsking} />
        <AppAppearanceSection appId={data.id} appearance={appearanceOf(data)} onChanged={reload} />
      </Section>
      {p.workflows.length > 0 ? (
        <Section id="workflows" title="Workflows">
          <Workflows data={data} run={run} />
        </Section>
      ) : null}
      <Section id="technical" title="Technical details">
        {technical ? <p title={p.authorityDigest ?? undefined}>{technical}</p> : null}
        {capabilities.length > 0 ? (
          <ul className="app-properties-capabilities" aria-label="Capabilities">
            {capabilities.map((c) => (
              <li key={c}>
                <code>{c}</code>
              </li>
            ))}
          </ul>
        ) : null}
      </Section>
      <Section
        id="sharing"
        title="Sharing"
        actions={
          <Button size="sm" variant="outline" onClick={() => setSharing(true)}>
            Manage sharing
          </Button>
        }
      >
        <p>{sharingLabel(p.externalAccess, p.publication?.audience)}</p>
        {p.externalAccess?.enabled && p.externalAccess.shareUrl ? <p className="app-properties-muted">{p.externalAccess.shareUrl}</p> : null}
        {recipients.length > 0 ? (
          <ul className="app-properties-recipients">
            {recipients.map((r) => (
              <li key={r.id}>
                {r.email}{' '}
                {r.status === 'PENDING' ? (
                  <Button size="xs" variant="outline" onClick={() => run((s) => s.approveExternalAccess(data.id, r.id))}>
                    Approve
                  </Button>
                ) : null}
              </li>
            ))}
          </ul>
        ) : null}
      </Section>
      {p.permissionGroups.length > 0 ? (
        <Section id="permissions" title="Permissions">
          <ul className="app-properties-permissions">
            {p.permissionGroups.map((g) => (
              <li key={g.id} data-risk={g.risk}>
                <p>
                  <strong>{g.label}</strong> <Badge variant={g.risk === 'READ' ? 'secondary' : 'outline'}>{riskLabel(g.risk)}</Badge>
                </p>
                {g.scopeSummary ? <p className="app-properties-muted">{g.scopeSummary}</p> : null}
                {g.audienceLabels.length > 0 ? <p className="app-properties-muted">{g.audienceLabels.join(', ')}</p> : null}
                {g.guestReadWhenShared ? <p className="app-properties-muted">Guests can read it when it’s shared</p> : null}
                {g.notes.map((note) => (
                  <p key={note} className="app-properties-muted">
                    {note}
                  </p>
                ))}
              </li>
            ))}
          </ul>
        </Section>
      ) : null}
      <SharingDialog open={sharing} onOpenChange={setSharing} data={data} run={run} />
      <AlertDialog
        open={asking !== null}
        onOpenChange={(open) => !open && setAsking(null)}
        title={asking?.title ?? ''}
        description={asking?.description}
        confirmLabel={asking?.confirmLabel ?? 'Publish new version'}
        onConfirm={() => {
          const change = asking;
          setAsking(null);
          if (change) run((s) => s.setStylePreset(data.id, p.revision, change.preset), 'Published a new version of ' + title);
        }}
      />
    </>
  );
}

export function AppPropertiesPage({ appId }: { appId: string }) {
  const service = useAppPropertiesService();
  const [load, setLoad] = useState<Load>({ state: 'loading' });
  const [generation, setGeneration] = useState(0);
  const reload = useCallback(() => setGeneration((n) => n + 1), []);
  useEffect(() => {
    let live = true;
    service.read(appId).then(
      (data) => live && setLoad(data ? { state: 'ready', data } : { state: 'missing' }),
      () => live && setLoad({ state: 'failed', message: READ_FAILED }),
    );
    return () => {
      live = false;
    };
  }, [service, appId, generation]);
  const [busy, setBusy] = useState(false);
  const run = useCallback(
    (change: (s: AppPropertiesService) => Promise<void>, done?: string) => {
      if (busy) return;
      setBusy(true);
      change(service)
        .then(
          () => done && toast.success(done),
          (error) => toast.error(mutationFailure(error).message),
        )
        .finally(() => {
          setBusy(false);
          reload();
        });
    },
    [busy, service, reload],
  );
  const title = load.state === 'ready' ? (load.data.title ?? 'this App') : null;
  return (
    <div className="app-properties" aria-busy={busy || load.state === 'loading'}>
      <header className="app-properties-header">
        <h2>Properties</h2>
        {title !== null ? <p>What {title} is connected to and who can open it.</p> : null}
      </header>
      {load.state === 'loading' ? <Spinner /> : null}
      {load.state === 'failed' ? (
        <Alert variant="destructive" title={load.message}>
          <Button size="sm" variant="outline" onClick={reload}>
            Try again
          </Button>
        </Alert>
      ) : null}
      {load.state === 'missing' ? <Alert title="This App isn’t here any more." /> : null}
      {load.state === 'ready' ? <Loaded data={load.data} reload={reload} run={run} /> : null}
    </div>
  );
}
