// The skills home's part about this computer: what the tarvel's linked
// coding folders hold ("In the repository"), each brought into the tarvel
// by a prompt for the AI, and the clones that report to other tarvels.
import { useEffect, useMemo, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useCodingFolders, useCodingFoldersState } from '@features/ai/coding-folders/index.ts';
import { Alert, Button, EmptyState } from '@ground/kit/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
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

const NO_SLUGS: readonly string[] = [];

export function SkillsHome() {
  const route = useTarvelRoute();
  const environment = useRelayEnvironment();
  // The tarvel's own skills, for the same-name mark; without them no entry is marked.
  const [tarvelSkillSlugs, setSlugs] = useState<readonly string[]>(NO_SLUGS);
  useEffect(() => {
    let live = true;
    readLibrary(environment, route.tarvel.id).then(
      ({ artifacts }) => live && setSlugs(artifacts.filter((a) => a.type === 'skill' && a.slug).map((a) => a.slug!)),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [environment, route.tarvel.id]);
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
