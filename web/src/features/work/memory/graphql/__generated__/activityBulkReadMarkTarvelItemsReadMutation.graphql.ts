/**
 * @generated SignedSource<<a7812233d0a23a0870767ff38b9249b0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelItemsReadFilterInput = {
  unfiled?: boolean | null | undefined;
  unread: boolean;
  workGroupId?: string | null | undefined;
};
export type activityBulkReadMarkTarvelItemsReadMutation$variables = {
  filter: TarvelItemsReadFilterInput;
  tarvelId: string;
};
export type activityBulkReadMarkTarvelItemsReadMutation$data = {
  readonly markTarvelItemsRead: {
    readonly updatedCount: number;
  };
};
export type activityBulkReadMarkTarvelItemsReadMutation = {
  response: activityBulkReadMarkTarvelItemsReadMutation$data;
  variables: activityBulkReadMarkTarvelItemsReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "filter"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "filter",
        "variableName": "filter"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelItemsReadAnswer",
    "kind": "LinkedField",
    "name": "markTarvelItemsRead",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedCount",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "activityBulkReadMarkTarvelItemsReadMutation",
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
    "name": "activityBulkReadMarkTarvelItemsReadMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "2aad267f8e211f90f477d08be29ba521",
    "id": null,
    "metadata": {},
    "name": "activityBulkReadMarkTarvelItemsReadMutation",
    "operationKind": "mutation",
    "text": "mutation activityBulkReadMarkTarvelItemsReadMutation(\n  $tarvelId: ID!\n  $filter: TarvelItemsReadFilterInput!\n) {\n  markTarvelItemsRead(tarvelId: $tarvelId, filter: $filter) {\n    updatedCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "68fde3c2d7a7ac644bece6831a49a320";

export default node;
