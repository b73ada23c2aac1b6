// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { HOME_SKILL_JOBS, SKILL_JOBS } from './prompts.ts';
import {
  BUILT_IN_SKILLS,
  DEFAULT_HOME_DESCRIPTION,
  builtInSkill,
  homeSkillDescription,
  renderBuiltInSkill,
  renderSkillText,
} from './registry.ts';
import { SHELL_OPEN, VARIANT_CLOSE } from './render.ts';
import { SKILL_SIGNS } from './signs.ts';

const SURFACES = ['shell', 'chat'] as const;
const ROUTED = BUILT_IN_SKILLS.filter((s) => s.description !== null);
const PROCEDURES = BUILT_IN_SKILLS.filter((s) => s.description === null);

describe('every built-in skill renders for both surfaces', () => {
  const cases = BUILT_IN_SKILLS.flatMap((s) => SURFACES.map((surface) => [s.slug, surface] as const));

  it.each(cases)('%s for %s', (slug, surface) => {
    const rendered = renderBuiltInSkill(slug, surface);
    expect(rendered.body).not.toMatch(/[\uE000-\uE002]/);
    expect(rendered.body.startsWith('# ')).toBe(true);
    expect(rendered.body).not.toMatch(/ {2,}\S|\n{3}|[ \t]\n/);
    const skill = builtInSkill(slug);
    if (!skill) throw new Error(slug);
    expect(renderSkillText(skill, surface)).toEqual(rendered);
  });

  it.each(BUILT_IN_SKILLS.map((s) => [s.slug]))('%s reads differently for a shell and for a chat', (slug) => {
    const shell = renderBuiltInSkill(slug, 'shell');
    const chat = renderBuiltInSkill(slug, 'chat');
    expect(shell.body).not.toBe(chat.body);
    expect(shell.version).not.toBe(chat.version);
  });

  // A chat app has no shell: a command there would be an instruction it cannot follow.
  it.each(BUILT_IN_SKILLS.map((s) => [s.slug]))('%s tells a chat app to run no program commands', (slug) => {
    expect(renderBuiltInSkill(slug, 'chat').body).not.toMatch(/`tarvels |`git /);
  });

  it('refuses an unknown slug', () => {
    expect(() => renderBuiltInSkill('tarvels-nope', 'shell')).toThrow('Unknown built-in Skill: tarvels-nope');
  });
});

describe('the installed file', () => {
  it('"tarvels-work" opens with its front matter and carries a 16-digit version', () => {
    const work = renderBuiltInSkill('tarvels-work', 'shell');
    const skill = builtInSkill('tarvels-work');
    const lines = work.markdown.split('\n');
    expect(lines.slice(0, 5)).toEqual(['---', 'name: tarvels-work', 'description: ' + JSON.stringify(skill?.description), '---', '']);
    expect(work.markdown).toBe(lines.slice(0, 5).join('\n') + '\n' + work.body + '\n');
    expect(work.version).toMatch(/^[0-9a-f]{16}$/);
  });

  it.each(PROCEDURES.map((s) => [s.slug]))('%s has no front matter', (slug) => {
    const rendered = renderBuiltInSkill(slug, 'shell');
    expect(rendered.markdown).toBe(rendered.body + '\n');
  });

  it('changes version when one character of a skill text changes', () => {
    const base = { slug: 'team-skill', title: 'Team', description: 'Ours.', source: '# Team\n\nDo the thing.' };
    const version = renderSkillText(base, 'shell').version;
    expect(renderSkillText({ ...base, source: '# Team\n\nDo the thing!' }, 'shell').version).not.toBe(version);
    expect(renderSkillText({ ...base, description: 'Ours!' }, 'shell').version).not.toBe(version);
  });

  it('reports a broken team skill text instead of rendering it', () => {
    const broken = { slug: 'team-skill', title: 'Team', description: null, source: 'a ' + SHELL_OPEN + 'b' };
    expect(() => renderSkillText(broken, 'chat')).toThrow('Unclosed Skill variant marker');
    expect(() => renderSkillText({ ...broken, source: 'a' + VARIANT_CLOSE }, 'shell')).toThrow('Stray Skill variant marker');
  });
});

