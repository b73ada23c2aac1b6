// The automation tab of the build pane: everything in a tarvel that runs on
// its own (bots, tool triggers, table syncs) and the tools bots may use.
import { Component, useCallback, useEffect, useState, type ReactNode } from 'react';
import { Link } from 'react-router';
import { AlertDialog, Badge, Button, Spinner, toast } from '@ground/kit/index.ts';
import { tarvelPath } from '@workspace/tarvel/index.ts';
import { BotsList } from './BotsList.tsx';
import { botStatusLabel, intervalLabel, isFailing, isPaused, syncsHeading, syncStateLine } from './labels.ts';
import { useBotsService } from './service.ts';
import { TOOL_GROUPS } from './tool-groups.ts';
import type { BotsService, TableSync, TarvelTool, ToolTrigger } from './types.ts';
import { when } from './when.ts';
import './bots.css';

export const LOAD_FAILURE_LOG = (error: unknown) => `Tarvel Automation failed to load on desktop (${error instanceof Error ? error.message : String(error)})`;

export interface AutomationTabProps {
  workspace: string;
  tarvel: { id: string; name: string; routeName: string };
  // Starts a new tool, as the build pane's New menu does; without it the
  // hint is plain text.
  onStartTool?: () => void;
  service?: BotsService;
  now?: () => number;
}

type Load<T> = { status: 'loading' } | { status: 'failed'; error: unknown } | { status: 'ready'; value: T };

function useLoad<T>(read: () => Promise<T>, key: string): [Load<T>, (change: (value: T) => T) => void] {
  const [state, setState] = useState<Load<T>>({ status: 'loading' });
  useEffect(() => {
    let live = true;
    setState({ status: 'loading' });
    read().then(
      (value) => live && setState({ status: 'ready', value }),
      (error: unknown) => live && setState({ status: 'failed', error }),
    );
    return () => {
      live = false;
    };
  }, [key]);
  const change = useCallback((update: (value: T) => T) => setState((current) => (current.status === 'ready' ? { status: 'ready', value: update(current.value) } : current)), []);
  return [state, change];
}

class AutomationBoundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  state = { failed: false };
  static getDerivedStateFromError() {
    return { failed: true };
  }
  componentDidCatch(error: unknown) {
    console.error(LOAD_FAILURE_LOG(error));
  }
  render() {
    return this.state.failed ? <SomethingWentWrong /> : this.props.children;
  }
}

function SomethingWentWrong() {
  return (
    <p role="alert" className="bots-failed">
      Something went wrong
    </p>
  );
}

export function AutomationTab(props: AutomationTabProps) {
  return (
    <AutomationBoundary>
      <AutomationBody {...props} />
    </AutomationBoundary>
  );
}

function AutomationBody({ workspace, tarvel, onStartTool, service: given, now = Date.now }: AutomationTabProps) {
  const service = useBotsService(given);
  const base = tarvelPath(workspace, tarvel.routeName);
  const [triggers, changeTriggers] = useLoad(() => service.loadToolTriggers(tarvel.id), tarvel.id);
  const [appsData] = useLoad(() => service.loadAppsData(tarvel.id), tarvel.id);
  const failure = triggers.status === 'failed' ? triggers.error : appsData.status === 'failed' ? appsData.error : null;
  useEffect(() => {
    if (failure !== null) console.error(LOAD_FAILURE_LOG(failure));
  }, [failure]);
  if (failure !== null) return <SomethingWentWrong />;

  return (
    <div className="bots-automation">
      <p className="bots-intro">Everything that runs on its own: Bots run a Skill, Tool triggers run a Function, and table syncs keep a table current. Pause any of them here.</p>
      <section aria-labelledby="bots-heading" className="bots-section">
        <h3 id="bots-heading">Bots</h3>
        <BotsList service={service} tarvel={tarvel} botHref={(id) => `${base}/triggers/${id}`} now={now} />
      </section>
      <section aria-labelledby="tool-triggers-heading" className="bots-section">
        <h3 id="tool-triggers-heading">Tool triggers</h3>
        {triggers.status === 'ready' ? (
          <ToolTriggers service={service} triggers={triggers.value} onChange={changeTriggers} />
        ) : (
          <Spinner label="Loading" />
        )}
      </section>
      <section aria-labelledby="table-syncs-heading" className="bots-section">
        <h3 id="table-syncs-heading">Table syncs</h3>
        {appsData.status === 'ready' ? <TableSyncs syncs={appsData.value.syncs} base={base} now={now()} /> : <Spinner label="Loading" />}
      </section>
      <section aria-labelledby="tools-heading" className="bots-section">
        <h3 id="tools-heading">Tools</h3>
        <p>What Bots, Apps, and pages can use: Functions your AI writes, connections to other services, and what Tarvels has built in. Add one from New → Tool.</p>
        {appsData.status === 'ready' ? <OwnTools tools={appsData.value.tools} onStartTool={onStartTool} /> : <Spinner label="Loading Tools" />}
        <TarvelsTools />
      </section>
    </div>
  );
}

