// The top bar's operations as the service would answer them when no fixture
// is seeded: tarvel reorders are taken, suggestion dismissals are kept until
// reset, sidebar items move (the frame dialogs' model answers copies).
// Workspace lists and switches have no default: a switch needs a
// sign-in for another account, which only a seeded fixture can give.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

const OPERATIONS = new Set([
  'layoutTitlebarReorderTarvelMutation',
  'useWorkspaceSwitcherWorkspacesQuery',
  'useWorkspaceSwitcherSwitchMutation',
  'layoutAiToolConnectionsQuery',
  'layoutDismissAiToolSuggestionMutation',
  'layoutSignupCapabilitiesQuery',
  'workspaceNavigatorSidebarPreviewTarvelItemMoveQuery',
  'workspaceNavigatorSidebarMoveTarvelItemsMutation',
  'workspaceNavigatorSidebarMoveArtifactMutation',
]);

const artifactLocation = (tarvelId: string, artifactId: string) => `/tarvels/${encodeURIComponent(tarvelId)}/artifacts/${encodeURIComponent(artifactId)}`;

export class TopbarModel implements StandinModel {
  private dismissed = new Map<string, { id: string; scope: string }>();

  reset(): void {
    this.dismissed.clear();
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      reorderTarvel: () => true,
      switchableWorkspaces: () => [],
      switchWorkspace: () => ({ status: 'failed', success: false, token: null, error: 'No workspace to switch to', user: null }),
      aiToolConnections: () => ({ connections: [], dismissedSuggestions: [...this.dismissed.values()] }),
      dismissAiToolSuggestion: ({ suggestionId, scope }: { suggestionId: string; scope: string }) => {
        this.dismissed.set(`${scope}:${suggestionId}`, { id: suggestionId, scope });
        return true;
      },
      signupCapabilities: () => ({ canPromotePersonalAccount: false }),
      previewTarvelItemMove: ({ items }: { items: unknown[] }) =>
        items.length === 0 ? { canMove: false, blockedReason: 'Nothing to move', itemCount: 0 } : { canMove: true, blockedReason: null, itemCount: items.length },
      moveTarvelItems: ({ threadIds }: { threadIds: string[] }) => ({ success: true, error: null, movedCount: threadIds.length }),
      moveArtifact: ({ artifactId, tarvelId }: { artifactId: string; tarvelId: string }) => ({ success: true, error: null, artifactId, location: artifactLocation(tarvelId, artifactId) }),
    };
  }

  control(_key: string, _body: Record<string, unknown>): ModelControlAnswer | undefined {
    return undefined;
  }
}
