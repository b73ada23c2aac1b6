// The bridge engine's transport in the public guest view: every operation
// goes over the REST guest bridge. Live events need a socket a guest does
// not have, so an events subscription ends at once as a transport error;
// watches poll queries (the guest view's heartbeat is 10 s).
import { GUEST_HEARTBEAT_MS } from '../bridge/index.ts';
import type { BridgeTransport, CommandResult, QueryResult } from '../bridge/types.ts';
import type { GuestClient } from './guest-client.ts';

export { GUEST_HEARTBEAT_MS };

export function guestBridgeTransport(client: GuestClient): BridgeTransport {
  return {
    query: ({ name, params, signal }) => client.call<QueryResult>('query', { name, params }, signal),
    command: ({ name, input, idempotencyKey, interaction, confirmationApprovalId, signal }) =>
      client.call<CommandResult>(
        'command',
        { name, input, idempotencyKey, interaction: { id: interaction.id, occurredAt: interaction.occurredAt }, confirmationApprovalId },
        signal,
      ),
    // The guest bridge has no kind of its own for approvals: a command call
    // that names the challenge asks for the approval id.
    approveConfirmation: ({ name, confirmationChallengeId, signal }) =>
      client.call<{ approvalId: string }>('command', { name, approveConfirmation: { confirmationChallengeId } }, signal),
    subscribeEvents(_args, sink) {
      let open = true;
      queueMicrotask(() => {
        if (open) sink.error({ code: 'CAPABILITY_NOT_SUBSCRIBABLE', message: 'Live events are not available in a public app' });
      });
      return () => {
        open = false;
      };
    },
    attest: (interaction) => client.attest(interaction),
    // The guest bridge takes no runtime error reports; the owner sees them
    // from the workspace.
    reportRuntimeErrors: async () => undefined,
  };
}

