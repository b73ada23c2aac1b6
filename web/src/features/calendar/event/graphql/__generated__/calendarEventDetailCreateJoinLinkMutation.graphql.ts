/**
 * @generated SignedSource<<e509997db2bb3867827187a4d4111a78>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type MeetingJoinLinkInput = {
  accessMode: string;
  eventId: string;
};
export type calendarEventDetailCreateJoinLinkMutation$variables = {
  input: MeetingJoinLinkInput;
};
export type calendarEventDetailCreateJoinLinkMutation$data = {
  readonly createMeetingJoinLink: {
    readonly accessMode: string;
    readonly id: string;
    readonly url: string;
  };
};
export type calendarEventDetailCreateJoinLinkMutation = {
  response: calendarEventDetailCreateJoinLinkMutation$data;
  variables: calendarEventDetailCreateJoinLinkMutation$variables;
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
    "concreteType": "MeetingJoinLink",
    "kind": "LinkedField",
    "name": "createMeetingJoinLink",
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
        "name": "url",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accessMode",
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
    "name": "calendarEventDetailCreateJoinLinkMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailCreateJoinLinkMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "161a2e074e674c4f7f1dc0f39a7079cc",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailCreateJoinLinkMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailCreateJoinLinkMutation(\n  $input: MeetingJoinLinkInput!\n) {\n  createMeetingJoinLink(input: $input) {\n    id\n    url\n    accessMode\n  }\n}\n"
  }
};
})();

(node as any).hash = "180efa721d1a4c36e3c574d902e217fe";

export default node;
