// @vitest-environment node
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { Kind, parse, print, type FragmentDefinitionNode, type OperationDefinitionNode, type SelectionSetNode } from 'graphql';
import type { ConcreteRequest } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import { SESSION_DOCUMENTS } from '@data/session/documents.golden.ts';
import { DESKTOP_DOCUMENTS } from '@data/desktop/documents.golden.ts';
import { SYNC_DOCUMENTS } from '@data/data/documents.golden.ts';
import { catalogueKindOf } from '@data/graphql/index.ts';
import { DIRECTORY_DOCUMENTS } from '@features/tarvel/directory/documents.golden.ts';
import { HOVER_DOCUMENTS } from '@features/common/avatars/documents.golden.ts';
import { FRAME_SIGNAL_DOCUMENTS } from '@workspace/signals/documents.golden.ts';
import { FRAME_DIALOG_DOCUMENTS } from '@app/frame/dialogs/documents.golden.ts';
import { ATTENTION_DOCUMENTS } from '@workspace/attention/documents.golden.ts';
import { SETTINGS_PAGE_DOCUMENTS } from '@workspace/settings-kit/documents.golden.ts';
import { TOPBAR_DOCUMENTS } from '@app/frame/topbar/documents.golden.ts';
import { ITEM_MOVE_DOCUMENTS } from '@workspace/item-moves/documents.golden.ts';
import { SEARCH_DOCUMENTS } from '@features/common/search/documents.golden.ts';
import { TARVEL_CHAT_DOCUMENTS } from '@features/conversation/chat/view/documents.golden.ts';
import { THREAD_DOCUMENTS } from '@features/conversation/chat/thread/documents.golden.ts';
import { LINK_PREVIEW_DOCUMENTS } from '@features/conversation/attachments/documents.golden.ts';
import { REACTION_DOCUMENTS } from '@features/conversation/reactions/documents.golden.ts';
import { TYPING_DOCUMENTS } from '@features/conversation/typing/documents.golden.ts';
import { FEED_DOCUMENTS } from '@features/tarvel/feed/documents.golden.ts';
import { NEEDS_YOU_DOCUMENTS } from '@features/ai/needs-you/documents.golden.ts';
import { COMPOSER_DOCUMENTS } from '@features/conversation/composer/documents.golden.ts';
import { BUILD_PANE_DOCUMENTS } from '@features/tarvel/build-pane/documents.golden.ts';
import { SETUP_WIZARD_DOCUMENTS } from '@features/tarvel/setup/documents.golden.ts';
import { TARVEL_SETTINGS_DOCUMENTS } from '@features/tarvel/settings/documents.golden.ts';
import { AGENT_RUNS_DOCUMENTS } from '@features/ai/your-ai/runs/documents.golden.ts';
import { CODING_FOLDER_DOCUMENTS } from '@features/ai/coding-folders/documents.golden.ts';
import { TARVEL_PAGE_DOCUMENTS } from '@app/tarvel-page/documents.golden.ts';
import { TASK_DOCUMENTS } from '@features/work/tasks/documents.golden.ts';
import { CALENDAR_DOCUMENTS } from '@features/calendar/calendar/documents.golden.ts';
import { CALENDAR_EVENT_DOCUMENTS } from '@features/calendar/event/documents.golden.ts';
import { AI_ACTIVITY_DOCUMENTS } from '@features/ai/activity/documents.golden.ts';
import { MEMORY_DOCUMENTS } from '@features/work/memory/documents.golden.ts';
import { SETUP_INTENT_DOCUMENTS } from '@features/tarvel/setup-intent/documents.golden.ts';
import { UPLOAD_DOCUMENTS } from '@features/common/upload/documents.golden.ts';
import { TYPE_HOME_DOCUMENTS } from '@features/work/type-homes/documents.golden.ts';
import { RECORD_DOCUMENTS } from '@features/work/records/documents.golden.ts';
import { DATA_TABLE_DOCUMENTS } from '@features/work/data-tables/documents.golden.ts';
import { NEW_ARTIFACT_DOCUMENTS } from '@features/work/new-artifact/documents.golden.ts';
import { ARTIFACT_PAGE_DOCUMENTS } from '@features/work/artifact-page/documents.golden.ts';
import { PAGE_ACTION_DOCUMENTS } from '@features/work/pages/actions/documents.golden.ts';
import { APP_PROPERTIES_DOCUMENTS } from '@features/work/apps/properties/documents.golden.ts';
import { APPS_HOME_DOCUMENTS } from '@features/work/apps-home/documents.golden.ts';
import { PAGES_DOCUMENTS } from '@features/work/pages/route/documents.golden.ts';
import { AI_ACTION_DOCUMENTS } from '@features/ai/actions/documents.golden.ts';
import { THEME_DOCUMENTS } from '@features/account/themes/documents.golden.ts';
import { APP_VIEW_DOCUMENTS } from '@features/work/apps/view/documents.golden.ts';
import { CONNECTIONS_DOCUMENTS } from '@features/tarvel/connections/documents.golden.ts';
import { SLACK_DOCUMENTS } from '@features/tarvel/connections/slack/documents.golden.ts';
import { DISCORD_DOCUMENTS } from '@features/tarvel/connections/discord/documents.golden.ts';
import { GOOGLE_DOCUMENTS } from '@features/tarvel/connections/google/documents.golden.ts';
import { GITHUB_DOCUMENTS } from '@features/tarvel/connections/github/documents.golden.ts';
import { BOT_DOCUMENTS } from '@features/tarvel/bots/documents.golden.ts';
import { AGENT_GUIDANCE_DOCUMENTS } from '@features/ai/agent-guidance/documents.golden.ts';
import { MEETING_DOCUMENTS } from '@features/calendar/meeting/documents.golden.ts';
import { SETTINGS_PROFILE_DOCUMENTS } from '@features/account/profile/documents.golden.ts';
import { SETTINGS_WINDOW_DOCUMENTS } from '@app/settings/documents.golden.ts';
import { TEAM_SETUP_DOCUMENTS } from '@features/account/team-setup/documents.golden.ts';
import { SETTINGS_ACCESS_DOCUMENTS } from '@features/account/access/documents.golden.ts';
import { MEASUREMENT_DOCUMENTS } from '@app/measurement/documents.golden.ts';
import { PARTICIPANT_DOCUMENTS } from '@features/conversation/participants/documents.golden.ts';
import { AI_SETUP_DOCUMENTS } from '@features/ai/setup/documents.golden.ts';
import { CONNECT_ACCEPT_DOCUMENTS } from '@features/account/connect-accept/documents.golden.ts';
import { WORKSPACE_SECURITY_DOCUMENTS } from '@features/account/workspace-security/documents.golden.ts';
import { WORKSPACE_CONTENT_DOCUMENTS } from '@features/account/workspace-content/documents.golden.ts';
import { WORKSPACE_PEOPLE_DOCUMENTS } from '@features/account/workspace-people/documents.golden.ts';

