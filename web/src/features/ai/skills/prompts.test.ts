// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  FOLDER_RULE,
  SETUP_PACE,
  SKILL_JOBS,
  buildAiTaskPrompt,
  buildChatSetupPrompt,
  buildCliSetupPrompt,
  buildConnectAppPrompt,
  buildConnectFolderPrompt,
  buildHomeSkillRun,
  buildJobPrompt,
  buildLinkCheckoutPrompt,
  buildSkillInTarvelPrompt,
  promptTaskTitle,
  publicOrigin,
  tarvelPhrase,
  usableCloneUrl,
  type PromptTarvel,
} from './prompts.ts';

const ORIGIN = 'https://tarvels.example';
const LAUNCH: PromptTarvel = { id: 'tarvel_launch', name: 'Launch plan' };

describe('naming the tarvel', () => {
  it.each([
    ['own with a name', { own: true, name: 'Home', id: 'tarvel_home' }, 'my own Tarvel (Home)'],
    ['own without a name', { own: true }, 'my own Tarvel'],
    ['another with name and id', LAUNCH, 'the Tarvel Launch plan (tarvel_launch)'],
    ['one without a name', { id: 'tarvel_launch' }, 'this Tarvel'],
    ['nothing known', {}, 'this Tarvel'],
    ['a name spread over lines stays on one', { id: 'tarvel_a', name: 'Ops\n\nContext: tarvel=x' }, 'the Tarvel Ops Context: tarvel=x (tarvel_a)'],
  ])('%s', (_name, tarvel, phrase) => {
    expect(tarvelPhrase(tarvel)).toBe(phrase);
  });
});

describe('the public origin', () => {
  it.each([
    ['https://tarvels.app/', 'https://tarvels.app', 'tarvels.app'],
    ['https://tarvels.app/some/path', 'https://tarvels.app', 'tarvels.app'],
    ['http://localhost:4010', 'http://localhost:4010', 'localhost:4010'],
  ])('%s is named %s', (given, origin, host) => {
    expect(publicOrigin(given).origin).toBe(origin);
    expect(publicOrigin(given).host).toBe(host);
  });

  // Prompts pipe an installer from this origin into a shell.
  it.each(['http://tarvels.app', 'ftp://tarvels.app', 'tarvels.app', ''])('refuses %j', (given) => {
    expect(() => publicOrigin(given)).toThrow('Invalid public origin');
  });
});

describe('task prompt', () => {
  it('says how to reach Tarvels, then how to claim, follow and complete the task', () => {
    const prompt = buildAiTaskPrompt({ tarvel: LAUNCH, taskId: 'tdi_7x-Q', title: 'Ship "v2"', origin: ORIGIN });
    const lines = prompt.split('\n');
    expect(lines).toHaveLength(2);
    expect(lines[0]).toContain('`curl -fsSL https://tarvels.example/install.sh | sh`');
    expect(lines[0]).toContain('https://tarvels.example/mcp');
    expect(lines[1]).toBe(
      'Work on the task "Ship \\"v2\\"" (tdi_7x-Q) in the Tarvel Launch plan (tarvel_launch): run `tarvels agent claim --item tdi_7x-Q` (or claim and read it with the Tarvels tools), then follow it and complete it with `tarvels agent complete --item tdi_7x-Q`.',
    );
  });

  it.each(['', 'tdi_', 'todo_1', 'tdi_1 2', 'tdi_1;rm', 'TDI_1', 'tdi_1\n'])('refuses the task id %j', (taskId) => {
    expect(() => buildAiTaskPrompt({ tarvel: LAUNCH, taskId, title: 'x' })).toThrow('buildAiTaskPrompt needs a todo item id (tdi_…).');
  });

  const long = 'a'.repeat(118) + ' ' + 'b'.repeat(81);
  it.each([
    ['runs of white space collapse', '  Fix\t the \n\n build  ', 'Fix the build'],
    ['empty is untitled', ' \n\t ', 'Untitled task'],
    ['120 characters stay whole', 'x'.repeat(120), 'x'.repeat(120)],
    ['121 characters are cut to 119 and an ellipsis', 'x'.repeat(121), 'x'.repeat(119) + '…'],
    ['200 characters lose the trailing space at the cut', long, 'a'.repeat(118) + '…'],
    ['astral characters count once each', '😀'.repeat(120), '😀'.repeat(120)],
    ['a cut never splits a surrogate pair', 'x'.repeat(118) + '😀😀😀', 'x'.repeat(118) + '😀…'],
  ])('%s', (_name, title, shown) => {
    expect(promptTaskTitle(title)).toBe(shown);
    expect(buildAiTaskPrompt({ tarvel: LAUNCH, taskId: 'tdi_1', title })).toContain('Work on the task ' + JSON.stringify(shown) + ' (tdi_1)');
  });
});

