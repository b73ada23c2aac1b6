import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ContentProvider, type Message, type MessageType } from '@features/conversation/message-content/index.ts';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import { SpecialRow, type SpecialRowProps } from './SpecialRow.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const of = (type: MessageType, extra: Partial<Message> = {}) => message({ id: 'tmsg_1', type, ...extra });
const show = (props: SpecialRowProps) =>
  act(() => root.render(<ContentProvider timeZone="UTC" now={() => Date.parse('2026-07-14T12:00:00Z')}><SpecialRow {...props} /></ContentProvider>));
const button = (name: string) => [...host.querySelectorAll('button')].find((b) => b.textContent === name) as HTMLButtonElement;
const click = async (name: string) => {
  await act(async () => button(name).click());
};

describe('special rows', () => {
  it('open a workflow’s steps, each with its output or "No output"', async () => {
    show({ message: of('workflow_message', { workflowExecutionLog: { status: 'completed', steps: [{ kind: 'tool_call', status: 'ok', output: 'done' }, { kind: 'llm', status: 'ok' }] } }) });
    expect(host.textContent).toBe('Workflow completed (2 steps)');
    await click('Workflow completed (2 steps)');
    expect([...host.querySelectorAll('li')].map((li) => li.textContent)).toEqual(['Tool call okdone', 'Llm okNo output']);
  });

  it('say "No steps executed" for a workflow without steps', async () => {
    show({ message: of('workflow_message', { workflowExecutionLog: { status: 'exceeded_max_steps', steps: [] } }) });
    await click('Workflow exceeded step limit');
    expect(host.textContent).toContain('No steps executed');
  });

  it('show research as it goes, and sources only through the link rule', () => {
    show({ message: of('ai_research_reply', { payload: { status: 'pending' } }) });
    expect(host.textContent).toBe('Tarvels ResearchResearching…');
    show({ message: of('ai_research_reply', { payload: { status: 'failed', error: 'Timed out' } }) });
    expect(host.textContent).toBe('Tarvels ResearchResearch failedTimed out');
    show({ message: of('ai_research_reply', { payload: { answer: 'Yes.', sources: [{ title: 'Notes', url: 'https://example.test/n' }, { title: 'Bad', url: 'javascript:alert(1)' }] } }) });
    expect(host.textContent).toContain('Sources');
    expect([...host.querySelectorAll('[data-slot="research-sources"] a')].map((a) => a.getAttribute('href'))).toEqual(['https://example.test/n']);
  });

  it('answer a question with a suggestion or with text of one’s own', async () => {
    const onAnswerQuestion = vi.fn(async () => undefined);
    const question = {
      workstreamId: 'ws_1',
      workstreamName: 'Pricing',
      question: { id: 'q_1', status: 'open', question: 'Which plan?', rationale: 'Costs differ', suggestedAnswers: ['Basic', 'Pro'] },
    };
    show({ message: of('workstream_question_asked', { workstreamQuestion: question, createdAt: '2026-07-14T11:00:00Z' }), onAnswerQuestion });
    expect(host.textContent).toContain('Asked ');
    await click('Why this question?');
    expect(host.textContent).toContain('Costs differ');
    await click('Pro');
    await click('Something else…');
    const field = host.querySelector('textarea')!;
    await act(async () => {
      const setter = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!;
      setter.call(field, '  Enterprise ');
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await click('Answer');
    expect(onAnswerQuestion.mock.calls).toEqual([['q_1', 'Pro'], ['q_1', 'Enterprise']]);
  });

  it('name who answered a question that is closed', () => {
    const question = { workstreamId: 'ws_1', workstreamName: null, question: { id: 'q_1', status: 'answered', question: 'Which plan?', answerText: 'Pro', answeredBy: { id: 'user_b', displayName: 'Bo' } } };
    show({ message: of('workstream_question_asked', { workstreamQuestion: question }), onAnswerQuestion: vi.fn() });
    expect(host.textContent).toContain('Bo answered');
    expect(host.querySelector('[data-slot="question-answers"]')).toBeNull();
  });

  it('send an e-mail draft, saying when it could not be sent', async () => {
    let fail = true;
    const onSendEmail = vi.fn(async () => {
      if (fail) throw new Error('SMTP down');
    });
    show({ message: of('user_message', { payload: { emailMessage: { isDraft: true, subject: 'Hi', attachments: [{ filename: 'big.zip', dropped: true }] } } }), onSendEmail });
    expect(host.textContent).toContain('Draft reply · not emailed yet');
    expect(host.textContent).toContain('big.zip not retained');
    await click('Send as email');
    expect(host.textContent).toContain('The email could not be sent');
    fail = false;
    await click('Send as email');
    expect(host.textContent).toContain('Sent by email');
  });

  it('gather a run of AI session updates under one heading', () => {
    const updates = ['learning', 'blocker'].map((updateKind, i) => message({ id: 'u' + i, type: 'workstream_update_pushed', payload: { updateKind } }));
    show({ message: updates[0], group: updates });
    expect(host.querySelector('header')?.textContent).toBe('AI session updates');
    expect([...host.querySelectorAll('li strong')].map((s) => s.textContent)).toEqual(['Learning', 'Blocker']);
  });
});
