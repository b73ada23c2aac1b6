// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { NOW, MIN, ago, computer, event, question, run } from './fixtures.testkit.ts';
import { listSessions, openQuestions, parkingOf, phaseOf, pickUpRoute, queuedReasonText, sessionOfRun, waitingOnYouText, workedText, type SessionContext } from './sessions.ts';
import type { AgentRun, RecordedSession, RunDetail } from './types.ts';

const context = (extra: Partial<SessionContext> = {}): SessionContext => ({
  now: NOW,
  computers: [computer('inst_here', 'Ada’s laptop'), computer('inst_far', 'Studio Mac', { tools: [['claude_code', 'MISSING']] }), computer('inst_off', 'Old box', { live: false })],
  thisDevice: 'inst_here',
  ...extra,
});
const session = (r: AgentRun, detail?: RunDetail, extra: Partial<SessionContext> = {}) => sessionOfRun(r, detail, context(extra));

describe('phase', () => {
  it.each([
    ['QUEUED', false, 'starting'],
    ['CLAIMED', false, 'starting'],
    ['RUNNING', false, 'running'],
    ['RUNNING', true, 'waiting'],
    ['WAITING', false, 'waiting'],
    ['COMPLETED', false, 'done'],
    ['CANCELLED', false, 'stopped'],
    ['FAILED', false, 'failed'],
    ['TIMED_OUT', false, 'failed'],
  ])('%s (open questions: %s) is %s', (status, open, phase) => {
    expect(phaseOf(status, open)).toBe(phase);
  });
});

describe('parking of starting runs', () => {
  it.each([
    { name: 'queued 29 s ago on a live ready computer is still starting', r: run('aprun_1', { status: 'QUEUED', updatedAt: ago(29_000) }), parked: null, badge: 'Starting', line: 'Waiting for your computer' },
    { name: 'at 30 s it is not picked up', r: run('aprun_1', { status: 'QUEUED', updatedAt: ago(30_000) }), parked: { kind: 'not_picked_up' }, badge: 'Not picked up', line: 'Not picked up by your computer yet' },
    { name: 'a resuming run not picked up either', r: run('aprun_1', { status: 'QUEUED', queuedReason: 'resume', updatedAt: ago(40_000) }), parked: { kind: 'not_picked_up' }, badge: 'Not picked up', line: 'Not picked up by your computer yet' },
    { name: 'a resuming run in time', r: run('aprun_1', { status: 'QUEUED', queuedReason: 'redirect', updatedAt: ago(5_000) }), parked: null, badge: 'Starting', line: 'Resuming on your computer' },
    { name: 'never "not picked up" on an offline computer', r: run('aprun_1', { installationKey: 'inst_off', status: 'QUEUED', updatedAt: ago(MIN * 10) }), parked: null, badge: 'Starting', line: 'Waiting for Old box' },
    { name: 'nor when its tool is not ready there', r: run('aprun_1', { installationKey: 'inst_far', status: 'QUEUED', updatedAt: ago(MIN * 10) }), parked: null, badge: 'Starting', line: 'Waiting for Studio Mac' },
    { name: 'an unknown computer', r: run('aprun_1', { installationKey: 'inst_gone', status: 'CLAIMED' }), parked: null, badge: 'Starting', line: 'Waiting for its computer' },
    {
      name: 'a set-up reason that the computer can now get past',
      r: run('aprun_1', { status: 'QUEUED', queuedReason: 'signed_out' }),
      parked: { kind: 'setup', reason: 'signed_out', canRunNow: true, needsFix: false, folder: false },
      badge: 'Ready to run',
      line: "Can't start yet: Claude Code isn't signed in on your computer",
    },
    {
      name: 'a set-up reason on a computer where the tool is still missing',
      r: run('aprun_1', { installationKey: 'inst_far', status: 'QUEUED', queuedReason: 'tool_missing' }),
      parked: { kind: 'setup', reason: 'tool_missing', canRunNow: false, needsFix: false, folder: false },
      badge: "Can't start yet",
      line: "Can't start yet: Claude Code isn't installed on Studio Mac",
    },
    {
      name: 'a folder to repair needs a fix first',
      r: run('aprun_1', { tool: 'CODEX', status: 'QUEUED', queuedReason: 'folder_unavailable' }),
      parked: { kind: 'setup', reason: 'folder_unavailable', canRunNow: true, needsFix: true, folder: true },
      badge: "Can't start yet",
      line: "Can't start yet: its folder needs repairing on your computer",
    },
    {
      name: 'a protected folder can never run now',
      r: run('aprun_1', { status: 'QUEUED', queuedReason: 'unsafe_folder' }),
      parked: { kind: 'setup', reason: 'unsafe_folder', canRunNow: false, needsFix: false, folder: false },
      badge: "Can't start yet",
      line: "Can't start yet: its folder is in a protected location on your computer",
    },
  ])('$name', ({ r, parked, badge, line }) => {
    expect(parkingOf(r, context())).toEqual(parked);
    const s = session(r);
    expect([s.phase, s.badge, s.line, s.attention]).toEqual(['starting', badge, line, parked !== null]);
  });

  it.each([
    ['tool_missing', 'CLAUDE', "Claude Code isn't installed"],
    ['sign_in_expired', 'CODEX', "Codex's sign-in expired"],
    ['unsafe_install', 'CODEX', "this Codex install can't run here"],
    ['unsupported_version', 'CLAUDE', "this Claude Code version isn't supported yet"],
    ['refused_config', 'CODEX', "Codex's settings block it"],
    ['auth_mode_unsupported', 'CLAUDE', "Claude Code's sign-in type isn't supported"],
    ['account_changed', 'CODEX', 'Codex signed in as someone else'],
    ['waiting_for_capacity_now', 'CODEX', 'waiting for capacity now'],
  ])('queued reason %s for %s reads "%s"', (reason, tool, text) => {
    expect(queuedReasonText(reason, tool)).toBe(text);
  });
});