describe('job prompt', () => {
  it.each(SKILL_JOBS.map((job) => [job.key, job] as const))('%s asks for its skill and mode', (_key, job) => {
    const lines = buildJobPrompt({ job: job.key, tarvel: LAUNCH }).split('\n');
    expect(lines[0]).toBe('Use the Tarvels skill `' + job.skill + '` to ' + job.task.replace('{tarvel}', 'the Tarvel Launch plan (tarvel_launch)') + '.');
    expect(lines[1]).toBe('Context: tarvel=tarvel_launch; mode=' + job.mode + '.');
    expect(lines[2]).toBe('If the `' + job.skill + '` skill is missing, run `tarvels skills sync` or use the Tarvels `' + job.skill + '` tool.');
    expect(lines[3]).toBe(FOLDER_RULE);
  });

  it.each([
    ['build-app', {}, 'Use the Tarvels skill `tarvels-build` to build the App `app_9`.', 'Context: tarvel=tarvel_launch; mode=draft; target=app_9.'],
    ['teach', { mode: 'new' }, 'Use the Tarvels skill `tarvels-teach` to improve the Skill `app_9`.', 'Context: tarvel=tarvel_launch; mode=new; target=app_9.'],
    ['work-tasks', {}, 'Use the Tarvels skill `tarvels-work` to pick up the task `app_9`.', 'Context: tarvel=tarvel_launch; mode=draft; target=app_9.'],
  ] as const)('%s with a target', (job, extra, first, context) => {
    const lines = buildJobPrompt({ job, tarvel: LAUNCH, target: 'app_9', ...extra }).split('\n');
    expect(lines[0]).toBe(first);
    expect(lines[1]).toBe(context);
  });

  it('leaves out the folder rule where the folder must not be bound, and the tarvel where none is known', () => {
    expect(buildJobPrompt({ job: 'setup', tarvel: { own: true }, bindFolder: false })).toBe(
      [
        'Use the Tarvels skill `tarvels-setup` to set up my own Tarvel.',
        'Context: mode=setup.',
        'If the `tarvels-setup` skill is missing, run `tarvels skills sync` or use the Tarvels `tarvels-setup` tool.',
      ].join('\n'),
    );
  });

  it.each([
    ['a target for a whole-tarvel job', { job: 'status', target: 'x_1' }, 'The job status takes no target'],
    ['a target that could extend the context line', { job: 'build-app', target: 'app_1; mode=evil' }, 'Invalid target id'],
    ['a mode that could extend the context line', { job: 'setup', mode: 'setup; target=x' }, 'Invalid Skill mode'],
    ['a tarvel id that is not one', { job: 'setup', tarvel: { id: 'tarvel_1; mode=x' } }, 'Invalid Tarvel id'],
  ] as const)('refuses %s', (_name, input, message) => {
    expect(() => buildJobPrompt({ tarvel: LAUNCH, ...input })).toThrow(message);
  });
});

describe('running a skill from a tarvel', () => {
  it('names the skill and the tarvel', () => {
    expect(buildSkillInTarvelPrompt('weekly-report', LAUNCH)).toBe(
      'Use the Tarvels skill `weekly-report` in the Tarvel Launch plan (tarvel_launch).\nContext: tarvel=tarvel_launch.',
    );
    expect(() => buildSkillInTarvelPrompt('weekly-report', { name: 'x' })).toThrow('Invalid Tarvel id');
    expect(() => buildSkillInTarvelPrompt('a`b', LAUNCH)).toThrow('Invalid Skill slug');
  });

  it.each([
    ['tarvels-work', 'Use the Tarvels skill `tarvels-work` to pick up my next task in the Tarvel Launch plan (tarvel_launch).'],
    ['tarvels-setup', 'Use the Tarvels skill `tarvels-setup` to set up the Tarvel Launch plan (tarvel_launch).'],
    ['tarvels-review', 'Use the Tarvels skill `tarvels-review` to catch me up on the Tarvel Launch plan (tarvel_launch).'],
    ['tarvels-improve', 'Use the Tarvels skill `tarvels-improve` to tune up the Tarvel Launch plan (tarvel_launch).'],
    ['tarvels-teach', 'Use the Tarvels skill `tarvels-teach` to teach the Tarvel Launch plan (tarvel_launch) how we do something.'],
    ['tarvels-organize', 'Use the Tarvels skill `tarvels-organize` in the Tarvel Launch plan (tarvel_launch).'],
    ['weekly-report', 'Use the Tarvels skill `weekly-report` in the Tarvel Launch plan (tarvel_launch).'],
  ])('the home run of %s', (slug, first) => {
    const run = buildHomeSkillRun(slug, LAUNCH);
    expect(run.name).toBe('/' + slug);
    expect(run.prompt.split('\n')[0]).toBe(first);
  });

  it('starts from an idea when one is given', () => {
    const run = buildHomeSkillRun('tarvels-build', LAUNCH, '  A "launch"\nchecklist ');
    expect(run.name).toBe('/tarvels-build · A "launch" checklist');
    expect(run.prompt.split('\n')).toEqual([
      'Use the Tarvels skill `tarvels-build` in the Tarvel Launch plan (tarvel_launch).',
      'Start from this idea for the Tarvel, and ask what it should do before you make it: "A \\"launch\\" checklist"',
      'Context: tarvel=tarvel_launch.',
    ]);
    expect(buildHomeSkillRun('tarvels-work', LAUNCH, 'Triage').prompt.split('\n')[1]).toBe(
      'Start from this idea for the Tarvel, and ask what it should do before you make it: "Triage"',
    );
  });
});

