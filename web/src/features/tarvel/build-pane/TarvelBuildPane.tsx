// The build pane: where admins shape a tarvel. Tabs for building, sharing
// and settings, each with its sections; the sections of other screens
// (sharing, settings, connections, set-up) come in as slots.
import { useMemo, useState, type ReactNode } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useNavigate } from 'react-router';
import { Alert, Button, Spinner, VisuallyHidden } from '@ground/kit/index.ts';
import { useTarvelRoute, type BuildLocation, type BuildTab } from '@workspace/tarvel/index.ts';
import { BUILD_SUBS, BUILD_TABS, SETTINGS_SUBS, SUB_LABELS, tarvelPath } from '@workspace/tarvel/index.ts';
import { BuildGuide } from './BuildGuide.tsx';
import { guideKindOf } from './build-guide.ts';
import { artifactPath, failureMessage, runCreation, CREATE_FAILURES, type TarvelAddress } from './creation.ts';
import { DataSection } from './DataSection.tsx';
import { DecisionQueuesSection } from './DecisionQueuesSection.tsx';
import { LockScreen } from './LockScreen.tsx';
import { newMenuEntries, PAGE_RUN, type NewEntryKind, type SkillRunRequest } from './new-menu.ts';
import { NewMenu } from './NewMenu.tsx';
import { PagesSection } from './PagesSection.tsx';
import { ATTENTION_LABEL, attentionOf, connectionsDetail, shownLocation, tabLocation } from './sections.ts';
import { relayBuildPaneService } from './service.ts';
import type { BuildPaneService } from './types.ts';
import { useLoad } from './useLoad.ts';
import type { SyncAction } from './wording.ts';
import './build-pane.css';

export interface BuildPaneSlots {
  sharing?: ReactNode;
  general?: ReactNode;
  recovery?: ReactNode;
  // The tools and connections view, at build › automation › "functions…".
  connections?: ReactNode;
  // The set-up and build guide, at build › setup.
  setup?: ReactNode;
  // What runs on its own (bots, tool triggers, table syncs), at build › automation.
  automation?: ReactNode;
}

export interface TarvelBuildPaneProps {
  location: BuildLocation;
  onLocationChange(location: BuildLocation): void;
  // The scopes of the tarvel's open health issues.
  healthScopes: readonly string[];
  slots: BuildPaneSlots;
  // The tools dialog of the connections screens, when they offer one.
  onOpenToolsDialog?: () => void;
  // Makes a new server function when there is no tools dialog.
  createFunction?: (tarvelId: string) => Promise<{ id: string }>;
  // Starts a skill run of the member's AI in this tarvel (the "Page"
  // entry); the page decides where it runs.
  startSkillRun?: (run: SkillRunRequest) => void;
  service?: BuildPaneService;
  onNavigate?: (to: string) => void;
  formatTime?: (iso: string) => string;
  // A change loads the sections' data again (the page bumps it, at most
  // once every few seconds, when the tarvel's content changed).
  refreshKey?: string | number;
}

const TABLE_NAME = 'Untitled table';

const defaultFormat = (iso: string) => new Intl.DateTimeFormat(undefined, { dateStyle: 'medium', timeStyle: 'short' }).format(new Date(iso));

function useRelayService(given: BuildPaneService | undefined): BuildPaneService {
  const environment = useRelayEnvironment();
  return useMemo(() => given ?? relayBuildPaneService(environment), [given, environment]);
}

function Dot({ on }: { on: boolean }) {
  if (!on) return null;
  return (
    <>
      <span className="build-dot" aria-hidden="true" />
      <VisuallyHidden>{ATTENTION_LABEL}</VisuallyHidden>
    </>
  );
}

function TabRow<T extends string>({ label, items, selected, marked, onSelect }: {
  label: string;
  items: readonly { value: T; label: string }[];
  selected: T | null;
  marked: (value: T) => boolean;
  onSelect(value: T): void;
}) {
  return (
    <div role="tablist" aria-label={label} className="build-tabs">
      {items.map((item) => (
        <button key={item.value} type="button" role="tab" aria-selected={item.value === selected} onClick={() => onSelect(item.value)}>
          {item.label}
          <Dot on={marked(item.value)} />
        </button>
      ))}
    </div>
  );
}

