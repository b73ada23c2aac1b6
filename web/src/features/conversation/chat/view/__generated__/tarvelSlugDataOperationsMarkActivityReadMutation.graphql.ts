/**
 * @generated SignedSource<<01cbed06c1f7cb58082402e51ee4f45a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsMarkActivityReadMutation$variables = {
  activityType?: string | null | undefined;
  sourceId: string;
};
export type tarvelSlugDataOperationsMarkActivityReadMutation$data = {
  readonly markActivityRead: boolean | null | undefined;
};
export type tarvelSlugDataOperationsMarkActivityReadMutation = {
  response: tarvelSlugDataOperationsMarkActivityReadMutation$data;
  variables: tarvelSlugDataOperationsMarkActivityReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "activityType"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "sourceId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "activityType",
        "variableName": "activityType"
      },
      {
        "kind": "Variable",
        "name": "sourceId",
        "variableName": "sourceId"
      }
    ],
    "kind": "ScalarField",
    "name": "markActivityRead",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugDataOperationsMarkActivityReadMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsMarkActivityReadMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "7ca4fec0d84178ce88690baeb49dab0f",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsMarkActivityReadMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugDataOperationsMarkActivityReadMutation(\n  $sourceId: ID!\n  $activityType: String\n) {\n  markActivityRead(sourceId: $sourceId, activityType: $activityType)\n}\n"
  }
};
})();

(node as any).hash = "5abf8fe90223e3e0cbcd9c3c07b3b6ba";

export default node;
