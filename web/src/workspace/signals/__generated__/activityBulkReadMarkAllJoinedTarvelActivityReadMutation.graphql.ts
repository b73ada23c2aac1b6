/**
 * @generated SignedSource<<b1c2c95e66bba37a0cbfc3e9fe55eeb0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type activityBulkReadMarkAllJoinedTarvelActivityReadMutation$variables = Record<PropertyKey, never>;
export type activityBulkReadMarkAllJoinedTarvelActivityReadMutation$data = {
  readonly markAllJoinedTarvelActivityRead: {
    readonly updatedCount: number;
  } | null | undefined;
};
export type activityBulkReadMarkAllJoinedTarvelActivityReadMutation = {
  response: activityBulkReadMarkAllJoinedTarvelActivityReadMutation$data;
  variables: activityBulkReadMarkAllJoinedTarvelActivityReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "MarkAllJoinedTarvelActivityReadResult",
    "kind": "LinkedField",
    "name": "markAllJoinedTarvelActivityRead",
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
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "activityBulkReadMarkAllJoinedTarvelActivityReadMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "activityBulkReadMarkAllJoinedTarvelActivityReadMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "ff427c2a30d37ca2146f0b906b4af3f9",
    "id": null,
    "metadata": {},
    "name": "activityBulkReadMarkAllJoinedTarvelActivityReadMutation",
    "operationKind": "mutation",
    "text": "mutation activityBulkReadMarkAllJoinedTarvelActivityReadMutation {\n  markAllJoinedTarvelActivityRead {\n    updatedCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "fc0fe349ab447acd766b4cb4cdecf955";

export default node;