export function TarvelBuildPane(props: TarvelBuildPaneProps) {
  const route = useTarvelRoute();
  const service = useRelayService(props.service);
  const routerNavigate = useNavigate();
  const navigate = props.onNavigate ?? ((to: string) => void routerNavigate(to));
  const formatTime = props.formatTime ?? defaultFormat;
  const { location, onLocationChange, slots } = props;
  const shown = shownLocation(location);
  const tarvelId = route.tarvel.id;
  const archived = route.tarvel.archivedAt !== null;
  const attention = attentionOf(props.healthScopes, route.isAdmin);
  const address: TarvelAddress = { workspace: route.workspace, routeName: route.tarvel.routeName, tarvelId };
  const [createFailure, setCreateFailure] = useState<{ title: string; message: string } | null>(null);

  const onBuildTab = shown.tab === 'build';
  const version = String(props.refreshKey ?? '');
  const data = useLoad(onBuildTab ? tarvelId : null, version, onBuildTab ? () => service.loadBuildData(tarvelId) : null);
  const showQueues = onBuildTab && route.isAdmin && shown.sub === 'automation' && connectionsDetail(shown) === null;
  const queues = useLoad(showQueues ? tarvelId : null, version, showQueues ? () => service.loadDecisionQueues(tarvelId) : null);

  const entries = newMenuEntries({
    isMember: route.isMember,
    isAdmin: route.isAdmin,
    archived,
    hasToolsDialog: props.onOpenToolsDialog !== undefined,
    canCreateFunction: props.createFunction !== undefined,
    canStartRun: props.startSkillRun !== undefined,
  });

  const choose = (kind: NewEntryKind) => {
    setCreateFailure(null);
    if (kind === 'page') return props.startSkillRun?.({ ...PAGE_RUN });
    if (kind === 'bot') return navigate(tarvelPath(address.workspace, address.routeName) + '/triggers/new');
    if (kind === 'tool' && props.onOpenToolsDialog) return props.onOpenToolsDialog();
    if (kind === 'tool' && props.createFunction) {
      const create = props.createFunction;
      void runCreation({ kind: 'tool' }, address, { create: (_t, id) => create(id), navigate, fail: (title, message) => setCreateFailure({ title, message }) });
      return;
    }
    if (kind === 'table') {
      service.createTable(tarvelId, TABLE_NAME).then(
        (table) => navigate(artifactPath(address, table.id)),
        (error: unknown) => setCreateFailure({ title: CREATE_FAILURES.table, message: failureMessage(error) }),
      );
    }
  };

  const openBuild = () => onLocationChange({ tab: 'build', sub: 'setup', detail: null });
  const openAdapter = (_adapterId: string, _target: SyncAction) => onLocationChange({ tab: 'build', sub: 'automation', detail: 'functions.data-adapters' });

  const loaded = (content: (value: NonNullable<typeof data.state.value>) => ReactNode) => {
    if (data.state.status === 'loading') return <Spinner label="Loading" />;
    if (data.state.status === 'failed') return <LoadFailure message={data.state.error} onRetry={data.reload} />;
    return content(data.state.value);
  };

  // The guide of a kind a member starts with an AI coder: build › setup,
  // detail "guide.<kind>"; members who are not admins read it too.
  const guide = shown.tab === 'build' && shown.sub === 'setup' && route.isMember ? guideKindOf(shown.detail) : null;

  let body: ReactNode;
  if (guide) {
    body = loaded((value) => <BuildGuide kind={guide} sources={value.guideSources} />);
  } else if (shown.tab === 'build' && !route.isAdmin) {
    body = <LockScreen tarvelName={route.tarvel.name} admins={data.state.status === 'ready' ? data.state.value.admins : null} />;
  } else if (shown.tab === 'build') {
    switch (shown.sub) {
      case 'pages':
        body = loaded((value) => (
          <PagesSection
            data={value}
            onOpenBuild={openBuild}
            onChanged={data.replace}
            actions={{
              setBar: (bar) => service.setBar(tarvelId, bar),
              setRecordTypeView: (recordTypeId, pageId) => service.setRecordTypeView(tarvelId, recordTypeId, pageId),
              keepAuthority: (pageId) => service.keepAuthority(pageId),
            }}
          />
        ));
        break;
      case 'data':
        body = loaded((value) => <DataSection recordTypes={value.recordTypes} onOpenBuild={openBuild} onOpenAdapter={openAdapter} formatTime={formatTime} />);
        break;
      case 'automation':
        body =
          connectionsDetail(shown) !== null ? (
            (slots.connections ?? null)
          ) : (
            <>
              {slots.connections ? (
                <Button variant="link" onClick={() => onLocationChange({ tab: 'build', sub: 'automation', detail: 'functions' })}>
                  Tools and connections
                </Button>
              ) : null}
              {slots.automation ?? null}
              {queues.state.status === 'loading' ? (
                <Spinner label="Loading" />
              ) : queues.state.status === 'failed' ? (
                <LoadFailure message={queues.state.error} onRetry={queues.reload} />
              ) : (
                <DecisionQueuesSection queues={queues.state.value} archived={archived} />
              )}
            </>
          );
        break;
      default:
        body = slots.setup ?? null;
    }
  } else if (shown.tab === 'sharing') {
    body = slots.sharing ?? null;
  } else {
    body = shown.sub === 'recovery' ? (slots.recovery ?? null) : (slots.general ?? null);
  }

  return (
    <div className="build-pane" data-tab={shown.tab}>
      <div className="build-pane-head">
        <TabRow<BuildTab>
          label="Build pane"
          items={BUILD_TABS.map((t) => ({ value: t.tab, label: t.label }))}
          selected={shown.tab}
          marked={(tab) => attention.tabs.has(tab)}
          onSelect={(tab) => onLocationChange(tabLocation(tab))}
        />
        {shown.tab === 'build' ? <NewMenu entries={entries} onChoose={choose} /> : null}
      </div>
      {shown.tab === 'build' && route.isAdmin ? (
        <TabRow
          label="Build sections"
          items={BUILD_SUBS.map((sub) => ({ value: sub, label: SUB_LABELS[sub]! }))}
          selected={shown.sub}
          marked={(sub) => attention.subs.has(sub)}
          onSelect={(sub) => onLocationChange({ tab: 'build', sub, detail: null })}
        />
      ) : null}
      {shown.tab === 'settings' ? (
        <TabRow
          label="Settings sections"
          items={SETTINGS_SUBS.map((sub) => ({ value: sub, label: SUB_LABELS[sub]! }))}
          selected={shown.sub}
          marked={() => false}
          onSelect={(sub) => onLocationChange({ tab: 'settings', sub, detail: null })}
        />
      ) : null}
      {createFailure ? (
        <Alert variant="destructive" title={createFailure.title}>
          {createFailure.message}
        </Alert>
      ) : null}
      <div role="tabpanel" className="build-pane-body">
        {body}
      </div>
    </div>
  );
}

function LoadFailure({ message, onRetry }: { message: string; onRetry(): void }) {
  return (
    <Alert variant="destructive" title={message}>
      <Button variant="link" size="sm" onClick={onRetry}>
        Try again.
      </Button>
    </Alert>
  );
}