// A document as one line: the variables, then each field with the names of
// its arguments (each passed the variable of its own name) and its selection,
// fragments written out in place.
function outline(text: string): string {
  const document = parse(text);
  const fragments = new Map(
    document.definitions.filter((d): d is FragmentDefinitionNode => d.kind === Kind.FRAGMENT_DEFINITION).map((f) => [f.name.value, f]),
  );
  const selection = (set: SelectionSetNode): string =>
    set.selections
      .map((s) => {
        if (s.kind === Kind.FRAGMENT_SPREAD) return selection(fragments.get(s.name.value)!.selectionSet);
        if (s.kind === Kind.INLINE_FRAGMENT) return selection(s.selectionSet);
        const args = (s.arguments ?? []).map((a) => (print(a.value) === '$' + a.name.value ? a.name.value : a.name.value + ': ' + print(a.value)));
        return s.name.value + (args.length > 0 ? '(' + args.join(', ') + ')' : '') + (s.selectionSet ? ' { ' + selection(s.selectionSet) + ' }' : '');
      })
      .join(' ');
  const operation = document.definitions.find((d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION)!;
  const variables = (operation.variableDefinitions ?? []).map((v) => '$' + v.variable.name.value + ': ' + print(v.type));
  return (variables.length > 0 ? '(' + variables.join(', ') + ') ' : '') + selection(operation.selectionSet);
}


const GOLDEN: [ConcreteRequest, string][] = [
  ...SESSION_DOCUMENTS,
  ...DESKTOP_DOCUMENTS,
  ...SYNC_DOCUMENTS,
  ...DIRECTORY_DOCUMENTS,
  ...HOVER_DOCUMENTS,
  ...FRAME_SIGNAL_DOCUMENTS,
  ...FRAME_DIALOG_DOCUMENTS,
  ...ATTENTION_DOCUMENTS,
  ...TOPBAR_DOCUMENTS,
  ...ITEM_MOVE_DOCUMENTS,
  ...SEARCH_DOCUMENTS,
  ...TARVEL_CHAT_DOCUMENTS,
  ...THREAD_DOCUMENTS,
  ...LINK_PREVIEW_DOCUMENTS,
  ...REACTION_DOCUMENTS,
  ...TYPING_DOCUMENTS,
  ...FEED_DOCUMENTS,
  ...NEEDS_YOU_DOCUMENTS,
  ...AGENT_RUNS_DOCUMENTS,
  ...COMPOSER_DOCUMENTS,
  ...BUILD_PANE_DOCUMENTS,
  ...TARVEL_SETTINGS_DOCUMENTS,
  ...CODING_FOLDER_DOCUMENTS,
  ...TARVEL_PAGE_DOCUMENTS,
  ...TASK_DOCUMENTS,
  ...CALENDAR_DOCUMENTS,
  ...CALENDAR_EVENT_DOCUMENTS,
  ...AI_ACTIVITY_DOCUMENTS,
  ...MEMORY_DOCUMENTS,
  ...SETUP_WIZARD_DOCUMENTS,
  ...SETUP_INTENT_DOCUMENTS,
  ...UPLOAD_DOCUMENTS,
  ...TYPE_HOME_DOCUMENTS,
  ...RECORD_DOCUMENTS,
  ...DATA_TABLE_DOCUMENTS,
  ...NEW_ARTIFACT_DOCUMENTS,
  ...ARTIFACT_PAGE_DOCUMENTS,
  ...PAGE_ACTION_DOCUMENTS,
  ...PAGES_DOCUMENTS,
  ...APP_PROPERTIES_DOCUMENTS,
  ...APPS_HOME_DOCUMENTS,
  ...AI_ACTION_DOCUMENTS,
  ...THEME_DOCUMENTS,
  ...APP_VIEW_DOCUMENTS,
  ...CONNECTIONS_DOCUMENTS,
  ...SLACK_DOCUMENTS,
  ...DISCORD_DOCUMENTS,
  ...GOOGLE_DOCUMENTS,
  ...GITHUB_DOCUMENTS,
  ...BOT_DOCUMENTS,
  ...AGENT_GUIDANCE_DOCUMENTS,
  ...SETTINGS_PROFILE_DOCUMENTS,
  ...MEETING_DOCUMENTS,
  ...SETTINGS_WINDOW_DOCUMENTS,
  ...SETTINGS_PAGE_DOCUMENTS,
  ...TEAM_SETUP_DOCUMENTS,
  ...SETTINGS_ACCESS_DOCUMENTS,
  ...MEASUREMENT_DOCUMENTS,
  ...PARTICIPANT_DOCUMENTS,
  ...AI_SETUP_DOCUMENTS,
  ...CONNECT_ACCEPT_DOCUMENTS,
  ...WORKSPACE_SECURITY_DOCUMENTS,
  ...WORKSPACE_CONTENT_DOCUMENTS,
  ...WORKSPACE_PEOPLE_DOCUMENTS,
];

const manifest = JSON.parse(readFileSync(new URL('../../data/graphql/operations.json', import.meta.url), 'utf8')) as {
  operations: { name: string; kind: string; id: string; text: string }[];
};

describe('the spelled-out documents', () => {
  it.each(GOLDEN.map(([node, shape]) => [node.params.name, node, shape] as const))('%s', (name, node, shape) => {
    const { text, operationKind } = node.params;
    const { cacheID } = node.params as { cacheID: string };
    expect(outline(text!)).toBe(shape);
    expect(operationKind).toBe(catalogueKindOf(name));
    expect(text!.startsWith(operationKind + ' ' + name)).toBe(true);
    expect(cacheID).toBe(createHash('md5').update(text!).digest('hex'));
    expect(manifest.operations.find((o) => o.name === name)).toEqual({ name, kind: operationKind, id: cacheID, text });
  });

  it('are all the manifest holds besides test documents', () => {
    const shipped = manifest.operations.filter((o) => !('test' in o)).map((o) => o.name);
    expect(shipped.sort()).toEqual(GOLDEN.map(([node]) => node.params.name).sort());
  });
});
