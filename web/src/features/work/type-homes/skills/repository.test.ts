// @vitest-environment node
import { describe, expect, test } from 'vitest';
import type { AgentContextRoot } from '@features/ai/coding-folders/index.ts';
import { bringIntoTarvelPrompt, otherTarvelWarnings, repositorySkillEntries } from './repository.ts';

const repo = (fingerprint: string, displayName: string) => ({ repositoryFingerprint: fingerprint, displayName, webUrl: null });
const root = (rootDir: string, tarvelId: string | null, skills: AgentContextRoot['skills'], repository: AgentContextRoot['repository'] = null): AgentContextRoot => ({ rootDir, tarvelId, repository, skills });
const skill = (name: string, kind: 'skill' | 'command' = 'skill') => ({ name, kind, path: `.claude/${kind}s/${name}.md`, description: null });

describe('repository skills', () => {
  const roots = [
    root('/code/site', 't1', [skill('release'), skill('deploy', 'command'), skill('Audit')]),
    root('/code/site-2', 't1', [skill('deploy'), skill('  ')]),
    root('/code/other', 't2', [skill('secret')]),
  ];

  test('one entry per name from the tarvel\'s folders, sorted, marked when a Tarvel Skill shares the name', () => {
    expect(repositorySkillEntries(roots, 't1', ['RELEASE']).map((e) => [e.name, e.kind, e.sameNameAsTarvelSkill])).toEqual([
      ['Audit', 'skill', false],
      ['deploy', 'command', false],
      ['release', 'skill', true],
    ]);
    expect(repositorySkillEntries(roots, 't3', [])).toEqual([]);
  });

  test('the prompt names the kind, name and path, the capture command, and keeps the file', () => {
    const prompt = bringIntoTarvelPrompt({ kind: 'command', name: 'deploy', path: '.claude/commands/deploy.md' }, 'Launch plan');
    expect(prompt).toContain('command "deploy" (.claude/commands/deploy.md)');
    expect(prompt).toContain('"Launch plan" as a Tarvel Skill');
    expect(prompt).toContain('`tarvels artifact skill capture`, keeping its name and description');
    expect(prompt).toContain('Leave the repository file in place.');
  });

  test.each([
    ['a clone linked only to other tarvels', [root('/a', 't2', [], repo('fp1', 'acme/site')), root('/b', 't3', [], repo('fp1', 'acme/site'))], 1],
    ['a clone linked here as well', [root('/a', 't2', [], repo('fp1', 'acme/site')), root('/c', 't1', [], repo('fp1', 'acme/site'))], 0],
    ['no clone here', [root('/a', 't2', [], repo('fp9', 'acme/other'))], 0],
    ['a clone linked to no tarvel', [root('/a', null, [], repo('fp1', 'acme/site'))], 0],
  ])('%s', (_name, context, count) => {
    const names = new Map([['t2', 'Website'], ['t3', 'Docs']]);
    const warnings = otherTarvelWarnings(context, [{ repositoryFingerprint: 'fp1', displayName: 'acme/site' }, { repositoryFingerprint: null, displayName: 'x' }], { id: 't1', name: 'Launch plan' }, names);
    expect(warnings).toHaveLength(count);
    if (count) {
      expect(warnings[0]).toBe('Your clone of acme/site (/a, /b) is linked to Website, Docs, so agent work there does not report to Launch plan. Link a folder of acme/site to Launch plan to align with this Tarvel’s repositories.');
    }
  });
});
