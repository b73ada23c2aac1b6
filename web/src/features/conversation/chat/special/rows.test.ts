// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import type { Message, MessageType } from '@features/conversation/message-content/index.ts';
import { emailDetailsOf, groupSessionUpdates, specialPlacementOf, specialRowOf, workflowSummary } from './rows.ts';

const of = (type: MessageType, payload: Record<string, unknown> = {}, extra: Partial<Message> = {}) =>
  message({ id: 'tmsg_1', type, payload, actor: null, actorUserId: null, author: null, ...extra });
const ann = { author: { id: 'user_a', displayName: 'Ann', handle: null, avatarUrl: null, presenceStatus: null, external: false, homeWorkspace: null, homeWorkspaceBusinessName: null } };

describe('one-line event rows', () => {
  it.each<[string, Message, string]>([
    ['a join', of('meeting_system_event', { action: 'joined', displayName: 'Bo' }), 'Bo joined'],
    ['a leave without a name', of('meeting_system_event', { action: 'left' }), 'Someone left'],
    ['a join by the author', of('meeting_system_event', { action: 'joined' }, ann), 'Ann joined'],
    ['transcription on', of('meeting_recording_state_changed', { enabled: true }, ann), 'Ann turned on transcription'],
    ['transcription off', of('meeting_recording_state_changed', { state: 'stopped' }, ann), 'Ann turned off transcription'],
    ['an invitation', of('calendar_event_invited', { eventTitle: 'Standup' }), 'This tarvel was invited to Standup'],
    ['a reschedule', of('calendar_event_rescheduled', { eventTitle: 'Standup' }, ann), 'Ann rescheduled Standup'],
    ['a transcript', of('calendar_event_transcript_ready', { eventTitle: 'Standup' }), 'Transcript ready for Standup'],
    ['a member added', of('tarvel_member_added', { memberDisplayName: 'Cy' }), 'Added Cy'],
    ['a member removed', of('tarvel_member_removed', { memberDisplayName: 'Cy' }), 'Removed Cy'],
    ['a new AI session', of('workstream_created', { workstreamName: 'Pricing' }), 'Created AI session Pricing'],
    ['an archived AI session without an actor', of('workstream_archived', { workstreamName: 'Pricing' }), 'Archived AI session Pricing by System'],
    ['a restored AI session', of('workstream_unarchived', { workstreamName: 'Pricing' }, ann), 'Restored AI session Pricing by Ann'],
    ['an AI session attached', of('attachment_linked', { attachmentType: 'workstream', workstreamName: 'Pricing' }), 'Attached AI session Pricing to this thread.'],
    ['an item linked', of('attachment_linked', { attachmentType: 'document', attachmentTitle: 'Plan', workstreamName: 'Pricing' }), 'Linked “Plan” to AI session Pricing'],
    ['an item unlinked', of('attachment_unlinked', { attachmentTitle: 'Plan', workstreamName: 'Pricing' }), 'Unlinked “Plan” from AI session Pricing'],
  ])('%s', (_name, m, text) => {
    expect(specialPlacementOf(m)).toBe('replace');
    expect(specialRowOf(m)).toMatchObject({ kind: 'line', text });
  });

  it('shows a raised hand as the hand and the name', () => {
    expect(specialRowOf(of('meeting_system_event', { action: 'hand_raised', displayName: 'Bo' }))).toEqual({ kind: 'line', text: 'Bo', icon: 'hand' });
  });
});

