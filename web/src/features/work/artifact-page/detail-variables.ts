// The detail read asks for one kind only: that kind's flag is set and its id
// sent; every other kind's id is its fixed placeholder.
import type { ArtifactKind } from './kind.ts';

type DetailKind = Exclude<ArtifactKind, 'theme'>;

const SLOTS: Readonly<Record<DetailKind, readonly [flag: string, idVariable: string, placeholder: string]>> = {
  app: ['isApp', 'appId', 'app_placeholder'],
  adapter: ['isAdapter', 'adapterId', 'adp_placeholder'],
  function: ['isFunction', 'functionId', 'fn_placeholder'],
  document: ['isDocument', 'documentId', 'doc_placeholder'],
  skill: ['isSkill', 'skillId', 'skill_placeholder'],
  plan: ['isPlan', 'planId', 'plan_placeholder'],
  web_search: ['isWebSearch', 'webSearchId', 'wsch_placeholder'],
  datatable: ['isDatatable', 'datatableId', 'dt_placeholder'],
  artifact_thread: ['isThread', 'threadId', 'thread_placeholder'],
  todo_list: ['isTodoList', 'todoListId', 'tdl_placeholder'],
  meeting_transcript: ['isMeetingTranscript', 'meetingTranscriptId', 'cal_tx_placeholder'],
};

export type DetailVariables = Record<string, string | boolean>;

export function detailVariables(id: string, kind: DetailKind): DetailVariables {
  const variables: DetailVariables = { artifactId: id, artifactType: kind, withChat: kind !== 'meeting_transcript' };
  for (const [slotKind, [flag, idVariable, placeholder]] of Object.entries(SLOTS)) {
    const asked = slotKind === kind;
    variables[flag] = asked;
    variables[idVariable] = asked ? id : placeholder;
  }
  return variables;
}