describe('status lines and badges of the other phases', () => {
  it.each([
    { name: 'waiting', r: run('aprun_1', { status: 'WAITING' }), badge: 'Needs you', line: 'Waiting on you', attention: true },
    { name: 'running with an open question is waiting', r: run('aprun_1', { questions: [question('q1')] }), badge: 'Needs you', line: 'Waiting on you', attention: true },
    { name: 'running without events', r: run('aprun_1'), badge: 'Working', line: 'Working', attention: false },
    {
      name: 'running shows the latest progress',
      r: run('aprun_1'),
      detail: { events: [event(1, { kind: 'TOOL_CALL', toolName: 'Read', target: 'a.ts' }), event(2, { kind: 'PROGRESS', summary: 'Reading files' }), event(3, { kind: 'ASSISTANT_MESSAGE' })], questions: [] },
      badge: 'Working',
      line: 'Reading files',
      attention: false,
    },
    {
      name: 'or the latest tool call',
      r: run('aprun_1'),
      detail: { events: [event(1, { kind: 'PROGRESS', summary: 'Reading files' }), event(2, { kind: 'TOOL_CALL', toolName: 'Edit', target: 'src/app.ts' })], questions: [] },
      badge: 'Working',
      line: 'Edit src/app.ts',
      attention: false,
    },
    {
      name: 'a detail that answered the question ends the waiting',
      r: run('aprun_1', { questions: [question('q1')] }),
      detail: { events: [], questions: [question('q1', { status: 'ANSWERED', answerOptionId: 'a' })] },
      badge: 'Working',
      line: 'Working',
      attention: false,
    },
    { name: 'failed with its message', r: run('aprun_1', { status: 'FAILED', errorMessage: 'Claude Code exited' }), badge: 'Stopped', line: 'Claude Code exited', attention: false },
    { name: 'failed without one', r: run('aprun_1', { status: 'FAILED' }), badge: 'Stopped', line: 'Stopped', attention: false },
    { name: 'refused for its folder', r: run('aprun_1', { status: 'FAILED', errorCode: 'unsafe_folder', installationKey: 'inst_far' }), badge: "Can't start", line: "Can't start: its folder is in a protected location on Studio Mac", attention: true },
    { name: 'cancelled', r: run('aprun_1', { status: 'CANCELLED' }), badge: 'Paused', line: 'Paused', attention: false },
    { name: 'done', r: run('aprun_1', { status: 'COMPLETED' }), badge: 'Done', line: 'Done', attention: false },
    { name: 'done with things made', r: run('aprun_made', { status: 'COMPLETED' }), badge: 'Done · 2 made', line: 'Done', attention: false },
  ])('$name', ({ r, detail, badge, line, attention }) => {
    const s = session(r, detail, { made: { aprun_made: 2 } });
    expect([s.badge, s.line, s.attention]).toEqual([badge, line, attention]);
  });
});

