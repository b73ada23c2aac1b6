// A tarvel's Discord: the servers the Tarvels bot is in with the channels
// this tarvel follows, adding the bot to another server in the browser, and
// what Discord said when the browser came back from that.
import { useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useLocation, useSearchParams } from 'react-router';
import { Button, Card } from '@ground/kit/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { useServiceCalls, signInStartUrl } from '../google/service-calls.tsx';
import { Notice, ReadState, messageOf, useRead } from '../google/shared.tsx';
import type { ConnectionKindProps } from '../kind-props.ts';
import * as ops from './discordIntegration.ts';
import { DISCORD_INSTALL_PARAM, discordInstallNotice } from './install-result.ts';
import type { discordIntegrationTarvelHomeQuery as HomeQuery } from './__generated__/discordIntegrationTarvelHomeQuery.graphql.ts';
import type { discordIntegrationTarvelChannelsQuery as ChannelsQuery, discordIntegrationTarvelChannelsQuery$data } from './__generated__/discordIntegrationTarvelChannelsQuery.graphql.ts';

export const DISCORD_TITLE = 'Mirror server channels into Threads';
export const NO_DISCORD_APP = 'The server operator needs to add a Discord application before Tarvels can join Discord servers.';

type Channels = discordIntegrationTarvelChannelsQuery$data['discordTarvelChannels'];

export function TarvelDiscordConnections({ tarvelId, canManage }: ConnectionKindProps) {
  const environment = useRelayEnvironment();
  const calls = useServiceCalls();
  const location = useLocation();
  const [params] = useSearchParams();
  const install = discordInstallNotice(params.get(DISCORD_INSTALL_PARAM));
  const { read, reload } = useRead(async () => (await fetchQueryAsync<HomeQuery>(environment, ops.discordIntegrationTarvelHomeQuery, { tarvelId })).discordTarvelHome, tarvelId);
  const [channels, setChannels] = useState<Record<string, Channels | string>>({});
  const [failure, setFailure] = useState<string | null>(null);

  const showChannels = async (serverId: string) => {
    try {
      const answer = await fetchQueryAsync<ChannelsQuery>(environment, ops.discordIntegrationTarvelChannelsQuery, { tarvelId, serverId });
      setChannels((all) => ({ ...all, [serverId]: answer.discordTarvelChannels }));
    } catch (error) {
      setChannels((all) => ({ ...all, [serverId]: messageOf(error, 'Couldn’t load connections') }));
    }
  };

  const addServer = async (accountId: string) => {
    setFailure(null);
    // The way back drops an earlier result, so it is not shown twice.
    const back = new URLSearchParams(location.search);
    back.delete(DISCORD_INSTALL_PARAM);
    const query = back.toString();
    try {
      await calls.open(signInStartUrl(calls.webOrigin, '/auth/discord/connect', { account: accountId, returnUrl: location.pathname + (query ? '?' + query : '') }));
    } catch {
      setFailure('Discord could not be opened in the browser.');
    }
  };

  return (
    <section className="connection-kind" aria-label="Discord">
      <h2>{DISCORD_TITLE}</h2>
      {install ? <Notice tone={install.tone}>{install.message}</Notice> : null}
      {failure ? <Notice tone="error">{failure}</Notice> : null}
      <ReadState read={read} retry={reload}>
        {(home) =>
          !home.configured ? (
            <p>{NO_DISCORD_APP}</p>
          ) : (
            <>
              {home.servers.map((server) => {
                const listed = channels[server.id];
                return (
                  <Card key={server.id} role="group" aria-label={server.name}>
                    <h3>{server.name}</h3>
                    {server.followedChannels.length > 0 ? (
                      <ul aria-label={`Channels this Tarvel follows in ${server.name}`}>
                        {server.followedChannels.map((c) => (
                          <li key={c.id}>#{c.name}</li>
                        ))}
                      </ul>
                    ) : (
                      <p className="hint">This Tarvel follows no channel here yet.</p>
                    )}
                    {listed === undefined ? (
                      <Button variant="outline" size="sm" onClick={() => void showChannels(server.id)}>
                        Show channels
                      </Button>
                    ) : typeof listed === 'string' ? (
                      <Notice tone="error">{listed}</Notice>
                    ) : (
                      <ul aria-label={`Channels of ${server.name}`}>
                        {listed.map((c) => (
                          <li key={c.id}>
                            #{c.name}
                            {c.followed ? ' · Followed' : ''}
                          </li>
                        ))}
                      </ul>
                    )}
                  </Card>
                );
              })}
              {canManage && home.accountId ? (
                <Button onClick={() => void addServer(home.accountId)}>Add Tarvels to a Discord server</Button>
              ) : null}
            </>
          )
        }
      </ReadState>
    </section>
  );
}
