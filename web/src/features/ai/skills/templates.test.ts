// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { renderBuiltInSkill } from './registry.ts';
import { STARTER_ENGINEERING_SKILLS, starterSkillBody } from './starter-skills.ts';
import { SETUP_TEMPLATES, setupTemplate, templateGuide, type SetupStyle } from './templates.ts';

const STYLES: SetupStyle[] = ['app', 'bot', 'dev', 'research'];

describe('set-up templates', () => {
  it('are the four styles', () => {
    expect(SETUP_TEMPLATES.map((t) => t.style)).toEqual(STYLES);
    expect(() => setupTemplate('team' as SetupStyle)).toThrow('Unknown setup style: team');
  });

  it.each(STYLES.map((s) => [s]))('%s begins its checks with the intent and its own style tag', (style) => {
    const template = setupTemplate(style);
    expect(template.checks.slice(0, 2).map((c) => [c.label, c.check])).toEqual([
      ["The Tarvel's intent is saved", { kind: 'intent_saved' }],
      ["The intent records the Tarvel's style", { kind: 'intent_style', tag: 'style:' + style }],
    ]);
  });

  it.each(STYLES.map((s) => [s]))('%s has unique check ids, something to ask, and a check for each required kind it makes', (style) => {
    const template = setupTemplate(style);
    const ids = template.checks.map((c) => c.id);
    expect(new Set(ids).size).toBe(ids.length);
    expect(template.questions.length).toBeGreaterThan(0);
    const checkedKinds = new Set(template.checks.flatMap((c) => (c.check.kind === 'item_exists' ? [c.check.itemKind] : [])));
    for (const kind of checkedKinds) {
      expect(template.starterItems.some((i) => i.kind === kind && i.required), style + ' checks a ' + kind + ' it may not make').toBe(true);
    }
  });

  it('the dev style keeps to repository metadata and offers the starter engineering skills as one optional item', () => {
    const dev = setupTemplate('dev');
    expect(dev.title).toBe('Dev coordination Tarvel');
    expect(dev.connections).toEqual([{ provider: 'github', required: false, why: "Links the Tarvel to the repository's metadata." }]);
    expect(dev.starterItems.map((i) => i.title).slice(0, 5)).toEqual([
      'Architecture overview',
      'Decision log',
      'Record a decision',
      'Deferred issues',
      'Current larger change',
    ]);
    const bundles = dev.starterItems.filter((i) => i.skills);
    expect(bundles).toHaveLength(1);
    expect(bundles[0]?.required).toBe(false);
    expect(bundles[0]?.skills).toEqual(['review', 'ship', 'investigate', 'plan-review', 'retro']);
    expect(dev.checks.some((c) => c.check.kind === 'folder_bound')).toBe(true);
    expect(dev.limits).toContain('The GitHub connection is metadata only; Tarvels does not read code from GitHub.');
  });

  it('the research style keeps its starter items with an optional email connection', () => {
    const research = setupTemplate('research');
    expect(research.connections.map((c) => [c.provider, c.required])).toEqual([['email', false]]);
    expect(research.starterItems.map((i) => i.title)).toEqual([
      'Brief',
      'Options',
      'Research plan',
      'Logistics',
      'Fixed dates',
      'How to evaluate an option',
    ]);
  });

  it('the set-up skill carries every style with its questions and done checks, for both surfaces', () => {
    for (const surface of ['shell', 'chat'] as const) {
      const body = renderBuiltInSkill('tarvels-setup', surface).body;
      for (const template of SETUP_TEMPLATES) {
        expect(body).toContain('### ' + template.title + ' (`' + template.style + '`)');
        for (const q of template.questions) expect(body).toContain('- ' + q);
        for (const c of template.checks) expect(body).toContain('[' + c.id + '] ' + c.label);
      }
    }
    expect(templateGuide(setupTemplate('app'))).not.toContain('Connections:');
  });
});

describe('starter engineering skills', () => {
  it('are the five, each with its parts filled', () => {
    expect(STARTER_ENGINEERING_SKILLS.map((s) => [s.key, s.title])).toEqual([
      ['review', 'Review a branch before merge'],
      ['ship', 'Ship a change'],
      ['investigate', 'Find the root cause of a bug'],
      ['plan-review', 'Review a plan before building'],
      ['retro', 'Run a retro'],
    ]);
  });

  it.each(STARTER_ENGINEERING_SKILLS.map((s) => [s.key, s]))('%s is saved as a procedure with its four sections', (_key, skill) => {
    const body = starterSkillBody(skill);
    const at = ['# ' + skill.title, '## Use when', '## Steps', '## Fill in from the folder', '## Skip it when'].map((h) => body.indexOf(h));
    expect(at.every((i) => i >= 0)).toBe(true);
    expect([...at].sort((a, b) => a - b)).toEqual(at);
    expect(skill.steps.length).toBeGreaterThan(2);
    expect(body).toContain('1. ' + skill.steps[0]);
    expect(body).toContain(skill.steps.length + '. ' + skill.steps[skill.steps.length - 1]);
    expect(body.endsWith(skill.skipWhen)).toBe(true);
  });
});
