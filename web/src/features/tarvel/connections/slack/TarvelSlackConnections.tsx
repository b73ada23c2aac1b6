// A tarvel's Slack: the channels and conversations it mirrors as rules
// (reading, AI posting, thread cards, instructions), adding one from the
// channels on offer, and the sign-in that connects or reconnects Slack.
import { useEffect, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useLocation } from 'react-router';
import type { Environment } from 'relay-runtime';
import { Button, Card, Input, Switch } from '@ground/kit/index.ts';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import { signInStartUrl, useServiceCalls } from '../google/service-calls.tsx';
import { Notice, ReadState, messageOf, useRead } from '../google/shared.tsx';
import type { ConnectionKindProps } from '../kind-props.ts';
import { ChannelInstructionsDialog } from './ChannelInstructionsDialog.tsx';
import { SLACK_INTRO, SLACK_INVITE, SLACK_UPDATE_FAILED, instructionRows, lagLabel } from './rules.ts';
import * as ops from './tarvelSlackOperations.ts';
import type { tarvelSlackOperationsHomeQuery as HomeQuery, tarvelSlackOperationsHomeQuery$data } from './__generated__/tarvelSlackOperationsHomeQuery.graphql.ts';
import type { tarvelSlackOperationsAvailableChannelsQuery as ChannelsQuery, tarvelSlackOperationsAvailableChannelsQuery$data } from './__generated__/tarvelSlackOperationsAvailableChannelsQuery.graphql.ts';
import type { tarvelSlackOperationsUpsertRuleMutation as UpsertRule, SlackChannelRuleInput } from './__generated__/tarvelSlackOperationsUpsertRuleMutation.graphql.ts';
import type { tarvelSlackOperationsRemoveRuleMutation as RemoveRule } from './__generated__/tarvelSlackOperationsRemoveRuleMutation.graphql.ts';

type Rule = tarvelSlackOperationsHomeQuery$data['tarvelSlackHome']['rules'][number];
type Channel = tarvelSlackOperationsAvailableChannelsQuery$data['tarvelSlackAvailableChannels'][number];

export const SLACK_TITLE = 'Add channels and conversations';
export const CONNECT_SLACK_FIRST = 'Connect Slack to this workspace before adding channels.';

export function slackService(environment: Environment) {
  return {
    home: async (tarvelId: string) => (await fetchQueryAsync<HomeQuery>(environment, ops.tarvelSlackOperationsHomeQuery, { tarvelId })).tarvelSlackHome,
    channels: async (tarvelId: string, search: string) =>
      (await fetchQueryAsync<ChannelsQuery>(environment, ops.tarvelSlackOperationsAvailableChannelsQuery, { tarvelId, search: search.trim() || null })).tarvelSlackAvailableChannels,
    upsert: async (input: SlackChannelRuleInput) => (await commitMutationAsync<UpsertRule>(environment, ops.tarvelSlackOperationsUpsertRuleMutation, { input })).upsertTarvelSlackChannelRule,
    remove: (tarvelId: string, ruleId: string) => commitMutationAsync<RemoveRule>(environment, ops.tarvelSlackOperationsRemoveRuleMutation, { tarvelId, ruleId }),
  };
}

