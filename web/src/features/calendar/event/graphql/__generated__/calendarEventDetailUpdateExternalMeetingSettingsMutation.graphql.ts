/**
 * @generated SignedSource<<aa7bf6a859d085ea7c733551d91e23c1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateExternalMeetingSettingsInput = {
  allowExternalStart?: boolean | null | undefined;
  eventId: string;
  externalContextVisible?: boolean | null | undefined;
  timeStatus?: string | null | undefined;
};
export type calendarEventDetailUpdateExternalMeetingSettingsMutation$variables = {
  input: UpdateExternalMeetingSettingsInput;
};
export type calendarEventDetailUpdateExternalMeetingSettingsMutation$data = {
  readonly updateExternalMeetingSettings: {
    readonly eventId: string;
    readonly ok: boolean;
  };
};
export type calendarEventDetailUpdateExternalMeetingSettingsMutation = {
  response: calendarEventDetailUpdateExternalMeetingSettingsMutation$data;
  variables: calendarEventDetailUpdateExternalMeetingSettingsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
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
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "CalendarEventAttendeeChange",
    "kind": "LinkedField",
    "name": "updateExternalMeetingSettings",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "eventId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ok",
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
    "name": "calendarEventDetailUpdateExternalMeetingSettingsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailUpdateExternalMeetingSettingsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "95827330ec69f21d7fa5dcd90115eb09",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailUpdateExternalMeetingSettingsMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailUpdateExternalMeetingSettingsMutation(\n  $input: UpdateExternalMeetingSettingsInput!\n) {\n  updateExternalMeetingSettings(input: $input) {\n    eventId\n    ok\n  }\n}\n"
  }
};
})();

(node as any).hash = "01e1e042a8c6ad35f26b085f07acd0de";

export default node;
