/**
 * @generated SignedSource<<e1fd772a20e77023ca6b4520287da8d6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWebhooksDeleteMutation$variables = {
  webhookId: string;
};
export type tarvelWebhooksDeleteMutation$data = {
  readonly deleteTarvelWebhook: {
    readonly id: string;
    readonly tarvelId: string;
  };
};
export type tarvelWebhooksDeleteMutation = {
  response: tarvelWebhooksDeleteMutation$data;
  variables: tarvelWebhooksDeleteMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "webhookId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "webhookId",
        "variableName": "webhookId"
      }
    ],
    "concreteType": "TarvelWebhookDeletion",
    "kind": "LinkedField",
    "name": "deleteTarvelWebhook",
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
        "name": "tarvelId",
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
    "name": "tarvelWebhooksDeleteMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWebhooksDeleteMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1ce4d947105fe52e3f50509e2e5493a5",
    "id": null,
    "metadata": {},
    "name": "tarvelWebhooksDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWebhooksDeleteMutation(\n  $webhookId: ID!\n) {\n  deleteTarvelWebhook(webhookId: $webhookId) {\n    id\n    tarvelId\n  }\n}\n"
  }
};
})();

(node as any).hash = "eb63c9b12c05c97b2c5c97bc200814b2";

export default node;