describe('cards', () => {
  it.each<[string, unknown, string]>([
    ['status', 'status', 'AI session update'],
    ['learning', 'learning', 'Learning'],
    ['answer', 'answer', 'Answered'],
    ['outcome', 'outcome', 'Outcome'],
    ['blocker', 'blocker', 'Blocker'],
    ['session end', 'session_end', 'Session ended'],
    ['artifact change', 'artifact_modified', 'Artifact updated'],
    ['an unknown kind', 'mystery', 'Update'],
    ['no kind', undefined, 'Update'],
  ])('labels an AI session update of kind %s', (_name, updateKind, label) => {
    expect(specialRowOf(of('workstream_update_pushed', { updateKind }))).toMatchObject({ kind: 'session-update', label });
  });

  it.each<[string, string, string]>([
    ['todo_list', 'item_added', 'Added task'],
    ['todo_list', 'created', 'Created task list'],
    ['todo_list', 'item_updated', 'Updated task'],
    ['todo_list', 'item_removed', 'Removed task'],
    ['document', 'created', 'Created document'],
    ['document', 'updated', 'Updated document'],
    ['datatable', 'row_added', 'Added row'],
    ['datatable', 'row_updated', 'Updated row'],
  ])('labels a %s change %s', (artifactType, change, label) => {
    expect(specialRowOf(of('artifact_brief_context_update', { artifactType, change }))).toMatchObject({ kind: 'brief-change', label });
  });

  it.each<[string, Message['workflowExecutionLog'], string | null]>([
    ['completed', { status: 'completed', steps: [{ kind: 'a', status: 'ok' }, { kind: 'b', status: 'ok' }] }, 'Workflow completed (2 steps)'],
    ['failed at a step', { status: 'failed', steps: [{ kind: 'a', status: 'ok' }, { kind: 'b', status: 'failed' }] }, 'Workflow failed at step 2'],
    ['failed somewhere unknown', { status: 'failed', steps: [] }, 'Workflow failed at step ?'],
    ['over the limit', { status: 'exceeded_max_steps', steps: [] }, 'Workflow exceeded step limit'],
    ['without a log', null, null],
  ])('sums up a workflow %s', (_name, log, summary) => {
    expect(workflowSummary({ workflowExecutionLog: log })).toBe(summary);
  });

  it('reads research replies by their status', () => {
    expect(specialRowOf(of('ai_research_reply', { status: 'pending' }))).toMatchObject({ status: 'pending' });
    expect(specialRowOf(of('ai_research_reply', { status: 'failed', error: 'Timed out' }))).toMatchObject({ status: 'failed', error: 'Timed out' });
    expect(
      specialRowOf(of('ai_research_reply', { status: 'complete', answer: 'Yes', sources: [{ title: 'Doc', url: 'https://example.test' }, { title: 'No address' }] })),
    ).toEqual({ kind: 'research', status: 'complete', error: null, answer: 'Yes', sources: [{ title: 'Doc', url: 'https://example.test' }] });
  });

  it('names who shared an App', () => {
    expect(specialRowOf(of('app_share', { appName: 'Budget', appId: 'app_1' }, ann))).toEqual({ kind: 'app-share', text: 'Ann shared an App with you', appName: 'Budget', appId: 'app_1' });
  });
});

describe('where the special part goes', () => {
  it.each<[string, Message, 'replace' | 'below' | null]>([
    ['a plain message', of('user_message', { content: 'hi' }), null],
    ['an e-mail', of('user_message', { emailMessage: { subject: 'Hello' } }), 'below'],
    ['an AI message', of('ai_message'), null],
    ['a workflow', of('workflow_message'), 'below'],
    ['a question', of('workstream_question_asked'), 'replace'],
  ])('%s', (_name, m, placement) => {
    expect(specialPlacementOf(m)).toBe(placement);
  });

  it('groups runs of AI session updates only', () => {
    const t = (type: MessageType, id: string) => ({ type, id });
    const grouped = groupSessionUpdates([t('workstream_update_pushed', 'a'), t('user_message', 'b'), t('workstream_update_pushed', 'c'), t('workstream_update_pushed', 'd'), t('workstream_update_pushed', 'e')]);
    expect(grouped.map((g) => (Array.isArray(g) ? g.map((m) => m.id) : g.id))).toEqual(['a', 'b', ['c', 'd', 'e']]);
  });

  it('reads an e-mail’s recipients, subject and dropped attachments', () => {
    const details = emailDetailsOf({
      payload: { emailMessage: { to: ['a@example.test', { name: 'Bo' }], subject: 'Hi', receivedAt: '2026-07-14T10:00:00Z', attachments: [{ filename: 'a.pdf' }, { filename: 'b.zip', dropped: true }], isDraft: true } },
    });
    expect(details).toEqual({
      to: ['a@example.test', 'Bo'],
      subject: 'Hi',
      receivedAt: '2026-07-14T10:00:00Z',
      attachments: [{ filename: 'a.pdf', retained: true }, { filename: 'b.zip', retained: false }],
      draft: true,
      sent: false,
    });
  });
});
