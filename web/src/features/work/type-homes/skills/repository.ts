// The skills home's view of this computer: the skills and commands checked
// into the tarvel's linked coding folders, the prompt that brings one into
// the tarvel, and the clones of the tarvel's repositories that report to
// other tarvels only.
import type { AgentContextRoot } from '@features/ai/coding-folders/index.ts';

export interface RepositorySkillEntry {
  name: string;
  kind: 'skill' | 'command';
  path: string;
  description: string | null;
  // A Tarvel Skill has the same slug.
  sameNameAsTarvelSkill: boolean;
}

const slugOf = (name: string) => name.trim().toLowerCase();

// One entry per name (the first folder's wins), sorted by name.
export function repositorySkillEntries(roots: readonly AgentContextRoot[], tarvelId: string, tarvelSkillSlugs: readonly string[]): RepositorySkillEntry[] {
  const slugs = new Set(tarvelSkillSlugs.map(slugOf));
  const byName = new Map<string, RepositorySkillEntry>();
  for (const root of roots) {
    if (root.tarvelId !== tarvelId) continue;
    for (const skill of root.skills) {
      const name = skill.name.trim();
      if (name === '' || byName.has(name)) continue;
      byName.set(name, { name, kind: skill.kind, path: skill.path, description: skill.description, sameNameAsTarvelSkill: slugs.has(slugOf(name)) });
    }
  }
  return [...byName.values()].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

export function bringIntoTarvelPrompt(entry: Pick<RepositorySkillEntry, 'kind' | 'name' | 'path'>, tarvelName: string): string {
  return [
    `Bring the repository ${entry.kind} "${entry.name}" (${entry.path}) into the Tarvel "${tarvelName}" as a Tarvel Skill.`,
    `Read the file, then capture it with \`tarvels artifact skill capture\`, keeping its name and description.`,
    'Leave the repository file in place.',
  ].join('\n');
}

export interface TarvelRepository {
  repositoryFingerprint: string | null;
  displayName: string;
}

// One warning per repository of the tarvel whose clones here are all linked
// to other tarvels.
export function otherTarvelWarnings(
  roots: readonly AgentContextRoot[],
  repositories: readonly TarvelRepository[],
  tarvel: { id: string; name: string },
  tarvelNames: ReadonlyMap<string, string>,
): string[] {
  const warnings: string[] = [];
  for (const repository of repositories) {
    const fingerprint = repository.repositoryFingerprint;
    if (!fingerprint) continue;
    const clones = roots.filter((r) => r.repository?.repositoryFingerprint === fingerprint && r.tarvelId !== null);
    if (clones.length === 0 || clones.some((r) => r.tarvelId === tarvel.id)) continue;
    const folders = clones.map((r) => r.rootDir).join(', ');
    const others = [...new Set(clones.map((r) => tarvelNames.get(r.tarvelId!) ?? 'another Tarvel'))].join(', ');
    const name = repository.displayName;
    warnings.push(
      `Your clone of ${name} (${folders}) is linked to ${others}, so agent work there does not report to ${tarvel.name}. Link a folder of ${name} to ${tarvel.name} to align with this Tarvel’s repositories.`,
    );
  }
  return warnings;
}