function ToolTriggers({ service, triggers, onChange }: { service: BotsService; triggers: ToolTrigger[]; onChange(update: (value: ToolTrigger[]) => ToolTrigger[]): void }) {
  const [deleting, setDeleting] = useState<ToolTrigger | null>(null);
  if (triggers.length === 0) return <p className="bots-empty">No tool triggers yet.</p>;
  const pause = (trigger: ToolTrigger) => {
    const paused = !isPaused(trigger.status);
    service.setToolTriggerPaused(trigger.id, paused).then(
      () => onChange((list) => list.map((t) => (t.id === trigger.id ? { ...t, status: paused ? 'PAUSED' : 'ACTIVE' } : t))),
      (error: unknown) => toast.error(`Couldn't ${paused ? 'pause' : 'resume'} tool trigger`, error instanceof Error && error.message ? error.message : 'Please try again.'),
    );
  };
  const remove = (trigger: ToolTrigger) =>
    service.removeToolTrigger(trigger.id).then(
      () => {
        onChange((list) => list.filter((t) => t.id !== trigger.id));
        toast.success('Tool trigger deleted');
      },
      (error: unknown) => toast.error("Couldn't delete tool trigger", error instanceof Error && error.message ? error.message : 'Please try again.'),
    );
  return (
    <>
      <ul aria-label="Tool triggers">
        {triggers.map((trigger) => (
          <li key={trigger.id} data-tool-trigger-id={trigger.id} className="bots-row">
            <div className="bots-row-head">
              <span>{trigger.functionTitle}</span>
              <Badge variant={isPaused(trigger.status) ? 'outline' : 'secondary'}>{botStatusLabel(trigger.status)}</Badge>
            </div>
            {trigger.description ? <p className="bots-summary">{trigger.description}</p> : null}
            <div className="bots-row-actions">
              <Button variant="ghost" size="sm" onClick={() => pause(trigger)} aria-label={`${isPaused(trigger.status) ? 'Resume' : 'Pause'} ${trigger.functionTitle}`}>
                {isPaused(trigger.status) ? 'Resume' : 'Pause'}
              </Button>
              {trigger.viewerCanDelete ? (
                <Button variant="ghost" size="sm" onClick={() => setDeleting(trigger)} aria-label={`Delete ${trigger.functionTitle}`}>
                  Delete
                </Button>
              ) : null}
            </div>
          </li>
        ))}
      </ul>
      {deleting ? (
        <AlertDialog
          open
          onOpenChange={(open) => !open && setDeleting(null)}
          title="Delete tool trigger?"
          description={`“${deleting.functionTitle}” will stop running on its own.`}
          confirmLabel="Delete"
          destructive
          onConfirm={() => void remove(deleting)}
        />
      ) : null}
    </>
  );
}

function TableSyncs({ syncs, base, now }: { syncs: TableSync[]; base: string; now: number }) {
  return (
    <>
      <p>{syncsHeading(syncs)}</p>
      {syncs.length > 0 ? (
        <ul aria-label="Table syncs">
          {syncs.map((sync) => {
            const interval = intervalLabel(sync.intervalMinutes);
            const next = sync.status === 'active' ? when(sync.nextSyncAt, now) : null;
            return (
              <li key={sync.id} data-sync-id={sync.id} data-failing={isFailing(sync) || undefined} className="bots-row">
                <p className="bots-row-head">{`${sync.adapterName} from ${sync.operationName} → ${sync.tableName} table`}</p>
                {interval ? <p className="bots-interval">{interval}</p> : null}
                <p className="bots-meta">
                  <span>{syncStateLine(sync, now)}</span>
                  {next ? <span>Next {next}</span> : null}
                </p>
                <div className="bots-row-actions">
                  <Link to={`${base}/artifacts/${encodeURIComponent(sync.tableId)}`}>Open table</Link>
                  <Link to={`${base}/types/integration/${encodeURIComponent(sync.adapterId)}`}>Open adapter</Link>
                </div>
              </li>
            );
          })}
        </ul>
      ) : null}
    </>
  );
}

function OwnTools({ tools, onStartTool }: { tools: TarvelTool[]; onStartTool?: () => void }) {
  if (tools.length === 0) {
    return (
      <p className="bots-empty">
        No Tools yet.{' '}
        {onStartTool ? (
          <Button variant="link" size="sm" onClick={onStartTool}>
            Start one from New
          </Button>
        ) : (
          'Start one from New'
        )}
        , then copy its build prompt.
      </p>
    );
  }
  return (
    <ul aria-label="This Tarvel’s Tools">
      {tools.map((tool) => (
        <li key={tool.id} className="bots-row">
          <span>{tool.title}</span>
          {tool.description ? <p className="bots-summary">{tool.description}</p> : null}
        </li>
      ))}
    </ul>
  );
}

function TarvelsTools() {
  return (
    <section aria-labelledby="tarvels-tools-heading">
      <h4 id="tarvels-tools-heading">Tarvels tools</h4>
      <p>What Bots can use inside this Tarvel. Each Bot uses only the ones its definition allows.</p>
      <ul aria-label="Tarvels tools">
        {TOOL_GROUPS.map((group) => (
          <li key={group.key} className="bots-row">
            <span>{group.label}</span>
            <p className="bots-summary">{group.description}</p>
            <p className="bots-meta">{`${group.operations} operations`}</p>
          </li>
        ))}
      </ul>
    </section>
  );
}