describe('what a session tells', () => {
  it.each([
    [0, '0s'],
    [59_999, '59s'],
    [60_000, '1m 0s'],
    [3_599_000, '59m 59s'],
    [3_600_000, '1h 0m'],
    [7_380_000, '2h 3m'],
  ])('worked %i ms reads %s', (ms, text) => {
    expect(workedText(ms)).toBe(text);
  });

  it('worked runs from acknowledgement to the finish, or to now; minutes since the last update', () => {
    expect(session(run('aprun_1', { acknowledgedAt: ago(90_000), updatedAt: ago(3 * MIN + 5_000) }))).toMatchObject({ worked: '1m 30s', ago: 3 });
    expect(session(run('aprun_1', { status: 'COMPLETED', acknowledgedAt: ago(MIN * 10), finishedAt: ago(MIN * 10 - 42_000) })).worked).toBe('42s');
    expect(session(run('aprun_1')).worked).toBeNull();
  });

  it('answered questions other than redirects are decisions by You', () => {
    const s = session(
      run('aprun_1', {
        status: 'COMPLETED',
        questions: [
          question('q1', { status: 'DELIVERED', answerOptionId: 'b' }),
          question('q2', { text: 'Anything else?', status: 'ANSWERED', answerOptionId: null, answerText: 'Use the blue one' }),
          question('q3', { kind: 'REDIRECT', status: 'DELIVERED', answerText: 'Stop that' }),
          question('q4', { status: 'OPEN' }),
        ],
      }),
    );
    expect(s.decisions).toEqual([
      { by: 'You', question: 'Which one?', answer: 'Second' },
      { by: 'You', question: 'Anything else?', answer: 'Use the blue one' },
    ]);
  });

  it.each([
    { name: 'turns taken, no session, acknowledged, finished', extra: { status: 'COMPLETED', turnCount: 3, acknowledgedAt: ago(MIN) }, marked: true },
    { name: 'still running', extra: { status: 'RUNNING', turnCount: 3, acknowledgedAt: ago(MIN) }, marked: false },
    { name: 'a session was recorded', extra: { status: 'COMPLETED', turnCount: 3, acknowledgedAt: ago(MIN), sessionRecorded: true }, marked: false },
    { name: 'no turns', extra: { status: 'FAILED', turnCount: 0, acknowledgedAt: ago(MIN) }, marked: false },
    { name: 'never acknowledged', extra: { status: 'CANCELLED', turnCount: 2 }, marked: false },
  ])('"Not recorded" — $name: $marked', ({ extra, marked }) => {
    expect(session(run('aprun_1', extra)).notRecorded).toBe(marked ? "Not recorded: Tarvels hooks didn't run for this session." : null);
  });
});

