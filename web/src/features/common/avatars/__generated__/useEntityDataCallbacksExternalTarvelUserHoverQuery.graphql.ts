/**
 * @generated SignedSource<<fa9f878dd94dc136a8de07e095b695c7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksExternalTarvelUserHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksExternalTarvelUserHoverQuery$data = {
  readonly externalTarvelUser: {
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly handle: string | null | undefined;
    readonly homeWorkspaceName: string | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type useEntityDataCallbacksExternalTarvelUserHoverQuery = {
  response: useEntityDataCallbacksExternalTarvelUserHoverQuery$data;
  variables: useEntityDataCallbacksExternalTarvelUserHoverQuery$variables;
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
    "concreteType": "ExternalTarvelUser",
    "kind": "LinkedField",
    "name": "externalTarvelUser",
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
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "handle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "email",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "avatarUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "homeWorkspaceName",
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
    "name": "useEntityDataCallbacksExternalTarvelUserHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksExternalTarvelUserHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "37269755bcfd1d409da00a136426747d",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksExternalTarvelUserHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksExternalTarvelUserHoverQuery(\n  $id: ID!\n) {\n  externalTarvelUser(id: $id) {\n    id\n    displayName\n    handle\n    email\n    avatarUrl\n    homeWorkspaceName\n  }\n}\n"
  }
};
})();

(node as any).hash = "e4a4a27630ad1acdfe4973d0bb0b8404";

export default node;
