// Your agents: everything that reaches Tarvels as the member — their AI
// connections, computers, desktop devices and CLI logins — and the backups
// of their AI tools' memory. With a provider in the address the page is
// that provider's set-up instead.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { Link, useParams, useSearchParams } from 'react-router';
import { MemoryBackups, YourAgents, memoryStoreParam } from '@features/ai/agent-guidance/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { SettingsPageBoundary, raiseAiConnectionsUpdated, useReportingChange } from '@workspace/settings-kit/index.ts';
import { ConfirmAction, FailureLine } from './confirm.tsx';
import { UnableToLoad, useAccessMember, useCurrentDesktopSessionId, useMutate, useWorkspace, type AccessMember } from './member.tsx';
import {
  connectionLines,
  deviceDetail,
  deviceName,
  groupByFamily,
  revokeAccessDescription,
  revokeAllDescription,
  revokeDeviceDescription,
  signOutOthersTitle,
  splitSessions,
  type McpSession,
} from './rules.ts';
import {
  settingsRevokeAllMCPSessionsMutation,
  settingsRevokeDesktopAuthSessionMutation,
  settingsRevokeMCPSessionMutation,
  settingsRevokeOtherDesktopAuthSessionsMutation,
} from './settings.ts';
import type { settingsRevokeAllMCPSessionsMutation as RevokeAll } from './__generated__/settingsRevokeAllMCPSessionsMutation.graphql.ts';
import type { settingsRevokeDesktopAuthSessionMutation as RevokeDevice } from './__generated__/settingsRevokeDesktopAuthSessionMutation.graphql.ts';
import type { settingsRevokeMCPSessionMutation as RevokeOne } from './__generated__/settingsRevokeMCPSessionMutation.graphql.ts';
import type { settingsRevokeOtherDesktopAuthSessionsMutation as RevokeOthers } from './__generated__/settingsRevokeOtherDesktopAuthSessionsMutation.graphql.ts';
import './access.css';

const PROVIDERS = new Set(['chatgpt', 'claude', 'mcp']);

export interface SettingsYouAgentsRouteProps {
  // The set-up of one AI provider, shown at "agents/:provider", given the
  // member's live AI connections so it can find the one it set up.
  renderProviderSetup?: (provider: string, sessions: readonly ProviderSession[]) => ReactNode;
  now?: () => number;
}

export function SettingsYouAgentsRoute({ renderProviderSetup, now = Date.now }: SettingsYouAgentsRouteProps) {
  const { provider } = useParams();
  if (provider !== undefined && PROVIDERS.has(provider))
    return (
      <SettingsPageBoundary failureText="Couldn’t load your agents.">
        {(fetchKey) => <ProviderSetup fetchKey={fetchKey} provider={provider} render={renderProviderSetup} />}
      </SettingsPageBoundary>
    );
  return <AgentsPage now={now} />;
}

export interface ProviderSession {
  id: string;
  tool: string | null;
  surface: string | null;
  transport: string | null;
  usable: boolean;
  hostName: string | null;
  hostVersion: string | null;
  lastUsedAt: string | null;
}

function ProviderSetup({ fetchKey, provider, render }: { fetchKey: string; provider: string; render: SettingsYouAgentsRouteProps['renderProviderSetup'] }) {
  const { member } = useAccessMember(fetchKey);
  const sessions = useMemo(
    () =>
      splitSessions(member?.mcpSessions).ai.map((s) => ({
        id: s.id,
        tool: s.clientToolKey ?? null,
        surface: s.clientSurface ?? null,
        transport: s.transport ?? null,
        usable: s.usable,
        hostName: s.hostName ?? null,
        hostVersion: s.hostVersion ?? null,
        lastUsedAt: s.lastUsedAt ?? null,
      })),
    [member],
  );
  return <>{render?.(provider, sessions) ?? null}</>;
}

