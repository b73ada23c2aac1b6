// A workstream's tile: the majority item kind's colour, a sheen, the glyph
// of the AI it came from, and an outline for liveness.
import { useEffect, useState, type ReactNode } from 'react';
import { Bot, CalendarClock, Sparkles, type LucideIcon } from 'lucide-react';
import { workstreamAvatarSummary, workstreamTileWidth, type OriginatingAi, type WorkstreamAvatarInput } from './workstream';

const KIND_COLOURS: Record<string, string> = {
  calendar: '#0ea5e9', todolist: '#22c55e', web_search: '#8b5cf6', thread: '#3b82f6', app: '#f97316',
  document: '#6366f1', plan: '#14b8a6', datatable: '#10b981', transcript: '#ec4899',
};
const WORKSTREAM_COLOUR = '#64748b';
const LIVENESS_COLOURS = { active: '#22c55e', idle: '#f59e0b', closed: '#9ca3af' } as const;

// Makers' marks are not ours to draw; each origin gets a letter glyph.
const ORIGIN_LETTERS: Partial<Record<OriginatingAi, string>> = {
  codex: 'X', chatgpt: 'G', claude_code: 'C', claude_ai: 'C', tarvel_ai: 'T', cursor: 'U', copilot: 'P', gemini: 'A',
};
const ORIGIN_GLYPHS: Partial<Record<OriginatingAi, LucideIcon>> = { app_agent: Bot, scheduled: CalendarClock, other: Sparkles };

export function WorkstreamAvatar({ summary, height = 24, label, owner, now }: {
  summary: WorkstreamAvatarInput;
  height?: number;
  label: string;
  owner?: ReactNode;
  now?: number;
}) {
  const [tick, setTick] = useState(0);
  const s = workstreamAvatarSummary(summary, now ?? Date.now());
  useEffect(() => {
    if (s.reevaluateAt === null) return;
    const wait = Math.max(0, s.reevaluateAt - Date.now());
    const timer = setTimeout(() => setTick((n) => n + 1), Math.min(wait, 2 ** 31 - 1));
    return () => clearTimeout(timer);
  }, [s.reevaluateAt, tick]);
  const width = workstreamTileWidth(height, Boolean(owner));
  const fill = s.majorityItemKind ? KIND_COLOURS[s.majorityItemKind] : WORKSTREAM_COLOUR;
  const Glyph = ORIGIN_GLYPHS[s.originatingAi];
  return (
    <span
      data-slot="workstream-avatar"
      data-class={s.workstreamClass}
      data-count-bucket={s.countBucket}
      data-origin={s.originatingAi}
      data-liveness={s.liveness}
      role="img"
      aria-label={s.originLabel ? `${label} · ${s.originLabel}` : label}
      title={s.originLabel ?? undefined}
      style={{
        display: 'inline-flex', alignItems: 'center', justifyContent: 'space-between', width, height, borderRadius: Math.round(height * 0.3),
        background: `linear-gradient(135deg, rgb(255 255 255 / 0.25), transparent 45%), ${fill}`,
        outline: `2px solid ${LIVENESS_COLOURS[s.liveness]}`, outlineOffset: 1, padding: '0 3px', boxSizing: 'border-box',
      }}
    >
      <span data-slot="workstream-avatar-owner">{owner}</span>
      <span data-slot="workstream-avatar-origin" aria-hidden="true" style={{ color: 'white', textShadow: '0 0 1px #000, 0 0 2px #000', fontWeight: 700, fontSize: Math.round(height * 0.55) }}>
        {Glyph ? <Glyph size={Math.round(height * 0.6)} color="white" /> : ORIGIN_LETTERS[s.originatingAi]}
      </span>
    </span>
  );
}
