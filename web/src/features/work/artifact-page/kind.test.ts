// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { detailVariables } from './detail-variables.ts';
import { artifactKindOf, notFoundText } from './kind.ts';

describe('the kind of an artifact id', () => {
  it.each([
    ['doc_1', 'document'],
    ['wsch_1', 'web_search'],
    ['rsh_1', 'web_search'],
    ['cal_tx_9', 'meeting_transcript'],
    ['athr_2', 'artifact_thread'],
    ['tdl_launch', 'todo_list'],
    ['theme_dark', 'theme'],
    ['fn_lookup', 'function'],
    ['adp_crm', 'adapter'],
    ['app_board', 'app'],
    ['dt_rows', 'datatable'],
    ['skill_tone', 'skill'],
    ['plan_q3', 'plan'],
    // older forms of people come first and are no artifact
    ['econ_app_x', null],
    ['scon_doc_x', null],
    ['user_1', null],
    ['', null],
    ['DOC_1', null],
  ])('%s is %s', (id, kind) => {
    expect(artifactKindOf(id)).toBe(kind);
  });

  it('words the missing artifact by its kind', () => {
    expect(notFoundText('web_search')).toBe("Web search not found or you don't have access.");
    expect(notFoundText(null)).toBe("Artifact not found or you don't have access.");
  });
});

describe('the detail read', () => {
  const ids = ['appId', 'adapterId', 'functionId', 'documentId', 'skillId', 'planId', 'webSearchId', 'datatableId', 'threadId', 'todoListId', 'meetingTranscriptId'];
  const flags = ['isApp', 'isAdapter', 'isFunction', 'isDocument', 'isSkill', 'isPlan', 'isWebSearch', 'isDatatable', 'isThread', 'isTodoList', 'isMeetingTranscript'];

  it('asks a web search alone, every other id its placeholder', () => {
    expect(detailVariables('wsch_1', 'web_search')).toEqual({
      artifactId: 'wsch_1',
      artifactType: 'web_search',
      withChat: true,
      isApp: false, appId: 'app_placeholder',
      isAdapter: false, adapterId: 'adp_placeholder',
      isFunction: false, functionId: 'fn_placeholder',
      isDocument: false, documentId: 'doc_placeholder',
      isSkill: false, skillId: 'skill_placeholder',
      isPlan: false, planId: 'plan_placeholder',
      isWebSearch: true, webSearchId: 'wsch_1',
      isDatatable: false, datatableId: 'dt_placeholder',
      isThread: false, threadId: 'thread_placeholder',
      isTodoList: false, todoListId: 'tdl_placeholder',
      isMeetingTranscript: false, meetingTranscriptId: 'cal_tx_placeholder',
    });
  });

  it.each([
    ['app_1', 'app'],
    ['doc_1', 'document'],
    ['athr_1', 'artifact_thread'],
    ['cal_tx_1', 'meeting_transcript'],
  ] as const)('sets exactly one flag for %s, and asks the chat unless it is a transcript', (id, kind) => {
    const variables = detailVariables(id, kind);
    expect(flags.filter((f) => variables[f] === true)).toHaveLength(1);
    expect(ids.filter((v) => variables[v] === id)).toHaveLength(1);
    expect(variables.withChat).toBe(kind !== 'meeting_transcript');
  });
});