function AgentsPage({ now }: { now: () => number }) {
  const [params, setParams] = useSearchParams();
  const store = memoryStoreParam(params);
  const [folderNames, setFolderNames] = useState<ReadonlyMap<string, string> | undefined>(undefined);
  const memory = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (store !== null) memory.current?.scrollIntoView?.({ block: 'start' });
  }, [store]);
  const selectStore = useCallback(
    (id: string | null) =>
      setParams(
        (current) => {
          const next = new URLSearchParams(current);
          if (id === null) next.delete('store');
          else next.set('store', id);
          return next;
        },
        { replace: true },
      ),
    [setParams],
  );
  return (
    <div className="settings-access guidance">
      <header>
        <h1>Your agents</h1>
        <p className="settings-access-muted">Everything that reaches Tarvels as you, in every Tarvel: your AI, your computers and devices, and your CLI logins.</p>
      </header>
      <SettingsPageBoundary failureText="Couldn’t load your agents.">
        {(fetchKey) => (
          <Sessions fetchKey={fetchKey} now={now}>
            <YourAgents tarvelId={null} onFolderNames={setFolderNames} showDirectApps={false} now={now} />
          </Sessions>
        )}
      </SettingsPageBoundary>
      <div ref={memory}>
        <MemoryBackups filter={{ kind: 'all' }} selectedStore={store} onSelectStore={selectStore} folderNames={folderNames} now={now} />
      </div>
    </div>
  );
}

// The member's sessions around the computers, in the page's order: AI
// connections, computers, desktop devices, CLI logins.
function Sessions({ fetchKey, now, children }: { fetchKey: string; now: () => number; children: ReactNode }) {
  const { member, reload } = useAccessMember(fetchKey);
  if (!member) return <UnableToLoad />;
  return (
    <>
      <AiConnections member={member} now={now()} onChanged={reload} />
      {children}
      <DesktopDevices member={member} now={now()} onChanged={reload} />
      <CliLogins member={member} now={now()} onChanged={reload} />
    </>
  );
}

function useRevokeSession(onChanged: () => void) {
  const mutate = useMutate();
  return useReportingChange(
    useCallback(
      async (id: string) => {
        await mutate<RevokeOne>(settingsRevokeMCPSessionMutation, { id });
        raiseAiConnectionsUpdated();
        onChanged();
      },
      [mutate, onChanged],
    ),
  );
}

function ConnectionRow({ session, now, fallbackName, confirm, onRevoke, onFailure }: {
  session: McpSession;
  now: number;
  fallbackName: string;
  confirm: { title: string; description: string };
  onRevoke: (id: string) => Promise<unknown>;
  onFailure: (text: string | null) => void;
}) {
  const lines = connectionLines(session, now, fallbackName);
  return (
    <li className="settings-access-row" aria-label={lines.name}>
      <div>
        <p>{lines.name}</p>
        <p className="settings-access-muted">{lines.detail}</p>
        {lines.note ? <p className="settings-access-note">{lines.note}</p> : null}
      </div>
      <ConfirmAction label="Revoke" name={'Revoke ' + lines.name} title={confirm.title} description={confirm.description} confirmLabel="Revoke" action={() => onRevoke(session.id)} onFailure={onFailure} />
    </li>
  );
}

function AiConnections({ member, now, onChanged }: { member: AccessMember; now: number; onChanged: () => void }) {
  const workspace = useWorkspace();
  const mutate = useMutate();
  const [failure, setFailure] = useState<string | null>(null);
  const { ai, cli } = splitSessions(member.mcpSessions);
  const revoke = useRevokeSession(onChanged);
  const revokeAll = useReportingChange(
    useCallback(async () => {
      await mutate<RevokeAll>(settingsRevokeAllMCPSessionsMutation, {});
      raiseAiConnectionsUpdated();
      onChanged();
    }, [mutate, onChanged]),
  );
  const total = ai.length + cli.length;
  const row = (s: McpSession) => (
    <ConnectionRow
      key={s.id}
      session={s}
      now={now}
      fallbackName="AI app"
      confirm={{ title: 'Revoke access?', description: revokeAccessDescription(s.clientName) }}
      onRevoke={revoke}
      onFailure={setFailure}
    />
  );
  return (
    <section className="settings-access-section" aria-labelledby="access-ai">
      <div className="settings-access-row">
        <div>
          <h2 id="access-ai">AI connections</h2>
          <p className="settings-access-muted">ChatGPT, Claude, and other MCP clients you let work in Tarvels for you.</p>
        </div>
        {total > 1 ? (
          <ConfirmAction
            label="Revoke all"
            title="Revoke every AI connection?"
            description={revokeAllDescription(total)}
            confirmLabel="Revoke all"
            action={revokeAll}
            onFailure={setFailure}
          />
        ) : null}
      </div>
      <FailureLine text={failure} />
      {member.aiToolConnections?.enabled ? (
        <ul aria-label="AI connection families">
          {groupByFamily(ai).map(({ family, sessions }) => (
            <li key={family.id} aria-label={family.title}>
              <div className="settings-access-row">
                <div>
                  <p>{family.title}</p>
                  <p className="settings-access-muted">{family.detail}</p>
                </div>
                <Link className="settings-access-link" to={'/' + encodeURIComponent(workspace) + '/settings/agents/' + family.provider}>
                  {sessions.length > 0 ? 'Connect another' : 'Set up'}
                </Link>
              </div>
              {sessions.length > 0 ? <ul aria-label={family.title + ' connections'}>{sessions.map(row)}</ul> : null}
            </li>
          ))}
        </ul>
      ) : ai.length === 0 ? (
        <p className="settings-access-muted">None yet.</p>
      ) : (
        <ul aria-label="AI connections">{ai.map(row)}</ul>
      )}
    </section>
  );
}

