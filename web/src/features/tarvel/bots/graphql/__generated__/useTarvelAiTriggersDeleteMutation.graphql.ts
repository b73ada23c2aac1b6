/**
 * @generated SignedSource<<c320ff9211742fb86a4daeed2141ceb2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAiTriggersDeleteMutation$variables = {
  id: string;
};
export type useTarvelAiTriggersDeleteMutation$data = {
  readonly deleteTarvelAiTrigger: {
    readonly id: string;
  };
};
export type useTarvelAiTriggersDeleteMutation = {
  response: useTarvelAiTriggersDeleteMutation$data;
  variables: useTarvelAiTriggersDeleteMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
      }
    ],
    "concreteType": "DeletedTarvelAiTrigger",
    "kind": "LinkedField",
    "name": "deleteTarvelAiTrigger",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "useTarvelAiTriggersDeleteMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelAiTriggersDeleteMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7f46f342974adc119750f99fc7ebd724",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggersDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelAiTriggersDeleteMutation(\n  $id: ID!\n) {\n  deleteTarvelAiTrigger(id: $id) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "10155fc1cfd8739293099386fc95157c";

export default node;