describe('the opening "Is this the right Skill?" section', () => {
  it.each(ROUTED.map((s) => [s.slug]))('%s lists the signs of the other skills, in order', (slug) => {
    const body = renderBuiltInSkill(slug, 'shell').body;
    const section = body.slice(body.indexOf('## Is this the right Skill?'), body.indexOf('\n## ', body.indexOf('## Is this')));
    expect(body.indexOf('## Is this the right Skill?')).toBeLessThan(body.indexOf('## Steps'));
    const shown = SKILL_SIGNS.filter((s) => s.skill !== slug);
    let at = 0;
    for (const sign of shown) {
      const found = section.indexOf(sign.sign, at);
      expect(found, sign.sign).toBeGreaterThan(at);
      at = found;
    }
    for (const own of SKILL_SIGNS.filter((s) => s.skill === slug)) expect(section).not.toContain(own.sign);
    if (slug !== 'tarvels-setup') expect(section).toContain('`tarvels-setup`, mode `add`');
  });

  it('names only skills the registry has', () => {
    for (const sign of SKILL_SIGNS) expect(builtInSkill(sign.skill), sign.skill).not.toBeNull();
  });
});

describe('skill bodies name only what exists', () => {
  it('jobs and home runs point at built-in skills that document their modes', () => {
    for (const job of SKILL_JOBS) {
      const body = renderBuiltInSkill(job.skill, 'shell').body;
      expect(body, job.key).toContain('- `' + job.mode + '`:');
      if (job.taskWithTarget !== null) expect(body, job.key).toContain('- `draft`:');
    }
    for (const slug of Object.keys(HOME_SKILL_JOBS)) expect(builtInSkill(slug), slug).not.toBeNull();
  });

  it('every procedure the bodies send an AI to is built in', () => {
    for (const skill of BUILT_IN_SKILLS) {
      for (const surface of SURFACES) {
        for (const [, slug] of renderBuiltInSkill(skill.slug, surface).body.matchAll(/`(tarvels-[a-z-]+)`/g)) {
          expect(builtInSkill(slug ?? ''), skill.slug + ' → ' + slug).not.toBeNull();
        }
      }
    }
    const build = renderBuiltInSkill('tarvels-build', 'shell').body;
    for (const procedure of PROCEDURES) expect(build).toContain('`' + procedure.slug + '`');
  });

  it.each(ROUTED.map((s) => [s.slug]))('%s says when it applies, what to ask and what never to do', (slug) => {
    for (const surface of SURFACES) {
      const body = renderBuiltInSkill(slug, surface).body;
      for (const section of ['## Steps', '## What to ask', '## Never', '## Context and modes']) expect(body).toContain(section);
    }
  });
});

describe('home descriptions', () => {
  it.each([
    ['a built-in skill uses its home text', { slug: 'tarvels-work', description: 'ignored' }, 'Reads your tasks and debt, suggests what to do next, then does the one you pick.'],
    ['a team skill uses its own description', { slug: 'weekly-report', description: '  Writes the weekly report. ' }, 'Writes the weekly report.'],
    ['a team skill without one', { slug: 'weekly-report', description: null }, DEFAULT_HOME_DESCRIPTION],
    ['a team skill with a blank one', { slug: 'weekly-report', description: '   ' }, DEFAULT_HOME_DESCRIPTION],
    ['a procedure has no home text of its own', { slug: 'tarvels-procedure-app' }, DEFAULT_HOME_DESCRIPTION],
  ])('%s', (_name, skill, text) => {
    expect(homeSkillDescription(skill)).toBe(text);
  });

  it('every skill a member runs has one', () => {
    for (const skill of ROUTED) expect(skill.homeDescription, skill.slug).toBeTruthy();
  });
});
