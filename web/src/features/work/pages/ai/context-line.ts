// The texts a page hands to the viewer's AI: the build command with its
// context line, and the sentence that points the AI at one module. Module ids
// follow the definition's own rule.
import { NAME_PATTERN } from '../definition/index.ts';

export const BUILD_COMMAND = '/tarvels-build';
const SLUG = /^[A-Za-z0-9][A-Za-z0-9_-]{0,99}$/;
const PAGE_ID = /^tpg_[A-Za-z0-9_-]+$/;
const TITLE_MAX = 80;

export type BuildTarget = { tarvelSlug: string; mode: 'edit'; pageId: string; moduleId?: string } | { tarvelSlug: string; mode: 'new' };
export type ContextLine = { ok: true; text: string } | { ok: false; error: 'Invalid Tarvel slug' | 'Invalid page id' | 'Invalid module id' };

export const isPageSlug = (slug: string): boolean => SLUG.test(slug);

export function buildContextLine(target: BuildTarget): ContextLine {
  if (!SLUG.test(target.tarvelSlug)) return { ok: false, error: 'Invalid Tarvel slug' };
  if (target.mode === 'new') return { ok: true, text: `Context: tarvel=${target.tarvelSlug}; mode=new; part=page.` };
  if (!PAGE_ID.test(target.pageId)) return { ok: false, error: 'Invalid page id' };
  if (target.moduleId !== undefined && !NAME_PATTERN.test(target.moduleId)) return { ok: false, error: 'Invalid module id' };
  return { ok: true, text: `Context: tarvel=${target.tarvelSlug}; mode=edit; target=${target.pageId}${target.moduleId !== undefined ? `; module=${target.moduleId}` : ''}.` };
}

// The command-line hint that reads the page: by its slug when it has a
// valid one, else by its id.
export function readHint(page: { slug: string | null; id: string }): string {
  return page.slug && SLUG.test(page.slug) ? `tarvels page get --page ${page.slug} --json` : `tarvels get --id ${page.id} --json`;
}

// The whole build prompt; null with the reason when a part is not valid.
export function buildPrompt(target: BuildTarget, page: { slug: string | null } | null = null): ContextLine {
  const line = buildContextLine(target);
  if (!line.ok) return line;
  const instruction =
    target.mode === 'edit'
      ? `Read the page with \`${readHint({ slug: page?.slug ?? null, id: target.pageId })}\`, then change it through a draft, following the page procedure skill.`
      : 'Make the page through a draft, following the page procedure skill.';
  return { ok: true, text: `${BUILD_COMMAND}\n\n${line.text}\n${instruction}` };
}

// One line, single blanks, at most 80 characters with "…" where cut.
export function collapseTitle(title: string): string {
  const single = title.replace(/\s+/g, ' ').trim();
  const chars = [...single];
  return chars.length <= TITLE_MAX ? single : chars.slice(0, TITLE_MAX - 1).join('').trimEnd() + '…';
}

export function pointingSentence(target: { pageId: string; pageTitle: string; moduleId: string }): string {
  const { pageId, moduleId } = target;
  return `I'm pointing at the module \`${moduleId}\` on the page ${collapseTitle(target.pageTitle)} (\`${pageId}#module=${moduleId}\`; read the page with \`tarvels get --id ${pageId} --json\`). What I say next is about that module.`;
}

// What "Point my AI here" does with the viewer's open run.
export type PointRoute = 'send' | 'hold' | 'start';
export function pointRoute(run: { status: string } | null): PointRoute {
  switch (run?.status) {
    case 'WAITING':
    case 'COMPLETED':
      return 'send';
    case 'QUEUED':
    case 'CLAIMED':
    case 'RUNNING':
      return 'hold';
    default:
      return 'start';
  }
}

export const AI_TEXTS = {
  sent: 'Sent to your AI',
  sendFailed: "Couldn't send it to your AI",
  held: "Your AI gets this when it finishes what it's doing",
  copiedMention: 'Copied mention for AI',
  pasteMention: 'Paste it to your AI.',
  copiedSkill: 'Copied. Paste it into your AI.',
} as const;
