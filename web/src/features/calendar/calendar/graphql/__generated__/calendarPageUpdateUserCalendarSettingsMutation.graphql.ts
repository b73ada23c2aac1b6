/**
 * @generated SignedSource<<6ec3f828c02bfdaa76a5fbaa59f2e093>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateUserCalendarSettingsInput = {
  bio?: string | null | undefined;
  calendarHourVisibility?: string | null | undefined;
  firstName?: string | null | undefined;
  followDeviceTimezone?: boolean | null | undefined;
  lastName?: string | null | undefined;
  preferredMeetingHours?: unknown | null | undefined;
  timezone?: string | null | undefined;
  timezoneSource?: string | null | undefined;
  workingHours?: unknown | null | undefined;
};
export type calendarPageUpdateUserCalendarSettingsMutation$variables = {
  id: string;
  input: UpdateUserCalendarSettingsInput;
};
export type calendarPageUpdateUserCalendarSettingsMutation$data = {
  readonly updateUser: {
    readonly calendarHourVisibility: string | null | undefined;
    readonly id: string;
    readonly preferredMeetingHours: unknown | null | undefined;
    readonly workingHours: unknown | null | undefined;
  } | null | undefined;
};
export type calendarPageUpdateUserCalendarSettingsMutation = {
  response: calendarPageUpdateUserCalendarSettingsMutation$data;
  variables: calendarPageUpdateUserCalendarSettingsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "updateUser",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workingHours",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "preferredMeetingHours",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "calendarHourVisibility",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarPageUpdateUserCalendarSettingsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarPageUpdateUserCalendarSettingsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7bf79c70bd9616595e8bb3559a2339bf",
    "id": null,
    "metadata": {},
    "name": "calendarPageUpdateUserCalendarSettingsMutation",
    "operationKind": "mutation",
    "text": "mutation calendarPageUpdateUserCalendarSettingsMutation(\n  $id: ID!\n  $input: UpdateUserCalendarSettingsInput!\n) {\n  updateUser(id: $id, input: $input) {\n    id\n    workingHours\n    preferredMeetingHours\n    calendarHourVisibility\n  }\n}\n"
  }
};
})();

(node as any).hash = "f5047314970bc075451c4a98b5d0c4a5";

export default node;
