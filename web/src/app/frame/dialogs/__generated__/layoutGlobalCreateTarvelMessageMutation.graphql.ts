/**
 * @generated SignedSource<<432f82fccccf7d39d9a40cff64000f66>>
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
export type layoutGlobalCreateTarvelMessageMutation$variables = {
  input: CreateTarvelMessageInput;
};
export type layoutGlobalCreateTarvelMessageMutation$data = {
  readonly createTarvelMessage: {
    readonly messageId: string;
    readonly tarvelId: string;
  } | null | undefined;
};
export type layoutGlobalCreateTarvelMessageMutation = {
  response: layoutGlobalCreateTarvelMessageMutation$data;
  variables: layoutGlobalCreateTarvelMessageMutation$variables;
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
    "name": "layoutGlobalCreateTarvelMessageMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "layoutGlobalCreateTarvelMessageMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1d65369b6d1ae46029534d7fb56cb8d7",
    "id": null,
    "metadata": {},
    "name": "layoutGlobalCreateTarvelMessageMutation",
    "operationKind": "mutation",
    "text": "mutation layoutGlobalCreateTarvelMessageMutation(\n  $input: CreateTarvelMessageInput!\n) {\n  createTarvelMessage(input: $input) {\n    tarvelId\n    messageId\n  }\n}\n"
  }
};
})();

(node as any).hash = "2b6bfbbadb0acf2376cd7bd11775ee55";

export default node;
