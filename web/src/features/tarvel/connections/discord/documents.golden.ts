// The shapes of a tarvel's Discord documents, held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as ops from './discordIntegration.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const DISCORD_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(ops.discordIntegrationTarvelHomeQuery), '($tarvelId: ID!) discordTarvelHome(tarvelId) { tarvelId accountId configured servers { id name followedChannels { id name followed } } }'],
  [node(ops.discordIntegrationTarvelChannelsQuery), '($tarvelId: ID!, $serverId: ID!) discordTarvelChannels(tarvelId, serverId) { id name followed }'],
];
