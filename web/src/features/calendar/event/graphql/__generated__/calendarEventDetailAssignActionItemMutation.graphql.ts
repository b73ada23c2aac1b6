/**
 * @generated SignedSource<<e9659646cd5e5f16c85642408080c88e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailAssignActionItemMutation$variables = {
  assigneeId?: string | null | undefined;
  assigneeName?: string | null | undefined;
  id: string;
};
export type calendarEventDetailAssignActionItemMutation$data = {
  readonly assignMeetingTranscriptActionItem: {
    readonly id: string;
    readonly owner: {
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly ownerName: string | null | undefined;
  };
};
export type calendarEventDetailAssignActionItemMutation = {
  response: calendarEventDetailAssignActionItemMutation$data;
  variables: calendarEventDetailAssignActionItemMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "assigneeId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "assigneeName"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "assigneeId",
        "variableName": "assigneeId"
      },
      {
        "kind": "Variable",
        "name": "assigneeName",
        "variableName": "assigneeName"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "MeetingTranscriptActionItem",
    "kind": "LinkedField",
    "name": "assignMeetingTranscriptActionItem",
    "plural": false,
    "selections": [
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "MeetingTranscriptPerson",
        "kind": "LinkedField",
        "name": "owner",
        "plural": false,
        "selections": [
          (v3/*:: as any*/),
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
            "name": "avatarUrl",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ownerName",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarEventDetailAssignActionItemMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "calendarEventDetailAssignActionItemMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "66ecced6ab003d8bb63de02d25fc9505",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailAssignActionItemMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailAssignActionItemMutation(\n  $id: ID!\n  $assigneeId: ID\n  $assigneeName: String\n) {\n  assignMeetingTranscriptActionItem(id: $id, assigneeId: $assigneeId, assigneeName: $assigneeName) {\n    id\n    owner {\n      id\n      displayName\n      avatarUrl\n    }\n    ownerName\n  }\n}\n"
  }
};
})();

(node as any).hash = "7dd143e6145aa6fd75f8cdba355d2afa";

export default node;
