/**
 * @generated SignedSource<<6c2475ca29ed56d1b9000aebfd32ef38>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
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
export type settingsUpdateUserMutation$variables = {
  id: string;
  input: UpdateUserCalendarSettingsInput;
};
export type settingsUpdateUserMutation$data = {
  readonly updateUser: {
    readonly id: string;
    readonly " $fragmentSpreads": FragmentRefs<"SettingsProfile_user">;
  } | null | undefined;
};
export type settingsUpdateUserMutation = {
  response: settingsUpdateUserMutation$data;
  variables: settingsUpdateUserMutation$variables;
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
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "email",
  "storageKey": null
};
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsUpdateUserMutation",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "updateUser",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          {
            "args": null,
            "kind": "FragmentSpread",
            "name": "SettingsProfile_user"
          }
        ],
        "storageKey": null
      }
    ],
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsUpdateUserMutation",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "updateUser",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "firstName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "bio",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "avatarUrl",
            "storageKey": null
          },
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "timezone",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "timezoneSource",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "followDeviceTimezone",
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
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "UserAuthMethod",
            "kind": "LinkedField",
            "name": "authMethods",
            "plural": true,
            "selections": [
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "provider",
                "storageKey": null
              },
              (v3/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "emailVerified",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  "params": {
    "cacheID": "6980edeb0dfd820a98a6ccca3fd39807",
    "id": null,
    "metadata": {},
    "name": "settingsUpdateUserMutation",
    "operationKind": "mutation",
    "text": "mutation settingsUpdateUserMutation(\n  $id: ID!\n  $input: UpdateUserCalendarSettingsInput!\n) {\n  updateUser(id: $id, input: $input) {\n    id\n    ...SettingsProfile_user\n  }\n}\n\nfragment SettingsProfile_user on User {\n  id\n  firstName\n  lastName\n  displayName\n  bio\n  avatarUrl\n  email\n  timezone\n  timezoneSource\n  followDeviceTimezone\n  workingHours\n  preferredMeetingHours\n  calendarHourVisibility\n  authMethods {\n    id\n    provider\n    email\n    emailVerified\n  }\n}\n"
  }
};
})();

(node as any).hash = "d734660b3ecb86c4b48d1c0f156e01e8";

export default node;
