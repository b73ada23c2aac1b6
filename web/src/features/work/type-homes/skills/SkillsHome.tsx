// The skills home: the tarvel's own skills and those built into every
// tarvel, then what this computer's linked coding folders hold ("In the
// repository"), each brought into the tarvel by a prompt for the AI, and
// the clones that report to other tarvels.
import { useEffect, useMemo, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { SkillsList, type SkillsListItem } from '@features/ai/agent-guidance/index.ts';
import { useCodingFolders, useCodingFoldersState } from '@features/ai/coding-folders/index.ts';
import { BUILT_IN_SKILLS, homeSkillDescription } from '@features/ai/skills/index.ts';
import { Alert, Button, EmptyState } from '@ground/kit/index.ts';
import { tarvelPath, useTarvelRoute } from '@workspace/tarvel/index.ts';
import { readLibrary } from '../library/read.ts';
import { bringIntoTarvelPrompt, otherTarvelWarnings, repositorySkillEntries, type RepositorySkillEntry } from './repository.ts';

const COPIED_MS = 1_500;

function BringButton({ entry, tarvelName }: { entry: RepositorySkillEntry; tarvelName: string }) {
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return undefined;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);
  return (
    <Button
      variant="outline"
      size="sm"
      onClick={() => void navigator.clipboard.writeText(bringIntoTarvelPrompt(entry, tarvelName)).then(() => setCopied(true), () => undefined)}
    >
      {copied ? 'Copied' : 'Bring into Tarvel'}
    </Button>
  );
}

const NO_SKILLS: readonly { id: string; title: string; slug: string | null }[] = [];
// Procedures (no home description) are read by other skills, not run.
const BUILT_IN_ITEMS: readonly SkillsListItem[] = BUILT_IN_SKILLS.filter((s) => s.homeDescription).map((s) => ({ id: s.slug, title: '/' + s.slug, description: s.homeDescription }));

export function SkillsHome() {
  const route = useTarvelRoute();
  const environment = useRelayEnvironment();
  // The tarvel's own skills, listed and used for the same-name mark; without
  // them no entry is marked.
  const [tarvelSkills, setSkills] = useState<{ skills: typeof NO_SKILLS; failed: boolean }>({ skills: NO_SKILLS, failed: false });
  useEffect(() => {
    let live = true;
    readLibrary(environment, route.tarvel.id).then(
      ({ artifacts }) => live && setSkills({ skills: artifacts.filter((a) => a.type === 'skill').map((a) => ({ id: a.id, title: a.title, slug: a.slug ?? null })), failed: false }),
      () => live && setSkills({ skills: NO_SKILLS, failed: true }),
    );
    return () => {
      live = false;
    };
  }, [environment, route.tarvel.id]);
  const tarvelSkillSlugs = useMemo(() => tarvelSkills.skills.flatMap((s) => (s.slug ? [s.slug] : [])), [tarvelSkills]);
  const base = tarvelPath(route.workspace, route.tarvel.routeName);
  const listed = useMemo<SkillsListItem[]>(
    () => tarvelSkills.skills.map((s) => ({ id: s.id, title: s.title, description: s.slug ? homeSkillDescription({ slug: s.slug }) : null, to: `${base}/artifacts/${s.id}` })),
    [tarvelSkills, base],
  );
  const controller = useCodingFolders();
  const state = useCodingFoldersState();
  useEffect(() => {
    void controller?.requestAgentContext().catch(() => undefined);
  }, [controller]);
  const roots = state?.agentContext ?? [];
  const { id, name, codeSources } = route.tarvel;
  const entries = useMemo(() => repositorySkillEntries(roots, id, tarvelSkillSlugs), [roots, id, tarvelSkillSlugs]);
  const names = useMemo(() => new Map((state?.tarvels ?? []).map((t) => [t.id, t.name])), [state?.tarvels]);
  const warnings = useMemo(() => otherTarvelWarnings(roots, codeSources, { id, name }, names), [roots, codeSources, id, name, names]);
  return (
    <section className="type-home-skills" aria-label="Skills">
      <h2>Skills</h2>
      <SkillsList skills={listed} builtIn={BUILT_IN_ITEMS} failed={tarvelSkills.failed} />
      {warnings.length > 0 ? (
        <Alert title="Folders linked to other Tarvels">
          {warnings.map((w) => (
            <p key={w}>{w}</p>
          ))}
        </Alert>
      ) : null}
      <h3>In the repository</h3>
      <p>Skills and commands checked into this Tarvel’s folders. Agents load them without Tarvels, so their use is not tracked here.</p>
      {entries.length === 0 ? (
        <EmptyState title="No skills or commands in this Tarvel’s folders" />
      ) : (
        <ul className="type-home-repository-skills">
          {entries.map((entry) => (
            <li key={entry.name} data-kind={entry.kind}>
              <span className="type-home-skill-name">{entry.name}</span> <span className="type-home-skill-path">{entry.path}</span>
              {entry.sameNameAsTarvelSkill ? <span className="type-home-skill-mark"> Same name as a Tarvel Skill; agents may load either</span> : null}
              <BringButton entry={entry} tarvelName={name} />
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