function DesktopDevices({ member, now, onChanged }: { member: AccessMember; now: number; onChanged: () => void }) {
  const { logout } = useDesktopAuth();
  const mutate = useMutate();
  const current = useCurrentDesktopSessionId();
  const [failure, setFailure] = useState<string | null>(null);
  const devices = (member.desktopAuthSessions ?? []).filter((s) => s.inactive !== true);
  const others = devices.filter((s) => s.id !== current);
  const revoke = useReportingChange(
    useCallback(
      async (id: string) => {
        await mutate<RevokeDevice>(settingsRevokeDesktopAuthSessionMutation, { id });
        // The session this window signed in with is gone: sign out here too.
        if (id === current) await logout();
        else onChanged();
      },
      [mutate, current, logout, onChanged],
    ),
  );
  const revokeOthers = useReportingChange(
    useCallback(async () => {
      if (current === null) throw new Error('This device’s session is not known.');
      await mutate<RevokeOthers>(settingsRevokeOtherDesktopAuthSessionsMutation, { currentSessionId: current });
      onChanged();
    }, [mutate, current, onChanged]),
  );
  return (
    <section className="settings-access-section" aria-labelledby="access-devices">
      <div className="settings-access-row">
        <div>
          <h2 id="access-devices">Desktop devices</h2>
          <p className="settings-access-muted">They stay signed in until you revoke them.</p>
        </div>
        {current !== null && others.length > 0 && others.length < devices.length ? (
          <ConfirmAction
            label="Sign out others"
            title={signOutOthersTitle(others.length)}
            description="Those devices will need to sign in again. This device stays signed in."
            confirmLabel="Sign out devices"
            action={revokeOthers}
            onFailure={setFailure}
          />
        ) : null}
      </div>
      <FailureLine text={failure} />
      {devices.length === 0 ? (
        <p className="settings-access-muted">No desktop devices are signed in.</p>
      ) : (
        <ul aria-label="Desktop devices">
          {devices.map((device) => {
            const here = device.id === current;
            return (
              <li key={device.id} className="settings-access-row" aria-label={deviceName(device)}>
                <div>
                  <p>
                    {deviceName(device)}
                    {here ? <span className="settings-access-status"> This device</span> : null}
                  </p>
                  <p className="settings-access-muted">{deviceDetail(device, now)}</p>
                </div>
                <ConfirmAction
                  label="Revoke"
                  name={'Revoke ' + deviceName(device)}
                  title="Revoke this desktop device?"
                  description={revokeDeviceDescription(device, here)}
                  confirmLabel="Revoke"
                  action={() => revoke(device.id)}
                  onFailure={setFailure}
                />
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}

function CliLogins({ member, now, onChanged }: { member: AccessMember; now: number; onChanged: () => void }) {
  const [failure, setFailure] = useState<string | null>(null);
  const { cli } = splitSessions(member.mcpSessions);
  const revoke = useRevokeSession(onChanged);
  return (
    <section className="settings-access-section" aria-labelledby="access-cli">
      <h2 id="access-cli">
        <code>tarvels</code> CLI logins
      </h2>
      <p className="settings-access-muted">Folders signed in with tarvels auth login, including the CLI’s local MCP bridge.</p>
      <FailureLine text={failure} />
      {cli.length === 0 ? (
        <p className="settings-access-muted">
          None. Run <code>tarvels auth login</code> in a project folder to add one.
        </p>
      ) : (
        <ul aria-label="CLI logins">
          {cli.map((s) => (
            <ConnectionRow
              key={s.id}
              session={s}
              now={now}
              fallbackName="tarvels CLI"
              confirm={{ title: 'Revoke this CLI login?', description: 'That folder will need tarvels auth login again.' }}
              onRevoke={revoke}
              onFailure={setFailure}
            />
          ))}
        </ul>
      )}
    </section>
  );
}
