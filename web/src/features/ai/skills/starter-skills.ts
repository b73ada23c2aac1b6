// Engineering Skills a code repository's Tarvel can start with. Each is a
// short procedure the set-up fills in from the linked folder, so the steps
// name what to look up there rather than guessing a team's tooling.

export type StarterSkillKey = 'review' | 'ship' | 'investigate' | 'plan-review' | 'retro';

export interface StarterSkill {
  readonly key: StarterSkillKey;
  readonly title: string;
  readonly useWhen: string;
  readonly steps: readonly string[];
  /** What set-up reads from the folder to make the steps concrete. */
  readonly fillFromFolder: readonly string[];
  readonly skipWhen: string;
}

export const STARTER_ENGINEERING_SKILLS: readonly StarterSkill[] = [
  {
    key: 'review',
    title: 'Review a branch before merge',
    useWhen: 'A branch or pull request is ready for review and someone asks whether it can merge.',
    steps: [
      'Read the branch against its base: what changed, and the task or plan it belongs to.',
      'Run the checks the repository defines (build, tests, linters) and note what fails.',
      'Look for faults first: wrong behaviour, missing error handling, unsafe input, tests that do not test the change.',
      'Then look at fit: naming, structure and docs against the Architecture overview and the Decision log.',
      'Report findings in order of weight, each with the file and line, and say plainly whether it can merge.',
    ],
    fillFromFolder: ['the build, test and lint commands', 'the default branch', 'where the review checklist or CONTRIBUTING notes live'],
    skipWhen: 'The repository already has a review Skill or a checked-in review procedure the team follows.',
  },
  {
    key: 'ship',
    title: 'Ship a change',
    useWhen: 'A reviewed change should go out: merged, released or deployed.',
    steps: [
      'Confirm the change is reviewed and its checks pass on the latest base.',
      'Follow the repository’s release steps in order: version, changelog, tag, deploy.',
      'Watch the first signs after release (errors, health checks) for the time the team agreed.',
      'Record what shipped in the Tarvel, linking the task, and close the task.',
    ],
    fillFromFolder: ['the release or deploy script', 'the changelog file', 'how versions are numbered'],
    skipWhen: 'Releases are fully automatic on merge and nobody does a step by hand.',
  },
  {
    key: 'investigate',
    title: 'Find the root cause of a bug',
    useWhen: 'Something behaves wrongly and the cause is not known yet.',
    steps: [
      'Write down the symptom exactly: what happens, what was expected, since when.',
      'Reproduce it with the smallest case you can; if you cannot, say what you tried.',
      'Narrow it down (recent changes, bisect, logs) until one cause explains every symptom.',
      'Propose the fix with a test that fails before it and passes after.',
      'Save what you learned as a Deferred issue or a Decision when it outlives the fix.',
    ],
    fillFromFolder: ['how to run the program locally', 'where logs are written', 'how to run a single test'],
    skipWhen: 'The fault is already understood and only the fix is left.',
  },
  {
    key: 'plan-review',
    title: 'Review a plan before building',
    useWhen: 'A plan or design exists for a larger change and nobody has built it yet.',
    steps: [
      'Read the plan and the Current larger change it belongs to.',
      'Check it against the Architecture overview and earlier decisions; name every conflict.',
      'Ask what is missing: failure cases, migration, tests, who is affected.',
      'Suggest the smallest first step that proves the plan works.',
      'Record the outcome in the Decision log once the team agrees.',
    ],
    fillFromFolder: ['where plans and design notes live', 'the modules the plan touches'],
    skipWhen: 'The change is small enough to review as code.',
  },
  {
    key: 'retro',
    title: 'Run a retro',
    useWhen: 'A larger change, a release or an incident has finished and the team wants to learn from it.',
    steps: [
      'Gather what happened from the Tarvel: tasks, decisions, AI sessions and threads of the period.',
      'Tell it as a short timeline, then what went well and what did not.',
      'Ask each person for one thing to keep and one to change.',
      'Turn agreed changes into tasks, Guidance lines or Skills, with an owner each.',
    ],
    fillFromFolder: ['the period or release the retro covers'],
    skipWhen: 'Nothing finished since the last retro.',
  },
];

/** The procedure text a starter Skill is saved with. */
export function starterSkillBody(skill: StarterSkill): string {
  return [
    '# ' + skill.title,
    '',
    '## Use when',
    '',
    skill.useWhen,
    '',
    '## Steps',
    '',
    ...skill.steps.map((step, i) => i + 1 + '. ' + step),
    '',
    '## Fill in from the folder',
    '',
    ...skill.fillFromFolder.map((item) => '- ' + item),
    '',
    '## Skip it when',
    '',
    skill.skipWhen,
  ].join('\n');
}
