// Build › setup: the wizard while set-up is wanted, else a summary of what
// the tarvel has with "Rerun setup".
import { useEffect, useMemo, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { relayBuildPaneService } from '@features/tarvel/build-pane/index.ts';
import { useTarvelSettingsService } from '@features/tarvel/settings/index.ts';
import { Button, Spinner } from '@ground/kit/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import type { HandOff } from './flow.ts';
import { pickableMembers, type SetupMember, type SetupMembers } from './members.ts';
import { readRun, removeRun, setAside, type KeyValueStorage } from './run.ts';
import { relaySetupWizardService, type SetupWizardService } from './service.ts';
import { SetupWizard } from './SetupWizard.tsx';

export interface TarvelSetupProps {
  service?: SetupWizardService;
  // Null: no browser storage; the run lives in memory only.
  storage?: KeyValueStorage | null;
  // The workspace's people to pick from; read from the workspace when left out.
  members?: SetupMember[];
  // Set-up was asked for (a link, a skill run): the wizard shows even when
  // the tarvel has a purpose.
  openedOnPurpose?: boolean;
  today?: () => Date;
  onClose?(): void;
  onHandOff?(handOff: HandOff): void;
}

// The browser storage the wizard keeps its run in, or null where there is none.
export function setupStorage(): KeyValueStorage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

export function TarvelSetup(props: TarvelSetupProps) {
  const route = useTarvelRoute();
  const environment = useRelayEnvironment();
  const service = useMemo(() => props.service ?? relaySetupWizardService(environment), [props.service, environment]);
  const storage = useMemo(() => (props.storage === undefined ? setupStorage() : props.storage), [props.storage]);
  const viewerId = route.userId;
  const tarvelId = route.tarvel.id;
  const purpose = (route.tarvel.intentProfile ?? '').trim();
  const members = useWorkspaceMembers(props.members, viewerId);
  const [summary, setSummary] = useState(() => purpose !== '' && !props.openedOnPurpose && readRun(storage, viewerId, tarvelId) === null);

  if (summary) {
    return (
      <SetupSummary
        tarvelId={tarvelId}
        name={route.tarvel.name}
        purpose={purpose}
        onRerun={() => {
          removeRun(storage, viewerId, tarvelId);
          setAside(storage, tarvelId, false);
          setSummary(false);
        }}
      />
    );
  }
  return (
    <SetupWizard
      key={tarvelId}
      viewerId={viewerId}
      tarvelId={tarvelId}
      tarvelName={route.tarvel.name}
      workspace={route.workspace}
      rerun={purpose !== ''}
      service={service}
      storage={storage}
      members={members}
      isWorkspaceAdmin={route.adminSource === 'account_admin'}
      projectFolder={route.tarvel.localFolders[0]?.displayName ?? null}
      today={props.today}
      onNotNow={() => {
        setAside(storage, tarvelId, true);
        props.onClose?.();
      }}
      onFinished={() => setAside(storage, tarvelId, true)}
      onHandOff={props.onHandOff}
    />
  );
}

// The workspace's people, read once per viewer through the tarvel settings.
function useWorkspaceMembers(given: SetupMember[] | undefined, viewerId: string): SetupMembers {
  const settings = useTarvelSettingsService();
  const [read, setRead] = useState<SetupMembers>('loading');
  const wanted = given === undefined;
  useEffect(() => {
    if (!wanted) return;
    let live = true;
    setRead('loading');
    settings.loadUsers().then(
      (users) => live && setRead(pickableMembers(users, viewerId)),
      () => live && setRead('failed'),
    );
    return () => {
      live = false;
    };
  }, [wanted, settings, viewerId]);
  return given ?? read;
}

function SetupSummary({ tarvelId, name, purpose, onRerun }: { tarvelId: string; name: string; purpose: string; onRerun(): void }) {
  const environment = useRelayEnvironment();
  const [has, setHas] = useState<string[] | null>(null);
  useEffect(() => {
    let live = true;
    relayBuildPaneService(environment)
      .loadBuildData(tarvelId)
      .then(
        (data) => live && setHas([...data.pages.map((p) => p.title), ...data.recordTypes.map((t) => t.name)]),
        () => live && setHas([]),
      );
    return () => {
      live = false;
    };
  }, [environment, tarvelId]);
  return (
    <div className="setup-summary">
      <h2>{name} setup</h2>
      <p>{purpose}</p>
      <h3>What it has</h3>
      {has === null ? (
        <Spinner label="Loading" />
      ) : (
        <ul>
          {has.map((item, i) => (
            <li key={i}>{item}</li>
          ))}
        </ul>
      )}
      <p>Rerun to change what it's for or add what's missing. What it has stays.</p>
      <Button onClick={onRerun}>Rerun setup</Button>
    </div>
  );
}