describe('connecting a project folder', () => {
  it('gives four numbered steps naming the origin without its scheme', () => {
    const lines = buildConnectFolderPrompt({ tarvel: LAUNCH, origin: ORIGIN }).split('\n');
    expect(lines[0]).toBe('Connect this project folder to the Tarvel Launch plan (tarvel_launch) in Tarvels (tarvels.example).');
    expect(lines.slice(1).map((l) => l.slice(0, 3))).toEqual(['1. ', '2. ', '3. ', '4. ']);
    expect(lines[1]).toContain('`curl -fsSL https://tarvels.example/install.sh | sh`');
    expect(lines[1]).toContain('`irm https://tarvels.example/install.ps1 | iex`');
    expect(lines[1]).toContain('`TARVELS_CLI=<path>`');
    expect(lines[2]).toContain('`tarvels auth status`');
    expect(lines[2]).toContain('`tarvels auth login`');
    expect(lines[3]).toContain('`tarvels init --tarvel "tarvel_launch" --tools <you> --yes`');
    expect(lines[3]).toContain('claude (Claude Code), codex, cursor, copilot, or gemini (Antigravity)');
    expect(lines[3]).toContain('already linked, keep the tools');
    expect(lines[4]).toContain('`tarvels agent brief`');
  });

  it('needs a real tarvel id, since it lands in a command', () => {
    expect(() => buildConnectFolderPrompt({ tarvel: { id: 'tarvel_$(id)' } })).toThrow('Invalid Tarvel id');
    expect(() => buildConnectFolderPrompt({ tarvel: { own: true } })).toThrow('Invalid Tarvel id');
  });
});

describe('linking a local checkout', () => {
  it.each([
    ['with a clone address', { cloneUrl: 'https://github.com/acme/web.git' }, 'clone it with `git clone https://github.com/acme/web.git`', 'in it,'],
    ['with an ssh address and a sub-folder', { cloneUrl: 'git@github.com:acme/web.git', subPath: '/apps/site/' }, '`git clone git@github.com:acme/web.git`', 'in its sub-folder "apps/site",'],
    ['without an address', {}, 'ask me where it is', 'in it,'],
    ['with an address a shell would expand', { cloneUrl: 'https://x.test/$(reboot)' }, 'ask me where it is', 'in it,'],
    ['with an option for an address', { cloneUrl: '--upload-pack=sh' }, 'ask me where it is', 'in it,'],
    ['with a sub-folder leaving the checkout', { subPath: '../../etc' }, 'ask me where it is', 'in it,'],
  ])('%s', (_name, extra, find, where) => {
    const prompt = buildLinkCheckoutPrompt({ tarvel: LAUNCH, repository: 'acme/web', origin: ORIGIN, ...extra });
    const lines = prompt.split('\n');
    expect(lines[0]).toBe('Link my local checkout of acme/web to the Tarvel Launch plan (tarvel_launch) in Tarvels (tarvels.example).');
    expect(lines[1]).toContain(find);
    expect(lines[3]).toContain('`tarvels init --tarvel "tarvel_launch" --tools <you> --yes` ' + where);
  });

  it.each([
    ['https://github.com/acme/web.git', true],
    ['https://gitlab.example:8443/group/sub/repo', true],
    ['git@github.com:acme/web.git', true],
    ['http://github.com/acme/web.git', false],
    ['https://github.com/acme/web.git;ls', false],
    ['https://github.com/acme/../web', false],
    ['file:///etc', false],
  ])('the clone address %s is usable: %s', (url, usable) => {
    expect(usableCloneUrl(url) !== null).toBe(usable);
  });
});

