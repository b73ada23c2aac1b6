/**
 * @generated SignedSource<<a7b14cd6d09dbada4ad3041197325ee7>>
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
export type calendarEventDetailUpdateJoinLinkMutation$variables = {
  input: MeetingJoinLinkInput;
};
export type calendarEventDetailUpdateJoinLinkMutation$data = {
  readonly updateMeetingJoinLink: {
    readonly accessMode: string;
    readonly id: string;
    readonly url: string;
  };
};
export type calendarEventDetailUpdateJoinLinkMutation = {
  response: calendarEventDetailUpdateJoinLinkMutation$data;
  variables: calendarEventDetailUpdateJoinLinkMutation$variables;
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
    "name": "updateMeetingJoinLink",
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
    "name": "calendarEventDetailUpdateJoinLinkMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailUpdateJoinLinkMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "26daf2b194b73ef0f92caa8457179b50",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailUpdateJoinLinkMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailUpdateJoinLinkMutation(\n  $input: MeetingJoinLinkInput!\n) {\n  updateMeetingJoinLink(input: $input) {\n    id\n    url\n    accessMode\n  }\n}\n"
  }
};
})();

(node as any).hash = "84c960448e530c799043a8b0b3918ead";

export default node;
