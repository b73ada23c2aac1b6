// The summary a workstream's avatar draws.

export const WORKSTREAM_CLASSES = ['session', 'bug_fix', 'feature', 'maintenance', 'research', 'release', 'suggestion'] as const;
export type WorkstreamClass = (typeof WORKSTREAM_CLASSES)[number];

export const MAJORITY_ITEM_KINDS = [
  'calendar', 'todolist', 'web_search', 'thread', 'app', 'document', 'plan', 'datatable', 'transcript',
] as const;
export type MajorityItemKind = (typeof MAJORITY_ITEM_KINDS)[number];

export const ORIGINATING_AIS = [
  'codex', 'chatgpt', 'claude_code', 'claude_ai', 'tarvel_ai', 'cursor', 'copilot', 'gemini', 'app_agent', 'scheduled', 'other',
] as const;
export type OriginatingAi = (typeof ORIGINATING_AIS)[number];

// app_agent, scheduled and other show their glyph without a label.
export const ORIGIN_LABELS: Readonly<Partial<Record<OriginatingAi, string>>> = {
  codex: 'Codex',
  chatgpt: 'ChatGPT',
  claude_code: 'Claude Code',
  claude_ai: 'Claude',
  tarvel_ai: 'Tarvel AI',
  cursor: 'Cursor',
  copilot: 'Copilot',
  gemini: 'Antigravity',
};

export type Liveness = 'active' | 'idle' | 'closed';

export interface WorkstreamAvatarInput {
  workstreamClass?: string | null;
  touchedItemCount?: number | null;
  majorityItemKind?: string | null;
  originatingAi?: string | null;
  liveness?: string | null;
  activeUntil?: string | null;
}

export interface WorkstreamAvatarSummary {
  workstreamClass: WorkstreamClass;
  touchedItemCount: number;
  countBucket: 0 | 1 | 2 | 3 | 4;
  majorityItemKind: MajorityItemKind | null;
  originatingAi: OriginatingAi;
  originLabel: string | null;
  liveness: Liveness;
  // When the avatar must look again (active turns idle then).
  reevaluateAt: number | null;
}

function oneOf<T extends string>(list: readonly T[], value: string | null | undefined): T | null {
  return (list as readonly string[]).includes(value ?? '') ? (value as T) : null;
}

export function countBucketOf(count: number): 0 | 1 | 2 | 3 | 4 {
  if (count <= 0) return 0;
  if (count <= 2) return 1;
  if (count <= 7) return 2;
  if (count <= 15) return 3;
  return 4;
}

export function workstreamAvatarSummary(input: WorkstreamAvatarInput, now: number): WorkstreamAvatarSummary {
  const raw = Number(input.touchedItemCount ?? 0);
  const touchedItemCount = Number.isFinite(raw) && raw > 0 ? Math.floor(raw) : 0;
  const origin = input.originatingAi === 'claude' ? 'claude_code' : oneOf(ORIGINATING_AIS, input.originatingAi) ?? 'other';
  let liveness: Liveness = input.liveness === 'closed' ? 'closed' : input.liveness === 'idle' ? 'idle' : 'active';
  let reevaluateAt: number | null = null;
  if (liveness === 'active' && input.activeUntil) {
    const until = Date.parse(input.activeUntil);
    if (Number.isFinite(until)) {
      if (until <= now) liveness = 'idle';
      else reevaluateAt = until;
    }
  }
  return {
    workstreamClass: oneOf(WORKSTREAM_CLASSES, input.workstreamClass) ?? 'session',
    touchedItemCount,
    countBucket: countBucketOf(touchedItemCount),
    majorityItemKind: oneOf(MAJORITY_ITEM_KINDS, input.majorityItemKind),
    originatingAi: origin,
    originLabel: ORIGIN_LABELS[origin] ?? null,
    liveness,
    reevaluateAt,
  };
}

// The tile is wider when the owner's avatar is inset.
export function workstreamTileWidth(height: number, withPerson: boolean): number {
  return Math.round(height * (withPerson ? 1.7 : 1.6));
}
