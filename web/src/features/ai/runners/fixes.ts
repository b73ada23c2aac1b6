// What fixes a runner that is not ready, and the command that does it.
import type { Runner } from './runners.ts';
import { SUPPORTED_VERSIONS, TOOL_LABELS, versionFit, type RunnerTool } from './tools.ts';

export type SetupStep = 'install' | 'update' | 'signin' | 'signin_console' | 'signin_sso';
export type PlanStep = 'install' | 'update' | 'signin';

export type FixAction = 'install' | 'update' | 'signin' | 'check' | 'open_desktop' | 'none';

export interface Fix {
  action: FixAction;
  label: string;
  title?: string;
  description?: string;
}

// A set-up plan as the desktop answers it, kept only when its page is on
// https and, when available, it has a command.
export interface SetupPlan {
  available: boolean;
  command: string | null;
  source: string | null;
  docsUrl: string;
}

const CHECK = 'Check again';

export function fixFor(runner: Runner, plans: Partial<Record<PlanStep, SetupPlan | null>> = {}): Fix | null {
  const tool = TOOL_LABELS[runner.tool];
  const version = runner.version ?? '';
  switch (runner.state) {
    case 'MISSING': {
      const plan = plans.install;
      return { action: 'install', label: plan && !plan.available ? `Get ${tool}` : 'Install' };
    }
    case 'UNSUPPORTED_INSTALL':
      return {
        action: 'install',
        label: `Reinstall ${tool}`,
        description: `Tarvels can't run this copy of ${tool}. Installing it again with its own installer fixes that.`,
      };
    case 'SIGNED_OUT':
      return { action: 'signin', label: runner.tool === 'codex' ? 'Sign in with ChatGPT' : 'Sign in to Claude' };
    case 'SIGN_IN_EXPIRED':
      return { action: 'signin', label: 'Refresh sign-in' };
    case 'UNSUPPORTED_VERSION': {
      const fit = versionFit(runner.tool, runner.version);
      const title = `${tool} ${version} didn't pass Tarvels' check`;
      if (fit === 'newer')
        return {
          action: 'check',
          label: CHECK,
          title,
          description: `${tool} ${version} is newer than Tarvels has tested (${SUPPORTED_VERSIONS[runner.tool].testedBelow}), and it didn't pass Tarvels' check on this computer. An update to Tarvels fixes it; until then, runs open in your own ${tool}.`,
        };
      const update = `Update ${tool}`;
      if (runner.reason === 'compatibility_failed')
        return { action: 'update', label: update, title, description: `${tool} ${version} didn't pass Tarvels' check on this computer. Update ${tool}, then check again.` };
      if (fit === 'older')
        return {
          action: 'update',
          label: update,
          title: `${tool} needs an update`,
          description: `${tool} ${version} is older than Tarvels can run. It needs ${SUPPORTED_VERSIONS[runner.tool].minimum} or newer.`,
        };
      return { action: 'update', label: update, title: `${tool} needs an update`, description: `Tarvels couldn't tell which version of ${tool} this is. Update it, then check again.` };
    }
    case 'REFUSED_CONFIG':
      if (runner.reason?.includes('managed'))
        return {
          action: 'check',
          label: CHECK,
          title: `${tool} is managed by your organization`,
          description: `Its managed settings don't let Tarvels start it. Ask whoever manages ${tool} on this computer, then check again.`,
        };
      return {
        action: 'check',
        label: CHECK,
        title: `${tool} is set up in a way Tarvels can't run`,
        description:
          runner.tool === 'codex'
            ? 'It uses a custom provider, or keeps its sign-in only in the system keychain. Sign in with ChatGPT, then check again.'
            : 'It uses a custom API provider or API key. Sign in with a Claude account, then check again.',
      };
    case 'UNKNOWN':
      if (runner.reason === 'sign_in_read_failed')
        return {
          action: 'signin',
          label: `Sign in to ${tool} again`,
          title: `Sign in to ${tool} again`,
          description: `Tarvels couldn't read your ${tool} sign-in. Signing in again fixes it; if your Mac asks for keychain access, allow it.`,
        };
      if (runner.reason === 'probe_failed')
        return {
          action: 'check',
          label: CHECK,
          title: `${tool} didn't answer`,
          description: `Tarvels found ${tool} but it didn't start when checked. Open it once in a terminal, then check again.`,
        };
      if (runner.reason === 'unsupported_platform')
        return {
          action: 'none',
          label: `Tarvels can't run ${tool} on this computer yet`,
          title: `Tarvels can't run ${tool} on this computer yet`,
          description: `Runs from Tarvels need a Mac for now. You can still run ${tool} yourself.`,
        };
      return { action: 'check', label: CHECK, title: `Couldn't check ${tool}`, description: `Tarvels couldn't check ${tool} on this computer. Check again in a moment.` };
    case 'OFFLINE':
      return { action: 'open_desktop', label: 'Open Desktop there' };
    default:
      return null;
  }
}

// The sign-in choices of a tool; Claude Code also signs in through the
// organisation console or single sign-on.
export function signInSteps(tool: RunnerTool): { step: SetupStep; label: string }[] {
  if (tool === 'codex') return [{ step: 'signin', label: 'Sign in with ChatGPT' }];
  return [
    { step: 'signin', label: 'Sign in to Claude' },
    { step: 'signin_console', label: 'Anthropic Console (API billing)' },
    { step: 'signin_sso', label: 'Single sign-on' },
  ];
}

// Exactly the desktop's own install line for Claude Code, so the command a
// member copies for another computer is the one this desktop would run.
export const CLAUDE_INSTALL_COMMAND = 'curl --proto =https --tlsv1.2 -fsSL https://claude.ai/install.sh | bash';

const FALLBACKS: Record<RunnerTool, Record<PlanStep, { command: string; source: string | null }>> = {
  claude_code: {
    install: { command: CLAUDE_INSTALL_COMMAND, source: "Anthropic's installer, as you" },
    signin: { command: 'claude auth login --claudeai', source: null },
    update: { command: 'claude update', source: "Claude Code's own updater" },
  },
  codex: {
    install: { command: 'brew install --cask codex', source: 'Homebrew, as you' },
    signin: { command: 'codex login', source: null },
    update: { command: 'brew upgrade --cask codex', source: 'Homebrew, as you' },
  },
};

export type FixCommand = { kind: 'command'; command: string; source: string | null } | { kind: 'docs'; url: string };

// The desktop's plan when it has one, else its documentation page, else the
// commands these tools document.
export function fixCommand(tool: RunnerTool, step: PlanStep, plan: SetupPlan | null | undefined): FixCommand {
  if (plan?.available && plan.command) return { kind: 'command', command: plan.command, source: plan.source };
  if (plan?.docsUrl) return { kind: 'docs', url: plan.docsUrl };
  return { kind: 'command', ...FALLBACKS[tool][step] };
}

export function planStepOf(action: FixAction): PlanStep | null {
  return action === 'install' || action === 'update' || action === 'signin' ? action : null;
}

export const FIX_FAILURES: Record<PlanStep, (tool: string) => string> = {
  install: (t) => `Couldn't install ${t}`,
  update: (t) => `Couldn't update ${t}`,
  signin: () => "Couldn't start the sign-in",
};

// Elsewhere than this computer the fix is the member's to run.
export function remoteFixNotice(computer: string): { title: string; description: string } {
  return { title: 'Copied', description: `Run it in a terminal on ${computer}. Tarvels notices within a minute.` };
}

export function remoteFixFallbackLabel(tool: RunnerTool, computer: string): string {
  return `Check ${TOOL_LABELS[tool]} on ${computer}`;
}