export function TarvelSlackConnections({ tarvelId, canManage, startNew }: ConnectionKindProps) {
  const environment = useRelayEnvironment();
  const calls = useServiceCalls();
  const location = useLocation();
  const api = slackService(environment);
  const { read, reload } = useRead(() => api.home(tarvelId), tarvelId);
  const [failure, setFailure] = useState<string | null>(null);
  const [adding, setAdding] = useState(startNew);
  const [search, setSearch] = useState('');
  const [offered, setOffered] = useState<readonly Channel[] | null>(null);
  const [editing, setEditing] = useState<Rule | null>(null);

  const act = async (work: () => Promise<unknown>) => {
    setFailure(null);
    try {
      await work();
    } catch (error) {
      setFailure(messageOf(error, SLACK_UPDATE_FAILED));
    }
    reload();
  };

  const find = async (text: string) => {
    try {
      setOffered(await api.channels(tarvelId, text));
    } catch (error) {
      setFailure(messageOf(error, SLACK_UPDATE_FAILED));
    }
  };

  // Opened to add a channel: the channels on offer show at once.
  useEffect(() => {
    if (startNew) void find('');
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [startNew, tarvelId]);

  const connect = async (connectionId: string | null) => {
    setFailure(null);
    try {
      await calls.open(signInStartUrl(calls.webOrigin, '/auth/slack/connect', { source: 'desktop', returnUrl: location.pathname + location.search, connectionId }));
    } catch {
      setFailure('Slack could not be opened in the browser.');
    }
  };

  return (
    <section className="connection-kind" aria-label="Slack">
      <h2>{SLACK_TITLE}</h2>
      <p className="hint">{SLACK_INTRO}</p>
      {failure ? <Notice tone="error">{failure}</Notice> : null}
      <ReadState read={read} retry={reload}>
        {(home) => (
          <>
            {!home.workspaceConnected ? (
              <div>
                <p>{CONNECT_SLACK_FIRST}</p>
                {canManage ? <Button onClick={() => void connect(null)}>Connect Slack</Button> : null}
              </div>
            ) : home.needsReconnect ? (
              <div role="status">
                <p>Needs reconnecting</p>
                {canManage ? <Button onClick={() => void connect(home.connectionId ?? null)}>Reconnect Slack</Button> : null}
              </div>
            ) : null}
            <ul className="slack-rules" aria-label="Slack channels">
              {home.rules.map((rule) => (
                <RuleRow
                  key={rule.id}
                  rule={rule}
                  canManage={canManage}
                  onChange={(change) => void act(() => api.upsert({ tarvelId, ruleId: rule.id, ...change }))}
                  onRemove={() => void act(() => api.remove(tarvelId, rule.id))}
                  onInstructions={() => setEditing(rule)}
                />
              ))}
            </ul>
            {canManage && home.workspaceConnected ? (
              adding ? (
                <Card role="group" aria-label="Add a channel">
                  <form
                    onSubmit={(e) => {
                      e.preventDefault();
                      void find(search);
                    }}
                  >
                    <Input aria-label="Find a channel" value={search} onChange={(e) => setSearch(e.target.value)} placeholder="#channel" />
                    <Button type="submit">Find</Button>
                  </form>
                  {offered?.map((channel) => (
                    <div key={channel.id}>
                      #{channel.name}
                      {channel.isPrivate ? ' · Private' : ''}
                      <Button
                        size="xs"
                        onClick={() =>
                          void act(async () => {
                            await api.upsert({ tarvelId, channelId: channel.id });
                            setOffered((list) => list?.filter((c) => c.id !== channel.id) ?? null);
                          })
                        }
                      >
                        Add #{channel.name}
                      </Button>
                    </div>
                  ))}
                </Card>
              ) : (
                <Button
                  variant="outline"
                  onClick={() => {
                    setAdding(true);
                    void find('');
                  }}
                >
                  Add a channel
                </Button>
              )
            ) : null}
            {editing ? (
              <ChannelInstructionsDialog
                rule={editing}
                onClose={() => setEditing(null)}
                onSave={async (readGuidance, writeGuidance) => {
                  await api.upsert({ tarvelId, ruleId: editing.id, readGuidance, writeGuidance });
                  setEditing(null);
                  reload();
                }}
              />
            ) : null}
          </>
        )}
      </ReadState>
    </section>
  );
}

function RuleRow({ rule, canManage, onChange, onRemove, onInstructions }: {
  rule: Rule;
  canManage: boolean;
  onChange: (change: Partial<SlackChannelRuleInput>) => void;
  onRemove: () => void;
  onInstructions: () => void;
}) {
  const lag = lagLabel(rule.lagSeconds);
  const rows = instructionRows(rule);
  return (
    <li aria-label={`#${rule.channelName}`}>
      <strong>#{rule.channelName}</strong>
      {lag ? <span className="hint"> · {lag}</span> : null}
      {rule.needsInvite ? <p role="status">{SLACK_INVITE}</p> : null}
      <p className="hint">
        {rule.readAccess ? 'Messages on' : 'Messages off'} · {rule.aiWriteAccess ? 'AI posting on' : 'AI posting off'}
      </p>
      {typeof rows === 'string' ? (
        <p className="hint">{rows}</p>
      ) : (
        <dl>
          {rows.map((row) => (
            <div key={row.label}>
              <dt>{row.label}</dt>
              <dd>{row.text}</dd>
            </div>
          ))}
        </dl>
      )}
      {canManage ? (
        <div className="connection-actions">
          <Switch label="Read messages" checked={rule.readAccess} onCheckedChange={(on) => onChange({ readAccess: on })} />
          <Switch label="AI may post" checked={rule.aiWriteAccess} onCheckedChange={(on) => onChange({ aiWriteAccess: on })} />
          <Switch label="Thread cards" checked={rule.createThreadCards} onCheckedChange={(on) => onChange({ createThreadCards: on })} />
          <Button variant="outline" size="sm" onClick={onInstructions}>
            Instructions
          </Button>
          <Button variant="ghost" size="sm" onClick={onRemove}>
            Remove
          </Button>
        </div>
      ) : null}
    </li>
  );
}