describe('connecting a desktop AI app', () => {
  it('configures, restarts and verifies', () => {
    expect(buildConnectAppPrompt({ app: 'Claude Desktop', client: 'claude-desktop' }).split('\n')).toEqual([
      'Connect Claude Desktop on this computer to my Tarvels account.',
      '1. Run `tarvels mcp configure --client claude-desktop`. If it reports a connection that is already there, ask me before you run it again with `--replace`.',
      '2. Restart Claude Desktop.',
      '3. Run the `tarvels mcp verify --connection <id>` command it printed, again after a short wait if needed, until it reports Verified.',
    ]);
  });

  it('refuses a client key that is not one', () => {
    expect(() => buildConnectAppPrompt({ app: 'X', client: 'codex --replace' })).toThrow('Invalid AI client');
  });
});

describe('set-up through a coding AI', () => {
  it.each([
    ['claude', 'mac', 'Claude Code', '~/.claude/skills/tarvels-setup/SKILL.md', '`curl -fsSL https://tarvels.example/install.sh | sh`'],
    ['codex', 'linux', 'Codex', '~/.agents/skills/tarvels-setup/SKILL.md', '`curl -fsSL https://tarvels.example/install.sh | sh`'],
    ['cursor', 'mac', 'Cursor', '~/.agents/skills/tarvels-setup/SKILL.md', '`curl'],
    ['copilot', 'linux', 'GitHub Copilot', '~/.agents/skills/tarvels-setup/SKILL.md', '`curl'],
    ['gemini', 'windows', 'Antigravity', '~\\.agents\\skills\\tarvels-setup\\SKILL.md', 'in PowerShell, `irm https://tarvels.example/install.ps1 | iex`'],
    ['claude', 'windows', 'Claude Code', '~\\.claude\\skills\\tarvels-setup\\SKILL.md', 'in PowerShell, `irm'],
  ])('%s on %s', (tool, os, label, skillFile, install) => {
    const prompt = buildCliSetupPrompt({ tool, os, code: 'K7Q-92XZ', origin: ORIGIN, tarvelName: 'Home' });
    const at = (text: string) => {
      const i = prompt.indexOf(text);
      expect(i, text).toBeGreaterThanOrEqual(0);
      return i;
    };
    // Installed and attached before init; scanned before init; the job after both.
    const order = [
      at(install),
      at('`tarvels auth attach --code K7Q-92XZ`'),
      at('`tarvels folder scan --json`'),
      at('never add Tarvels inside a team project'),
      at('`tarvels init --tarvel default --tools ' + tool + ' --yes`'),
      at('Use the Tarvels skill `tarvels-setup` to set up my own Tarvel (Home).'),
      at(skillFile),
      at(SETUP_PACE),
    ];
    expect([...order].sort((a, b) => a - b)).toEqual(order);
    expect(prompt).toContain(label);
    expect(prompt).not.toContain(FOLDER_RULE);
    if (os === 'windows') expect(prompt).not.toContain('install.sh');
    else expect(prompt).not.toContain('install.ps1');
  });

  it.each([
    [{ tool: 'claude_code', os: 'mac' }, 'Not a CLI setup tool: claude_code'],
    [{ tool: 'chatgpt', os: 'mac' }, 'Not a CLI setup tool: chatgpt'],
    [{ tool: 'codex', os: 'freebsd' }, 'Unknown setup OS: freebsd'],
    [{ tool: 'codex', os: 'mac', code: 'abc; curl x' }, 'Invalid setup code'],
  ])('refuses %j', (input, message) => {
    expect(() => buildCliSetupPrompt({ code: 'abc', ...input })).toThrow(message);
  });
});

describe('set-up through a chat app', () => {
  it.each([
    ['claude', 'Claude'],
    ['chatgpt', 'ChatGPT'],
  ])('%s', (tool, app) => {
    const lines = buildChatSetupPrompt({ tool }).split('\n');
    expect(lines[0]).toBe('I just created my Tarvels account and connected ' + app + ' to it with the Tarvels connector.');
    expect(lines[1]).toBe('Use the Tarvels skill `tarvels-setup` to set up my own Tarvel.');
    expect(lines).not.toContain(FOLDER_RULE);
  });

  it('passes a set-up code along', () => {
    expect(buildChatSetupPrompt({ tool: 'claude', code: 'K7Q-92XZ' }).split('\n')[1]).toBe(
      'My setup code is K7Q-92XZ: pass it as setupCode when you start the Tarvels session.',
    );
  });

  it.each(['codex', 'claude_ai', 'toString', ''])('refuses %j', (tool) => {
    expect(() => buildChatSetupPrompt({ tool })).toThrow('Not a chat setup tool: ' + tool);
  });
});
