// Thread cards as the service keeps them: seeded per tarvel through the
// control API (`POST thread-cards`) or a seed file's `threadCards` section
// (`{tarvels: [{tarvelId, cards}]}`), answered for exactly the roots a
// request names, in its order. A seeded fixture for the operation still
// wins, as everywhere in the stand-in.
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

const FIELD = 'tarvelThreadCards';

// A seed file's section: each tarvel's cards, records of the schema's type.
export function threadCardsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || !Array.isArray(section.tarvels)) {
    return [{ path: 'threadCards', expected: 'an object with a list of tarvels', message: 'threadCards: expected {tarvels: [{tarvelId, cards}]}' }];
  }
  return section.tarvels.flatMap((entry, i) =>
    isRecord(entry) && Array.isArray(entry.cards)
      ? entry.cards.flatMap((card, j) => checker.checkRecord('TarvelThreadCard', card, `threadCards.tarvels[${i}].cards[${j}]`))
      : [{ path: `threadCards.tarvels[${i}]`, expected: 'a tarvelId and cards', message: `threadCards.tarvels[${i}]: expected {tarvelId, cards}` }],
  );
}

interface SeededCard {
  rootMessageId: string;
  cardMetadata: Record<string, unknown> | null;
}

export class ThreadCardModel implements StandinModel {
  private byTarvel = new Map<string, Map<string, SeededCard>>();

  reset(): void {
    this.byTarvel.clear();
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName !== 'workspaceSyncAdapterThreadCardsQuery' || this.byTarvel.size === 0) return undefined;
    return { [FIELD]: (args: Record<string, unknown>) => this.cards(args) };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    if (key !== 'POST thread-cards') return undefined;
    const problem = this.seed(body);
    return problem ? { ok: false, error: problem } : { ok: true, value: true };
  }

  // `{tarvelId, cards: [{rootMessageId, cardMetadata}]}`: adds or replaces
  // those cards of the tarvel. Answers the first problem, and then seeds nothing.
  seed(body: unknown): string | undefined {
    if (!isRecord(body) || typeof body.tarvelId !== 'string' || body.tarvelId === '') return 'tarvelId must be a text';
    if (!Array.isArray(body.cards)) return 'cards must be a list';
    const cards: SeededCard[] = [];
    for (const [i, card] of body.cards.entries()) {
      if (!isRecord(card) || typeof card.rootMessageId !== 'string' || card.rootMessageId === '') return `cards[${i}].rootMessageId must be a text`;
      if (card.cardMetadata !== undefined && card.cardMetadata !== null && !isRecord(card.cardMetadata)) return `cards[${i}].cardMetadata must be an object`;
      cards.push({ rootMessageId: card.rootMessageId, cardMetadata: (card.cardMetadata as Record<string, unknown> | undefined) ?? null });
    }
    const map = this.byTarvel.get(body.tarvelId) ?? new Map<string, SeededCard>();
    for (const card of cards) map.set(card.rootMessageId, card);
    this.byTarvel.set(body.tarvelId, map);
    return undefined;
  }

  // A seed file's section; answers the first problem of each tarvel.
  seedSection(section: unknown): string[] {
    if (section === undefined) return [];
    if (!isRecord(section) || !Array.isArray(section.tarvels)) return ['threadCards: expected {tarvels: [{tarvelId, cards}]}'];
    return section.tarvels.flatMap((entry, i) => {
      const problem = this.seed(entry);
      return problem ? [`threadCards.tarvels[${i}]: ${problem}`] : [];
    });
  }

  cards(args: { tarvelId?: unknown; rootMessageIds?: unknown }): SeededCard[] {
    const map = typeof args.tarvelId === 'string' ? this.byTarvel.get(args.tarvelId) : undefined;
    const roots = Array.isArray(args.rootMessageIds) ? args.rootMessageIds : [];
    return roots.map((root) => (typeof root === 'string' ? map?.get(root) : undefined)).filter((c): c is SeededCard => c !== undefined);
  }
}
