// The runs that wait for a folder of a computer, and moving them when the
// folder moved. A request id answers the same move again without moving
// anything twice, as the service does for a retried request.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

const OPERATIONS = new Set(['useAgentPaneRelocateFolderMutation']);

interface WaitingRun {
  id: string;
  instructionSeq: number | null;
}

interface RelocateInput {
  tarvelId: string;
  installationKey: string;
  fromFolderKey: string;
  toFolderKey: string;
  requestId: string;
}

const placeOf = (tarvelId: string, installationKey: string, folderKey: string) => JSON.stringify([tarvelId, installationKey, folderKey]);

export class CodingFoldersModel implements StandinModel {
  private waiting = new Map<string, WaitingRun[]>();
  private answered = new Map<string, { requestId: string; movedRuns: WaitingRun[] }>();
  readonly moves: RelocateInput[] = [];

  reset(): void {
    this.waiting.clear();
    this.answered.clear();
    this.moves.length = 0;
  }

  // The runs waiting at one folder of one computer.
  runsAt(tarvelId: string, installationKey: string, folderKey: string): WaitingRun[] {
    return this.waiting.get(placeOf(tarvelId, installationKey, folderKey)) ?? [];
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      agentPaneRelocateFolder: ({ input }: { input: RelocateInput }) => {
        const again = this.answered.get(input.requestId);
        if (again) return again;
        const from = placeOf(input.tarvelId, input.installationKey, input.fromFolderKey);
        const to = placeOf(input.tarvelId, input.installationKey, input.toFolderKey);
        const moved = this.waiting.get(from) ?? [];
        this.waiting.delete(from);
        this.waiting.set(to, [...(this.waiting.get(to) ?? []), ...moved]);
        this.moves.push({ ...input });
        const answer = { requestId: input.requestId, movedRuns: moved };
        this.answered.set(input.requestId, answer);
        return answer;
      },
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST coding-folders/waiting-runs': {
        const { tarvelId, installationKey, folderKey, runs } = body as { tarvelId?: unknown; installationKey?: unknown; folderKey?: unknown; runs?: unknown };
        if (typeof tarvelId !== 'string' || typeof installationKey !== 'string' || typeof folderKey !== 'string' || !Array.isArray(runs))
          return { ok: false, error: 'Waiting runs need tarvelId, installationKey, folderKey and runs.' };
        const list = runs.map((r: { id?: unknown; instructionSeq?: unknown }) => ({ id: String(r.id), instructionSeq: typeof r.instructionSeq === 'number' ? r.instructionSeq : null }));
        this.waiting.set(placeOf(tarvelId, installationKey, folderKey), list);
        return { ok: true, value: { runs: list.length } };
      }
      case 'GET coding-folders/waiting-runs':
        return { ok: true, value: [...this.waiting].map(([place, runs]) => ({ place: JSON.parse(place) as string[], runs })) };
      case 'GET coding-folders/moves':
        return { ok: true, value: this.moves };
      default:
        return undefined;
    }
  }
}
