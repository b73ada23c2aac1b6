// A tarvel's webhooks. The full secret is only read from the create and
// rotate answers, never from the webhook itself.
import { graphql } from 'relay-runtime';

export const tarvelWebhooksQuery = graphql`
  query tarvelWebhooksQuery($tarvelId: ID!) {
    tarvelWebhooks(tarvelId: $tarvelId) {
      ...tarvelWebhooksFields @relay(mask: false)
    }
  }
`;

export const tarvelWebhooksFields = graphql`
  fragment tarvelWebhooksFields on TarvelWebhook {
    id
    tarvelId
    name
    deliveryUrl
    secretHint
    status
    createdAt
    rotatedAt
    lastDeliveryAt
    lastRejectedAt
    viewerCanManage
    listeners {
      id
      kind
      name
      enabled
    }
  }
`;

export const tarvelWebhooksCreateMutation = graphql`
  mutation tarvelWebhooksCreateMutation($tarvelId: ID!, $name: String!) {
    createTarvelWebhook(tarvelId: $tarvelId, name: $name) {
      secret
      webhook {
        ...tarvelWebhooksFields @relay(mask: false)
      }
    }
  }
`;

export const tarvelWebhooksRotateMutation = graphql`
  mutation tarvelWebhooksRotateMutation($webhookId: ID!) {
    rotateTarvelWebhookSecret(webhookId: $webhookId) {
      secret
      webhook {
        ...tarvelWebhooksFields @relay(mask: false)
      }
    }
  }
`;

export const tarvelWebhooksPauseMutation = graphql`
  mutation tarvelWebhooksPauseMutation($webhookId: ID!) {
    pauseTarvelWebhook(webhookId: $webhookId) {
      ...tarvelWebhooksFields @relay(mask: false)
    }
  }
`;

export const tarvelWebhooksResumeMutation = graphql`
  mutation tarvelWebhooksResumeMutation($webhookId: ID!) {
    resumeTarvelWebhook(webhookId: $webhookId) {
      ...tarvelWebhooksFields @relay(mask: false)
    }
  }
`;

export const tarvelWebhooksDeleteMutation = graphql`
  mutation tarvelWebhooksDeleteMutation($webhookId: ID!) {
    deleteTarvelWebhook(webhookId: $webhookId) {
      id
      tarvelId
    }
  }
`;