describe('the list', () => {
  const recorded = (id: string, extra: Partial<RecordedSession> = {}): RecordedSession => ({
    id,
    workstreamId: 'ws_' + id,
    title: 'Recorded ' + id,
    tool: 'claude_code',
    computer: 'Studio Mac',
    live: false,
    waitingQuestion: null,
    updatedAt: ago(MIN),
    mine: true,
    ...extra,
  });
  const list = (runs: AgentRun[], rec: RecordedSession[] = [], extra: Partial<SessionContext> & { chosenOrder?: string[] } = {}) =>
    listSessions({ runs, recorded: rec, details: {}, chosenOrder: extra.chosenOrder }, context(extra)).map((s) => s.id);

  it('lists active runs, parked ones for 24 hours, finished ones for 120 minutes, and the open one always', () => {
    const runs = [
      run('aprun_running'),
      run('aprun_parked_new', { status: 'QUEUED', queuedReason: 'signed_out', updatedAt: ago(23 * 60 * MIN) }),
      run('aprun_parked_old', { status: 'QUEUED', queuedReason: 'signed_out', updatedAt: ago(24 * 60 * MIN) }),
      run('aprun_queued_old', { status: 'QUEUED', updatedAt: ago(48 * 60 * MIN) }),
      run('aprun_done_recent', { status: 'COMPLETED', finishedAt: ago(119 * MIN), updatedAt: ago(MIN) }),
      run('aprun_done_old', { status: 'COMPLETED', finishedAt: ago(120 * MIN), updatedAt: ago(MIN) }),
      run('aprun_failed_old', { status: 'FAILED', updatedAt: ago(121 * MIN) }),
      run('aprun_open', { status: 'CANCELLED', finishedAt: ago(600 * MIN) }),
    ];
    expect(new Set(list(runs, [], { openSessionId: 'aprun_open' }))).toEqual(new Set(['aprun_running', 'aprun_parked_new', 'aprun_queued_old', 'aprun_done_recent', 'aprun_open']));
  });

  it('orders by phase, then the member’s own, then the latest update', () => {
    const runs = [
      run('aprun_done', { status: 'COMPLETED', finishedAt: ago(MIN) }),
      run('aprun_run_old', { updatedAt: ago(5 * MIN) }),
      run('aprun_run_new', { updatedAt: ago(MIN) }),
      run('aprun_run_theirs', { installationKey: 'inst_elsewhere', updatedAt: ago(0) }),
      run('aprun_failed', { status: 'FAILED' }),
      run('aprun_paused', { status: 'CANCELLED' }),
      run('aprun_starting', { status: 'CLAIMED' }),
      run('aprun_waiting', { status: 'WAITING', updatedAt: ago(9 * MIN) }),
    ];
    expect(list(runs)).toEqual(['aprun_waiting', 'aprun_starting', 'aprun_run_new', 'aprun_run_old', 'aprun_run_theirs', 'aprun_failed', 'aprun_paused', 'aprun_done']);
    expect(list(runs, [], { chosenOrder: ['aprun_done', 'aprun_gone', 'aprun_failed'] }).slice(0, 3)).toEqual(['aprun_done', 'aprun_failed', 'aprun_waiting']);
  });

  it('adds recorded sessions of other workstreams, waiting, running or done', () => {
    const sessions = listSessions(
      {
        runs: [run('aprun_1', { workstreamId: 'ws_mine' })],
        recorded: [recorded('r_dup', { workstreamId: 'ws_mine' }), recorded('r_wait', { waitingQuestion: 'Ship it?' }), recorded('r_live', { live: true, tool: 'codex', updatedAt: ago(0) }), recorded('r_done'), recorded('r_stale', { updatedAt: ago(200 * MIN) })],
        details: {},
      },
      context(),
    );
    expect(sessions.map((s) => [s.id, s.phase, s.line, s.badge])).toEqual([
      ['r_wait', 'waiting', 'Ship it?', 'Needs you'],
      ['r_live', 'running', 'In Codex', 'Working'],
      ['aprun_1', 'running', 'Working', 'Working'],
      ['r_done', 'done', 'In Claude Code', 'Done'],
    ]);
    expect(sessions.map((s) => s.source)).toEqual(['recorded', 'recorded', 'pane_run', 'recorded']);
  });
});

describe('open questions', () => {
  it('gathers the open questions of active runs; a permission shows its tool and target', () => {
    const runs = [
      run('aprun_1', { status: 'WAITING', goal: 'Fix the build', questions: [question('q1'), question('q2', { status: 'ANSWERED' })] }),
      run('aprun_2', { status: 'RUNNING', questions: [question('q3', { kind: 'PERMISSION', text: 'Allow?', permissionTool: 'Bash', detail: 'npm test' })] }),
      run('aprun_3', { status: 'COMPLETED', questions: [question('q4')] }),
      run('aprun_4', { status: 'WAITING', questions: [question('q5')] }),
    ];
    const details = { aprun_4: { events: [], questions: [question('q5', { status: 'DELIVERED' })] } };
    const open = openQuestions(runs, details);
    expect(open.map((q) => [q.question.id, q.label, q.session])).toEqual([
      ['q1', 'Which one?', 'Fix the build'],
      ['q3', 'Bash npm test', 'Goal of aprun_2'],
    ]);
    expect(waitingOnYouText(open.length)).toBe('2 waiting on you');
  });
});

describe('who can pick a run up again', () => {
  it.each([
    { name: 'this computer in the desktop application', key: 'inst_here', desktop: true, verb: 'Resume' as const, route: { kind: 'here' } },
    {
      name: 'another computer',
      key: 'inst_far',
      desktop: true,
      verb: 'Resume' as const,
      route: { kind: 'elsewhere', title: 'Resume it from Tarvels Desktop on Studio Mac', detail: 'Only the computer it runs on can pick it up again.' },
    },
    {
      name: 'this computer’s run, seen in a browser',
      key: 'inst_here',
      desktop: false,
      verb: 'Run' as const,
      route: { kind: 'elsewhere', title: 'Run it from Tarvels Desktop on Ada’s laptop', detail: 'Only the computer it runs on can pick it up again.' },
    },
  ])('$name', ({ key, desktop, verb, route }) => {
    expect(pickUpRoute(run('aprun_1', { installationKey: key }), verb, { ...context(), desktop })).toEqual(route);
  });
});
