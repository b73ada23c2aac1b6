// A tarvel's Discord: the servers the Tarvels bot is in, the channels the
// tarvel follows, and one server's channels.
import { graphql } from 'relay-runtime';

export const discordIntegrationTarvelHomeQuery = graphql`
  query discordIntegrationTarvelHomeQuery($tarvelId: ID!) {
    discordTarvelHome(tarvelId: $tarvelId) {
      tarvelId
      accountId
      configured
      servers {
        id
        name
        followedChannels {
          id
          name
          followed
        }
      }
    }
  }
`;

export const discordIntegrationTarvelChannelsQuery = graphql`
  query discordIntegrationTarvelChannelsQuery($tarvelId: ID!, $serverId: ID!) {
    discordTarvelChannels(tarvelId: $tarvelId, serverId: $serverId) {
      id
      name
      followed
    }
  }
`;
