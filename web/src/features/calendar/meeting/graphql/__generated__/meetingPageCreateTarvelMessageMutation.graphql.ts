/**
 * @generated SignedSource<<845a3fe1111b89fbb762be5530aaba3f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateTarvelMessageInput = {
  clientMessageId: string;
  parentMessageId?: string | null | undefined;
  payload: unknown;
  tarvelId: string;
  workstreamId?: string | null | undefined;
};
export type meetingPageCreateTarvelMessageMutation$variables = {
  input: CreateTarvelMessageInput;
};
export type meetingPageCreateTarvelMessageMutation$data = {
  readonly createTarvelMessage: {
    readonly createdAt: string | null | undefined;
    readonly messageId: string;
    readonly parentMessageId: string | null | undefined;
    readonly payload: unknown | null | undefined;
    readonly tarvelId: string;
  } | null | undefined;
};
export type meetingPageCreateTarvelMessageMutation = {
  response: meetingPageCreateTarvelMessageMutation$data;
  variables: meetingPageCreateTarvelMessageMutation$variables;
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
    "concreteType": "TarvelChatRow",
    "kind": "LinkedField",
    "name": "createTarvelMessage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "messageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "parentMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "payload",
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
    "name": "meetingPageCreateTarvelMessageMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "meetingPageCreateTarvelMessageMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d97f2d329e74581bb0caabc8837ecb71",
    "id": null,
    "metadata": {},
    "name": "meetingPageCreateTarvelMessageMutation",
    "operationKind": "mutation",
    "text": "mutation meetingPageCreateTarvelMessageMutation(\n  $input: CreateTarvelMessageInput!\n) {\n  createTarvelMessage(input: $input) {\n    tarvelId\n    messageId\n    createdAt\n    parentMessageId\n    payload\n  }\n}\n"
  }
};
})();

(node as any).hash = "97a9929d6322087c3ad789e559b82c50";

export default node;
